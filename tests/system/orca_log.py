"""What Orca's debug log says, read as it grows: what Orca spoke, where its
focus went, and whether it has dealt with everything it was sent.

Orca logs each event it receives from an application as it arrives, before
it queues or ignores it, and then brackets the handling of each queued event
and each key in lines of its own; a key it takes as a command is handled a
moment after the key. Once every event an application sent has arrived,
no handling is open and no command is waiting, Orca has said all it will say
about them.

Orca 43 and Orca 48 write some of these lines differently; both are read."""
import re

from gi.repository import Atspi

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?(?:voice=\w+ ?)?{")
# 43: [table cell | 2026年12月21日 星期一 今天]; 48: [table cell: '2026年12月21日 星期一 今天'].
LOCUS = re.compile(r" - (?:ORCA: Changing locusOfFocus|FOCUS MANAGER: Changing locus of focus) from .* to "
                   r"(?:\[([a-z ]+) \| (.*)\]|\[([a-z ]+): '(.*)'\]|None)\. Notify: \w+$")
LISTENER = re.compile(r" - EVENT MANAGER: registering listener for: (\S+)$")
# Which Orca does after registering all its listeners for events.
LISTENING = re.compile(r" - SCRIPT MANAGER: Setting active script(?::| to) default ")
# An event as it arrives: its type, source, application and details, the
# last in brackets. Orca 48 writes the event again where it weighs it
# ("... has priority level: 3", "... obsoleted by ...").
ARRIVED = re.compile(r"^[\d:.]+ - EVENT MANAGER: [a-z-]+:[\w:-]* for (?!.* obsoleted by ).*\)$")
QUEUED = re.compile(r" - EVENT MANAGER: Queueing ")
UNQUEUED = re.compile(r" - EVENT MANAGER: (?:Dequeued|Pruning) ")
# Orca 48 brackets an event's handling in START and FINISHED lines.
OPENED = re.compile(r"^vvvvv (PROCESS|CONSUME|START PRIORITY-\d+) ([A-Z_]+)")
CLOSED = re.compile(r"^\^\^\^\^\^ (?:PROCESS|CONSUME|FINISHED PRIORITY-\d+) ")
# A key that Orca 48 takes as a command names its handler while pressed.
HANDLED = re.compile(r" - HANDLER: (?!None$).* \(enabled: True\)$")
# The role each role name in the log stands for: Orca writes libatspi's
# names, which change between releases ("push button", then "button").
ROLES = {Atspi.role_get_name(role): role for role in (Atspi.Role(value) for value in range(Atspi.Role.LAST_DEFINED))}
PRESS, RELEASE = "PROCESS ATSPI_KEY_PRESSED_EVENT", "PROCESS ATSPI_KEY_RELEASED_EVENT"


class OrcaLog:
    def __init__(self, path):
        self.path, self.read_to = path, 0
        # In order: ("said", words) and ("focus", (role, name)).
        self.records = []  # focus: (Atspi.Role, name)
        self.listened, self.listening = [], False
        self.arrived = self.queued = self.unqueued = self.open = self.commands = 0
        self.keys_pressed = self.keys_released = 0
        self._block, self._consumes = None, False

    def update(self):
        with open(self.path, "rb") as log:
            log.seek(self.read_to)
            chunk = log.read()
        whole = chunk[:chunk.rfind(b"\n") + 1]
        self.read_to += len(whole)
        for line in whole.decode("utf-8", errors="replace").splitlines():
            self._read(line)
        return self

    def _read(self, line):
        if said := SPEECH.search(line):
            # Without the full stop Orca ends each with.
            self.records.append(("said", said[1].rstrip(". ")))
        elif locus := LOCUS.search(line):
            role, name = (locus[1], locus[2]) if locus[1] else (locus[3], locus[4])
            self.records.append(("focus", (ROLES.get(role), name)))
        elif listener := LISTENER.search(line):
            self.listened.append(listener[1])
        elif LISTENING.search(line):
            self.listening = True
        elif ARRIVED.search(line):
            self.arrived += 1
        elif QUEUED.search(line):
            self.queued += 1
        elif UNQUEUED.search(line):
            self.unqueued += 1
        elif opened := OPENED.match(line):
            self.open += 1
            self._block = f"{opened[1]} {opened[2]}"
            self._consumes = False
            if opened[1] == "CONSUME":
                self.commands -= 1
        elif CLOSED.match(line):
            self.open -= 1
            if self._block == PRESS:
                self.keys_pressed += 1
                # A command: handled once the key has been answered.
                self.commands += self._consumes
            elif self._block == RELEASE:
                self.keys_released += 1
            self._block = None
        elif self._block == PRESS:
            if " - CONSUME:  True" in line or HANDLED.search(line):
                self._consumes = True
            elif " - CONSUMED: False" in line:
                self._consumes = False

    def state(self):
        return (f"{self.arrived} events received, {self.queued} queued, {self.unqueued} dealt with, "
                f"{self.open} being handled, {self.commands} commands waiting")

    def caught_up(self, events_sent):
        """Orca has received `events_sent` events and dealt with them all."""
        return self.arrived >= events_sent and self.queued == self.unqueued and self.open == 0 and self.commands == 0

    def locus(self, upto=None):
        """Where Orca's focus was after the first `upto` records."""
        return next((value for kind, value in reversed(self.records[:upto]) if kind == "focus"), None)
