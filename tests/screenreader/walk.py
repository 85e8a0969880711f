#!/usr/bin/python3
"""A blind user's walk through the window, from the keyboard alone, heard two
ways: what the AT-SPI bus says of each control the walk reaches (the facts a
screen reader speaks from), or what Orca has the speech synthesizer speak:
the text speech-dispatcher hands espeak-ng after its symbol dictionaries
have put signs into words, read from its log, with Orca's debug log telling
when Orca has handled a step's events.

The walk tabs through the route tab, moves each kind of list with Down,
computes a joint, types a wrong number and meets the error box, opens the
about box, turns to the chart tab with Ctrl+Tab, chooses a chart, goes
through the menus from F10 and back, and tabs to the chart. Each step's
lines are compared with the expected file; --write writes the file instead,
for a person to read before it is kept.

  walk.py atspi EXPECTED [--write]
  walk.py orca EXPECTED ORCA_DEBUG_LOG SPEECHD_LOG [--write]

The window must be on the desktop already, with the keyboard, on the X
display and accessibility bus of the environment. Keys are typed with
xdotool. Checking waits on no fixed time: each step waits for the bus to
show what the AT-SPI file gives under it (in orca mode its box and focus
alone, read from atspi-walk.expected beside EXPECTED), and in orca mode for
Orca to have logged the step's lines and handled every event it took in (see
OrcaLog), and for the synthesizer to have been given or spared every
utterance Orca queued (see SpeechLog): the next step's keys would cut them
off. A step that does not get there within its time has failed. Over AT-SPI
every line of a step must be as the file says; the synthesizer must get
each step's lines in the file's order after that step's keys and before the
next step's, and not get then what the file marks with a leading "!" (as
part of any line: "!levá hranatá" is a bracket read out) nor, in more than
one line, what is marked with "!!" (a value said twice). When writing, each step waits until
the bus (and Orca) have been quiet for a while.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP_TIMEOUT = 30.0  # seconds; a step that takes longer has failed
QUIET_WHEN_WRITING = 5.0  # seconds of Orca's silence that end a step being written
BUS_QUIET_WHEN_WRITING = 2.0  # seconds without a bus event that end a step being written

# The keys of each step, xdotool's. Where a step leads (the control that then
# has the focus, the box that comes up, the announcements) is not named here
# but in the AT-SPI walk's expected file, so that the window's names change
# there alone.
WALK = [
    ["Tab"],  # from the tab bar to the route's button
    ["Tab"],  # the first joint's type list, each of its types in turn
    ["Down"],
    ["Down"],
    ["Down"],
    ["Tab"],  # the connector's model list, and its first model
    ["Down"],
    ["Tab"],  # the model's two edits, its button, and a computation
    ["Tab"],
    ["Tab"],
    ["space"],
]
# Across the other four joints (a list and a button each) to the fibres.
WALK += [["Tab"]] * 8
WALK += [
    ["Tab"],
    ["Tab"],
    ["Tab"],
    ["ctrl+a", "a", "b", "c"],
    ["Tab"] * 6,  # to the fibres' button, which meets the wrong number
    ["space"],
    ["Return"],
    ["ctrl+o"],  # the about box
    ["Return"],
    ["ctrl+Tab"],  # the chart tab
    ["Down"],
    ["F10", "Down"],  # through the menus and back
    ["Right"],
    ["Escape", "Escape"],
    ["Tab"],  # the chart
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
        self.last_event = time.monotonic()
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing", "window:activate"):
            self._listener.register(kind)

    def _on_event(self, event):
        self.last_event = time.monotonic()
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

    def start_step(self):
        self.shown.clear()
        self.boxes.clear()
        self.last_event = time.monotonic()

    def lines(self):
        """What the step has led to, a line each: the box that came up, the
        control with the focus, then the announcements."""
        try:
            lines = [describe(self.boxes[-1])] if self.boxes else []
            lines.append(describe(self.focus))
        except GLib.Error:
            return ["<gone before it was read>"]  # a box closing, say
        return lines + ["announced: %s" % name for name in self.shown]

    def wait_for(self, wanted, keep=lambda line: True):
        """Waits until the step's lines that `keep` keeps are `wanted`;
        False when they are not within the step's time."""
        end = time.monotonic() + STEP_TIMEOUT
        while True:
            pump(0.05)
            if [line for line in self.lines() if keep(line)] == wanted:
                return True
            if time.monotonic() >= end:
                return False

    def wait_until_quiet(self):
        """Waits until no event has come for a while: when writing the
        file, which a person then reads."""
        end = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < end and time.monotonic() - self.last_event < BUS_QUIET_WHEN_WRITING:
            pump(0.05)


