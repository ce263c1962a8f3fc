# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a toggle's time goes under Orca: what the program sends on the accessibility bus,
watched by dbus-monitor, set against the keys pressed and Orca's own clock. Used by
orca_listen.py, which prints the figures."""

import os
import re
import subprocess
import time

# A message's first line as dbus-monitor writes it: its kind, then key=value fields.
HEADER = re.compile(r"^(signal|method call|method return|error) (time=.*)$")
FIELD = re.compile(r"(\w+)=([^\s;]+)")
# The first string of a message's body: an event's kind, such as "accessible-name".
STRING = re.compile(r'^\s+string "(.*)"$')
# Qt hands every key it gets to the registry, which asks Orca whether it takes it, and
# waits this long for the answer before giving up ("keyEventError NoReply").
QT_KEY_WAIT = 0.1


class Message:
    def __init__(self, kind, at, sender, serial, reply_to, interface, member):
        self.kind, self.at, self.sender = kind, at, sender
        self.serial, self.reply_to = serial, reply_to
        self.interface, self.member = interface, member
        self.detail = None  # the first string of the body

    def event_kind(self):
        """"object:property-change:accessible-name", as Orca's log names events."""
        group = self.interface.rsplit(".", 1)[-1].lower()
        member = re.sub(r"(?<!^)([A-Z])", r"-\1", self.member).lower()
        return f"{group}:{member}" + (f":{self.detail}" if self.detail else "")


class BusWatch:
    """dbus-monitor on the accessibility bus: the program's events, and its key calls to
    the registry with their answers."""

    def __init__(self, scratch):
        self.path = os.path.join(scratch, "atspi-bus.log")
        self.process = None

    def start(self):
        address = subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True, check=True).stdout.strip()
        with open(self.path, "w", encoding="utf-8") as out:
            self.process = subprocess.Popen(
                ["dbus-monitor", "--address", address,
                 "type='signal',interface='org.a11y.atspi.Event.Object'",
                 "type='signal',interface='org.a11y.atspi.Event.Window'",
                 "type='method_call',member='NotifyListenersSync'",
                 "type='method_return',sender='org.a11y.atspi.Registry'",
                 "type='error',sender='org.a11y.atspi.Registry'"],
                stdout=out, stderr=subprocess.DEVNULL)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def messages(self):
        found = []
        with open(self.path, encoding="utf-8", errors="replace") as log:
            for line in log:
                header = HEADER.match(line)
                if header:
                    fields = dict(FIELD.findall(header.group(2).replace("(null destination)", "-")))
                    found.append(Message(header.group(1), float(fields["time"]),
                                         fields.get("sender"), int(fields.get("serial", -1)),
                                         int(fields["reply_serial"]) if "reply_serial" in fields
                                         else None, fields.get("interface"), fields.get("member")))
                    continue
                string = STRING.match(line)
                if string and found and found[-1].detail is None:
                    found[-1].detail = string.group(1)
        return found


def events(messages, start, end):
    return [m for m in messages if m.kind == "signal" and m.interface and
            m.interface.startswith("org.a11y.atspi.Event.") and start <= m.at < end]


def key_calls(messages):
    """Each key call's key and seconds until the registry answered (None: never)."""
    answers = {}
    for m in messages:
        if m.kind in ("method return", "error") and m.reply_to is not None:
            answers.setdefault(m.reply_to, m.at)
    return [(m.detail, (answers[m.serial] - m.at) if m.serial in answers else None)
            for m in messages if m.kind == "method call" and m.member == "NotifyListenersSync"]


def orca_clock(clock, near):
    """Orca's "HH:MM:SS.ffffff" as seconds since the epoch, on the day nearest near."""
    hours, minutes, seconds = clock.split(":")
    midnight = time.mktime(time.localtime(near)[:3] + (0, 0, 0, 0, 0, -1))
    at = midnight + int(hours) * 3600 + int(minutes) * 60 + float(seconds)
    if at - near > 43200:
        at -= 86400
    elif near - at > 43200:
        at += 86400
    return at


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def spread(values, unit=1.0, digits=2):
    return (f"median {percentile(values, 0.5) * unit:.{digits}f}, "
            f"90th percentile {percentile(values, 0.9) * unit:.{digits}f}")


