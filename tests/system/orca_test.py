#!/usr/bin/python3
"""Orca, unchanged and in Chinese, as a blind user runs it against the real
program over a whole session: start-up and "where am I", a Tab walk along
every control and back, then a walk of steps drawn at random from all a user
does (arrows, Page Up/Down, Home/End, Enter, Space, clicks on days and on the
month buttons, the month buttons, menu and year field from the keyboard, a
day typed on the days, Tab round trips, leaving the window and coming
back). After each step the last date Orca spoke must be the selected day's,
followed by the line worked out independently for that day and today, and
Orca's focus must be where the program's is.

Nothing waits a fixed time. What Orca says, where its focus goes and what it
has dealt with are read from its debug log as it grows; the events the
program sends are heard here too. A key goes once Orca has dealt with the
last, and a step ends once the program has done what it does and Orca has
received and handled every event it sent, so all Orca said in a step is
logged before the next begins.

Every role Orca names is named in Chinese, and the program writes nothing
to its output under Orca that a bare Qt calendar window (BARE_WINDOW), run
under the same Orca at the end, does not.

Run on an X display of its own, in a process space and a session bus of its
own (where Orca sees no other Orca):
    on_own_display.sh own_process_space.sh dbus-run-session -- orca_test.py PROGRAM LOCALE_DIR BARE_WINDOW
It starts a window manager on that display, and speech-dispatcher's dummy
output, so nothing needs a screen or a sound card. The walk's seed is
printed; ORCA_WALK_SEED=N replays a walk, ORCA_WALK_STEPS=N sets its length.
"""
import calendar
import datetime
import itertools
import os
import pty
import random
import re
import subprocess
import sys
import tempfile
import termios
import threading

import pyatspi
from gi.repository import Atspi

from at_spi import Events, application, check, click, failures, find, finish, pump, settle
from expected_line import add_months, expected_line, spoken_date
from orca_log import OrcaLog

PROGRAM, LOCALE_DIR, BARE_WINDOW = sys.argv[1:4]
QUESTION = "请选择末次月经日期"
HINT = "显示预产期结果"
# Tab's stops after the days, in order.
TAB_STOPS = ["line", "上个月", "年份", "月份", "下个月"]
MONTHS = ["一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"]
# The Qt the program is built with, as CMake found it.
QT_BEFORE_6_8 = tuple(int(part) for part in os.environ["DUEDATE_QT_VERSION"].split(".")[:2]) < (6, 8)
SPOKEN_DATE = re.compile(r"\d+年\d+月\d+日 星期[一二三四五六日]")
# Every role by its English name, as libatspi gives it where it has no
# translation ("push button menu").
ROLE_NAMES = sorted((Atspi.role_get_name(Atspi.Role(value)) for value in range(1, Atspi.Role.LAST_DEFINED)),
                    key=len, reverse=True)
ENGLISH_ROLE = re.compile(r"\b(?:" + "|".join(re.escape(name) for name in ROLE_NAMES) + r")\b")
# Orca 48.1's "where am I" on a table cell says the cell twice: its speech
# generator presents the cell with the generator for a column header's
# role, and then as a cell.
WHERE_AM_I_ON_A_CELL_TWICE = re.compile(r"\b48\.1\b")


def private_home():
    """A home with Orca's default settings, so that no first-run dialog
    appears, and speech-dispatcher set to its dummy output."""
    home = tempfile.mkdtemp(prefix="orca-test-")
    env = {"HOME": home, "XDG_DATA_HOME": f"{home}/data", "XDG_CONFIG_HOME": f"{home}/config",
           "XDG_RUNTIME_DIR": f"{home}/run", "XDG_CACHE_HOME": f"{home}/cache"}
    for folder in env.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    os.makedirs(f"{home}/data/orca")
    with open(f"{home}/data/orca/user-settings.conf", "w", encoding="utf-8") as settings:
        settings.write('{"general": {}, "keybindings": {}, "pronunciations": {}, "profiles": {"default": '
                       '{"profile": ["Default", "default"], "keybindings": {}, "pronunciations": {}}}}')
    os.makedirs(f"{home}/config/speech-dispatcher")
    with open(f"{home}/config/speech-dispatcher/speechd.conf", "w", encoding="utf-8") as speechd:
        speechd.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    return home, env


