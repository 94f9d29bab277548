"""What the tests that meet the program through the accessibility bus share:
the tally they print, the bus's main loop, and finding and clicking what the
bus shows."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

_tally = {"passed": 0, "failed": 0}


def check(condition, what):
    _tally["passed" if condition else "failed"] += 1
    print(f"{'ok' if condition else 'FAIL'}: {what}")


def finish():
    """Prints the closing line and gives the exit status."""
    print(f"{_tally['passed']} passed, {_tally['failed']} failed")
    return 0 if _tally["failed"] == 0 else 1


def pump(seconds, until=lambda: False):
    """Runs the bus's events until `until()` holds or the time is up."""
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
    return next((n for n in walk(root) if n.getRoleName() == role and (name is None or n.name == name)), None)


def application(name, with_window=True):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and (app.childCount > 0 or not with_window):
            return app
    return None


def click(node):
    """A real click in the middle of where the node is drawn."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