class Toggle:
    """One toggle: when its last key went, the announcement, and when listening ended."""

    def __init__(self, title, key_at, announcement, since, end):
        self.title, self.key_at, self.announcement = title, key_at, announcement
        self.since, self.end = since, end


def figures(toggles, messages, orca_log, errors):
    """The FIGURE lines: the events per toggle by kind, the key calls and Qt's give-ups,
    and for the 4x3 window each toggle's time from its key to the program's first event,
    on to Orca receiving the announcement, and on to Orca speaking it."""
    lines = []
    for title in dict.fromkeys(t.title for t in toggles):
        mine = [t for t in toggles if t.title == title]
        counts = [{} for _ in mine]
        for count, toggle in zip(counts, mine):
            for event in events(messages, toggle.key_at, toggle.end):
                count[event.event_kind()] = count.get(event.event_kind(), 0) + 1
        kinds = sorted({kind for count in counts for kind in count})
        by_kind = ", ".join(
            f"{kind} {percentile([c.get(kind, 0) for c in counts], 0.5)}"
            f" (max {max(c.get(kind, 0) for c in counts)})" for kind in kinds)
        totals = [sum(c.values()) for c in counts]
        lines.append(f"FIGURE: '{title}' AT-SPI events the program sends per toggle: "
                     f"{min(totals)} to {max(totals)}; by kind, median (max): {by_kind}")
    calls = key_calls(messages)
    answered = [wait for _, wait in calls if wait is not None]
    if answered:
        late = {}
        for key, wait in calls:
            if wait is None or wait > QT_KEY_WAIT:
                late[key] = late.get(key, 0) + 1
        lines.append(f"FIGURE: key calls to the registry: {len(calls)}, answered in "
                     f"{spread(answered, 1000, 0)} ms, {sum(late.values())} after Qt's "
                     f"{QT_KEY_WAIT * 1000:.0f} ms or never: " +
                     (", ".join(f"{key!r} {count}" for key, count in sorted(late.items())) or
                      "none"))
    lines.append("FIGURE: Qt's 'keyEventError NoReply' in the program's stderr: " +
                 ", ".join(f"{count} ({what})" for what, count in errors))

    with open(orca_log, encoding="utf-8", errors="replace") as log:
        text = log.read()
    split = {"key to the program's first event": [],
             "first event to Orca receiving the announcement": [],
             "Orca receiving it to its speech": [], "key to speech": []}
    for toggle in (t for t in toggles if t.title.startswith("4-bit by 3-bit")):
        first = events(messages, toggle.key_at, toggle.end)
        said = re.escape(toggle.announcement)
        part = text[toggle.since:]
        received = re.search(r"(\d\d:\d\d:\d\d\.\d+) - EVENT MANAGER: object:state-changed:"
                             rf"showing for \[notification \| {said}", part)
        spoken = re.search(rf"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: 'notification {said}", part)
        if not (first and received and spoken):
            continue
        received_at = orca_clock(received.group(1), toggle.key_at)
        spoken_at = orca_clock(spoken.group(1), toggle.key_at)
        split["key to the program's first event"].append(first[0].at - toggle.key_at)
        split["first event to Orca receiving the announcement"].append(received_at - first[0].at)
        split["Orca receiving it to its speech"].append(spoken_at - received_at)
        split["key to speech"].append(spoken_at - toggle.key_at)
    for what, seconds in split.items():
        if seconds:
            lines.append(f"FIGURE: '4-bit by 3-bit' toggle, {what}: {spread(seconds)} s, "
                         f"of {len(seconds)}")
    return lines
