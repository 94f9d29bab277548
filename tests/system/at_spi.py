"""What the tests that meet the program through the accessibility bus share:
the tally they print, the bus's main loop, the events the program sends, and
finding and clicking what the bus shows."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

_tally = {"passed": 0, "failed": 0}


def check(condition, what):
    _tally["passed" if condition else "failed"] += 1
    print(f"{'ok' if condition else 'FAIL'}: {what}")
    return condition


def check_each(items, condition, what):
    """`condition` holds for every one of `items`, and there is at least one:
    a check over nothing checks nothing."""
    items = list(items)
    failing = [item for item in items if not condition(item)]
    check(items and not failing, f"{what}: {len(items)} checked, failing {failing[:4]}")


def failures():
    return _tally["failed"]


def finish():
    """Prints the closing line and gives the exit status."""
    print(f"{_tally['passed']} passed, {_tally['failed']} failed")
    return 0 if _tally["failed"] == 0 else 1


def pump(seconds, until=lambda: False):
    """Runs the bus's events until `until()` holds or the time is up."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    # Asked once a round: what held may not hold when asked again.
    while not until():
        if time.monotonic() >= deadline:
            return False
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    return True


def settle(node):
    """Returns once every event the program sent before answering a call on
    `node` has been delivered here: it answers in order, after them."""
    node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Events:
    """The events of the given types, as this process receives them: how
    many, and for a focus, what it came to."""

    def __init__(self, types):
        self.received = []
        pyatspi.Registry.registerEventListener(self._receive, *types)

    def _receive(self, event):
        name = None
        if event.type == "object:state-changed:focused" and event.detail1:
            try:
                name = event.source.name
            except Exception:  # gone already
                pass
        self.received.append((event.type, event.detail1, name))

    def seen(self, since, kind, name=None):
        """An event of `kind` (and about `name`) among those after the first
        `since`; a change of state counts where the state was taken on."""
        return any(t == kind and (detail or not t.startswith("object:state-changed")) and name in (None, n)
                   for t, detail, n in self.received[since:])


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    """The first node of `role`, an AT-SPI role value (pyatspi.ROLE_*): its
    name is libatspi's and changes between releases ("push button" became
    "button"), the value does not."""
    return next((n for n in walk(root) if n.getRole() == role and (name is None or n.name == name)), None)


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
