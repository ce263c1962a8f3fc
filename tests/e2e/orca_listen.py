# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the real program as a blind student does, with the keyboard only, and checks what
Orca speaks after each keystroke: opening each window, toggling every bit, reading the
numbers, the grid, the keyboard help, a missing switch, L, a replay, the signals table, N
after a reset, the 4x3 number boxes, an adder's inside, the working, two exercises, the
main window's explanations, the menus by Alt and by F10, and Exit; then a few of them in
German. Run by tests/e2e/orca.sh on a private X server and session bus.
   orca_listen.py <path to binmult> <scratch folder> [seconds an answer may take]
Prints PASS and FIGURE lines (with where a toggle's time goes, see orca_speed.py), or what
failed with everything Orca said, and exits non-zero on failure."""

import os
import re
import subprocess
import sys
import time

from orca_speed import BusWatch, Toggle, figures, percentile

TIMEOUT = float(sys.argv[3]) if len(sys.argv) > 3 else 15.0
# The exercises' seed, so every run gets the same set.
SEED = 42
# Orca writes its debug file through a buffer of several kilobytes, so a spoken line may
# sit unwritten while nothing else happens. Run it with that one file line-buffered.
ORCA = """
import builtins, runpy, sys
path = sys.argv[1]
plain_open = builtins.open
def line_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == path and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_open
sys.argv = ["orca", "--replace", "--debug-file", path]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# Events a toggle may send Orca: the switch, its LED, the product's LEDs, the gates and
# adders whose outputs change, the 4x3 number displays and the announcement. Before, a
# toggle sent one name change for every switch and LED, and the 4x3 window hundreds of
# text changes.
MAX_EVENTS = 40
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)
TIMED = re.compile(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)


class Failure(Exception):
    pass


class Orca:
    def __init__(self, scratch):
        self.log = os.path.join(scratch, "orca-debug.log")
        self.process = None

    def start(self):
        """Starts Orca and waits for its greeting; a slow first start gets a second try."""
        for attempt in range(3):
            if os.path.exists(self.log):
                os.remove(self.log)
            self.process = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, self.log],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 30 + 15 * attempt
            while time.monotonic() < deadline:
                if any("Screen reader on" in said for said in self.spoken()):
                    return
                if self.process.poll() is not None:
                    break
                time.sleep(0.1)
            self.stop()
        raise Failure("Orca did not start (no 'Screen reader on.')")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def events(self, since):
        """How many events of the program reached Orca since this point of the log."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            return len(re.findall(r"EVENT MANAGER: (?:object|window):\S+ for ", log.read()))

    def first_event(self, since):
        """The first event of the program that reached Orca since this point of the log."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            found = re.search(r"EVENT MANAGER: ((?:object|window):\S+ for .*)", log.read())
        return found.group(1) if found else None

    def spoken_at(self, since, pattern):
        """Orca's time, in seconds of the day, of the first thing said matching pattern."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            for clock, said in TIMED.findall(log.read()):
                if re.search(pattern, said):
                    hours, minutes, seconds = clock.split(":")
                    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)
        raise Failure(f"Orca never said {pattern!r}")

    def showing(self, since):
        """What Orca was told shows since this point of the log, one line per object."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            return re.findall(r"EVENT MANAGER: object:state-changed:showing for (.*)", log.read())

    def size(self):
        return os.path.getsize(self.log) if os.path.exists(self.log) else 0

    def spoken(self, since=0):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            return [" ".join(said.split()) for said in SPOKEN.findall(log.read())]


def keys(*names):
    """Presses the keys; returns the time just before the last one went."""
    if len(names) > 1:
        subprocess.run(["xdotool", "key", "--delay", "60", *names[:-1]], check=True)
        time.sleep(0.06)
    last = time.time()
    if names:
        subprocess.run(["xdotool", "key", names[-1]], check=True)
    return last


