/*
 * Offers two ways to copy the line, a subclass on the calendar that catches the key and a popup
 * menu the window asks for, and both end in Copy. The text is read from the label at that moment,
 * so nothing here has to follow its changes.
 */
#include "ui/win32/line_copy.hpp"

#include "ui/form.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/creation_failure.hpp"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace win32ui {
namespace {

// Not 0, which TrackPopupMenu returns when the menu is dismissed.
constexpr UINT_PTR kCopyCommand = 1;

// Another program may hold the clipboard for a moment, as clipboard
// managers do after each change: a few tries over a fifth of a second.
bool OpenTheClipboard(HWND owner) {
    constexpr int kTries = 10;
    for (int i = 0; i < kTries; ++i) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

} // namespace

LineCopy::LineCopy(HWND window, HWND line, HWND calendar) : window_(window), line_(line), calendar_(calendar) {
    // The calendar now holds this object's address, so the object must stay where it is until the
    // destructor removes the same procedure and id.
    SetWindowSubclass(calendar_, KeysProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

LineCopy::~LineCopy() {
    RemoveWindowSubclass(calendar_, KeysProcedure, 0);
}

LRESULT CALLBACK LineCopy::KeysProcedure(HWND calendar, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                         DWORD_PTR self) {
    // A negative key state means the key is down. Returning 0 keeps the keystroke from the
    // calendar.
    if (message == WM_KEYDOWN && wparam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        reinterpret_cast<const LineCopy*>(self)->Copy();
        return 0;
    }
    return DefSubclassProc(calendar, message, wparam, lparam);
}

bool LineCopy::OnContextMenu(LPARAM where) const {
    RECT line{};
    GetWindowRect(line_, &line);
    // The coordinates are signed: a monitor left of the primary one has negative x, and 0xFFFF
    // must read as -1.
    POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    // From the keyboard (-1, -1): under the line's start.
    if (at.x == -1 && at.y == -1) {
        at = {line.left, line.bottom};
    } else if (!PtInRect(&line, at)) {
        return false;
    }
    const HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return false;
    }
    AppendMenuW(menu, MF_STRING, kCopyCommand, Widen(form::kCopyCommand).c_str());
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
    DestroyMenu(menu);
    if (chosen == static_cast<BOOL>(kCopyCommand)) {
        Copy();
    }
    // A dismissed menu counts as handled too.
    return true;
}

void LineCopy::Copy() const {
    const std::wstring text = WindowText(line_);
    // The clipboard's text must end in a null: 5 characters take 12 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* const data = memory != nullptr ? GlobalLock(memory) : nullptr;
    // The memory comes first, so a failed allocation leaves the clipboard's contents alone.
    const bool opened = data != nullptr && OpenTheClipboard(window_);
    bool copied = false;
    if (opened) {
        std::memcpy(data, text.c_str(), bytes);
        GlobalUnlock(memory);
        EmptyClipboard();
        // On success the system owns the memory, so it is freed below only when this fails or was
        // never reached.
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        CloseClipboard();
    }
    if (!copied) {
        if (memory != nullptr) {
            GlobalFree(memory);
        }
        const wchar_t* const why = data == nullptr ? L"内存不足。"
                                   : opened        ? L"剪贴板不接受文字。"
                                                   : L"剪贴板正被另一个程序占用，请稍后再试。";
        MessageBoxW(window_, (std::wstring(L"无法复制预产期结果：") + why).c_str(), ProgramName().c_str(),
                    MB_OK | MB_ICONWARNING);
    }
}

} // namespace win32ui
