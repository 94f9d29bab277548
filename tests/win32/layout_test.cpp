// Where the window and its controls are, at the DPI the prefix was made
// with and at the monitor's, and that nothing in them is cut.

#include "tests/win32/system_answers.hpp"
#include "tests/win32/window_fixture.hpp"

#include <string>

namespace win32_test {
namespace {

TEST_F(Win32Window, RunsAtTheExpectedDpi) {
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), ExpectedDpi());
    ReleaseDC(nullptr, screen);
}

TEST_F(Win32Window, WindowAsDesigned) {
    EXPECT_EQ(Text(window_), L"预产期计算器 ");
    RECT client{};
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right - client.left, Scaled(299));
    EXPECT_EQ(client.bottom - client.top, Scaled(247));
    RECT outer{};
    GetWindowRect(window_, &outer);
    EXPECT_EQ(outer.left, 50);
    EXPECT_EQ(outer.top, 50);
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR wanted = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    EXPECT_EQ(style & wanted, wanted);
    // A fixed size: no maximise box, no sizing border. A double-click on the
    // caption leaves the window as it is, and the border is no handle.
    const LONG_PTR resizing = WS_MAXIMIZEBOX | WS_THICKFRAME;
    EXPECT_EQ(style & resizing, 0);
    SendMessageW(window_, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(outer.left + 40, outer.top + 5));
    Pump();
    RECT after{};
    GetWindowRect(window_, &after);
    EXPECT_FALSE(IsZoomed(window_));
    EXPECT_TRUE(EqualRect(&after, &outer));
    EXPECT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(outer.right - 1, (outer.top + outer.bottom) / 2)),
              HTBORDER);

    // Each icon made at the size Windows shows it at, not stretched.
    const auto icon_width = [](ULONG_PTR icon) {
        ICONINFO info{};
        if (icon == 0 || !GetIconInfo(reinterpret_cast<HICON>(icon), &info)) {
            return LONG{0};
        }
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return bitmap.bmWidth;
    };
    EXPECT_EQ(icon_width(GetClassLongPtrW(window_, GCLP_HICON)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(icon_width(GetClassLongPtrW(window_, GCLP_HICONSM)), GetSystemMetrics(SM_CXSMICON));
}

TEST_F(Win32Window, ControlsAsDesigned) {
    ExpectControlsAsDesigned(ExpectedDpi());
}

// Moved to a monitor of each DPI the suite uses, of 150 % of the prefix's
// and back: laid out afresh each time, in the rectangle Windows suggests,
// with the fonts fitted for that DPI.
TEST_F(Win32Window, FollowsTheMonitorsDpi) {
    std::vector<int> dpis(std::begin(kSuiteDpis), std::end(kSuiteDpis));
    dpis.insert(dpis.end(), {ExpectedDpi() * 3 / 2, ExpectedDpi()});
    for (const int dpi : dpis) {
        const RECT suggested = MoveToMonitorOf(dpi);
        RECT now{};
        GetWindowRect(window_, &now);
        EXPECT_TRUE(EqualRect(&now, &suggested)) << "at " << dpi << " dpi";
        ExpectControlsAsDesigned(dpi);
    }
}

TEST_F(Win32Window, NothingClips) {
    const HWND calendar = Calendar();
    RECT needed{};
    ASSERT_TRUE(MonthCal_GetMinReqRect(calendar, &needed));
    const RECT calendar_rect = RectInParent(calendar);
    EXPECT_LE(needed.bottom - needed.top, calendar_rect.bottom - calendar_rect.top);
    EXPECT_LE(needed.right - needed.left, calendar_rect.right - calendar_rect.left);

    // The texts fit their controls in their fonts: the label's longest usual
    // line and the frame's caption.
    RECT label{};
    GetClientRect(Label(), &label);
    const SIZE line = TextExtent(Label(), kLongLine);
    EXPECT_LE(line.cx, label.right);
    EXPECT_LE(line.cy, label.bottom);
    RECT frame{};
    GetClientRect(Frame(), &frame);
    const SIZE caption = TextExtent(Frame(), L"请选择末次月经日期");
    EXPECT_LE(caption.cx, frame.right - Scaled(16));
    EXPECT_LE(caption.cy, Scaled(24));
}

// The whole month, as a user meets it, whatever face 宋体 resolves to: August
// 2026 needs six rows, and its last day, in the last row, can be clicked;
// the today line below the rows is inside the control too.
TEST_F(Win32Window, TheWholeMonthIsInsideTheCalendar) {
    const HWND calendar = Calendar();
    SYSTEMTIME today = Date(2026, 12, 21);
    MonthCal_SetToday(calendar, &today);
    SYSTEMTIME first = Date(2026, 8, 1);
    MonthCal_SetCurSel(calendar, &first);
    POINT at{};
    ASSERT_TRUE(FindDay(calendar, 8, 31, at)) << "31 August is not inside the calendar";
    Click(calendar, at);
    SYSTEMTIME picked{};
    MonthCal_GetCurSel(calendar, &picked);
    EXPECT_EQ(picked.wMonth, 8);
    EXPECT_EQ(picked.wDay, 31);
    // 31 August + 7 days is 7 September, + 9 months 7 June; 112 days to today.
    EXPECT_EQ(Text(Label()), L"预产期为： 2027-6-7       现在是第16周");
    POINT today_line{};
    EXPECT_TRUE(FindHit(calendar, MCHT_TODAYLINK, today_line)) << "the today line is not inside the calendar";
    EXPECT_GT(today_line.y, at.y);
}

// Wine hands out the last fonts it made again for the same request, mapped
// to the faces they were mapped to then, where Windows maps a new font
// afresh: making others first makes Wine map the window's next fonts anew.
void ForgetMadeFonts() {
    const HDC dc = CreateCompatibleDC(nullptr);
    for (int height = 100; height < 120; ++height) {
        const HFONT font =
            CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
        const HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

// A face named 宋体 itself installed while the window is open, its lines
// more than twice as tall as its em: the calendar is fitted to it again, with
// a smaller font, the whole month inside, and the program asks of it what it
// asks of 宋体 on Windows; and when the face is removed, the window is as
// designed again. Each time the window hears of it as
// installers tell every window.
TEST_F(Win32Window, TheCalendarIsFittedAgainWhenAFaceComesOrGoes) {
    wchar_t folder[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableW(L"TEST_FONTS", folder, MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH) << "TEST_FONTS names no folder";
    // For this process alone, so that the prefix stays as it was.
    const std::wstring tall_song = std::wstring(folder) + L"\\tall-song.ttf";
    const auto calendar_font_height = [this] {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Calendar(), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return -font.lfHeight;
    };
    const auto tell_every_window = [] {
        ForgetMadeFonts();
        SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        Pump();
    };
    const LONG designed = calendar_font_height();

    ASSERT_GT(AddFontResourceExW(tall_song.c_str(), FR_PRIVATE, nullptr), 0);
    tell_every_window();
    EXPECT_LT(calendar_font_height(), designed) << "not fitted to the face installed";
    RECT needed{};
    EXPECT_TRUE(MonthCal_GetMinReqRect(Calendar(), &needed));
    const RECT placed = RectInParent(Calendar());
    EXPECT_LE(needed.bottom - needed.top, placed.bottom - placed.top);
    EXPECT_LE(needed.right - needed.left, placed.right - placed.left);
    // 宋体 itself, as on Windows: every font asked for at its designed weight
    // and with the usual smoothing (the face has no bitmap strike), and the
    // weekday names in the caption colour's shade, not the day numbers'.
    const struct {
        const char* what;
        HWND control;
        LONG weight;
    } designed_fonts[] = {
        {"the line", Label(), FW_BOLD}, {"the calendar", Calendar(), FW_NORMAL}, {"the question", Frame(), FW_BOLD}};
    for (const auto& font : designed_fonts) {
        LOGFONTW asked{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(font.control, WM_GETFONT, 0, 0)), sizeof(asked), &asked);
        EXPECT_EQ(asked.lfWeight, font.weight) << font.what << " in 宋体 itself";
        EXPECT_EQ(asked.lfQuality, DEFAULT_QUALITY) << font.what << " in 宋体 itself";
    }
    const auto names = static_cast<COLORREF>(MonthCal_GetColor(Calendar(), MCSC_TITLEBK));
    EXPECT_NE(names, GetSysColor(COLOR_WINDOWTEXT)) << "the weekday names in 宋体 itself";

    RemoveFontResourceExW(tall_song.c_str(), FR_PRIVATE, nullptr);
    tell_every_window();
    ExpectControlsAsDesigned(ExpectedDpi());
}

// Made on a monitor whose DPI is not the system's, the window is laid out
// for that monitor from the start: its size, its controls and their fonts,
// and the frame's question at its indent.
TEST_F(Win32WindowAsWindowsTellsIt, LaysOutAtItsMonitorsDpiNotTheSystems) {
    const int dpi = static_cast<int>(MonitorDpi());
    RECT client{};
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right - client.left, Scaled(299, dpi));
    EXPECT_EQ(client.bottom - client.top, Scaled(247, dpi));
    ExpectControlsAsDesigned(dpi);
}

} // namespace
} // namespace win32_test
