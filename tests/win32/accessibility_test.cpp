// The window as a screen reader meets it: where the focus is, what each
// control is called, and how a new line is announced.

#include "tests/win32/system_answers.hpp"
#include "tests/win32/window_fixture.hpp"

#include <oleacc.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace win32_test {
namespace {

// The calendar has the focus at start, and gets it back each time the window
// is activated again after another window took the activation: by the
// keyboard or the task bar, and by a click of the mouse on the title bar,
// which activates it as a click does.
TEST_F(Win32Window, TheCalendarHasTheFocusAndGetsItBack) {
    SetActiveWindow(window_);
    Pump();
    EXPECT_EQ(GetFocus(), Calendar());
    RECT outer{};
    GetWindowRect(window_, &outer);
    const POINT title{(outer.left + outer.right) / 2,
                      outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(title.x, title.y)), HTCAPTION);
    const struct {
        const char* how;
        void (*activate)(HWND window, POINT title);
    } ways_back[] = {
        {"by the keyboard or the task bar", [](HWND window, POINT /*title*/) { SetForegroundWindow(window); }},
        {"by a click on the title bar", [](HWND /*window*/, POINT at) { ClickOnScreen(at); }},
    };
    for (const auto& way : ways_back) {
        SCOPED_TRACE(way.how);
        // Another window, away from this one, takes the activation and the focus.
        const HWND other = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, outer.right + 50,
                                           outer.top, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        Pump();
        ASSERT_EQ(GetActiveWindow(), other);
        EXPECT_NE(GetFocus(), Calendar());
        way.activate(window_, title);
        Pump();
        EXPECT_EQ(GetActiveWindow(), window_);
        EXPECT_EQ(GetFocus(), Calendar());
        DestroyWindow(other);
        Pump();
    }
}

TEST_F(Win32Window, TheCalendarIsWhatIsSeenAndHitAtItsCentre) {
    const RECT rect = RectInParent(Calendar());
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(ChildWindowFromPointEx(window_, centre, CWP_SKIPINVISIBLE), Calendar());
    // Above the frame in the z-order, so the frame never paints over it.
    bool calendar_first = false;
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == Calendar()) {
            calendar_first = true;
        }
        if (child == Frame()) {
            break;
        }
    }
    EXPECT_TRUE(calendar_first);
}

// What a screen reader hears a window called, through Active Accessibility.
std::wstring AccessibleName(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return L"(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr ? name : L"";
    SysFreeString(name);
    accessible->Release();
    return result;
}

// The WinEvents raised in this process, as a screen reader takes them: the
// event, the object it came from (a window, and an object and child of it),
// and the name that window's accessible object gives while the event is
// being raised. The hook runs in the program's context, so it reads the name
// at the moment of the event, which a screen reader reading later may not.
struct WinEvent {
    DWORD event;
    HWND hwnd;
    LONG object;
    LONG child;
    std::wstring name;
    bool operator==(const WinEvent&) const = default;
};
std::vector<WinEvent> win_events;
constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8's

void CALLBACK RecordWinEvent(HWINEVENTHOOK /*hook*/, DWORD event, HWND hwnd, LONG object, LONG child, DWORD /*thread*/,
                             DWORD /*time*/) {
    win_events.push_back({event, hwnd, object, child, AccessibleName(hwnd)});
}

void PrintTo(const WinEvent& event, std::ostream* out) {
    *out << "event 0x" << std::hex << event.event << " from " << event.hwnd << std::dec << ", object " << event.object
         << ", child " << event.child << ", named " << testing::PrintToString(event.name);
}

TEST_F(Win32Window, ScreenReadersReadTheNamesAndTheNewLine) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    const HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, GetModuleHandleW(nullptr),
                                               RecordWinEvent, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
    ASSERT_NE(hook, nullptr);
    win_events.clear();
    EXPECT_EQ(AccessibleName(Label()), L"显示预产期结果");
    EXPECT_EQ(AccessibleName(Calendar()), L"请选择末次月经日期");

    // The name-change event that Windows raises for WM_SETTEXT is not tried
    // here: Wine raises none for it. The label, a live region, raises its own.
    SYSTEMTIME shown{};
    MonthCal_GetCurSel(Calendar(), &shown);
    POINT at{};
    ASSERT_TRUE(FindDay(Calendar(), shown.wMonth, 15, at));
    Click(Calendar(), at);
    const std::wstring line = Text(Label());
    EXPECT_EQ(line.rfind(L"预产期为： ", 0), 0u);
    EXPECT_EQ(AccessibleName(Label()), line);
    // Once, with the new line already there to be read.
    const std::vector<WinEvent> once{{kLiveRegionChanged, Label(), OBJID_CLIENT, CHILDID_SELF, line}};
    EXPECT_EQ(win_events, once);
    UnhookWinEvent(hook);
    CoUninitialize();
}

