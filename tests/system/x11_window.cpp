// Waits for a top-level window with the given title to be mapped, then
//   wait:  prints its window id;
//   close: asks it to close the way a window manager does (WM_DELETE_WINDOW).
// Usage: x11_window wait|close TITLE [TIMEOUT_SECONDS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Returns the window's _NET_WM_NAME as raw bytes. A window without that property, or with no
// UTF8_STRING value under it, gives an empty name.
std::string NetWmName(Display* display, Window window) {
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so 1024 reads at most 4096 bytes of the title.
    if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr) {
        return {};
    }
    std::string name(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return name;
}

// The client window with the title, wherever it lies in the tree: a
// reparenting window manager puts it inside a frame of its own.
Window FindMappedWindow(Display* display, Window parent_window, std::string_view title) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent_window, &root_return, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        // A window is viewable only if its ancestors are mapped too, so skipping an unviewable
        // child drops its whole subtree without losing a match.
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) {
            continue;
        }
        // The child's own title is tested before its descendants, so the search is depth first and
        // ends at the first match.
        found = NetWmName(display, children[i]) == title ? children[i] : FindMappedWindow(display, children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the server read the payload as the longs in data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Sends the buffered request without waiting for an answer: exit status 0 for close means the
    // request was sent, not that the window has gone.
    XFlush(display);
}

} // namespace

// Exits with 0 on success, 1 when the time runs out, and 2 for bad usage or no display.
int main(int argc, char** argv) {
    const std::string_view verb = argc > 1 ? argv[1] : "";
    if (argc < 3 || (verb != "wait" && verb != "close")) {
        std::fputs("usage: x11_window wait|close TITLE [TIMEOUT_SECONDS]\n", stderr);
        return 2;
    }
    const std::string_view title = argv[2];
    int seconds = 20;
    if (argc > 3) {
        const std::string_view text = argv[3];
        // Text that does not start with a number leaves the default of 20 seconds; "5s" gives 5.
        std::from_chars(text.data(), text.data() + text.size(), seconds);
    }
    const auto timeout = std::chrono::seconds(seconds);

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("x11_window: cannot open the display\n", stderr);
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Window window = 0;
    while ((window = FindMappedWindow(display.get(), DefaultRootWindow(display.get()), title)) == 0) {
        // Checked only after a failed search, so a timeout of 0 still gets one look at the tree.
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "x11_window: no mapped window titled \"%s\"\n", argv[2]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    if (verb == "close") {
        SendDeleteWindow(display.get(), window);
    } else {
        std::printf("0x%lx\n", window);
    }
    return 0;
}
