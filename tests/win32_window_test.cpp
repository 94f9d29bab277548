/*
 * Drives the real main window through its controls and checks what a user would see: layout,
 * fonts, colours, the result line, focus and accessible names. The fixture makes a new window for
 * each of its tests, pumps its messages and keeps the child controls found then, which tests look
 * up by window class. Most interaction follows one path: find a day with the calendar's own hit
 * test, send it a click, then read the label. Expected lines come from duedate::BuildResultText,
 * so those checks cover the wiring between calendar and label rather than the date arithmetic.
 * Sizes are written at 96 dpi and scaled by EXPECTED_DPI.
 */
#include "duedate/due_date.hpp"
#include "ui/form.hpp"
#include "ui/win32/main_window.hpp"

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The DPI the prefix was made with; the window must scale to it.
int ExpectedDpi() {
    const char* text = std::getenv("EXPECTED_DPI");
    // Without the variable the tests expect 96 dpi, at which Scaled returns its argument
    // unchanged.
    return text != nullptr ? static_cast<int>(std::strtol(text, nullptr, 10)) : 96;
}

int Scaled(int value) {
    // Rounds to the nearest pixel with halves away from zero: at 144 dpi the client width 299 is
    // 448.5 and becomes 449.
    return static_cast<int>(std::lround(value * ExpectedDpi() / 96.0));
}

void Pump() {
    MSG message{};
    // Takes messages until none is waiting and never blocks, so it can be called even when nothing
    // was posted.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring ClassName(HWND hwnd) {
    wchar_t name[64]{};
    GetClassNameW(hwnd, name, 64);
    return name;
}

RECT RectInParent(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // Turns screen coordinates into the parent's client coordinates, in which the design's
    // rectangles are written. The RECT is handed over as its two corner points.
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SYSTEMTIME Date(WORD year, WORD month, WORD day) {
    // Starts from zero, so the time of day and the weekday are zero too.
    SYSTEMTIME date{};
    date.wYear = year;
    date.wMonth = month;
    date.wDay = day;
    return date;
}

// The first point of the calendar whose hit test satisfies `wanted`: found
// the way the control itself finds what lies under the mouse.
template <typename Wanted> bool FindPoint(HWND calendar, Wanted wanted, POINT& found) {
    RECT client{};
    GetClientRect(calendar, &client);
    // Every second pixel is enough for a day or a button and asks the control a quarter as many
    // questions as a full scan. The order is row by row, so the point found is on the target's
    // upper edge rather than at its centre.
    for (LONG y = client.top; y < client.bottom; y += 2) {
        for (LONG x = client.left; x < client.right; x += 2) {
            MCHITTESTINFO hit{};
            hit.cbSize = sizeof(hit);
            hit.pt = {x, y};
            MonthCal_HitTest(calendar, &hit);
            if (wanted(hit)) {
                found = hit.pt;
                return true;
            }
        }
    }
    return false;
}

// Where `day` of `month` is drawn.
bool FindDay(HWND calendar, WORD month, WORD day, POINT& found) {
    return FindPoint(
        calendar,
        [&](const MCHITTESTINFO& hit) {
            // The hit code matters as well as the date: days of the neighbouring months that fill
            // up the grid have codes of their own and are passed over.
            return hit.uHit == MCHT_CALENDARDATE && hit.st.wMonth == month && hit.st.wDay == day;
        },
        found);
}

bool FindHit(HWND calendar, UINT what, POINT& found) {
    return FindPoint(
        calendar, [&](const MCHITTESTINFO& hit) { return hit.uHit == what; }, found);
}

// A left click as the control receives it from the mouse.
void Click(HWND hwnd, POINT at) {
    // Both coordinates, relative to the control, are packed into one value, x in the low word and
    // y in the high word.
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, where);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, where);
    Pump();
}

