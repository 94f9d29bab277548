// Waits for a top-level window with the given title to be mapped, then asks
// it to close the way a window manager does (WM_DELETE_WINDOW). With
// PROGRAM_PID set, it gives up at once when that process has ended, or when
// the window it maps carries another title: no window with the title can
// appear then.
// Usage: x11_close_window TITLE [TIMEOUT_SECONDS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

// A window's property as Xlib hands it over (32-bit items as longs), or
// nothing where the window has none of that type.
std::string Property(Display* display, Window window, const char* name, Atom type, long items) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, items, False, type, &actual_type,
                           &format, &count, &remaining, &data) != Success ||
        data == nullptr) {
        return {};
    }
    const std::size_t item_size = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    std::string bytes(reinterpret_cast<const char*>(data), count * item_size);
    XFree(data);
    return bytes;
}

std::string NetWmName(Display* display, Window window) {
    return Property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 1024);
}

// The process a client window says it belongs to, or 0.
long NetWmPid(Display* display, Window window) {
    const std::string bytes = Property(display, window, "_NET_WM_PID", XA_CARDINAL, 1);
    long pid = 0;
    if (bytes.size() == sizeof(pid)) {
        std::memcpy(&pid, bytes.data(), sizeof(pid));
    }
    return pid;
}

struct Found {
    Window window = 0;      // the mapped window with the title
    std::string other_name; // the title of the watched process's window, where it differs
};

// The client window with the title, wherever it lies in the tree: a
// reparenting window manager puts it inside a frame of its own.
void FindMappedWindow(Display* display, Window parent_window, std::string_view title, long pid, Found& found) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent_window, &root_return, &parent, &children, &count) == 0) {
        return;
    }
    for (unsigned int i = 0; i < count && found.window == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) {
            continue;
        }
        const std::string name = NetWmName(display, children[i]);
        if (name == title) {
            found.window = children[i];
        } else if (pid != 0 && !name.empty() && NetWmPid(display, children[i]) == pid) {
            found.other_name = name;
        } else {
            FindMappedWindow(display, children[i], title, pid, found);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: x11_close_window TITLE [TIMEOUT_SECONDS]\n", stderr);
        return 2;
    }
    const std::string_view title = argv[1];
    int seconds = 20;
    if (argc > 2) {
        const std::string_view text = argv[2];
        std::from_chars(text.data(), text.data() + text.size(), seconds);
    }
    long pid = 0;
    if (const char* text = std::getenv("PROGRAM_PID")) {
        pid = std::strtol(text, nullptr, 10);
    }

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("x11_close_window: cannot open the display\n", stderr);
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Found found;
    for (;;) {
        FindMappedWindow(display.get(), DefaultRootWindow(display.get()), title, pid, found);
        if (found.window != 0) {
            break;
        }
        if (!found.other_name.empty()) {
            std::fprintf(stderr, "x11_close_window: the program's window is titled \"%s\", not \"%s\"\n",
                         found.other_name.c_str(), argv[1]);
            return 1;
        }
        if (pid != 0 && kill(static_cast<pid_t>(pid), 0) != 0) {
            std::fprintf(stderr, "x11_close_window: the program ended before a window titled \"%s\" showed\n", argv[1]);
            return 1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "x11_close_window: no mapped window titled \"%s\"\n", argv[1]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SendDeleteWindow(display.get(), found.window);
    return 0;
}