class Student:
    """Presses keys and waits for what Orca should say after them."""

    def __init__(self, orca, program):
        self.orca = orca
        self.program = program
        self.figures = []
        self.events = []
        self.toggles = {}  # window title: seconds from a toggle's keys to its announcement
        self.timed = []  # each toggle, for where its time goes
        self.no_replies = []  # (which program, Qt's give-ups on Orca's answers to keys)
        self.since = 0
        self.key_at = 0.0

    def hear(self, since, patterns, what, started, joined=False):
        deadline = time.monotonic() + TIMEOUT
        while True:
            said = self.orca.spoken(since)
            lines = [" ".join(said)] if joined else said
            missing = [p for p in patterns if not any(re.search(p, s) for s in lines)]
            if not missing:
                return time.monotonic() - started, said
            if self.program.poll() is not None and "exit" not in what:
                raise Failure(f"{what}: the program exited with {self.program.returncode}")
            if time.monotonic() > deadline:
                raise Failure(f"{what}: waited {TIMEOUT:g} s to hear {missing}; Orca said {said}")
            time.sleep(0.02)

    def press(self, what, names, *patterns, alone=None, joined=False):
        """Presses the keys, then waits until Orca has said something matching each pattern.
        alone: a pattern every other thing said within half a second must match (key echo
        aside), so one keystroke gives one announcement, not a flood. joined: the patterns
        match what was said as one line, as Orca reads a table row cell by cell. Without
        keys, what the keys before made Orca say is heard once more."""
        since = self.orca.size() if names else self.since
        self.since = since
        started = time.monotonic()
        self.key_at = keys(*names)
        seconds, said = self.hear(since, patterns, what, started, joined)
        if alone:
            time.sleep(0.5)
            said = self.orca.spoken(since)
            events = self.orca.events(since)
            self.events.append(events)
            if events > MAX_EVENTS:
                raise Failure(f"{what}: {events} events reached Orca, more than {MAX_EVENTS}")
            extra = [s for s in said if not re.fullmatch(alone, s) and not is_key_echo(s)]
            if extra:
                raise Failure(f"{what}: more than the announcement was said: {said}")
        print(f"PASS: {what} ({seconds:.2f} s)")
        return seconds, said


def is_key_echo(said):
    return bool(re.fullmatch(r"(\S+|left \w+|right \w+)", said))


def circuit_window(student, button, title, bits, toggles, numbers, then=None):
    """Opens a circuit window from its button, closes every switch, reads the numbers, and
    does then, if given, with every switch still closed."""
    since = student.orca.size()
    student.press(f"Space on '{button}' opens the window", ["space"], re.escape(title),
                  r"Type a switch's name to toggle it")
    flat_review_parts(student, since)
    # By Orca's own clock: from its echo of the key to the window's title.
    echo = student.orca.spoken_at(since, r"space")
    heard = student.orca.spoken_at(since, re.escape(title))
    student.figures.append(f"FIGURE: '{title}' spoken {heard - echo:.2f} s after Orca "
                           "heard Space")
    student.press("the keyboard focus is on Close", [], r"^Close push button")
    for bit, expected in zip(bits, toggles):
        seconds, _ = student.press(f"typing {bit} closes switch {bit}", [bit[0].lower(), bit[1]],
                                   rf"^notification {re.escape(expected)}\.?$",
                                   alone=rf"notification {re.escape(expected)}\.?")
        student.toggles.setdefault(title, []).append(seconds)
        student.timed.append(Toggle(title, student.key_at, expected, student.since, time.time()))
        # Orca takes the events in turn: the parts' new names must not hold it up.
        first = student.orca.first_event(student.since)
        if not first or "[notification | " not in first.split(" in ")[0]:
            raise Failure(f"typing {bit}: Orca heard of {first} before the announcement")
    student.press("N reads the numbers", ["n"], rf"^notification {re.escape(numbers)}\.?$")
    if then:
        then()
    # Open again, so the next student finds every switch open.
    student.press(f"{bits[0]} again opens it", [bits[0][0].lower(), bits[0][1]],
                  rf"^notification {bits[0]} open\. Product")
    student.press("Space on Close returns to the main window", ["space"],
                  rf"^{re.escape(button)} push button")


