#!/usr/bin/python3
"""The window's accessible tree, as the AT-SPI bus shows it to any assistive
technology: the names of the controls and of the days, and the result line
after a real click. What a screen reader speaks is orca_test.py's.

Run inside its own session bus and on an X display:
    dbus-run-session -- accessibility_test.py PROGRAM LOCALE_DIR [BARE_QT_WINDOW]
On a scaled screen (QT_SCALE_FACTOR), where the window is reported must be
where it is drawn; where a bare Qt window (BARE_QT_WINDOW) is reported
elsewhere too, that is Qt's bridge's doing, said, and the rest skipped.
"""
import datetime
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from at_spi import application, check, check_each, click, find, finish, pump, walk
from expected_line import WEEKDAYS, expected_line, spoken_date

PROGRAM, LOCALE_DIR = sys.argv[1:3]
BARE_QT_WINDOW = sys.argv[3] if len(sys.argv) > 3 else None
TITLE = "预产期计算器 "
HINT = "显示预产期结果"
QUESTION = "请选择末次月经日期"


def cells(table):
    children = (table.getChildAtIndex(i) for i in range(table.childCount))
    return [child for child in children if child is not None and child.getRole() == pyatspi.ROLE_TABLE_CELL]


def centre(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def centre_x(node):
    return centre(node)[0]


def start(locale):
    """The program under `locale`, and its window once the bus shows it."""
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL=locale,
                                                   LOCPATH=f"{LOCALE_DIR}:/usr/lib/locale"))
    app = None
    if pump(20, lambda: application("duedate-calculator") is not None):
        app = application("duedate-calculator")
    check(app is not None, f"the program is on the accessibility bus, under {locale}")
    if app is None:
        return program, None
    window = app.getChildAtIndex(0)
    pump(20, lambda: find(window, pyatspi.ROLE_LABEL, HINT) is not None)
    return program, window


def stop(program):
    program.terminate()
    program.wait(10)
    # Gone from the bus before the next one starts.
    pump(10, lambda: application("duedate-calculator", with_window=False) is None)


def drawn_at(pid):
    """Where the X server shows a process's window, in the screen's pixels."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True, check=True, timeout=20).stdout.split()[-1]
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found], capture_output=True, text=True,
                           check=True, timeout=20).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def reported_at(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def bare_window_reported_elsewhere():
    """Whether Qt's bridge reports a bare Qt window, on this screen, other
    than where it is drawn."""
    bare = subprocess.Popen([BARE_QT_WINDOW], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        name = os.path.basename(BARE_QT_WINDOW)
        pump(20, lambda: application(name) is not None)
        app = application(name)
        return app is not None and reported_at(app.getChildAtIndex(0)) != drawn_at(bare.pid)
    finally:
        bare.terminate()
        bare.wait(10)


def headers_left_to_right(window):
    days = next((n for n in walk(window) if n.getRole() == pyatspi.ROLE_TABLE and cells(n)), None)
    headers = [n for n in walk(days) if n.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER] if days else []
    return [h.name for h in sorted(headers, key=centre_x)]


def week_starts_where_the_locale_starts_it():
    """The first column is the weekday the C library's date locale starts the
    week on; under C, zh_CN's."""
    for locale, first in [("zh_CN.UTF-8", "星期一"), ("en_GB.UTF-8", "星期一"), ("en_US.UTF-8", "星期日"),
                          ("C", "星期一")]:
        program, window = start(locale)
        try:
            if window is not None:
                headers = headers_left_to_right(window)
                check(headers[:1] == [first] and len(headers) == 7, f"under {locale}, the headers {headers}")
        finally:
            stop(program)


