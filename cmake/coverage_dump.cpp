// Linked into every program of the coverage build. gcov writes a program's
// counts only when it returns from main or calls exit(); the tests end the
// program by SIGTERM too, and its start-up failure ends it by std::_Exit.
// Both write the counts first here, so that what those runs drove shows.

#include <csignal>

extern "C" {

// gcov's runtime, and the linker's name for the C library's own _Exit
// (the build links with --wrap=_Exit).
void __gcov_dump();
[[noreturn]] void __real__Exit(int status);

[[noreturn]] void __wrap__Exit(int status) {
    __gcov_dump();
    __real__Exit(status);
}
}

namespace {

void DumpAndEnd(int signal) {
    __gcov_dump();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

const bool dumps_on_sigterm = std::signal(SIGTERM, DumpAndEnd) != SIG_ERR;

} // namespace
