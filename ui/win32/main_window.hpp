#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32ui {

// Registers the window class and creates 窗口1 with its controls, sized for
// the screen's DPI. Returns null when Windows refuses; GetLastError() says why.
HWND Create窗口1(HINSTANCE instance);

// UTF-8 to UTF-16; a text that does not convert counts as empty.
std::wstring Widen(std::string_view utf8);

} // namespace win32ui