def each_pick_presented_once(window, days, today):
    """A screen reader speaks a day when the focus comes to a cell other than
    the last: once a pick. A click that brings the focus back to the days
    (from the line) is one pick; each click of a double-click is one. The
    cell a pick presents afresh replaces the last, which may be gone by the
    time its event is read."""
    events = []

    def listener(event):
        if event.detail1:
            try:
                events.append((event.source.path, event.source.getRole(), event.source.name))
            except GLib.GError:
                events.append((event.source.path, pyatspi.ROLE_TABLE_CELL, None))

    def day(n):
        """The nth of this month, or a few days on where it or the next is today."""
        date = today.replace(day=n)
        return date if today not in (date, date + datetime.timedelta(days=1)) else today.replace(day=n + 3)

    def presented(date, clicks):
        """The cells presented after `clicks` on the day; Tab on to the line,
        which retires no cell, ends what the clicks sent."""
        events.clear()
        # Found again: a pick retires the cells a screen reader may have read.
        x, y = centre(next(n for n in walk(days) if n.name == spoken_date(date)))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(clicks), "--delay", "80", "1",
                        "key", "Tab"], check=True)
        pump(10, lambda: any(role == pyatspi.ROLE_LABEL for _, role, _ in events))
        cells = []
        for path, role, name in events:
            if role == pyatspi.ROLE_LABEL:
                break
            if role == pyatspi.ROLE_TABLE_CELL and (not cells or cells[-1][0] != path):
                cells.append((path, name))
        return cells

    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    pump(5, lambda: any(role == pyatspi.ROLE_LABEL for _, role, _ in events))
    back = presented(day(10), 1)
    check([name for _, name in back] == [spoken_date(day(10))], f"a click from the line presents the day once: {back}")
    double = presented(day(20), 2)
    check(len(double) == 2 and double[-1][1] == spoken_date(day(20)),
          f"a double-click presents the day twice: {double}")
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")