// UI Automation's LiveSetting property.
constexpr GUID kLiveSetting{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

// The live setting the program has set on one object, or null.
const Annotation* LiveSettingOn(HWND hwnd, LONG object, LONG child) {
    const auto& set = RecordedAnnotations();
    const auto live = std::ranges::find_if(set, [&](const Annotation& a) {
        return a.window == hwnd && a.object == static_cast<DWORD>(object) && a.child == static_cast<DWORD>(child) &&
               IsEqualGUID(a.property, kLiveSetting);
    });
    return live != set.end() ? &*live : nullptr;
}

// For each event, whether the object it came from was a live region then.
std::vector<bool> live_when_raised;

void CALLBACK RecordLiveRegionEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child, DWORD thread,
                                    DWORD time) {
    RecordWinEvent(hook, event, hwnd, object, child, thread, time);
    live_when_raised.push_back(LiveSettingOn(hwnd, object, child) != nullptr);
}

// The ways the first pick can reach the window, made before the program's
// loop has taken any message: a click of the mouse, which the queue holds as
// input, and a click posted to the calendar, as a posted message.
enum class FirstPick { Input, Posted };

// The window with a pick made as it appears, on the 15th of the month shown.
class TheLineAsTheWindowAppears : public Win32WindowAsWindowsTellsIt, public testing::WithParamInterface<FirstPick> {
protected:
    void BeforeTheFirstMessages() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        win_events.clear();
        live_when_raised.clear();
        hook_ = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, GetModuleHandleW(nullptr),
                                RecordLiveRegionEvent, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
        ASSERT_NE(hook_, nullptr);
        const HWND calendar = FindWindowExW(window_, nullptr, L"SysMonthCal32", nullptr);
        SYSTEMTIME shown{};
        MonthCal_GetCurSel(calendar, &shown);
        POINT at{};
        ASSERT_TRUE(FindDay(calendar, shown.wMonth, 15, at));
        if (GetParam() == FirstPick::Input) {
            ClientToScreen(calendar, &at);
            ClickOnScreen(at);
        } else {
            PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        }
    }
    void TearDown() override {
        UnhookWinEvent(hook_);
        CoUninitialize();
        Win32WindowAsWindowsTellsIt::TearDown();
    }

private:
    HWINEVENTHOOK hook_ = nullptr;
};

// The line is a polite live region from the first pick on, however it
// arrives: the event for its first line comes from the label's own object,
// already live, so a screen reader reads the line out, after the date it is
// speaking.
TEST_P(TheLineAsTheWindowAppears, IsAPoliteLiveRegionForTheFirstPick) {
    const std::wstring line = Text(Label());
    ASSERT_EQ(line.rfind(L"预产期为： ", 0), 0u) << "the first pick shows no line";
    const std::vector<WinEvent> once{{kLiveRegionChanged, Label(), OBJID_CLIENT, CHILDID_SELF, line}};
    EXPECT_EQ(win_events, once);
    EXPECT_EQ(live_when_raised, std::vector<bool>{true})
        << "the object the first line's event came from was no live region then";
    const Annotation* const live = LiveSettingOn(Label(), OBJID_CLIENT, CHILDID_SELF);
    ASSERT_NE(live, nullptr) << "no live setting on the label's own object";
    EXPECT_EQ(live->value.vt, VT_I4);
    EXPECT_EQ(live->value.lVal, 1) << "1 is polite, 2 assertive";
}

INSTANTIATE_TEST_SUITE_P(EachWayIn, TheLineAsTheWindowAppears, testing::Values(FirstPick::Input, FirstPick::Posted),
                         [](const testing::TestParamInfo<FirstPick>& pick) {
                             return pick.param == FirstPick::Input ? "ClickedWithTheMouse" : "ClickPosted";
                         });

} // namespace
} // namespace win32_test
