#!/usr/bin/python3
"""Orca, unchanged and in Chinese, as a blind user runs it against the real
program: start-up, an arrow key, Page Down, clicks on a day and on the
next-month button, Enter, Space, Tab to the result line and Shift+Tab back. After
each, Orca must have spoken the day's whole date and then the result line.
What Orca says is read from its debug log once it has exited.

Run inside its own session bus:
    dbus-run-session -- orca_test.py PROGRAM LOCALE_DIR
It starts its own X display and window manager, and speech-dispatcher's
dummy output, so nothing needs a screen or a sound card.
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import time

from at_spi import application, check, click, find, finish, pump
from expected_line import add_months, expected_line, spoken_date

PROGRAM, LOCALE_DIR = sys.argv[1:3]
HINT = "显示预产期结果"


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


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        os.environ["DISPLAY"] = ":" + display.readline().strip()
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managed():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in root.stdout

    pump(10, managed)
    return [manager, xvfb]


def spoken(log_path):
    """What Orca said, in order, without the full stop it ends each with."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return [m.group(1).rstrip(". ") for m in re.finditer(r"SPEECH OUTPUT: '(.*?)' ?{", log.read())]


def main():
    # Orca runs once per user: it will not start beside another (a user's own
    # screen reader), and this test never replaces that one.
    running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    if running:
        check(False, f"Orca runs only once per user, and this user's Orca is running already (pid {running.split()})")
        return
    home, env = private_home()
    os.environ.update(env)
    servers = start_display()
    chinese = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8", LOCPATH=f"{LOCALE_DIR}:/usr/lib/locale")
    log_path = f"{home}/orca.log"
    orca_output = open(f"{home}/orca.out", "w+", encoding="utf-8")
    orca = subprocess.Popen(["orca", f"--debug-file={log_path}"], env=chinese, stdout=orca_output,
                            stderr=subprocess.STDOUT)
    program = None
    # (what was done, what Orca must then say, in order)
    steps = []
    try:
        if not pump(30, lambda: application("orca", with_window=False) is not None):
            orca_output.seek(0)
            check(False, f"Orca did not start: {orca_output.read()[-2000:]!r}")
            return
        check(True, "Orca is running")
        program = subprocess.Popen([PROGRAM], env=dict(chinese, QT_QPA_PLATFORM="xcb",
                                                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        check(pump(30, lambda: application("duedate-calculator") is not None), "the program is on the bus")
        window = application("duedate-calculator").getChildAtIndex(0)
        label = None

        def shows(line):
            return pump(10, lambda: label.name == line)

        check(pump(10, lambda: find(window, "label", HINT) is not None), "the hint is shown")
        label = find(window, "label", HINT)
        today = datetime.date.today()
        time.sleep(1.5)
        steps.append(("start", [spoken_date(today), HINT]))

        def pick(what, date, action):
            action()
            check(shows(expected_line(date, today)), f"{what}: the label shows the line for {date}")
            time.sleep(1.0)
            steps.append((what, [spoken_date(date), expected_line(date, today)]))

        picked = today + datetime.timedelta(days=1)
        pick("Right", picked, lambda: subprocess.run(["xdotool", "key", "Right"], check=True))
        picked = add_months(picked, 1)
        pick("Page Down", picked, lambda: subprocess.run(["xdotool", "key", "Next"], check=True))
        picked = picked.replace(day=15)
        day = find(window, "table cell", spoken_date(picked))
        pick("a click on the 15th", picked, lambda: click(day))
        pick("a click on the day selected", picked, lambda: click(day))
        picked = add_months(picked, 1)
        pick("the next-month button", picked, lambda: click(find(window, "push button", "下个月")))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        time.sleep(1.0)
        steps.append(("Enter", [spoken_date(picked), expected_line(picked, today)]))
        subprocess.run(["xdotool", "key", "space"], check=True)
        time.sleep(1.0)
        steps.append(("Space", [spoken_date(picked), expected_line(picked, today)]))
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        time.sleep(1.0)
        steps.append(("Tab", [expected_line(picked, today) + " 标签"]))
        subprocess.run(["xdotool", "key", "shift+Tab"], check=True)
        time.sleep(1.0)
        steps.append(("Shift+Tab", [spoken_date(picked), expected_line(picked, today)]))
    finally:
        for process in [program, orca]:
            if process is not None:
                process.terminate()
                try:
                    process.wait(20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for server in servers:
            server.kill()

    # Each step's words, in order, after the previous step's.
    said = spoken(log_path)
    position = 0
    for what, words in steps:
        start = position
        for word in words:
            position = next((i + 1 for i in range(position, len(said)) if said[i] == word), None)
            if position is None:
                break
        check(position is not None, f"{what}: Orca said {words}")
        if position is None:
            print(f"  Orca said from there on: {said[start:start + 12]}")
            position = start


main()
sys.exit(finish())