// Pixels of the colour's hue within rows `top` to `height` of a control.
int CountPixelsOfHue(HWND hwnd, bool green, LONG height, LONG top = 0) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    rect.top = top;
    // The loop stops before row `height`, which therefore counts from the control's top and not
    // from `top`.
    rect.bottom = height;
    const HDC dc = GetDC(hwnd);
    int count = 0;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            const int r = GetRValue(pixel);
            const int g = GetGValue(pixel);
            const int b = GetBValue(pixel);
            // The wanted channel must lead both others by a margin, so greys and white never
            // count, nor do faint mixtures. RGB(0, 128, 0) passes as green with a lead of 128,
            // while a pale (255, 160, 160) leads by only 95 and is not red.
            count += (green ? g > r + 60 && g > b + 60 : r > g + 100 && r > b + 100) ? 1 : 0;
        }
    }
    ReleaseDC(hwnd, dc);
    return count;
}

class Win32Window : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = win32ui::Create窗口1(GetModuleHandleW(nullptr));
        // The error is read only when the assertion fails, before another call can replace it.
        ASSERT_NE(window_, nullptr) << "error " << GetLastError();
        ShowWindow(window_, SW_SHOW);
        // Has the window paint at once instead of when the queue runs dry; the colour tests read
        // pixels from the screen.
        UpdateWindow(window_);
        Pump();
        // Gathered after the pump, from the top of the z-order down, and kept for the whole test.
        for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            children_.push_back(child);
        }
    }
    void TearDown() override {
        // Destroying the window destroys its children too, so the handles kept in children_ end
        // here.
        DestroyWindow(window_);
        Pump();
    }

    HWND Child(const wchar_t* class_name) const {
        for (HWND child : children_) {
            // The class is the only key, so this relies on the window having one control of each
            // class; with two, the upper one would be returned.
            if (ClassName(child) == class_name) {
                return child;
            }
        }
        return nullptr;
    }
    [[nodiscard]] HWND Label() const { return Child(L"Static"); }
    [[nodiscard]] HWND Calendar() const { return Child(L"SysMonthCal32"); }

    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

TEST_F(Win32Window, RunsAtTheExpectedDpi) {
    const HDC screen = GetDC(nullptr);
    // The other tests scale by ExpectedDpi, so when this one fails their size failures most likely
    // have the same cause.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), ExpectedDpi());
    ReleaseDC(nullptr, screen);
}

TEST_F(Win32Window, WindowAsDesigned) {
    // The space at the end belongs to the title.
    EXPECT_EQ(win32ui::WindowText(window_), L"预产期计算器 ");
    RECT client{};
    GetClientRect(window_, &client);
    // The design gives the client area, without border and title bar: at 120 dpi, 374 by 309.
    EXPECT_EQ(client.right - client.left, Scaled(299));
    EXPECT_EQ(client.bottom - client.top, Scaled(247));
    RECT outer{};
    GetWindowRect(window_, &outer);
    // The position is in plain screen pixels and, unlike the sizes, is not scaled.
    EXPECT_EQ(outer.left, 50);
    EXPECT_EQ(outer.top, 50);
    // The icons are looked for in the window class, the large and the small one separately.
    EXPECT_NE(GetClassLongPtrW(window_, GCLP_HICON), 0u);
    EXPECT_NE(GetClassLongPtrW(window_, GCLP_HICONSM), 0u);
}

TEST(Win32Resources, IconHoldsA16AndA24Image) {
#pragma pack(push, 2)
    // Resource data is packed to two bytes. An entry takes 14 bytes and the header 6; with default
    // alignment the compiler would pad both, and the entries would be read from the wrong offsets.
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bit_count;
        DWORD bytes;
        WORD id;
    };
    struct GroupHeader {
        WORD reserved, type, count;
        GroupEntry entries[2];
    };
#pragma pack(pop)
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const GroupHeader*>(LockResource(LoadResource(nullptr, found)));
    // Must come before the entries are read, since the struct assumes exactly two. Their order is
    // checked as well: 16 first, then 24.
    ASSERT_EQ(group->count, 2);
    EXPECT_EQ(group->entries[0].width, 16);
    EXPECT_EQ(group->entries[1].width, 24);
    for (const GroupEntry& entry : group->entries) {
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bit_count, 8);
    }
}

