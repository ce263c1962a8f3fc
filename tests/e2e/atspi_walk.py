# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program the way a screen reader does, over AT-SPI only: presses the main
window's 2x2 button, finds every switch of the circuit window by its accessible name, in
the window's circuit pane and at its place on the screen, presses one through its
accessible action and reads the names back, then closes the window and exits through the
menu. Run by tests/e2e/atspi.sh on a private session bus.
   atspi_walk.py <path to binmult> [seconds a change may take]
Prints what failed on standard output and exits non-zero."""

import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Atspi.Action's name getters are marked deprecated but are the only non-localised ones.
warnings.simplefilter("ignore", DeprecationWarning)

# Seconds a change may take to show up on the bus; a sanitizer build is much slower.
TIMEOUT = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
TOGGLED = "A1"
SWITCHES = {"A0", "A1", "B0", "B1"}
LEDS = SWITCHES | {"C0", "C1", "C2", "C3"}
SWITCH_NAME = re.compile(r"Switch ([AB]\d)")
LED_NAME = re.compile(r"LED ([ABC]\d), (lit|dark)")


class Failure(Exception):
    pass


def pump():
    # Events from the program arrive through the GLib main context.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """Polls probe() until it returns something true; a stuck program fails, not hangs."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while True:
        pump()
        try:
            result = probe()
        except GLib.Error as error:  # the tree changed under the walk
            result, last = None, error
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"waited {TIMEOUT:g} s for {what}" + (f" ({last})" if last else ""))
        time.sleep(0.05)


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name):
    return next((a for a in descendants(node) if a.get_role() == role and a.get_name() == name),
                None)


def need(accessible, what):
    if accessible is None:
        raise Failure(f"no {what}")
    return accessible


def active(window):
    return window if window and window.get_state_set().contains(Atspi.StateType.ACTIVE) else None


def press(accessible):
    names = [Atspi.Action.get_action_name(accessible, i)
             for i in range(Atspi.Action.get_n_actions(accessible))]
    if "Press" not in names:
        raise Failure(f"'{accessible.get_name()}' offers no Press action, only {names}")
    Atspi.Action.do_action(accessible, names.index("Press"))


def circuit_window(app):
    # A closed dialog stays among the program's windows, hidden.
    return next((w for w in top_levels(app)
                 if w.get_role() == Atspi.Role.DIALOG and w.get_name() == "Binary multipliers"
                 and w.get_state_set().contains(Atspi.StateType.SHOWING)), None)


def top_levels(app):
    # A window closing between the count and the look-up leaves a gap.
    windows = (app.get_child_at_index(i) for i in range(app.get_child_count()))
    return [window for window in windows if window is not None]


def read_window(window):
    """The switches (push buttons) and LEDs as {bit: (state, accessible)}."""
    switches, leds = {}, {}
    for node in descendants(window):
        name = node.get_name() or ""
        if match := SWITCH_NAME.fullmatch(name):
            # Checked while closed: the state a screen reader speaks with the switch.
            if node.get_role() != Atspi.Role.CHECK_BOX:
                raise Failure(f"'{name}' has role {node.get_role_name()}, not check box")
            closed = node.get_state_set().contains(Atspi.StateType.CHECKED)
            switches[match[1]] = ("closed" if closed else "open", node)
        elif match := LED_NAME.fullmatch(name):
            leds[match[1]] = (match[2], node)
    return switches, leds