def start_window_manager():
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managed():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in root.stdout

    pump(10, managed)
    return manager


def in_order(said, words):
    position = 0
    for word in words:
        position = said.find(word, position)
        if position < 0:
            return False
        position += len(word)
    return True


class QtWarnings:
    """The program's warnings, passed on to this test's output, and how many
    keys Qt handed to the window without Orca's answer."""

    def __init__(self, stream):
        self.unanswered = 0
        # The other lines, as numbers aside they read alike.
        self.lines = set()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            sys.stderr.buffer.write(line)
            sys.stderr.flush()
            if b"QSpiApplication::keyEventError" in line:
                self.unanswered += 1
            else:
                self.lines.add(re.sub(r"\d+", "N", line.decode("utf-8", errors="replace").strip()))


class Session:
    """The program under Orca, the steps taken and what each must have made
    Orca say."""

    def __init__(self, window, label, today, log, events, qt, orca_version):
        self.window, self.label, self.today, self.log, self.events, self.qt = window, label, today, log, events, qt
        self.orca_version = orca_version
        self.picked = today
        # The label reads the hint until the first pick.
        self.line = HINT
        self.done = []
        # How many of the program's events, and of Orca's log records, the
        # steps so far account for.
        self.settled = self.judged = 0

    def spoken(self, date):
        """A date as Orca must say it: today as today."""
        return [spoken_date(date)] + (["今天"] if date == self.today else [])

    def day(self):
        """The selected day's name."""
        return " ".join(self.spoken(self.picked))

    def key(self, *names, closes_menu=False):
        """Each key in turn, once Orca has dealt with the one before and all
        it made the program send, and Qt holds no key back: Qt holds each
        until Orca answers or 100 ms pass, and answers to keys sent meanwhile
        then go to the wrong keys. A key that closes a menu may be released
        where no window takes it, and then Qt holds nothing."""
        for index, name in enumerate(names):
            keys = len(name.split("+"))
            pressed, released = self.log.update().keys_pressed + keys, self.log.keys_released + keys
            unanswered = self.qt.unanswered
            subprocess.run(["xdotool", "key", name], check=True, timeout=20)
            if not pump(20, lambda: self.log.update().keys_pressed >= pressed):
                check(False, f"Orca heard the key {name} within 20 s")
            self.catch_up(name)
            if closes_menu and index == len(names) - 1:
                continue
            if not pump(20, lambda: self.log.update().keys_released >= released or self.qt.unanswered > unanswered):
                check(False, f"Orca or Qt's limit answered each key of {name} within 20 s")

    def catch_up(self, what):
        """Waits until Orca has dealt with all the program has sent."""
        settle(self.window)
        self.settled = len(self.events.received)
        if not pump(30, lambda: self.log.update().caught_up(self.settled)):
            check(False, f"{what}: Orca dealt with the {self.settled} events sent within 30 s ({self.log.state()})")

    def step(self, what, action, words, picked=None, focus="days", announced="focus", once=False):
        """Does `action`; Orca must then say `words` in order, where "date"
        and "line" stand for the selected day's, and have its focus on
        `focus`: "days" (the selected day), "line", the name of a control, or
        None where it does not matter. A step that moves the selection to
        `picked` must show its line too. The step ends once the program has
        done what it does (the focus `announced`, by default on `focus`; a
        window event; None where it does nothing), and Orca has dealt with
        all the program sent meanwhile. A step `once` says each word once."""
        began = self.settled
        action()
        if picked is not None:
            self.picked, self.line = picked, expected_line(picked, self.today)
            check(pump(20, lambda: self.label.name == self.line), f"{what}: the label shows the line for {picked}")
        meaning = {"date": self.spoken(self.picked), "line": [self.line]}
        expected = [said for w in words for said in meaning.get(w, [w])]
        target = {"days": self.day(), "line": self.line}.get(focus, focus)
        if announced == "focus":
            announced = ("object:state-changed:focused", target)
        if announced is not None:
            check(pump(20, lambda: self.events.seen(began, *announced)),
                  f"{what}: the program announced {announced}")
        self.catch_up(what)
        self.judge(what, expected, "date" in words, focus, target, once)

    def judge(self, what, expected, speaks_date, focus, target, once):
        """What Orca said since the last step must hold `expected` in order,
        the selected day as the last date; its focus must end on `target`,
        and come to a day only where it ends on the days."""
        records = self.log.records[self.judged:]
        self.judged = len(self.log.records)
        said = " | ".join(value for kind, value in records if kind == "said")
        found = in_order(said, expected)
        if found and speaks_date:
            dates = SPOKEN_DATE.findall(said)
            found = dates[-1] == next(w for w in expected if SPOKEN_DATE.fullmatch(w))
        check(found, f"{what}: Orca said {expected}")
        english = ENGLISH_ROLE.findall(said)
        check(not english, f"{what}: Orca named every role in Chinese" + (f", not {english}" if english else ""))
        found = found and not english
        if once:
            times = 2 if WHERE_AM_I_ON_A_CELL_TWICE.search(self.orca_version) and focus == "days" else 1
            repeated = [word for word in expected if said.count(word) != times]
            check(not repeated, f"{what}: Orca said each {times} time(s)" + (f", not {repeated}" if repeated else ""))
            found = found and not repeated
        if focus is not None:
            days = [value[1] for kind, value in records if kind == "focus" and value[0] == pyatspi.ROLE_TABLE_CELL]
            locus = self.log.locus()
            # Orca 48 writes a name with its runs of spaces as one.
            on_target = locus is not None and locus[1].split() == target.split() and (focus == "days" or not days)
            check(on_target, f"{what}: Orca's focus is on {target}" + ("" if focus == "days" else ", not a day"))
            found = found and on_target
        if not found:
            print(f"  Orca said: {said!r}")
            print(f"  its focus went to: {[value for kind, value in records if kind == 'focus']}")
            print("  the steps before it:", ", ".join(self.done[-8:]))
        self.done.append(what)

    def pick(self, what, action, picked, focus="days", words=("date", "line")):
        self.step(what, action, list(words), picked, focus)

    def cell(self, date):
        return find(self.window, pyatspi.ROLE_TABLE_CELL, " ".join(self.spoken(date)))

    def button(self, name):
        return find(self.window, pyatspi.ROLE_PUSH_BUTTON, name)


