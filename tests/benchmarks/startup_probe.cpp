// Starts a program on the X display, measures the time until its first
// top-level window is mapped, lets it settle, then reads its peak resident
// memory, its proportional set size (shared pages split among their users)
// and its private (anonymous) memory.
// Prints: MILLISECONDS PEAK_KIB PSS_KIB ANON_KIB
// Usage: startup_probe SETTLE_MS PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A field of a /proc/PID file that has "Name:   1234 kB" lines.
long KibField(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(name + ":")) {
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: startup_probe SETTLE_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::strtol(argv[1], nullptr, 10));
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("startup_probe: cannot open the display\n", stderr);
        return 2;
    }
    // Every window mapped as a child of the root, that is every top-level
    // window while no window manager runs.
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    XSync(display.get(), False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    XEvent event{};
    do {
        XNextEvent(display.get(), &event);
    } while (event.type != MapNotify);
    const std::chrono::duration<double, std::milli> to_map = std::chrono::steady_clock::now() - start;

    std::this_thread::sleep_for(settle);
    const std::string proc = "/proc/" + std::to_string(child);
    const long peak = KibField(proc + "/status", "VmHWM");
    const long proportional = KibField(proc + "/smaps_rollup", "Pss");
    const long anonymous = KibField(proc + "/smaps_rollup", "Anonymous");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld %ld %ld\n", to_map.count(), peak, proportional, anonymous);
    return 0;
}
