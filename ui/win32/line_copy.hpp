#pragma once

#include <windows.h>

namespace win32ui {

// Copying the line, as on Linux: Ctrl+C in the calendar, which has the focus
// whenever the window has, copies the line's text; and the line's context
// menu, from a right click on it or from the keyboard (Shift+F10, the menu
// key), offers 复制.
class LineCopy {
public:
    LineCopy(HWND window, HWND line, HWND calendar);
    LineCopy(const LineCopy&) = delete;
    LineCopy& operator=(const LineCopy&) = delete;
    LineCopy(LineCopy&&) = delete;
    LineCopy& operator=(LineCopy&&) = delete;
    // Call while the calendar still exists.
    ~LineCopy();

    // The window's WM_CONTEXTMENU: shows the line's menu where it was asked
    // for on the line, or from the keyboard; false where it was not.
    [[nodiscard]] bool OnContextMenu(LPARAM where) const;

private:
    static LRESULT CALLBACK KeysProcedure(HWND calendar, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                          DWORD_PTR self);
    // Puts the line's text on the clipboard; where it cannot (another
    // program holds the clipboard past a few tries), says so in a message box.
    void Copy() const;

    HWND window_;
    HWND line_;
    HWND calendar_;
};

} // namespace win32ui