def check_circuit(window, switches):
    """The switches sit in one pane, the circuit, and a point on a switch finds it."""
    circuit = need(find(window, Atspi.Role.SPLIT_PANE, "Circuit"), "a split pane 'Circuit'")
    if circuit.get_parent().get_role() != Atspi.Role.DIALOG:
        raise Failure(f"the circuit is in a {circuit.get_parent().get_role_name()}, not the window")
    if not circuit.get_state_set().contains(Atspi.StateType.SHOWING):
        raise Failure("the circuit is not showing")
    for bit, (_, switch) in switches.items():
        parent = switch.get_parent()
        if parent.get_role() != Atspi.Role.SPLIT_PANE or parent.get_name() != "Circuit":
            raise Failure(f"switch {bit} is in '{parent.get_name()}' ({parent.get_role_name()})")
        index = switch.get_index_in_parent()
        if circuit.get_child_at_index(index).get_name() != switch.get_name():
            raise Failure(f"switch {bit} is not the circuit's child {index}, as it says")
        box = Atspi.Component.get_extents(switch, Atspi.CoordType.SCREEN)
        hit = Atspi.Component.get_accessible_at_point(
            window, box.x + box.width // 2, box.y + box.height // 2, Atspi.CoordType.SCREEN)
        if hit is None or hit.get_name() != switch.get_name():
            raise Failure(f"the middle of switch {bit} finds "
                          f"{hit.get_name() if hit else 'nothing'}")


def states(window):
    switches, leds = read_window(window)
    return ({bit: state for bit, (state, _) in switches.items()},
            {bit: state for bit, (state, _) in leds.items()})


def walk(program):
    heard = []

    def hear(event):
        # Qt sends the object, not the new name, with the event; ask the object at once.
        try:
            name = event.source.get_name()
            if event.type.startswith("object:state-changed:checked"):
                name += ", closed" if event.detail1 else ", open"
            heard.append(name)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(hear)
    # Registered before the program starts, so it sends these events from the first one.
    listener.register("object:property-change:accessible-name")
    listener.register("object:state-changed:checked")

    process = subprocess.Popen([program])
    try:
        def the_program():
            if process.poll() is not None:
                raise Failure(f"the program exited with {process.returncode}")
            desktop = Atspi.get_desktop(0)
            return next((a for a in top_levels(desktop)
                         if a and a.get_process_id() == process.pid), None)

        app = wait_for("the program on the accessibility bus", the_program)
        # Every read asks the program, so a stale copy cannot hide a name that never changed.
        app.set_cache_mask(Atspi.Cache.NONE)
        button = wait_for("the button '2x2-bits multiplier'",
                          lambda: find(app, Atspi.Role.PUSH_BUTTON, "2x2-bits multiplier"))
        press(button)
        # Activation resets the switches, so a press before it could be undone.
        window = wait_for("the 2x2 circuit window to be active",
                          lambda: active(circuit_window(app)))

        wait_for("the four switches", lambda: set(read_window(window)[0]) == SWITCHES)
        switches, leds = read_window(window)
        if set(leds) != LEDS:
            raise Failure(f"LEDs on the bus: {sorted(leds)}, want {sorted(LEDS)}")
        check_circuit(window, switches)
        expected = ({bit: "open" for bit in SWITCHES}, {bit: "dark" for bit in LEDS})
        if states(window) != expected:
            raise Failure(f"a fresh window reads {states(window)}")

        press(switches[TOGGLED][1])
        expected[0][TOGGLED], expected[1][TOGGLED] = "closed", "lit"
        try:
            wait_for(f"switch {TOGGLED} closed and its LED lit",
                     lambda: states(window) == expected)
        except Failure as failure:
            raise Failure(f"{failure}; the window reads {states(window)}") from None
        # A screen reader learns of the change from events, not by reading again.
        for said in (f"Switch {TOGGLED}, closed", f"LED {TOGGLED}, lit"):
            try:
                wait_for(f"an event saying '{said}'", lambda: said in heard)
            except Failure as failure:
                raise Failure(f"{failure}; heard {heard}") from None

        press(need(find(window, Atspi.Role.PUSH_BUTTON, "Close"), "a Close button"))
        wait_for("the circuit window to close", lambda: circuit_window(app) is None)
        try:
            press(need(find(app, Atspi.Role.MENU_ITEM, "Exit"), "a menu item 'Exit'"))
        except GLib.Error:
            pass  # the program may be gone before it answers
        try:
            status = process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not exit after File > Exit") from None
        if status != 0:
            raise Failure(f"the program exited with {status}")
    finally:
        listener.deregister("object:property-change:accessible-name")
        listener.deregister("object:state-changed:checked")
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    Atspi.init()
    try:
        walk(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS: switches found and toggled over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
