#pragma once

// What the Windows window's tests share: the window, made and shown as the
// program makes it, and the ways a test finds its parts, clicks them and
// reads what they draw.

#include "tests/shared/hue.hpp"

#include <windows.h>

#include <initializer_list>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win32_test {

// The DPI the prefix was made with; the window must scale to it.
int ExpectedDpi();
// Whether the prefix maps 宋体 to the Ming face it looks most like, which
// keeps every font at its designed size; other faces may need a smaller one.
bool SongIsUMing();
// A length of the design's 96 dpi at `dpi`.
int Scaled(int value, int dpi = ExpectedDpi());

// Handles the messages waiting, as the program's loop would.
void Pump();
std::wstring ClassName(HWND hwnd);
// A window's text, as a screen reader's WM_GETTEXT reads it.
std::wstring Text(HWND hwnd);
RECT RectInParent(HWND hwnd);
SYSTEMTIME Date(WORD year, WORD month, WORD day);

// Fixes the calendar's today at 2026-12-21 and selects it there, so that the
// lines a test expects can be written out.
void FixToday(HWND calendar);
inline constexpr wchar_t kLineOfToday[] = L"预产期为： 2027-9-28       现在是第0周";

// Where `day` of `month` is drawn, found the way the control itself finds
// what lies under the mouse.
bool FindDay(HWND calendar, WORD month, WORD day, POINT& found);
// Where the calendar's hit test gives `what` (MCHT_…).
bool FindHit(HWND calendar, UINT what, POINT& found);
// A left click as the control receives it from the mouse.
void Click(HWND hwnd, POINT at);
// Mouse and key input as the devices give it, through the system's queue,
// for whichever window is there, handed out when messages are next taken.
void Send(std::initializer_list<INPUT> inputs);
// A mouse button's `flags` (MOUSEEVENTF_…) at that point of the screen.
INPUT MouseAt(POINT screen, DWORD flags);
INPUT Key(WORD key, bool up);
// A left click as the mouse makes it.
void ClickOnScreen(POINT at);

// How large a text is drawn in a control's font.
SIZE TextExtent(HWND control, const wchar_t* text);
// Pixels of the colour's hue within rows `top` to `height` of a control.
// Whether a pixel is of the design's green, or else of its red.
inline bool IsOfHue(COLORREF pixel, bool green) {
    return testing_shared::IsOfHue({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)},
                                   green ? testing_shared::Hue::Green : testing_shared::Hue::Red);
}

int CountPixelsOfHue(HWND hwnd, bool green, LONG height, LONG top = 0);
// A control's client area as shown on screen, or as it paints itself into a
// bitmap filled beforehand with magenta, which only an opaque background
// covers.
std::vector<COLORREF> Pixels(HWND control, bool printed);

// The label's longest usual line: a far-off due date and a negative two-digit
// week.
inline constexpr wchar_t kLongLine[] = L"预产期为： 2027-10-31       现在是第-12周";

// Counts the messages of one kind that a window receives while this lives.
class MessageCounter {
public:
    MessageCounter(HWND window, UINT message);
    ~MessageCounter();
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;
    [[nodiscard]] int Count() const { return count_; }

private:
    static LRESULT CALLBACK Counting(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                     DWORD_PTR self);
    HWND window_;
    UINT message_;
    int count_ = 0;
};

// The program's window, made and shown as the program does it.
// The DPIs the suite's prefixes are made with; every face is checked at each.
inline constexpr int kSuiteDpis[] = {96, 120, 144, 192};

class Win32Window : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs once the window is shown, before any message is taken from the
    // queue, as the program's loop would take them.
    virtual void BeforeTheFirstMessages() {}

    [[nodiscard]] HWND Child(const wchar_t* class_name) const;
    [[nodiscard]] HWND Label() const { return Child(L"Static"); }
    [[nodiscard]] HWND Calendar() const { return Child(L"SysMonthCal32"); }
    [[nodiscard]] HWND Frame() const { return Child(L"Button"); }

    // The controls where the design puts them, at `dpi`, with their texts and
    // fonts.
    void ExpectControlsAsDesigned(int dpi) const;

    // Moves the window to a monitor of `dpi`, as Windows tells it, into the
    // rectangle Windows suggests, which is returned.
    [[nodiscard]] RECT MoveToMonitorOf(int dpi) const;

    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

} // namespace win32_test
