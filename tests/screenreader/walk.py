#!/usr/bin/python3
"""A blind user's walk through the window, from the keyboard alone, heard two
ways: what the AT-SPI bus says of each control the walk reaches (the facts a
screen reader speaks from), or what Orca speaks, read from its debug log.

The walk tabs through the route tab, moves each kind of list with Down,
computes a joint, types a wrong number and meets the error box, opens the
about box, turns to the chart tab with Ctrl+Tab, chooses a chart, goes
through the menus from F10 and back, and tabs to the chart. Each step's
lines are compared with the expected file; --write writes the file instead,
for a person to read before it is kept.

  walk.py atspi EXPECTED [--write]
  walk.py orca EXPECTED ORCA_DEBUG_LOG [--write]

The window must be on the desktop already, with the keyboard, on the X
display and accessibility bus of the environment. Keys are typed with
xdotool. Checking waits on no fixed time: each step waits for the bus to
show the focus or box the step leads to, and in orca mode for Orca to have
logged the step's lines (see OrcaLog). Over AT-SPI every line of a step must
be as the file says; Orca must say the file's lines in the file's order, and
not say, while the step's keys are the last pressed, a line the file marks
with a leading "!".
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP_TIMEOUT = 30.0  # seconds; a step that takes longer has failed
WAKE_EVERY = 5.0  # seconds between two wake-up keys while Orca is awaited
QUIET_WHEN_WRITING = 5.0  # seconds of Orca's silence that end a step being written

# (keys, what the step leads to: a piece of the name of the control that then
# has the focus, "chart" for the chart, or "box" for a window of the program
# that comes up over the main one). The keys are xdotool's.
WALK = [
    (["Tab"], "Celkový útlum opické trasy [dB]"),
    (["Tab"], "typ spoje"),
    (["Down"], "typ spoje"),
    (["Down"], "typ spoje"),
    (["Down"], "typ spoje"),
    (["Tab"], "typ odchylky"),
    (["Down"], "typ odchylky"),
    (["Tab"], "Spoj č. 1"),
    (["Tab"], "Spoj č. 1"),
    (["Tab"], "Spoj č. 1"),
    (["space"], "Spoj č. 1"),
]
# Across the other four joints (a list and a button each) to the fibres.
WALK += [(["Tab"], "Spoj č. %d" % n) for n in (2, 2, 3, 3, 4, 4, 5, 5)]
WALK += [
    (["Tab"], "Úsek 1"),
    (["Tab"], "Úsek 1"),
    (["Tab"], "Úsek 2"),
    (["ctrl+a", "a", "b", "c"], "Úsek 2"),
    (["Tab"] * 6, "Celkový útlum vláken [dB]"),
    (["space"], "box"),
    (["Return"], "Celkový útlum vláken [dB]"),
    (["ctrl+o"], "box"),
    (["Return"], "Celkový útlum vláken [dB]"),
    (["ctrl+Tab"], "Graf"),
    (["Down"], "Graf"),
    (["F10", "Down"], "Konec"),
    (["Right"], "O programu .."),
    (["Escape", "Escape"], "Graf"),
    (["Tab"], "chart"),
]


def pump(seconds=0.0):
    """Lets the bus deliver its events for a while (at least once)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


class Bus:
    """What the AT-SPI bus reports: the focused object and the notifications
    and windows that came on view."""

    def __init__(self):
        self.focus = None
        self.shown = []  # the names of the notifications that came on view
        self.boxes = []  # the windows other than the main one that came up
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing", "window:activate"):
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            source = event.source
            role = source.get_role()
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focus = source
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and role == Atspi.Role.NOTIFICATION:
                    self.shown.append(source.get_name())
            elif event.type.startswith("window:activate"):
                if role != Atspi.Role.FRAME:
                    self.boxes.append(source)
        except GLib.Error:
            pass  # an object gone before its event was read

    def wait_for(self, target):
        """Waits until the focus (or, for "box", a box) comes where the step
        leads; False when it does not within the step's time."""
        end = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < end:
            pump(0.02)
            if target == "box":
                if self.boxes and _inside(self.focus, self.boxes[-1]):
                    return True
            elif self.focus is not None and _matches(self.focus, target):
                return True
        return False


