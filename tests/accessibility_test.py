#!/usr/bin/python3
"""The window as a screen reader meets it, through the AT-SPI bus: the names
of the controls, the result line read from the accessible tree after a real
click and a real key, and the change events a screen reader speaks from.

Run inside its own session bus and on an X display:
    dbus-run-session -- accessibility_test.py PROGRAM
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
TITLE = "预产期计算器 "
HINT = "显示预产期结果"
QUESTION = "请选择末次月经日期"

passed = failed = 0


def check(condition, what):
    global passed, failed
    if condition:
        passed += 1
        print(f"ok: {what}")
    else:
        failed += 1
        print(f"FAIL: {what}")


def expected_line(picked, today):
    """The line, worked out with Python's own calendar: seven days, then nine
    months, clamped to the month's end; whole weeks, truncated toward zero."""
    week_later = picked + datetime.timedelta(days=7)
    month_index = week_later.month - 1 + 9
    year, month = week_later.year + month_index // 12, month_index % 12 + 1
    next_month = datetime.date(year + month // 12, month % 12 + 1, 1)
    day = min(week_later.day, (next_month - datetime.timedelta(days=1)).day)
    days = (today - picked).days
    weeks = abs(days) // 7 * (1 if days >= 0 else -1)
    return f"预产期为： {year}-{month}-{day}       现在是第{weeks}周"


def pump(seconds, until=lambda: False):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    return until()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "duedate-calculator" and app.childCount > 0:
            return app
    return None


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def main():
    # What a screen reader does when it starts: it tells toolkits to expose
    # their accessible trees.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)

    # Each change as a listener on the bus receives it: the event, the role of
    # its source and the source's text when it arrived.
    events = []

    def listen(event):
        text = event.source.name if event.type.endswith("name") else event.source.description
        events.append((str(event.type), event.source.getRoleName(), text))

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-name", "object:property-change:accessible-description")

    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        app = None
        if pump(20, lambda: find_application() is not None):
            app = find_application()
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        window = app.getChildAtIndex(0)
        pump(20, lambda: find(window, "label", HINT) is not None)

        check(window.getRoleName() == "frame" and window.name == TITLE, f"a window named by its title: "
              f"[{window.getRoleName()}] {window.name!r}")
        label = find(window, "label", HINT)
        check(label is not None, "the result label is named by the hint it shows at start")
        calendar = find(window, "table", QUESTION)
        check(calendar is not None, "the calendar is named by the frame's question")
        for role, name in [("push button", "上个月"), ("push button", "下个月"), ("spin button", "年份")]:
            check(find(window, role, name) is not None, f"{role} {name}")
        unnamed = [f"[{n.getRoleName()}]" for n in walk(window)
                   if n.getRoleName() in ("push button", "spin button", "link") and not n.name]
        check(not unnamed, f"no unnamed button or link: {unnamed}")
        # The day grid is the calendar's own table, inside the widget's table.
        days = [n for n in walk(calendar) if n.getRoleName() == "table" and n.name == QUESTION][-1]
        today = datetime.date.today()

        cell = next(n for n in walk(days) if n.getRoleName() == "table cell" and n.name == "15")
        click(cell)
        picked = today.replace(day=15)
        line = expected_line(picked, today)
        check(pump(10, lambda: label.name == line), f"after a click on the 15th, the label reads {label.name!r}")
        check(pump(5, lambda: ("object:property-change:accessible-name", "label", line) in events),
              "the label announced its new name")

        subprocess.run(["xdotool", "key", "Right"], check=True)
        line = expected_line(picked + datetime.timedelta(days=1), today)
        check(pump(10, lambda: label.name == line), f"after the right arrow, the label reads {label.name!r}")
        check(pump(5, lambda: ("object:property-change:accessible-description", "table", line) in events),
              "the calendar, which keeps the focus, describes itself with the new line")
        check(days.description == line, "the calendar's description is the line")
    finally:
        program.terminate()
        program.wait(10)


main()
print(f"{passed} passed, {failed} failed")
sys.exit(0 if failed == 0 else 1)