// What one control should look like; height and weight are looked at only if pixel_height is not
// 0.
struct ControlCase {
    const wchar_t* class_name;
    RECT rect; // left, top, right, bottom at 96 dpi
    const wchar_t* text;
    int pixel_height; // 0: the platform's default font
    int weight;
};

TEST_F(Win32Window, ControlsAsDesigned) {
    const ControlCase cases[] = {
        {L"SysLink", {-16, 223, 304, 247}, L"", 0, 0},
        {L"Static", {8, 196, 291, 218}, L"显示预产期结果", 12, 700},
        // The calendar draws no text: its window text is its name for screen readers.
        {L"SysMonthCal32", {16, 40, 284, 184}, L"请选择末次月经日期", 12, 400},
        {L"Button", {10, 16, 289, 190}, L"请选择末次月经日期", 14, 700},
    };
    // Together with the lookup by class below, the exact count means that these four are all the
    // window's children.
    ASSERT_EQ(children_.size(), std::size(cases));
    for (const ControlCase& c : cases) {
        // Copying wide characters one by one into a narrow string works because the class names
        // are plain ASCII.
        SCOPED_TRACE(testing::Message() << "class " << std::string(c.class_name, c.class_name + wcslen(c.class_name)));
        const HWND control = Child(c.class_name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_TRUE(IsWindowEnabled(control));
        const RECT rect = RectInParent(control);
        EXPECT_EQ(rect.left, Scaled(c.rect.left));
        EXPECT_EQ(rect.top, Scaled(c.rect.top));
        // Width and height are scaled as lengths, not as differences of scaled edges, which
        // rounding can make one pixel different.
        EXPECT_EQ(rect.right - rect.left, Scaled(c.rect.right - c.rect.left));
        EXPECT_EQ(rect.bottom - rect.top, Scaled(c.rect.bottom - c.rect.top));
        EXPECT_TRUE(win32ui::WindowText(control) == c.text);
        if (c.pixel_height != 0) {
            auto* const font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            ASSERT_NE(font, nullptr);
            LOGFONTW logfont{};
            ASSERT_NE(GetObjectW(font, sizeof(logfont), &logfont), 0);
            EXPECT_TRUE(std::wstring(logfont.lfFaceName) == L"宋体");
            // Negative, because that is how a LOGFONT states the height of the characters without
            // internal leading: 12 at 144 dpi is -18.
            EXPECT_EQ(logfont.lfHeight, -Scaled(c.pixel_height));
            EXPECT_EQ(logfont.lfWeight, c.weight);
            EXPECT_EQ(logfont.lfCharSet, 134);
            EXPECT_FALSE(logfont.lfItalic || logfont.lfUnderline || logfont.lfStrikeOut);
        }
    }
}

TEST_F(Win32Window, NothingClips) {
    const HWND calendar = Calendar();
    RECT needed{};
    // Gives the smallest size that shows one whole month in the calendar's current font, so a font
    // grown too large fails here. Only the sizes are compared, as the two rectangles have
    // different origins.
    ASSERT_TRUE(MonthCal_GetMinReqRect(calendar, &needed));
    const RECT calendar_rect = RectInParent(calendar);
    EXPECT_LE(needed.bottom - needed.top, calendar_rect.bottom - calendar_rect.top);
    EXPECT_LE(needed.right - needed.left, calendar_rect.right - calendar_rect.left);

    // The texts fit their controls in their fonts: the label's longest usual
    // line and the frame's caption.
    const auto fits = [](HWND control, const wchar_t* text, LONG width) {
        const HDC dc = GetDC(control);
        // Text is measured in the font that the DC holds, so without the control's own font the
        // result would say nothing about clipping.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        RECT client{};
        GetClientRect(control, &client);
        // The width allowed is passed in because the frame cannot use all of its own; the height
        // is the whole client area.
        return size.cx <= width && size.cy <= client.bottom - client.top;
    };
    RECT label{};
    GetClientRect(Label(), &label);
    EXPECT_TRUE(fits(Label(), L"预产期为： 2027-10-31       现在是第-12周", label.right));
    RECT frame{};
    GetClientRect(Child(L"Button"), &frame);
    // 16 design pixels of the width are held back for the frame's edges beside its caption.
    EXPECT_TRUE(fits(Child(L"Button"), L"请选择末次月经日期", frame.right - Scaled(16)));
}

TEST_F(Win32Window, CaptionsInTheirColours) {
    // The label is 22 design pixels high, so all its rows are read. The limit of 20 pixels only
    // shows that text is drawn in this colour, whatever the glyphs look like.
    EXPECT_GT(CountPixelsOfHue(Label(), true, Scaled(22)), 20);
    // The frame's caption, above the calendar (which marks today in red).
    EXPECT_GT(CountPixelsOfHue(Child(L"Button"), false, Scaled(24)), 20);
}

TEST_F(Win32Window, ClickingDaysShowsTheirLines) {
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");
    const HWND calendar = Calendar();
    SYSTEMTIME today{};
    // Today is read from the control and not from the clock, so the expected line starts from the
    // date that the calendar itself holds.
    ASSERT_TRUE(MonthCal_GetToday(calendar, &today));

    // Covers the month shown at the start and the one after it, reached through the title's
    // button.
    for (int page = 0; page < 2; ++page) {
        SYSTEMTIME shown{};
        MonthCal_GetCurSel(calendar, &shown);
        // All three days exist in every month, and going back and forth between them makes each
        // click after the first a change of selection.
        for (const WORD day : {WORD{15}, WORD{3}, WORD{27}}) {
            POINT at{};
            ASSERT_TRUE(FindDay(calendar, shown.wMonth, day, at)) << "day " << day;
            Click(calendar, at);
            SYSTEMTIME picked{};
            MonthCal_GetCurSel(calendar, &picked);
            EXPECT_EQ(picked.wDay, day);
            EXPECT_EQ(picked.wMonth, shown.wMonth);
            EXPECT_TRUE(win32ui::WindowText(Label()) ==
                        win32ui::Widen(
                            duedate::BuildResultText(win32ui::ToYearMonthDay(picked), win32ui::ToYearMonthDay(today))));
        }
        // The second round takes its month from the selection again, so it counts on the selection
        // moving along with the page.
        POINT next{};
        ASSERT_TRUE(FindHit(calendar, MCHT_TITLEBTNNEXT, next));
        Click(calendar, next);
    }
}

TEST_F(Win32Window, TheRangesEndsCanBePicked) {
    const HWND calendar = Calendar();
    SYSTEMTIME today{};
    MonthCal_GetToday(calendar, &today);
    SYSTEMTIME range[2]{};
    // Both flags must be set: with only one, the other end of the array would mean nothing.
    ASSERT_EQ(MonthCal_GetRange(calendar, range), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_TRUE(win32ui::ToYearMonthDay(range[0]) == form::kFirstDate);
    EXPECT_TRUE(win32ui::ToYearMonthDay(range[1]) == form::kLastDate);
    // Going through sys_days makes the step back right across a month's or year's start.
    SYSTEMTIME before = win32ui::ToSystemTime(std::chrono::sys_days{form::kFirstDate} - std::chrono::days{1});
    EXPECT_FALSE(MonthCal_SetCurSel(calendar, &before)) << "the day before the range";

    const SYSTEMTIME ends[] = {win32ui::ToSystemTime(form::kFirstDate), win32ui::ToSystemTime(form::kLastDate)};
    for (const SYSTEMTIME& end : ends) {
        // Turn to the page, then pick the day with the mouse.
        ASSERT_TRUE(MonthCal_SetCurSel(calendar, &end));
        Pump();
        POINT at{};
        // The day is already selected at this point, so the click must bring up its line without a
        // change of selection.
        ASSERT_TRUE(FindDay(calendar, end.wMonth, end.wDay, at));
        Click(calendar, at);
        EXPECT_TRUE(win32ui::WindowText(Label()) == win32ui::Widen(duedate::BuildResultText(
                                                        win32ui::ToYearMonthDay(end), win32ui::ToYearMonthDay(today))));
        // The longest lines stay on one line: nothing is drawn below it.
        const HDC dc = GetDC(Label());
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Label(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        // tmHeight is the height of one line in the label's font, and so the first row that a
        // wrapped second line could use.
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(Label(), dc);
        RECT label{};
        GetClientRect(Label(), &label);
        // Rows from the first line's height down to the label's bottom must hold no green at all,
        // unlike the other colour checks, which ask for a minimum.
        EXPECT_EQ(CountPixelsOfHue(Label(), true, label.bottom, metrics.tmHeight), 0) << "a second line is drawn";
    }
    // The loop ended with the last date, so its line is still shown. Its due date has a five-digit
    // year, which must appear in full; searching backwards from position 0 makes this a test of
    // how the text begins.
    EXPECT_EQ(win32ui::WindowText(Label()).rfind(L"预产期为： 10000-10-7 ", 0), 0u);
}

TEST_F(Win32Window, ClickingTheSelectedDayShowsItsLine) {
    const HWND calendar = Calendar();
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(calendar, &selected);
    POINT at{};
    ASSERT_TRUE(FindDay(calendar, selected.wMonth, selected.wDay, at));
    // The window opens with a selection already made and the hint in its label. Picking that same
    // date changes no selection, yet its line must replace the hint.
    Click(calendar, at);
    SYSTEMTIME today{};
    MonthCal_GetToday(calendar, &today);
    EXPECT_TRUE(
        win32ui::WindowText(Label()) ==
        win32ui::Widen(duedate::BuildResultText(win32ui::ToYearMonthDay(selected), win32ui::ToYearMonthDay(today))));
}

TEST_F(Win32Window, ClickingTheHyperlinkChangesNothing) {
    const HWND link = Child(L"SysLink");
    RECT rect{};
    GetClientRect(link, &rect);
    // The middle of the link's own client area, whatever the DPI.
    Click(link, {rect.right / 2, rect.bottom / 2});
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");
    // The link must still have no text of its own after the click.
    EXPECT_TRUE(win32ui::WindowText(link).empty());
}

} // namespace

namespace {

// MCN_SELCHANGE as the month calendar sends it, for a selection of `date`.
void SendSelectionChange(HWND window, HWND calendar, const SYSTEMTIME& date) {
    NMSELCHANGE change{};
    change.nmhdr.hwndFrom = calendar;
    // The control's id appears in the header and again as the message's WPARAM, as WM_NOTIFY has
    // it.
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(calendar));
    change.nmhdr.code = MCN_SELCHANGE;
    change.stSelStart = date;
    // Start and end are equal because a single day is selected.
    change.stSelEnd = date;
    // Sent, not posted, so the window has dealt with it by the time the label is read.
    SendMessageW(window, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

TEST_F(Win32Window, TheHintStaysUntilTheSelectionMoves) {
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    // What Wine's today timer sends: the selection as it is.
    SendSelectionChange(window_, Calendar(), selected);
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");

    SYSTEMTIME moved = Date(2027, 1, 31);
    // The calendar is moved first, so that its selection and the date in the notification agree,
    // as they would in a real change.
    ASSERT_TRUE(MonthCal_SetCurSel(Calendar(), &moved));
    SendSelectionChange(window_, Calendar(), moved);
    SYSTEMTIME today{};
    MonthCal_GetToday(Calendar(), &today);
    const std::wstring line =
        win32ui::Widen(duedate::BuildResultText(win32ui::ToYearMonthDay(moved), win32ui::ToYearMonthDay(today)));
    EXPECT_TRUE(win32ui::WindowText(Label()) == line);
    // And once a line is shown, a repeat for its date leaves it be.
    SetWindowTextW(Label(), L"unchanged");
    // The label now holds a marker that no date produces. If the repeat made the window write the
    // line again, the marker would be gone.
    SendSelectionChange(window_, Calendar(), moved);
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"unchanged");
}

TEST_F(Win32Window, StartsWithTodaySelected) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    // Both are compared as dates, so the time of day that GetLocalTime fills in plays no part.
    EXPECT_TRUE(win32ui::ToYearMonthDay(selected) == win32ui::ToYearMonthDay(now));
}

TEST_F(Win32Window, TheCalendarHasTheFocusAndGetsItBack) {
    // The window must be active before its focus can be judged; the pump lets it handle what
    // activation sets off.
    SetActiveWindow(window_);
    Pump();
    EXPECT_EQ(GetFocus(), Calendar());
    SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
    // Takes the focus away from the calendar, without which the last check would pass even if
    // activation did nothing.
    SetFocus(window_);
    SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), Calendar());
}