def _inside(obj, window):
    """Whether `obj` is in `window` (the focus of a box that came up)."""
    try:
        while obj is not None:
            if obj == window:
                return True
            obj = obj.get_parent()
    except GLib.Error:
        pass
    return False


def _matches(obj, target):
    try:
        if target == "chart":
            return obj.get_role() == Atspi.Role.CHART
        return target in obj.get_name()
    except GLib.Error:
        return False


def text_of(obj):
    """The object's shown text (a list's chosen item, an edit's contents)."""
    try:
        if "Text" in obj.get_interfaces():
            return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))
    except GLib.Error:
        pass
    return ""


def describe(obj):
    """One line of what a screen reader learns of a control."""
    if obj is None:
        return "<nothing>"
    labels = []
    for relation in obj.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            labels += [relation.get_target(k).get_name() for k in range(relation.get_n_targets())]
    parts = ["role=%s" % obj.get_role_name(), "name=%s" % obj.get_name()]
    if labels:
        parts.append("labelled-by=%s" % "|".join(labels))
    if obj.get_description():
        parts.append("description=%s" % obj.get_description())
    value = text_of(obj)
    if value and obj.get_role() != Atspi.Role.PUSH_BUTTON:
        parts.append("value=%s" % value)
    if obj.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
        lines = [obj.get_child_at_index(k).get_name() for k in range(obj.get_child_count())
                 if obj.get_child_at_index(k).get_role() == Atspi.Role.LABEL]
        parts.append("lines=%s" % "|".join(lines))
    return "; ".join(parts)


def wait_for_window(name):
    """Waits until the program's main window is on the desktop and active."""
    end = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < end:
        pump(0.1)
        desktop = Atspi.get_desktop(0)
        for a in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(a)
            for w in range(app.get_child_count() if app is not None else 0):
                window = app.get_child_at_index(w)
                if window.get_name() == name and window.get_state_set().contains(Atspi.StateType.ACTIVE):
                    return
    raise SystemExit("the window %r did not come up" % name)