def flat_review_parts(student, since):
    """Flat review reads what Orca holds as showing: every gate and adder must have told it
    so, with their values, once the window showed."""
    deadline = time.monotonic() + TIMEOUT
    wanted = [r"^\[image \| A0 and B0: [01]\].* \(1, 0,",
              r"^\[image \| (Half adder: [01] \+ [01] = sum [01]|4-bit adder, X = [01] [01] [01] "
              r"[01] \(\d+\), Y = )"]
    while True:
        shown = student.orca.showing(since)
        missing = [p for p in wanted if not any(re.search(p, line) for line in shown)]
        if not missing:
            break
        if time.monotonic() > deadline:
            raise Failure(f"flat review: Orca was not told {missing} shows; it was told {shown}")
        time.sleep(0.05)
    print("PASS: Orca is told that the gates and adders show, with their values")


def number_boxes(student):
    """The 4x3 window's number boxes: each spoken once, in full, binary digit by digit,
    without a selection echo."""
    _, said = student.press("Tab reaches the first number box", ["Tab"],
                            r"Multiplier binary 0 0 0 0 0 1 1 1")
    time.sleep(0.5)
    said = student.orca.spoken(student.since)
    heard = [line for line in said if "0 0 0 0 0 1 1 1" in line or "00000111" in line]
    if len(heard) != 1 or any("selected" in line for line in said):
        raise Failure(f"the number box was not spoken once, in full: {said}")
    print("PASS: the number box is spoken once, in full")
    student.press("Tab reaches the next box", ["Tab"], r"Multiplier hexadecimal 07")
    student.press("Shift+Tab twice returns to Close", ["shift+Tab", "shift+Tab"],
                  r"^Close push button")


def spaced(value, digits):
    """A binary number as the program speaks it, digit by digit."""
    return " ".join(format(value, f"0{digits}b"))


def first_adder(a, b):
    """The 4x3 window's first adder, stage by stage from the lowest: X, Y and the carry in,
    and the two-bit result. It adds A0 x B, one place down, to A1 x B."""
    x, y, carry, stages = (a & 1) * (b >> 1), (a >> 1 & 1) * b, 0, []
    for k in range(4):
        inputs = (x >> k & 1, y >> k & 1, carry)
        stages.append((inputs, sum(inputs)))
        carry = sum(inputs) >> 1
    return stages


def full_adder(stage, a, b):
    """A full adder's name as Orca reads it, stage from 1: "Full adder 1: 1 + 0 + 1 = 10"."""
    inputs, total = first_adder(a, b)[stage - 1]
    return f"Full adder {stage}: {' + '.join(map(str, inputs))} = {total >> 1}{total & 1}"


def said_last(student, pattern, what):
    """Waits until Orca has been quiet for a second, then what it said last must match."""
    deadline = time.monotonic() + TIMEOUT
    said, quiet_since = None, time.monotonic()
    while True:
        now = student.orca.spoken(student.since)
        if now != said:
            said, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since > 1.0:
            break
        if time.monotonic() > deadline:
            raise Failure(f"{what}: Orca did not fall quiet; it said {said}")
        time.sleep(0.05)
    if not said or not re.search(pattern, said[-1]):
        raise Failure(f"{what}: Orca said last {said[-1:]}; all: {said}")
    print(f"PASS: {what}")