def choose_month(s, month):
    """The month menu, from the keyboard, from the days; the month chosen
    hands the focus back to them, and the next arrow moves the day."""
    s.step("Tab to 月份", lambda: s.key("Tab", "Tab", "Tab", "Tab"), ["月份"], focus="月份")
    moves = month - s.picked.month
    arrow = "Down" if moves > 0 else "Up"
    # The menu's window takes Orca's focus, which then goes to each month.
    s.step("Return opens the month menu", lambda: s.key("Return"), [MONTHS[s.picked.month - 1]], focus=None,
           announced=("object:state-changed:focused", MONTHS[s.picked.month - 1]))
    s.pick(f"{arrow} {abs(moves)} and Return in the menu",
           lambda: s.key(*[arrow] * abs(moves), "Return", closes_menu=True),
           add_months(s.picked, moves))
    # Within the month, so that the page stays.
    name, days = ("Left", -1) if s.picked.day > 1 else ("Right", 1)
    s.pick(f"{name} after the month menu", lambda: s.key(name), s.picked + datetime.timedelta(days=days))


def turn_page_keeping_the_cell(s):
    """February and March of a common year begin on the same weekday, so
    turning from one to the other leaves the day in the same cell; Orca must
    still hear the new date."""
    if (s.picked.month, s.picked.day) == (2, 29):
        s.pick("Right", lambda: s.key("Right"), s.picked + datetime.timedelta(days=1))
    year = next(y for y in itertools.count(s.picked.year) if not calendar.isleap(y))
    if year != s.picked.year:
        enter_year(s, year)
    if s.picked.month != 2:
        choose_month(s, 2)
    s.pick("a click on 下个月, the day in the same cell", lambda: click(s.button("下个月")), add_months(s.picked, 1))
    # Back, in a moment, to the cell Orca has just read, with another day
    # and line in it: Orca 48 keeps an object's description for up to two
    # seconds. The day is at most the 28th here.
    aside, back = ("Right", "Left") if s.picked.day < 28 else ("Left", "Right")
    step = datetime.timedelta(days=1 if aside == "Right" else -1)
    s.pick(aside, lambda: s.key(aside), s.picked + step)
    s.pick("a click on 上个月, the day in the same cell", lambda: click(s.button("上个月")), add_months(s.picked, -1))
    s.pick(f"{back}, to the cell read a moment ago", lambda: s.key(back), s.picked - step)


