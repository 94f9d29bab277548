#pragma once

// What Windows tells the program, answered by the tests where Wine cannot be
// made to say it: entries of the test program's import table written over.

#include "tests/win32/window_fixture.hpp"

#include <oleacc.h>

#include <vector>

namespace win32_test {

// The import table's entry for a function of `dll`, written over with
// `replacement`; returns the function it held, or null.
void* ReplaceImport(const char* dll_name, const char* function, void* replacement);

// A property the program set on one of its windows' objects through the
// annotation service.
struct Annotation {
    HWND window;
    DWORD object;
    DWORD child;
    GUID property;
    VARIANT value;
};

// What the program has set through the annotation service so far, while a
// Win32WindowAsWindowsTellsIt answers it.
const std::vector<Annotation>& RecordedAnnotations();

// The window as Windows sets it up where the monitor's DPI is not the
// system's (the scale changed since sign-in, or a second monitor): made while
// the test answers the program's run-time lookups, with a monitor of
// MonitorDpi() and an annotation service that records what is set on it.
class Win32WindowAsWindowsTellsIt : public Win32Window {
protected:
    void SetUp() override;
    void TearDown() override;

    static UINT MonitorDpi();
};

} // namespace win32_test