def teaching_views(student):
    """In the 4x3 window, by keyboard: inside the first adder, following a toggle made in
    the window; the working, read as a table; and two exercises, one right, one wrong."""
    student.press("Space opens the 4x3 window again", ["space"],
                  re.escape("4-bit by 3-bit binary multiplier."), r"^Close push button")
    a = b = 0
    for bit in ("A0", "A1", "B0"):
        if bit[0] == "A":
            a |= 1 << int(bit[1])
        else:
            b |= 1 << int(bit[1])
        student.press(f"typing {bit} closes switch {bit}", [bit[0].lower(), bit[1]],
                      rf"^notification {bit} closed\. Product {a * b}, binary "
                      rf"{spaced(a * b, 7)}\.?$")

    student.press("I opens the first adder's inside, announced by its breadcrumb", ["i"],
                  r"^4x3 > first 4-bit FA\.?$",
                  rf"^{re.escape(full_adder(1, a, b))}( image)?\.?$")
    before = full_adder(2, a, b)
    student.press("Tab reaches the next full adder, with its values", ["Tab"],
                  rf"^{re.escape(before)}( image)?\.?$")
    student.press("Alt+Tab returns to the window", ["alt+Tab"], r"^Close push button")
    b |= 2
    student.press("typing B1 there closes switch B1", ["b", "1"],
                  rf"^notification B1 closed\. Product {a * b}, binary {spaced(a * b, 7)}\.?$")
    student.press("Alt+Tab back: the full adder's values have changed", ["alt+Tab"],
                  rf"^{re.escape(full_adder(2, a, b))}( image)?\.?$")
    student.press("Escape closes the inside view", ["Escape"], r"^Close push button")

    # The working: its rows top down are B, A, A0 x B, the first adder's carries, A1 x B.
    student.press("W shows the working; Tab reaches its table", ["w", "Tab"],
                  r"^The working\.?$", r"^table with 10 rows 8 columns")
    carries = " ".join(str(total >> 1) for _, total in reversed(first_adder(a, b)))
    rows = [("the multiplier A, with its value", f"{spaced(a, 3)} {a}"),
            ("A0 times B", spaced((a & 1) * b, 4)),
            ("the first adder's carries", carries),
            ("A1 times B", spaced((a >> 1 & 1) * b, 4))]
    for name, digits in rows:
        student.press(f"Down reads the row of {name}", ["Down"],
                      r"^" + r"\.? ".join(digits.split()) + r"\.?$", joined=True)
    student.press("Right moves along the row to a bit, with its column header", ["Right", "Right"],
                  rf"^Bit 4 column header {(a >> 1 & 1) * (b >> 3 & 1)}\.?$")
    student.press("Orca's Where Am I names the cell's row and column", ["KP_Enter"],
                  r"^Row A1 times B\.?$", r"^Bit 4\.?$", r"column 3 of 8 row 5 of 10")
    student.press("W hides the working", ["w"], r"^Multiplier binary")
    student.press("Shift+Tab returns to Close", ["shift+Tab"], r"^Close push button")

    # Exercises from the seed given on the command line: the first predicted bit by bit and
    # right, the second typed as a number and one too high.
    for number, typed_wrong in ((1, False), (2, True)):
        _, said = student.press(f"{'E' if number == 1 else 'Enter'} gives exercise {number}",
                                ["e" if number == 1 else "Return"],
                                rf"^notification Exercise {number} of 10: \d+ × \d+\. Click the "
                                r"product LEDs you expect to light, then press Enter\.$")
        task = next(re.search(r"Exercise \d+ of 10: (\d+) × (\d+)", line) for line in said
                    if re.search(r"Exercise \d+ of 10: \d+ ×", line))
        product = int(task.group(1)) * int(task.group(2))
        predicted = product + 1 if typed_wrong else product
        if typed_wrong:
            student.press("typing the product as a number", list(str(predicted)),
                          rf"Your answer: {predicted}\.$")
        else:
            keys(*[key for bit in range(7) if product >> bit & 1 for key in ("c", str(bit))])
        marks = " ".join(
            f"C{bit} predicted {'lit' if predicted >> bit & 1 else 'dark'}, is "
            f"{'lit' if product >> bit & 1 else 'dark'}: "
            f"{'wrong' if (predicted ^ product) >> bit & 1 else 'right'}." for bit in range(7))
        verdict = f"Wrong; the answer is {product}." if typed_wrong else "Right."
        result = rf"^notification {re.escape(marks)} {re.escape(verdict)} 1 of {number} right\.$"
        student.press(f"Enter marks exercise {number}, spoken in full", ["Return"], result)
        # Each sentence of the replay that follows cuts short what was said before it.
        said_last(student, result, f"the marks of exercise {number} are said last, after the "
                  "replay")
    student.press("Escape ends the set with its summary", ["Escape"],
                  rf"^notification 1 of 2 right in \d+ min \d+ s\. Seed {SEED}\.$",
                  r"^Exercises done dialog")
    student.press("Escape closes the summary", ["Escape"], r"^Close push button")
    student.press("Space on Close", ["space"], r"^4x3-bits multiplier push button")