def enter_year(s, year):
    """The year field, from the keyboard, from the days: Return takes the
    year typed and hands the focus back to the days."""
    s.step("Tab to 年份", lambda: s.key("Tab", "Tab", "Tab"), ["年份"], focus="年份")
    s.step("Return opens the year field", lambda: s.key("Return"), [str(s.picked.year)], focus="年份")
    typed = s.picked.replace(year=year) if (s.picked.month, s.picked.day) != (2, 29) else datetime.date(year, 2, 28)
    s.pick(f"{year} and Return in the year field", lambda: s.key("ctrl+a", *str(year), "Return"), typed)


def month_arrow_by_key(s, name, presses):
    """Tab to a month arrow and press it: the focus stays there, and Orca
    presents the arrow with the new day, never the day as focused; so the
    second press turns the page again and Tab goes on from the arrow."""
    months = -1 if name == "上个月" else 1
    s.step(f"Tab to {name}", lambda: s.key(*(["Tab", "Tab"] if months < 0 else ["shift+Tab"])), [name], focus=name)
    # Qt 6.4's bridge says a description changed without its text, so the
    # arrow is presented afresh, its name first; Qt 6.8's says the new text,
    # which Orca speaks as it is.
    if QT_BEFORE_6_8:
        words, announced = [name, "date", "line"], "focus"
    else:
        words, announced = ["date", "line"], ("object:property-change:accessible-description",)
    for press in presses:
        s.step(f"{press} on {name}", lambda press=press: s.key(press), words, add_months(s.picked, months),
               focus=name, announced=announced)
    s.step(f"where am I, on {name}", lambda: s.key("KP_Enter"), [name], focus=name, announced=None)
    if months < 0:
        s.step("Tab on to 年份", lambda: s.key("Tab"), ["年份"], focus="年份")
        s.step("back to the days", lambda: s.key("shift+Tab", "shift+Tab", "shift+Tab"), ["date", "line"])
    else:
        s.step("Tab on to the days", lambda: s.key("Tab"), ["date", "line"])