def is_target(line):
    """Whether a step's line is where it leads (a box or the focus), not an
    announcement."""
    return line.startswith("role=")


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


class GrowingLog:
    """A log read as it grows, with the lines heard in it so far."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def read_new(self):
        raise NotImplementedError

    def mark(self):
        """Where a step's lines begin: after all heard so far."""
        self.read_new()
        return len(self.heard)

    def matched(self, wanted, since):
        """How many of `wanted` were heard, in order, from `since` on."""
        found = 0
        for line in self.heard[since:]:
            if found < len(wanted) and same_line(line, wanted[found]):
                found += 1
        return found

    def wait_for(self, wanted, since, timeout=STEP_TIMEOUT):
        """Waits until `wanted` has been heard in order from `since` on; how
        many of them were heard."""
        end = time.monotonic() + timeout
        while self.matched(wanted, since) < len(wanted) and time.monotonic() < end:
            pump(0.05)
            self.read_new()
        return self.matched(wanted, since)


class OrcaLog(GrowingLog):
    """Orca's debug log, read as it grows (a line at a time, as the test
    script has Orca write it): the lines it speaks.

    Its lines tell when Orca has caught up with a step: the events it has
    taken in and handled, the utterances it has handed speech-dispatcher,
    and when it has fallen silent. What it said is checked as it reached
    the synthesizer (SpeechLog)."""

    SPOKEN = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")
    # Each utterance Orca hands speech-dispatcher.
    SENT = re.compile(r"^\S+ - SPEECH DISPATCHER: Speaking ")
    # Orca's event queue: each event it takes in and each it takes out to
    # handle, and the size it is left with after a flood is pruned.
    QUEUED = re.compile(r"^\S+ - EVENT MANAGER: Queueing ")
    DEQUEUED = re.compile(r"^\S+ - EVENT MANAGER: Dequeued ")
    PRUNED = re.compile(r"^\S+ - EVENT MANAGER: \d+ events pruned\. New size: (\d+)")

    def __init__(self, path):
        super().__init__(path)
        self.queued = 0  # events Orca has taken in and not yet handled
        self.sent = 0  # utterances handed to speech-dispatcher

    def read_new(self):
        # Bytes, not text: the log holds other programs' messages that are
        # not UTF-8, and a replaced character would shift the offset.
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        # Only whole lines: Orca may be writing the last one.
        whole = data[:data.rfind(b"\n") + 1]
        self.offset += len(whole)
        new = []
        for line in whole.decode("utf-8", errors="replace").splitlines():
            spoken = self.SPOKEN.match(line)
            if spoken:
                new.append(spoken.group(1).rstrip())
            elif self.SENT.match(line):
                self.sent += 1
            elif self.QUEUED.match(line):
                self.queued += 1
            elif self.DEQUEUED.match(line):
                self.queued -= 1
            elif self.PRUNED.match(line):
                self.queued = int(self.PRUNED.match(line).group(1))
        self.heard += new
        return new

    def wait_until_idle(self, timeout=STEP_TIMEOUT):
        """Waits until Orca has handled every event it has taken in: a key
        pressed before then finds the focus moved under events still
        queued, and Orca, handling them late, may take the new focus as
        known and not present it. Whether Orca got there in time."""
        end = time.monotonic() + timeout
        while self.queued > 0 and time.monotonic() < end:
            pump(0.05)
            self.read_new()
        return self.queued <= 0

    def wait_until_silent(self):
        """Waits until Orca has said nothing for a while: when writing the
        file, which a person then reads, and before a step's lines not to
        hear are looked for."""
        quiet_since = time.monotonic()
        end = quiet_since + STEP_TIMEOUT
        while time.monotonic() < end and time.monotonic() - quiet_since < QUIET_WHEN_WRITING:
            pump(0.05)
            if self.read_new():
                quiet_since = time.monotonic()