TEST_F(Win32Window, TheCalendarIsWhatIsSeenAndHitAtItsCentre) {
    const RECT rect = RectInParent(Calendar());
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // The centre lies inside the frame as well, whose rectangle surrounds the calendar's, so the
    // answer depends on which of the two is higher in the z-order.
    EXPECT_EQ(ChildWindowFromPointEx(window_, centre, CWP_SKIPINVISIBLE), Calendar());
    // Above the frame in the z-order, so the frame never paints over it.
    bool calendar_first = false;
    // Goes from the topmost child downwards and stops at the frame, so the flag is set only if the
    // calendar was met first.
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == Calendar()) {
            calendar_first = true;
        }
        if (child == Child(L"Button")) {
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
        // A text that equals none of the expected names, so a failure here shows in the comparison
        // instead of passing for an empty name.
        return L"(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    // Asks for the name of the object itself and not of one of its children.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    // A call can succeed and still give no name, so the pointer is checked too. The characters are
    // copied here, before the BSTR is freed.
    std::wstring result = SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr ? name : L"";
    SysFreeString(name);
    accessible->Release();
    return result;
}

TEST_F(Win32Window, ScreenReadersReadTheNamesAndTheNewLine) {
    // Active Accessibility works through COM, which this thread must initialise before the first
    // name is asked for; CoUninitialize at the end pairs with it.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    EXPECT_TRUE(AccessibleName(Label()) == L"显示预产期结果");
    EXPECT_TRUE(AccessibleName(Calendar()) == L"请选择末次月经日期");

    // The name-change event that Windows raises for WM_SETTEXT is not tried
    // here: Wine raises none for it.
    SYSTEMTIME shown{};
    MonthCal_GetCurSel(Calendar(), &shown);
    POINT at{};
    ASSERT_TRUE(FindDay(Calendar(), shown.wMonth, 15, at));
    Click(Calendar(), at);
    const std::wstring line = win32ui::WindowText(Label());
    EXPECT_EQ(line.rfind(L"预产期为： ", 0), 0u);
    // The accessible name must follow the label's text, so that a screen reader gets the new line
    // and not the hint.
    EXPECT_TRUE(AccessibleName(Label()) == line);
    CoUninitialize();
}

TEST(Win32Colours, HighContrastTakesTheSystemsTextColour) {
    // The flag stands for high contrast: with it, both captions take the system's window text
    // colour and give up the green and red of the design.
    EXPECT_EQ(win32ui::TextColourFor(form::标签2, true), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(win32ui::TextColourFor(form::分组框1, true), GetSysColor(COLOR_WINDOWTEXT));
    // Wine's default dialog colour is light: the design's own colours.
    EXPECT_EQ(win32ui::TextColourFor(form::标签2, false), RGB(0, 128, 0));
    // The two design colours are those that CountPixelsOfHue tells apart, so changing one here may
    // call for a look at its margins.
    EXPECT_EQ(win32ui::TextColourFor(form::分组框1, false), RGB(255, 0, 0));
}

} // namespace