def ways_out_of_the_year_field(s):
    """Escape leaves the year as it was and hands the focus to the days; Tab
    applies the year typed and goes on to 月份, which then tells it."""
    year = s.picked.year + 3 if (s.picked.month, s.picked.day) != (2, 29) else s.picked.year + 4
    s.step("Tab to 年份", lambda: s.key("Tab", "Tab", "Tab"), ["年份"], focus="年份")
    s.step("Return opens the year field", lambda: s.key("Return"), [str(s.picked.year)], focus="年份")
    s.step(f"{year} and Escape in the year field", lambda: s.key("ctrl+a", *str(year), "Escape"), ["date", "line"])
    s.step("Tab to 年份 again", lambda: s.key("Tab", "Tab", "Tab"), ["年份"], focus="年份")
    s.step("Return opens the year field", lambda: s.key("Return"), [str(s.picked.year)], focus="年份")
    s.step(f"{year} and Tab in the year field", lambda: s.key("ctrl+a", *str(year), "Tab"), ["月份", "date", "line"],
           s.picked.replace(year=year), focus="月份")
    s.step("back to the days", lambda: s.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"), ["date", "line"])


def escape_from_the_month_menu(s):
    """Escape closes the month menu and leaves the focus on 月份, which Orca
    says again, however soon it comes."""
    s.step("Tab to 月份", lambda: s.key("Tab", "Tab", "Tab", "Tab"), ["月份"], focus="月份")
    s.step("Return opens the month menu", lambda: s.key("Return"), [MONTHS[s.picked.month - 1]], focus=None,
           announced=("object:state-changed:focused", MONTHS[s.picked.month - 1]))
    s.step("Down and Escape in the menu", lambda: s.key("Down", "Escape", closes_menu=True), ["月份"], focus="月份")
    s.step("back to the days", lambda: s.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"), ["date", "line"])
    # Opened with Space and left at once: 月份 is said again, and is where
    # "where am I" and the next Tab start from.
    s.step("Shift+Tab to 月份", lambda: s.key("shift+Tab", "shift+Tab"), ["月份"], focus="月份")
    s.step("space and Escape at once", lambda: s.key("space", "Escape", closes_menu=True), ["月份"], focus="月份")
    s.step("where am I, on 月份", lambda: s.key("KP_Enter"), ["月份"], focus="月份", announced=None)
    s.step("Tab on to 下个月", lambda: s.key("Tab"), ["下个月"], focus="下个月")
    s.step("Tab on to the days", lambda: s.key("Tab"), ["date", "line"])


def walk_steps(session, rng, count, program_window):
    """`count` steps drawn at random, each ending with the focus on the days."""
    s = session

    def arrow():
        name, days = rng.choice([("Left", -1), ("Right", 1), ("Up", -7), ("Down", 7)])
        s.pick(name, lambda: s.key(name), s.picked + datetime.timedelta(days=days))

    def page():
        name, months = rng.choice([("Prior", -1), ("Next", 1)])
        s.pick(name, lambda: s.key(name), add_months(s.picked, months))

    def home_end():
        name = rng.choice(["Home", "End"])
        last = add_months(s.picked.replace(day=1), 1) - datetime.timedelta(days=1)
        reached = s.picked.replace(day=1) if name == "Home" else last
        if reached == s.picked:
            # Already there: nothing moves, and nothing is said.
            s.step(f"{name} on the day it goes to", lambda: s.key(name), [], announced=None)
        else:
            s.pick(name, lambda: s.key(name), reached)

    def enter_or_space():
        name = rng.choice(["Return", "space"])
        s.pick(name, lambda: s.key(name), s.picked)

    def click_day():
        last = (add_months(s.picked.replace(day=1), 1) - datetime.timedelta(days=1)).day
        day = s.picked.replace(day=rng.choice([s.picked.day, rng.randint(1, last)]))
        s.pick(f"a click on {day}", lambda: click(s.cell(day)), day)

    def tab_round_trip():
        forward = rng.random() < 0.5
        s.step("Tab" if forward else "Shift+Tab", lambda: s.key("Tab" if forward else "shift+Tab"),
               ["line"] if forward else ["下个月"], focus="line" if forward else "下个月")
        s.step("back to the days", lambda: s.key("shift+Tab" if forward else "Tab"), ["date", "line"])

    def click_month_button():
        name, months = rng.choice([("上个月", -1), ("下个月", 1)])
        s.pick(f"a click on {name}", lambda: click(s.button(name)), add_months(s.picked, months))

    def month_button_by_key():
        month_arrow_by_key(s, rng.choice(["上个月", "下个月"]),
                           [rng.choice(["space", "Return"]), rng.choice(["space", "Return"])])

    def month_menu():
        moves = rng.randint(1, 3)
        choose_month(s, s.picked.month + moves if s.picked.month + moves <= 12 else s.picked.month - moves)

    def year_field():
        enter_year(s, s.picked.year + rng.choice([-3, -2, -1, 1, 2]))

    def typed_day():
        # Digits typed on the days pick that day of the month shown.
        last = (add_months(s.picked.replace(day=1), 1) - datetime.timedelta(days=1)).day
        day = rng.choice([d for d in range(1, last + 1) if d != s.picked.day])
        s.pick(f"{day} typed on the days", lambda: s.key(*str(day)), s.picked.replace(day=day))

    def leave_and_return():
        other = subprocess.Popen(["xmessage", "-title", "another window", "another window"])
        try:
            s.step("another window is activated", lambda: subprocess.run(
                ["xdotool", "search", "--sync", "--name", "another window", "windowactivate", "--sync"],
                check=True, timeout=20), [], focus=None, announced=("window:deactivate",))
            s.step("the program's window is activated again", lambda: subprocess.run(
                ["xdotool", "windowactivate", "--sync", program_window], check=True, timeout=20), ["date", "line"])
        finally:
            other.terminate()
            other.wait()

    kinds = [arrow, arrow, page, home_end, enter_or_space, enter_or_space, click_day, click_day, tab_round_trip,
             click_month_button, month_button_by_key, month_menu, year_field, typed_day, leave_and_return]
    last = None
    for _ in range(count):
        kind = rng.choice(kinds)
        # A day typed straight after another runs on from its digits if it
        # comes within a second, as the machine's speed has it: another step
        # goes between them.
        while kind is typed_day and last is typed_day:
            kind = rng.choice(kinds)
        kind()
        last = kind


def start_orca(chinese, log_path, output):
    """Orca, writing its debug log to a terminal that this test drains into
    `log_path`: to a file Orca writes in blocks, and a signal stops it with
    the last block unwritten; to a terminal it writes each line."""
    controller, terminal = pty.openpty()
    attributes = termios.tcgetattr(terminal)
    attributes[1] &= ~termios.ONLCR  # the log as written, without carriage returns
    termios.tcsetattr(terminal, termios.TCSANOW, attributes)

    def drain():
        with open(log_path, "wb") as log:
            while True:
                try:
                    chunk = os.read(controller, 65536)
                except OSError:  # Orca and this test have closed the terminal
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()

    drainer = threading.Thread(target=drain, daemon=True)
    drainer.start()
    orca = subprocess.Popen(["orca", f"--debug-file={os.ttyname(terminal)}"], env=chinese, stdout=output,
                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    if not pump(30, lambda: application("orca", with_window=False) is not None):
        output.seek(0)
        check(False, f"Orca did not start: {output.read()[-2000:]!r}")
    return orca, drainer, terminal


def run_session(program, seed, count, log, events, qt, orca_version):
    check(pump(30, lambda: application("duedate-calculator") is not None), "the program is on the bus")
    window = application("duedate-calculator").getChildAtIndex(0)
    check(pump(10, lambda: find(window, pyatspi.ROLE_LABEL, HINT) is not None), "the hint is shown")
    program_window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid)],
                                    capture_output=True, text=True, check=True, timeout=20).stdout.split()[-1]
    s = Session(window, find(window, pyatspi.ROLE_LABEL, HINT), datetime.date.today(), log, events, qt, orca_version)
    s.step("start", lambda: None, [QUESTION, "date", "line"])
    # Orca's "where am I" on a table cell names no container, so the
    # question is heard at start only.
    s.step("where am I", lambda: s.key("KP_Enter"), ["date", "line"], announced=None, once=True)
    s.step("Tab", lambda: s.key("Tab"), ["line"], focus="line")
    for name in TAB_STOPS[1:]:
        s.step("Tab", lambda: s.key("Tab"), [name], focus=name)
    s.step("Tab, back to the days", lambda: s.key("Tab"), ["date", "line"])
    for name in reversed(TAB_STOPS[1:]):
        s.step("Shift+Tab", lambda: s.key("shift+Tab"), [name], focus=name)
    s.step("Shift+Tab", lambda: s.key("shift+Tab"), ["line"], focus="line")
    s.step("Shift+Tab, back to the days", lambda: s.key("shift+Tab"), ["date", "line"])
    turn_page_keeping_the_cell(s)
    # 下个月 is met in the walk, as is 上个月 again.
    month_arrow_by_key(s, "上个月", ["space", "Return"])
    ways_out_of_the_year_field(s)
    escape_from_the_month_menu(s)
    walk_steps(s, random.Random(seed), count, program_window)
    s.step("where am I", lambda: s.key("KP_Enter"), ["date", "line"], announced=None, once=True)