class SpeechLog(GrowingLog):
    """speech-dispatcher's log at its highest level, read as it grows: the
    text of each utterance as it reaches the synthesizer, after the symbol
    dictionaries (a bracket is "levá hranatá" by then), and the utterances
    still waiting. Orca cancels what is still waiting when it speaks anew,
    so an utterance that never reached the synthesizer was never heard."""

    # What the synthesizer is given, SSML with Orca's word marks.
    SPEAK = re.compile(r"speechd:\s+Command sent to output module: \|(<speak>.*)$")
    # The server's replies to Orca: 225 a message queued, 702 spoken to its
    # end, 703 cancelled; each with the message's number.
    REPLY = re.compile(r"speechd:\s+\d+:REPLY:\|(225|702|703)-(\d+)$")
    TAG = re.compile(r"<[^>]*>")
    ENTITIES = {"&lt;": "<", "&gt;": ">", "&quot;": '"', "&apos;": "'", "&amp;": "&"}

    def __init__(self, path):
        super().__init__(path)
        self.received = 0  # utterances queued by the server
        self.waiting = set()  # numbers of those neither spoken nor cancelled
        self._partial = None  # an utterance whose text goes on past a line

    def read_new(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        whole = data[:data.rfind(b"\n") + 1]
        self.offset += len(whole)
        new = []
        for line in whole.decode("utf-8", errors="replace").splitlines():
            if self._partial is not None:
                self._partial += " " + line
            else:
                spoken = self.SPEAK.search(line)
                reply = self.REPLY.search(line)
                if spoken:
                    self._partial = spoken.group(1)
                elif reply:
                    if reply.group(1) == "225":
                        self.received += 1
                        self.waiting.add(reply.group(2))
                    else:
                        self.waiting.discard(reply.group(2))
            if self._partial is not None and "</speak>|" in self._partial:
                new.append(self.plain(self._partial[:self._partial.index("</speak>|")]))
                self._partial = None
        self.heard += new
        return new

    @classmethod
    def plain(cls, ssml):
        """The words of an utterance: no marks, the entities as characters,
        the spaces the dictionaries leave around a replaced sign as one."""
        text = cls.TAG.sub("", ssml)
        for entity, character in cls.ENTITIES.items():
            text = text.replace(entity, character)
        return " ".join(text.split())

    def wait_until_done(self, orca, timeout=STEP_TIMEOUT):
        """Waits until the server has every utterance Orca handed it and has
        given each to the synthesizer or cancelled it; whether it got there
        in time."""
        end = time.monotonic() + timeout
        while True:
            orca.read_new()
            self.read_new()
            if self.received >= orca.sent and not self.waiting:
                return True
            if time.monotonic() >= end:
                return False
            pump(0.05)


def heard_twice(lines, text):
    """Whether `text` is part of more than one of `lines`."""
    return sum(1 for said in lines if text in said) > 1


def same_line(said, line):
    """Orca ends an utterance with a full stop or not, by what follows."""
    return said.rstrip(".") == line.rstrip(".")


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def read_expected(path):
    """The expected file: a block per step, "# keys" then its lines; a line
    that starts with "!" is what must not be heard in that step, as part of
    any line, and one that starts with "!!" what must not be heard in more
    than one line.
    Returns the lines to hear and the lines not to hear, a list of each per
    step, the latter as (twice, text).
    The blocks' keys must be the walk's, step by step: a file written for
    another walk would compare each step with another's lines."""
    steps, unwanted, keys = [], [], []
    try:
        with open(path, encoding="utf-8") as source:
            for line in source.read().splitlines():
                if line.startswith("# "):
                    keys.append(line[2:])
                    steps.append([])
                    unwanted.append([])
                elif steps and line.startswith("!!"):
                    unwanted[-1].append((True, line[2:]))
                elif steps and line.startswith("!"):
                    unwanted[-1].append((False, line[1:]))
                elif steps and line:
                    steps[-1].append(line)
    except FileNotFoundError:
        return None, None
    walked = [" ".join(step_keys) for step_keys in WALK]
    if keys != walked:
        differ = next((k for k in range(min(len(keys), len(walked))) if keys[k] != walked[k]), None)
        if differ is None:
            raise SystemExit("%s has %d steps, the walk %d" % (path, len(keys), len(walked)))
        raise SystemExit("%s: step %d is %r, the walk's is %r" % (path, differ + 1, keys[differ], walked[differ]))
    return steps, unwanted


def main():
    mode, expected_path = sys.argv[1], sys.argv[2]
    writing = "--write" in sys.argv
    orca = OrcaLog(sys.argv[3]) if mode == "orca" else None
    speech = SpeechLog(sys.argv[4]) if mode == "orca" else None
    expected, unwanted = (None, None) if writing else read_expected(expected_path)
    if not writing and expected is None:
        raise SystemExit("no expected file: %s" % expected_path)
    # Where each step leads, as the bus tells it; Orca is checked to be there.
    targets = None
    if orca is not None and not writing:
        atspi_path = os.path.join(os.path.dirname(expected_path), "atspi-walk.expected")
        targets = read_expected(atspi_path)[0]
        if targets is None:
            raise SystemExit("no expected file: %s" % atspi_path)
        targets = [[line for line in step if is_target(line)] for step in targets]

    bus = Bus()
    wait_for_window("Velarion")
    if orca is not None:
        orca.wait_until_silent()  # what Orca says as the window comes up
        speech.wait_until_done(orca)
        orca.heard.clear()
        speech.heard.clear()
    heard, failures = [], 0
    for index, keys in enumerate(WALK):
        step = "step %d (%s)" % (index + 1, " ".join(keys))
        bus.start_step()
        since = speech.mark() if orca is not None else 0
        press(keys)
        if writing:
            bus.wait_until_quiet()
            arrived = True
        elif orca is not None:
            arrived = bus.wait_for(targets[index], keep=is_target)
        else:
            arrived = bus.wait_for(expected[index])
        if orca is not None:
            found = 0
            if writing:
                orca.wait_until_silent()
            else:
                found = speech.wait_for(expected[index], since)
                if unwanted[index]:
                    # A wrong line comes once Orca has caught up: all it says
                    # before the next key counts.
                    orca.wait_until_silent()
            idle = orca.wait_until_idle()
            # Nothing of this step is left for the next step's keys to cut off.
            done = speech.wait_until_done(orca)
            lines = speech.heard[since:]
            if not writing:
                wrong = [("twice: " if twice else "") + text for twice, text in unwanted[index]
                         if (heard_twice(lines, text) if twice else any(text in said for said in lines))]
                if not arrived or found < len(expected[index]) or wrong or not idle or not done:
                    failures += 1
                    print("%s:" % step)
                    if not arrived:
                        print("  did not reach: %s" % " / ".join(targets[index]))
                        print("  but:           %s" % " / ".join(filter(is_target, bus.lines())))
                    if found < len(expected[index]):
                        print("  not heard, after the step's lines before it: %s" % expected[index][found])
                    if not idle:
                        print("  Orca still had %d events to handle" % orca.queued)
                    if not done:
                        print("  speech-dispatcher still had %d utterances waiting" % len(speech.waiting))
                    for line in wrong:
                        print("  heard what must not be: %s" % line)
                    print("  the synthesizer got in this step:")
                    print("".join("    %s\n" % line for line in lines) or "    <nothing>\n", end="")
        else:
            lines = bus.lines()
            if not writing and (not arrived or lines != expected[index]):
                failures += 1
                print("%s:" % step)
                print("  expected: %s" % expected[index])
                print("  heard:    %s" % lines)
        heard.append((keys, lines))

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
