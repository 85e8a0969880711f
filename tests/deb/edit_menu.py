#!/usr/bin/python3
"""The installed program's edit menu as a user opens it: a right click into
the first edit of the window, then the commands of the menu that comes up,
read over the AT-SPI bus, compared with those given.

  edit_menu.py SECONDS COMMAND...

The program must be starting, with accessibility on, on the X display and
accessibility bus of the environment; SECONDS is how long its window may
take to appear. Prints the commands read; exits 1 when they differ or when
no window or menu comes up. The menu is left open for a picture.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MENU_TIMEOUT = 30.0  # seconds from the click; the emulator is slow


def states(accessible):
    return accessible.get_state_set()


def children(accessible):
    try:
        return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except GLib.Error:
        return []  # gone while read


def the_program():
    """The program's application object on the bus, once its window shows."""
    for app in children(Atspi.get_desktop(0)):
        if app is None:
            continue
        try:
            if app.get_name().lower() != "velarion":
                continue
            for window in children(app):
                if window is not None and states(window).contains(Atspi.StateType.SHOWING):
                    return app
        except GLib.Error:
            pass
    return None


def first_edit(accessible):
    """The first editable text on view, depth first."""
    for child in children(accessible):
        if child is None:
            continue
        state = states(child)
        if not state.contains(Atspi.StateType.SHOWING):
            continue
        if child.get_role() == Atspi.Role.TEXT and state.contains(Atspi.StateType.EDITABLE):
            return child
        found = first_edit(child)
        if found is not None:
            return found
    return None


class MenusShown:
    """The menus that come on view from now on. Qt keeps a popup out of the
    application's windows on the bus: only its showing is told."""

    def __init__(self):
        self.menus = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed:showing")

    def _on_event(self, event):
        try:
            if event.detail1 and event.source.get_role() in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
                self.menus.append(event.source)
        except GLib.Error:
            pass  # gone before its event was read

    def first(self):
        pump()
        return self.menus[0] if self.menus else None


def pump():
    """Lets the bus deliver the events that have come."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def commands_of(menu):
    """The menu's commands without their keys (after a tab)."""
    return [
        item.get_name().split("\t")[0]
        for item in children(menu)
        if item is not None and item.get_role() != Atspi.Role.SEPARATOR
    ]


def wait_for(what, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def main():
    window_seconds = float(sys.argv[1])
    expected = sys.argv[2:]
    app = wait_for(the_program, window_seconds)
    if app is None:
        print("the program's window did not come up on the accessibility bus", file=sys.stderr)
        return 1
    edit = wait_for(lambda: first_edit(app), 10.0)
    if edit is None:
        print("no edit on view in the program's window", file=sys.stderr)
        return 1
    box = edit.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    print("right click into '%s' at %d,%d" % (edit.get_name(), x, y))
    shown = MenusShown()
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "3"], check=True)
    menu = wait_for(shown.first, MENU_TIMEOUT)
    if menu is None:
        print("no menu came up after the right click", file=sys.stderr)
        return 1
    # The menu may show before its items reach the bus.
    commands = wait_for(lambda: commands_of(menu) or None, 5.0) or []
    print("edit menu: " + ", ".join(commands))
    if commands != expected:
        print("expected:  " + ", ".join(expected), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
