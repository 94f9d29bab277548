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
// the names of locales once set (the locale test sets many; glibc 2.41 calls
// the function argz_add_sep, 2.36 __argz_add_sep), and Qt 6.8 its desktop
// services object, with what hangs from it.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxcb.so\n"
           "leak:libX11.so\n"
           "leak:argz_add_sep\n"
           "leak:QGenericUnixServices\n";
}

} // extern "C"
