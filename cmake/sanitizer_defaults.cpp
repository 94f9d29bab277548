// Linked into every program of the sanitizer build: the options the runtimes
// read at start, so that tests and a developer's own run alike stop at the
// first report, without a word of environment.

extern "C" {

// Interfaces the sanitizer runtimes call by these names.
const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// Allocations that libraries below the program keep until the process ends,
// as caches meant to live that long; none is the program's own. glibc keeps
// the names of locales once set (the locale test sets many).
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxcb.so\n"
           "leak:libX11.so\n"
           "leak:__argz_add_sep\n";
}

} // extern "C"