class OrcaLog:
    """Orca's debug log, read as it grows: the lines it speaks.

    Orca speaks in its own time: the lines a key brings may come only when
    a later key has woken it, and a busy Orca skips presenting a control the
    keys have already left. So the expected file holds what must be heard,
    each line under the step that brings it: the announcements, the fibre
    sections' names, the error box, the about box and the chart. After each
    step the walk waits until Orca has spoken them, in order, waking it now
    and then with a lone Shift (which the window ignores and Orca, without
    key echo, does not speak), before it presses the next key. Whatever else
    Orca says (the focus of each control passed, selection chatter) is
    heard and ignored. --write writes every line Orca spoke, each under the
    step it came in; the file kept is chosen from it."""

    SPOKEN = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")
    WAKE_KEY = "Shift_L"

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def read_new(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines: Orca may be writing the last one.
        whole = text[:text.rfind("\n") + 1]
        self.offset += len(whole.encode("utf-8", errors="replace"))
        new = [m.group(1).rstrip() for m in map(self.SPOKEN.match, whole.splitlines()) if m]
        self.heard += new
        return new

    def matched(self, wanted):
        """How many of `wanted` were heard, in order, among the lines heard."""
        found = 0
        for line in self.heard:
            # Orca ends an utterance with a full stop or not, by what follows.
            if found < len(wanted) and line.rstrip(".") == wanted[found].rstrip("."):
                found += 1
        return found

    def wait_for(self, wanted, timeout=STEP_TIMEOUT):
        """Waits until `wanted` has been heard in order, waking Orca now and
        then (a busy Orca may have gone back to sleep with lines unsaid)."""
        end = time.monotonic() + timeout
        while self.matched(wanted) < len(wanted) and time.monotonic() < end:
            press([self.WAKE_KEY])
            wake_again = time.monotonic() + WAKE_EVERY
            while self.matched(wanted) < len(wanted) and time.monotonic() < min(end, wake_again):
                pump(0.05)
                self.read_new()
        return self.matched(wanted) == len(wanted)

    def wait_until_silent(self):
        """Wakes Orca and waits until it has said nothing for a while: when
        writing the file, which a person then reads, and before a step's
        lines not to hear are looked for."""
        press([self.WAKE_KEY])
        quiet_since = time.monotonic()
        end = quiet_since + STEP_TIMEOUT
        while time.monotonic() < end and time.monotonic() - quiet_since < QUIET_WHEN_WRITING:
            pump(0.05)
            if self.read_new():
                quiet_since = time.monotonic()


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def read_expected(path):
    """The expected file: a block per step, "# keys" then its lines; a line
    that starts with "!" is one that must not be heard in that step. Returns
    the lines to hear and the lines not to hear, a list of each per step."""
    steps, unwanted = [], []
    try:
        with open(path, encoding="utf-8") as source:
            for line in source.read().splitlines():
                if line.startswith("# "):
                    steps.append([])
                    unwanted.append([])
                elif steps and line.startswith("!"):
                    unwanted[-1].append(line[1:])
                elif steps and line:
                    steps[-1].append(line)
    except FileNotFoundError:
        return None, None
    return steps, unwanted


def main():
    mode, expected_path = sys.argv[1], sys.argv[2]
    writing = "--write" in sys.argv
    orca = OrcaLog(sys.argv[3]) if mode == "orca" else None
    expected, unwanted = (None, None) if writing else read_expected(expected_path)
    if not writing and expected is None:
        raise SystemExit("no expected file: %s" % expected_path)

    bus = Bus()
    wait_for_window("Velarion")
    if orca is not None:
        orca.wait_until_silent()  # what Orca says as the window comes up
        orca.heard.clear()
    heard, failures = [], 0
    for index, (keys, target) in enumerate(WALK):
        bus.shown.clear()
        bus.boxes.clear()
        press(keys)
        arrived = bus.wait_for(target)
        if orca is not None:
            before = len(orca.heard)
            if writing:
                orca.wait_until_silent()
            else:
                orca.wait_for([line for step in expected[:index + 1] for line in step])
                if unwanted[index]:
                    # A wrong line comes once Orca has caught up: all it says
                    # before the next key counts.
                    orca.wait_until_silent()
            lines = ([] if arrived else ["did not reach %s" % target]) + orca.heard[before:]
            if not writing:
                for line in unwanted[index]:
                    if any(said.rstrip(".") == line.rstrip(".") for said in lines):
                        failures += 1
                        print("step %d (%s): Orca said what it must not: %s" % (index + 1, " ".join(keys), line))
        else:
            pump(0.1)
            lines = [] if arrived else ["did not reach %s" % target]
            lines += [describe(bus.boxes[-1])] if target == "box" and bus.boxes else []
            lines += [describe(bus.focus)]
            lines += ["announced: %s" % name for name in bus.shown]
        heard.append((keys, lines))
        if orca is not None:
            continue
        if not writing and (index >= len(expected) or lines != expected[index]):
            failures += 1
            print("step %d (%s):" % (index + 1, " ".join(keys)))
            print("  expected: %s" % (expected[index] if index < len(expected) else "<nothing>"))
            print("  heard:    %s" % lines)

    if orca is not None and not writing:
        wanted = [line for step in expected for line in step]
        orca.wait_for(wanted)
        found = orca.matched(wanted)
        if found < len(wanted):
            failures += 1
            print("Orca did not say, after all the lines before it:")
            print("  %s" % wanted[found])
            print("Orca said:")
            print("".join("  %s\n" % line for line in orca.heard), end="")
    if writing:
        with open(expected_path, "w", encoding="utf-8") as out:
            for keys, lines in heard:
                out.write("# %s\n" % " ".join(keys))
                out.writelines(line + "\n" for line in lines)
        print("written: %s (%d steps)" % (expected_path, len(heard)))
        return 0
    print("%s walk: %d steps, %s" % (mode, len(WALK), "as expected" if not failures else "%d differ" % failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