def bare_window_lines(env, log, events, orca_version):
    """What a bare Qt calendar window writes under the same Orca, started,
    moved a day and asked where it is: the platform's own lines."""
    bare = subprocess.Popen([BARE_WINDOW], env=env, stderr=subprocess.PIPE)
    qt = QtWarnings(bare.stderr)
    name = os.path.basename(BARE_WINDOW)
    try:
        if check(pump(30, lambda: application(name) is not None), "the bare Qt calendar window is on the bus"):
            s = Session(application(name).getChildAtIndex(0), None, datetime.date.today(), log, events, qt,
                        orca_version)
            s.catch_up("the bare window's start")
            s.key("Right", "KP_Enter")
    finally:
        bare.terminate()
        bare.wait(10)
    return qt.lines


def stop(process):
    try:
        process.wait(10)
        return
    except subprocess.TimeoutExpired:
        process.terminate()
    try:
        process.wait(20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    sys.stdout.reconfigure(line_buffering=True)
    # Orca will not start beside another of this user's that it can see (a
    # user's own screen reader, where no process namespace hides it), and this
    # test never replaces that one.
    running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    if running:
        check(False, f"Orca runs only once per user, and this user's Orca is running already (pid {running.split()})")
        return
    seed = int(os.environ.get("ORCA_WALK_SEED", random.SystemRandom().randrange(1 << 32)))
    count = int(os.environ.get("ORCA_WALK_STEPS", "24"))
    print(f"the walk's seed: ORCA_WALK_SEED={seed}")
    home, env = private_home()
    os.environ.update(env)
    manager = start_window_manager()
    chinese = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8", LOCPATH=f"{LOCALE_DIR}:/usr/lib/locale")
    log = OrcaLog(f"{home}/orca.log")
    with open(f"{home}/orca.out", "w+", encoding="utf-8") as output:
        orca, drainer, terminal = start_orca(chinese, log.path, output)
        # What Orca listens to, heard here too, from the program's start.
        check(pump(30, lambda: log.update().listening), "Orca listens to the applications' events")
        events = Events(log.listened)
        program = subprocess.Popen([PROGRAM], env=dict(chinese, QT_QPA_PLATFORM="xcb",
                                                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"), stderr=subprocess.PIPE)
        qt = QtWarnings(program.stderr)
        orca_version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
        try:
            run_session(program, seed, count, log, events, qt, orca_version)
            bare = bare_window_lines(dict(chinese, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"), log,
                                     events, orca_version)
            extra = sorted(qt.lines - bare)
            check(not extra, f"the program wrote under Orca only what a bare Qt window writes: not {extra[:6]}")
        finally:
            stop(orca)
            os.close(terminal)
            drainer.join(10)
            stop(program)
            manager.kill()
    print(f"Orca's log: {log.path}; Qt handed {qt.unanswered} keys to the window without Orca's answer")
    if failures():
        print(f"replay with ORCA_WALK_SEED={seed} ORCA_WALK_STEPS={count}")


main()
sys.exit(finish())