class Program:
    """The program, its stderr kept in a file: passed on when it ends, and searched for
    Qt's give-ups on Orca's answers to keys."""

    def __init__(self, path, scratch, name, env=None):
        self.errors = os.path.join(scratch, f"{name}.stderr")
        with open(self.errors, "w", encoding="utf-8") as errors:
            self.process = subprocess.Popen([path, "--seed", str(SEED)], env=env, stderr=errors)
        self.no_replies = None

    def end(self):
        """Stops the program if it still runs, passes its stderr on, and counts the
        give-ups."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.no_replies is None:
            with open(self.errors, encoding="utf-8", errors="replace") as errors:
                text = errors.read()
            sys.stderr.write(text)
            self.no_replies = len(re.findall(r"keyEventError.*NoReply", text))
        return self.no_replies


def german(student, program_path, scratch):
    """The program in German, under the same Orca: bits still digit by digit."""
    german = Program(program_path, scratch, "german", {**os.environ, "LANGUAGE": "de"})
    student.program = german.process
    try:
        student.press("German: the main window is announced", [], r"push button")
        student.press("German: Space opens the 2x2 window", ["space"],
                      re.escape("Binärer Multiplizierer, 2 Bit mal 2 Bit."))
        student.press("German: typing B1 is spoken digit by digit", ["b", "1"],
                      r"^notification B1 geschlossen\. Produkt 0, binär 0 0 0 0\.?$")
        student.press("German: typing A1 too", ["a", "1"],
                      r"^notification A1 geschlossen\. Produkt 4, binär 0 1 0 0\.?$")
        student.press("German: L", ["l"], r"^notification Signalpegel (angezeigt|ausgeblendet)\.?$")
        student.press("German: L again", ["l"],
                      r"^notification Signalpegel (angezeigt|ausgeblendet)\.?$")
    finally:
        student.no_replies.append(("the German program", german.end()))


def exercise(student):
    """An exercise heard: its task as it starts, the product typed as a number, then after
    Enter the marks, the last thing said, and the summary on Escape."""
    _, said = student.press("E starts an exercise and speaks its task", ["e"],
                            r"^notification Exercise 1 of 10: \d+ × \d+\. Click the product "
                            r"LEDs you expect to light, then press Enter\.$")
    task = next(re.search(r"(\d+) × (\d+)", s) for s in said if s.startswith("notification Exercise"))
    product = int(task[1]) * int(task[2])
    since = student.orca.size()
    student.press("Enter after the typed product speaks the marks", [*str(product), "Return"],
                  r"^notification C0 predicted (lit|dark), is (lit|dark): right\. .*Right\. "
                  r"1 of 1 right\.$")
    time.sleep(1)
    said = [s for s in student.orca.spoken(since) if not is_key_echo(s)]
    if not said[-1].endswith("1 of 1 right."):
        raise Failure(f"something was said after the marks: {said}")
    print("PASS: the marks are the last thing said")
    student.press("Escape ends the set with its summary", ["Escape"], r"Exercises done",
                  r"1 of 1 right in ")
    student.press("Escape closes the summary", ["Escape"], r"^Close push button")


def walk(program_path, scratch):
    orca = Orca(scratch)
    orca.start()
    bus = BusWatch(scratch)
    bus.start()
    started = Program(program_path, scratch, "binmult")
    program = started.process
    student = Student(orca, program)
    try:
        student.press("the main window is announced", [], r"Binary multipliers frame",
                      r"^2x2-bits multiplier push button")
        student.press("F1 speaks the main window's keys", ["F1"], r"Keyboard help",
                      r"F10 opens the menus")
        student.press("OK closes the help", ["Return"], r"^2x2-bits multiplier push button")
        # Alt pressed and released alone reaches the menu bar, as on the desktops; right
        # after a dialog, when Orca is busiest and answers keys late.
        student.press("Alt alone reaches the File menu", ["alt"], r"^File\.?$")
        student.press("Down opens it at Exit", ["Down"], r"^Exit\.?$")
        student.press("Escape closes the menu", ["Escape"], r"^File\.?$")
        student.press("Escape leaves the menu bar", ["Escape"], r"^2x2-bits multiplier push button")
        circuit_window(student, "2x2-bits multiplier", "2-bit by 2-bit binary multiplier.",
                       ["A0", "A1", "B0", "B1"],
                       ["A0 closed. Product 0, binary 0 0 0 0", "A1 closed. Product 0, binary 0 0 0 0",
                        "B0 closed. Product 3, binary 0 0 1 1", "B1 closed. Product 9, binary 1 0 0 1"],
                       "Number 1: 3, Number 2: 3, Result: 9")

        # The grid, read with the screen reader's table commands, and the keyboard help.
        student.press("Space opens the 2x2 window again", ["space"],
                      re.escape("2-bit by 2-bit binary multiplier."))
        student.press("typing A1 closes switch A1", ["a", "1"],
                      r"^notification A1 closed\. Product 0, binary 0 0 0 0\.?$")
        student.press("Tab reaches the grid", ["Tab"], r"^table with 4 rows 7 columns")
        student.press("Down reads the first number's row", ["Down"], r"^Number 1: 2\.?$")
        student.press("Right reads a cell with its column header", ["Right"],
                      r"^Bit 3 column header 0\.?$")
        student.press("Shift+Tab returns to Close", ["shift+Tab"], r"^Close push button")
        student.press("typing A2 says the window has no such switch", ["a", "2"],
                      r"^notification No switch A2 in this window; its switches are A0, A1, "
                      r"B0 and B1\.$")
        for state in ("shown", "hidden"):
            student.press(f"L says the levels are {state}", ["l"],
                          rf"^notification Signal levels {state}\.?$")
        student.press("typing B1 closes switch B1", ["b", "1"],
                      r"^notification B1 closed\. Product 4, binary 0 1 0 0\.?$")
        # Spoken delay by delay, one every 0.3 s, then when it settled.
        student.press("R replays the change delay by delay", ["r"],
                      r"^notification Delay 0: B1 rises to 1\.$",
                      r"^notification Delay 2: C2 rises to 1\.$",
                      r"^notification Settled after 2 gate delays; C2 settled last\.$")
        student.press("S opens the signals table", ["s"], r"table with 12 rows 4 columns")
        student.press("Down reads the next signal", ["Down"], r"A1 from its switch")
        student.press("Right reads what computes it, with its column header", ["Right"],
                      r"^Computed by column header switch A1\.?$")
        student.press("Right reads its value", ["Right"], r"^Value column header 1\.?$")
        student.press("S closes the table", ["s"], r"^Close push button")
        student.press("N reads the numbers", ["n"],
                      r"^notification Number 1: 2, Number 2: 2, Result: 4\.?$")
        student.press("F1 speaks the keyboard help", ["F1"], r"Keyboard help",
                      r"A0, A1, B0, B1", r"Read the numbers: N", r"Replay the last change: R",
                      r"Read the signals: S")
        _, said = student.press("OK closes the help", ["Return"], r"^Close push button")
        # Back in the window, the numbers said before the help are not read again as new.
        time.sleep(1)
        stale = [line for line in student.orca.spoken(student.since) if "Number 1" in line]
        if stale:
            raise Failure(f"a message said before the help is read again: {stale}")
        print("PASS: nothing said before the help is read again")
        student.press("Space on Close", ["space"], r"^2x2-bits multiplier push button")
        # Opened again: reset, the display still showing 2 x 2 = 4, and no caption left from
        # the replay in what the window says.
        _, said = student.press("Space opens the 2x2 window a third time", ["space"],
                                re.escape("2-bit by 2-bit binary multiplier."),
                                r"^Close push button")
        stale = [line for line in said if "gate delay" in line]
        if stale:
            raise Failure(f"the replay's caption is still read: {stale}")
        print("PASS: no caption is left from the replay")
        student.press("N says the display is from before the reset", ["n"],
                      r"^notification The display shows 2 times 2 equals 4, from before; all "
                      r"switches are open\.$")
        exercise(student)
        student.press("Space on Close", ["space"], r"^2x2-bits multiplier push button")

        student.press("Tab reaches the 4x2 button", ["Tab"], r"^4x2-bits multiplier push button")
        circuit_window(student, "4x2-bits multiplier", "4-bit by 2-bit binary multiplier.",
                       ["A0", "A1", "B0", "B1", "B2", "B3"],
                       ["A0 closed. Product 0, binary 0 0 0 0 0 0",
                        "A1 closed. Product 0, binary 0 0 0 0 0 0",
                        "B0 closed. Product 3, binary 0 0 0 0 1 1",
                        "B1 closed. Product 9, binary 0 0 1 0 0 1",
                        "B2 closed. Product 21, binary 0 1 0 1 0 1",
                        "B3 closed. Product 45, binary 1 0 1 1 0 1"],
                       "Number 1: 3, Number 2: 15, Result: 45")

        student.press("Tab reaches the 4x3 button", ["Tab"], r"^4x3-bits multiplier push button")
        circuit_window(student, "4x3-bits multiplier", "4-bit by 3-bit binary multiplier.",
                       ["A0", "A1", "A2", "B0", "B1", "B2", "B3"],
                       ["A0 closed. Product 0, binary 0 0 0 0 0 0 0",
                        "A1 closed. Product 0, binary 0 0 0 0 0 0 0",
                        "A2 closed. Product 0, binary 0 0 0 0 0 0 0",
                        "B0 closed. Product 7, binary 0 0 0 0 1 1 1",
                        "B1 closed. Product 21, binary 0 0 1 0 1 0 1",
                        "B2 closed. Product 49, binary 0 1 1 0 0 0 1",
                        "B3 closed. Product 105, binary 1 1 0 1 0 0 1"],
                       "Multiplier: 7, Multiplicand: 15, Result: 105",
                       lambda: number_boxes(student))
        teaching_views(student)

        # The explanations: tab stops after the buttons, top to bottom, read a line at a time.
        student.press("Tab reaches the first explanation", ["Tab"], r"^read only text",
                      r"^Construction of combinational binary multipliers\.$")
        student.press("Down reads its next line", ["Down"], r"^49 equals characters$")
        student.press("Down reads the line after", ["Down"],
                      r"^- A bit of the multiplier is ANDed with each bit of the multiplicand")

        # The menus, and leaving the program through them: F10 opens File on its first entry.
        student.press("F10 opens the File menu on Exit", ["F10"], r"^Exit\.?$")
        student.press("Return on Exit is heard", ["Return"],
                      r"^notification Binary multipliers closed\.?$")
        try:
            status = program.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not exit after File > Exit") from None
        if status != 0:
            raise Failure(f"the program exited with {status}")
        print("PASS: the program exited")
        student.no_replies.insert(0, ("the program", started.end()))
        german(student, program_path, scratch)
        for figure in student.figures:
            print(figure)
        print(f"FIGURE: events reaching Orca per toggle: {min(student.events)} to "
              f"{max(student.events)}")
        for title, seconds in student.toggles.items():
            print(f"FIGURE: '{title}' toggle to speech: median "
                  f"{percentile(seconds, 0.5):.2f} s, 90th percentile "
                  f"{percentile(seconds, 0.9):.2f} s, of {len(seconds)}")
        bus.stop()
        for figure in figures(student.timed, bus.messages(), orca.log, student.no_replies):
            print(figure)
    finally:
        started.end()
        bus.stop()
        orca.stop()


def main():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    try:
        walk(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        launcher.terminate()
        launcher.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
