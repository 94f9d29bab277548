// Copying the line as a user does: the line's context menu, chosen with real
// clicks, and Ctrl+C typed in the window; the clipboard read back.

#include "tests/win32/window_fixture.hpp"

#include <string>
#include <vector>

namespace win32_test {
namespace {

// A day picked with the mouse, and its line worked out by hand, today being
// 2026-12-21.
constexpr wchar_t kLineOf15th[] = L"预产期为： 2027-9-22       现在是第0周";

// The clipboard's text, or "(none)".
std::wstring ClipboardText() {
    std::wstring text = L"(none)";
    if (!OpenClipboard(nullptr)) {
        return text;
    }
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard() {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

// Handles messages until the clipboard changes, or for at most five seconds.
void PumpUntilTheClipboardChanges(DWORD before) {
    const DWORD start = GetTickCount();
    while (GetClipboardSequenceNumber() == before && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        Pump();
    }
}

// Once the window's menu waits for input (the window hears WM_ENTERIDLE):
// the text of its first item, and a left click on it.
std::wstring menu_item;
LRESULT CALLBACK ClickFirstItem(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                DWORD_PTR /*data*/) {
    if (message == WM_ENTERIDLE && wparam == MSGF_MENU && menu_item.empty()) {
        auto* const menu = reinterpret_cast<HMENU>(SendMessageW(reinterpret_cast<HWND>(lparam), MN_GETHMENU, 0, 0));
        wchar_t text[64]{};
        GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
        menu_item = text;
        RECT item{};
        GetMenuItemRect(nullptr, menu, 0, &item);
        const POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ClickOnScreen(middle);
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

// A menu left open, which would hold the test in its loop, closes after five
// seconds.
void CALLBACK CloseTheMenu(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    EndMenu();
}

// The line of a known day, clicked where it is drawn.
void PickThe15th(HWND calendar) {
    FixToday(calendar);
    POINT day{};
    ASSERT_TRUE(FindDay(calendar, 12, 15, day));
    Click(calendar, day);
}

// The line's menu, opened each way a user opens a context menu: a right
// click where the line is drawn, Shift+F10 and the menu key (the calendar
// has the focus); its one item is 复制, and a click on it puts the line on
// the clipboard.
TEST_F(Win32Window, TheLinesMenuCopiesIt) {
    // The middle of the line's text, on screen.
    const SIZE text = TextExtent(Label(), kLineOf15th);
    POINT on_line{text.cx / 2, text.cy / 2};
    ClientToScreen(Label(), &on_line);
    const struct {
        const char* way;
        std::vector<INPUT> input;
    } ways[] = {
        {"a right click", {MouseAt(on_line, MOUSEEVENTF_RIGHTDOWN), MouseAt(on_line, MOUSEEVENTF_RIGHTUP)}},
        {"Shift+F10", {Key(VK_SHIFT, false), Key(VK_F10, false), Key(VK_F10, true), Key(VK_SHIFT, true)}},
        {"the menu key", {Key(VK_APPS, false), Key(VK_APPS, true)}},
    };
    PickThe15th(Calendar());
    ASSERT_EQ(Text(Label()), kLineOf15th);
    SetForegroundWindow(window_);
    Pump();
    ASSERT_EQ(GetFocus(), Calendar());
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        EmptyTheClipboard();
        menu_item.clear();
        SetWindowSubclass(window_, ClickFirstItem, 0, 0);
        const DWORD before = GetClipboardSequenceNumber();
        const UINT_PTR timer = SetTimer(nullptr, 0, 5000, CloseTheMenu);
        std::vector<INPUT> input = way.input;
        ASSERT_EQ(SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)), input.size());
        PumpUntilTheClipboardChanges(before);
        KillTimer(nullptr, timer);
        RemoveWindowSubclass(window_, ClickFirstItem, 0);

        EXPECT_EQ(menu_item.substr(0, 2), L"复制") << "the menu's item";
        EXPECT_EQ(ClipboardText(), kLineOf15th);
    }
}

// Ctrl+C typed while the calendar has the focus copies the line, as on Linux.
TEST_F(Win32Window, CtrlCCopiesTheLine) {
    PickThe15th(Calendar());
    ASSERT_EQ(Text(Label()), kLineOf15th);
    EmptyTheClipboard();
    SetForegroundWindow(window_);
    Pump();
    ASSERT_EQ(GetFocus(), Calendar());

    const DWORD before = GetClipboardSequenceNumber();
    Send({Key(VK_CONTROL, false), Key('C', false), Key('C', true), Key(VK_CONTROL, true)});
    PumpUntilTheClipboardChanges(before);
    EXPECT_EQ(ClipboardText(), kLineOf15th);
    // The calendar's own keys still reach it: the pick stays.
    SYSTEMTIME picked{};
    MonthCal_GetCurSel(Calendar(), &picked);
    EXPECT_EQ(picked.wDay, 15);
}

// Holds the clipboard open, as another program does, from a thread of its
// own with a window of its own, until it is let go.
class ClipboardHolder {
public:
    ClipboardHolder()
        : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_(CreateThread(nullptr, 0, Hold, this, 0, nullptr)) {
        WaitForSingleObject(opened_, 5000);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    ~ClipboardHolder() { LetGo(); }
    [[nodiscard]] bool Holds() const { return held_; }
    void LetGo() {
        if (thread_ == nullptr) {
            return;
        }
        SetEvent(release_);
        WaitForSingleObject(thread_, 5000);
        CloseHandle(thread_);
        CloseHandle(release_);
        CloseHandle(opened_);
        thread_ = nullptr;
    }

private:
    static DWORD WINAPI Hold(void* self) {
        auto* const holder = static_cast<ClipboardHolder*>(self);
        const HWND window = CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        holder->held_ = OpenClipboard(window) != FALSE;
        SetEvent(holder->opened_);
        WaitForSingleObject(holder->release_, INFINITE);
        CloseClipboard();
        DestroyWindow(window);
        return 0;
    }
    HANDLE opened_;
    HANDLE release_;
    HANDLE thread_;
    bool held_ = false;
};

// The text of the message box the window shows, once shown; it is then
// closed as a user closes it.
std::wstring shown_message;
BOOL CALLBACK ReadAndCloseMessage(HWND box, LPARAM /*data*/) {
    if (ClassName(box) != L"#32770" || !IsWindowVisible(box)) {
        return TRUE;
    }
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == L"Static") {
            shown_message += Text(child);
        }
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return FALSE;
}
void CALLBACK LookForTheMessage(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    if (shown_message.empty()) {
        EnumThreadWindows(GetCurrentThreadId(), ReadAndCloseMessage, 0);
    }
}

// Ctrl+C while another program holds the clipboard: the window says that
// the line could not be copied and why, in Chinese as its other failures;
// the clipboard is as it was. Once the clipboard is let go, Ctrl+C copies.
TEST_F(Win32Window, ACopyThatCannotBeMadeSaysSo) {
    PickThe15th(Calendar());
    EmptyTheClipboard();
    SetForegroundWindow(window_);
    Pump();
    ASSERT_EQ(GetFocus(), Calendar());
    const DWORD before = GetClipboardSequenceNumber();
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holds());
        shown_message.clear();
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForTheMessage);
        Send({Key(VK_CONTROL, false), Key('C', false), Key('C', true), Key(VK_CONTROL, true)});
        const DWORD start = GetTickCount();
        while (shown_message.empty() && GetTickCount() - start < 5000) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            Pump();
        }
        KillTimer(nullptr, timer);
        EXPECT_NE(shown_message.find(L"无法复制"), std::wstring::npos) << "no message, or another one";
        EXPECT_NE(shown_message.find(L"剪贴板正被另一个程序占用"), std::wstring::npos) << "no reason";
    }
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(ClipboardText(), L"(none)");

    Send({Key(VK_CONTROL, false), Key('C', false), Key('C', true), Key(VK_CONTROL, true)});
    PumpUntilTheClipboardChanges(before);
    EXPECT_EQ(ClipboardText(), kLineOf15th);
}

} // namespace
} // namespace win32_test