def main():
    # What a screen reader does when it starts: it tells toolkits to expose
    # their accessible trees.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    week_starts_where_the_locale_starts_it()
    program, window = start("zh_CN.UTF-8")
    try:
        if window is None:
            return

        check(window.getRole() == pyatspi.ROLE_FRAME and window.name == TITLE, f"a window named by its title: "
              f"[{window.getRoleName()}] {window.name!r}")
        # Where a magnifier or a screen reader's mouse review would point.
        reported, drawn = reported_at(window), drawn_at(program.pid)
        if reported != drawn and os.environ.get("QT_SCALE_FACTOR") and BARE_QT_WINDOW and \
                bare_window_reported_elsewhere():
            print(f"known: this Qt's bridge reports a bare Qt window too other than where it is drawn, on a screen "
                  f"scaled {os.environ['QT_SCALE_FACTOR']}x: the window at {reported}, drawn at {drawn}; not checked")
            return
        check(reported == drawn, f"the window reported where it is drawn: at {reported}, drawn at {drawn}")
        label = find(window, pyatspi.ROLE_LABEL, HINT)
        check(label is not None, "the result label is named by the hint it shows at start")
        # The frame is a childless panel of the same name; the calendar holds the days.
        calendar = next((n for n in walk(window) if n.getRole() == pyatspi.ROLE_PANEL and n.name == QUESTION
                         and n.childCount > 0), None)
        check(calendar is not None, "the calendar is a group named by the frame's question")
        if calendar is None:
            return
        # 月份 opens a menu, and is still a button: a role with no Chinese
        # name in the desktop's role names would be spoken in English.
        for role, name in [(pyatspi.ROLE_PUSH_BUTTON, "上个月"), (pyatspi.ROLE_PUSH_BUTTON, "年份"),
                           (pyatspi.ROLE_PUSH_BUTTON, "月份"), (pyatspi.ROLE_PUSH_BUTTON, "下个月"),
                           (pyatspi.ROLE_SPIN_BUTTON, "年份")]:
            check(find(window, role, name) is not None, f"{role} {name}")
        buttons = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK)
        controls = [n for n in walk(window) if n.getRole() in buttons]
        check_each(controls, lambda n: n.name, "every button and link named")
        # The day grid is the calendar's own table, inside the calendar's
        # group: a row of weekday headers, then six weeks of days, each named
        # by its whole date. The focused day is described by the line, and
        # the group, which a screen reader names with it, by the question.
        days = next((n for n in walk(calendar) if n.getRole() == pyatspi.ROLE_TABLE and cells(n)), None)
        check(days is not None, "a table of days")
        if days is None:
            return
        headers = [n for n in walk(days) if n.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]
        check(sorted(h.name for h in headers) == sorted(WEEKDAYS), f"weekday headers {[h.name for h in headers]}")
        today = datetime.date.today()
        month = [today.replace(day=1) + datetime.timedelta(days=d) for d in range(31)]
        month = [d for d in month if d.month == today.month]
        named = {n.name: n for n in walk(days) if n.getRole() == pyatspi.ROLE_TABLE_CELL}
        # Today is named as today, as the web's aria-current="date" is
        # heard; no other day is.
        check(len(named) == 42 and all(spoken_date(d) + (" 今天" if d == today else "") in named for d in month),
              f"42 day cells, this month's named by their dates: {sorted(named)[:3]} ...")
        check([n for n in named if "今天" in n] == [spoken_date(today) + " 今天"],
              f"only today's cell says 今天: {[n for n in named if '今天' in n]}")
        # Each header stands over the six days of its weekday, as drawn.
        beneath = {h.name: [n for n in named if abs(centre_x(named[n]) - centre_x(h)) <= 2] for h in headers}
        check_each(beneath.items(), lambda item: len(item[1]) == 6 and all(d.split(" ")[1] == item[0] for d in item[1]),
                   "each header over its weekday's six days")

        # The headers are read, not picked: no description, neither focusable
        # nor selectable, as the days are.
        check_each(headers, lambda h: h.description == "" and not h.getState().contains(pyatspi.STATE_FOCUSABLE)
                   and not h.getState().contains(pyatspi.STATE_SELECTABLE),
                   "headers without a description, not focusable or selectable")
        check_each(named.values(), lambda n: n.getState().contains(pyatspi.STATE_FOCUSABLE)
                   and n.getState().contains(pyatspi.STATE_SELECTABLE), "the days focusable and selectable")
        past = [days.getChildAtIndex(days.childCount + i) for i in range(8)]
        check(past == [None] * 8, f"nothing in the row past the table's last child: {past}")
        # What is under the pointer: from the calendar down, the day drawn
        # there; from the table, at a point outside it, nothing.
        calendar_at = calendar.queryComponent()

        def under_pointer(name):
            return getattr(calendar_at.getAccessibleAtPoint(*centre(named[name]), pyatspi.DESKTOP_COORDS), "name", None)

        check_each(named, lambda name: under_pointer(name) == name, "the day under the pointer is the day drawn there")
        check(days.queryComponent().getAccessibleAtPoint(*centre(label), pyatspi.DESKTOP_COORDS) is None,
              "the table has no child at a point outside it")

        picked = today.replace(day=15) if today.day != 15 else today.replace(day=16)
        click(named[spoken_date(picked)])
        line = expected_line(picked, today)
        check(pump(10, lambda: label.name == line), f"after a click on day {picked.day}, the label: {label.name!r}")
        focused = [n for n in walk(days)
                   if n.getRole() == pyatspi.ROLE_TABLE_CELL and n.getState().contains(pyatspi.STATE_FOCUSED)]
        described = [(n.name, n.description) for n in focused]
        check(described == [(spoken_date(picked), line)],
              f"the day clicked has the focus and is described by the line: {described}")
        holder = focused[0].parent.parent if focused else None
        check(holder is not None and holder.getRole() == pyatspi.ROLE_PANEL and holder.name == QUESTION,
              f"the group that holds the focused day is named by the question: {holder and holder.name!r}")
        each_pick_presented_once(window, days, today)

        # Qt's own texts, as the program installs them: the year field's
        # context menu is Chinese whatever the locale the program runs in.
        click(find(window, pyatspi.ROLE_PUSH_BUTTON, "年份"))
        year = find(window, pyatspi.ROLE_SPIN_BUTTON, "年份")
        check(pump(5, lambda: year.getState().contains(pyatspi.STATE_SHOWING)), "the year field opens")
        # A popup menu is not among the application's children: it is met,
        # as a screen reader meets it, by the focus coming to one of its items.
        menus = []

        def listener(event):
            if event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                menus.append(event.source.parent)

        pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
        x, y, width, height = year.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "3",
                        "sleep", "0.5", "key", "Down"], check=True)
        pump(5, lambda: bool(menus))
        pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
        items = [menus[0].getChildAtIndex(i).name for i in range(menus[0].childCount)] if menus else []
        check(any(item.startswith("全选") for item in items) and any(item.startswith("复制") for item in items),
              f"the year field's menu in Chinese: {items}")
        subprocess.run(["xdotool", "key", "Escape", "Escape"], check=True)
    finally:
        stop(program)


main()
sys.exit(finish())
