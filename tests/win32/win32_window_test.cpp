#include "tests/shared/contrast.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/main_window.hpp"

#include <commctrl.h>
#include <oleacc.h>
#include <uxtheme.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// The DPI the prefix was made with; the window must scale to it.
int ExpectedDpi() {
    const char* text = std::getenv("EXPECTED_DPI");
    return text != nullptr ? static_cast<int>(std::strtol(text, nullptr, 10)) : 96;
}

// Whether the prefix maps 宋体 to the Ming face it looks most like, which
// keeps every font at its designed size; other faces may need a smaller one.
bool SongIsUMing() {
    const char* face = std::getenv("SONG_FACE");
    return face == nullptr || std::string(face) == "AR PL UMing CN";
}

bool SongIsWenQuanYi() {
    const char* face = std::getenv("SONG_FACE");
    return face != nullptr && std::string(face) == "WenQuanYi Zen Hei";
}

int Scaled(int value, int dpi = ExpectedDpi()) {
    return static_cast<int>(std::lround(value * dpi / 96.0));
}

void Pump() {
    MSG message{};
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
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SYSTEMTIME Date(WORD year, WORD month, WORD day) {
    SYSTEMTIME date{};
    date.wYear = year;
    date.wMonth = month;
    date.wDay = day;
    return date;
}

// Fixes the calendar's today at 2026-12-21 and selects it there, so that the
// lines a test expects can be written out.
constexpr wchar_t kLineOfToday[] = L"预产期为： 2027-9-28       现在是第0周";
void FixToday(HWND calendar) {
    SYSTEMTIME today = Date(2026, 12, 21);
    MonthCal_SetToday(calendar, &today);
    MonthCal_SetCurSel(calendar, &today);
}

// The first point of the calendar whose hit test satisfies `wanted`: found
// the way the control itself finds what lies under the mouse.
template <typename Wanted> bool FindPoint(HWND calendar, Wanted wanted, POINT& found) {
    RECT client{};
    GetClientRect(calendar, &client);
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
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, where);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, where);
    Pump();
}

// How large a text is drawn in a control's font.
SIZE TextExtent(HWND control, const wchar_t* text) {
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

// Pixels of the colour's hue within rows `top` to `height` of a control.
int CountPixelsOfHue(HWND hwnd, bool green, LONG height, LONG top = 0) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    rect.top = top;
    rect.bottom = height;
    const HDC dc = GetDC(hwnd);
    int count = 0;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            const int r = GetRValue(pixel);
            const int g = GetGValue(pixel);
            const int b = GetBValue(pixel);
            count += (green ? g > r + 60 && g > b + 60 : r > g + 100 && r > b + 100) ? 1 : 0;
        }
    }
    ReleaseDC(hwnd, dc);
    return count;
}

// The label's longest usual line: a far-off due date and a negative
// two-digit week.
constexpr wchar_t kLongLine[] = L"预产期为： 2027-10-31       现在是第-12周";

// Whether that line fits the label (283 x 22 at 96 dpi) in the designed font,
// bold 12 px 宋体, at `dpi`, in the face this prefix gives 宋体.
bool DesignedLabelFontFits(int dpi) {
    const HFONT font = CreateFontW(-Scaled(12, dpi), 0, 0, 0, 700, FALSE, FALSE, FALSE, 134, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, kLongLine, static_cast<int>(wcslen(kLongLine)), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return size.cx <= Scaled(283, dpi) && size.cy <= Scaled(22, dpi);
}

// A control's client area as shown on screen, or as it paints itself into
// a bitmap filled beforehand with magenta, which only an opaque background
// covers.
std::vector<COLORREF> Pixels(HWND control, bool printed) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC screen = GetDC(control);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    if (printed) {
        const HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(dc, &client, magenta);
        DeleteObject(magenta);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    } else {
        BitBlt(dc, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    }
    std::vector<COLORREF> pixels;
    for (LONG y = 0; y < client.bottom; ++y) {
        for (LONG x = 0; x < client.right; ++x) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return pixels;
}

struct ControlCase {
    const wchar_t* class_name;
    RECT rect; // left, top, right, bottom at 96 dpi
    const wchar_t* text;
    int pixel_height; // 0: the platform's default font
    int weight;
};

class Win32Window : public ::testing::Test {
protected:
    void SetUp() override {
        win32ui::CreationFailure failure;
        window_ = win32ui::CreateMainWindow(GetModuleHandleW(nullptr), failure);
        ASSERT_NE(window_, nullptr) << "error " << failure.error;
        ShowWindow(window_, SW_SHOW);
        UpdateWindow(window_);
        Pump();
        for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            children_.push_back(child);
        }
    }
    void TearDown() override {
        DestroyWindow(window_);
        Pump();
    }

    HWND Child(const wchar_t* class_name) const {
        for (HWND child : children_) {
            if (ClassName(child) == class_name) {
                return child;
            }
        }
        return nullptr;
    }
    [[nodiscard]] HWND Label() const { return Child(L"Static"); }
    [[nodiscard]] HWND Calendar() const { return Child(L"SysMonthCal32"); }

    // The controls where the design puts them, at `dpi`, with their texts and
    // fonts.
    void ExpectControlsAsDesigned(int dpi) const {
        const ControlCase cases[] = {
            {L"SysLink", {-16, 223, 304, 247}, L"", 0, 0},
            {L"Static", {8, 196, 291, 218}, L"显示预产期结果", 12, 700},
            // The calendar draws no text: its window text is its name for screen readers.
            {L"SysMonthCal32", {16, 40, 284, 184}, L"请选择末次月经日期", 12, 400},
            {L"Button", {10, 16, 289, 190}, L"请选择末次月经日期", 14, 700},
        };
        ASSERT_EQ(children_.size(), std::size(cases));
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "class " << std::string(c.class_name, c.class_name + wcslen(c.class_name)) << " at " << dpi
                         << " dpi");
            const HWND control = Child(c.class_name);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(IsWindowVisible(control));
            EXPECT_TRUE(IsWindowEnabled(control));
            const RECT rect = RectInParent(control);
            EXPECT_EQ(rect.top, Scaled(c.rect.top, dpi));
            EXPECT_EQ(rect.bottom - rect.top, Scaled(c.rect.bottom - c.rect.top, dpi));
            if (ClassName(control) == L"SysMonthCal32" && !SongIsUMing()) {
                // Where a smaller font would fit two months across, the
                // calendar is one month wide, in the middle of its rectangle.
                EXPECT_GE(rect.left, Scaled(c.rect.left, dpi));
                EXPECT_LE(rect.right, Scaled(c.rect.right, dpi));
                EXPECT_LE(std::abs(rect.left - Scaled(c.rect.left, dpi) - (Scaled(c.rect.right, dpi) - rect.right)), 1);
                SYSTEMTIME shown[2]{};
                EXPECT_EQ(MonthCal_GetMonthRange(control, GMR_VISIBLE, shown), 1);
            } else {
                EXPECT_EQ(rect.left, Scaled(c.rect.left, dpi));
                EXPECT_EQ(rect.right - rect.left, Scaled(c.rect.right - c.rect.left, dpi));
            }
            EXPECT_TRUE(win32ui::WindowText(control) == c.text);
            if (c.pixel_height != 0) {
                auto* const font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
                ASSERT_NE(font, nullptr);
                LOGFONTW logfont{};
                ASSERT_NE(GetObjectW(font, sizeof(logfont), &logfont), 0);
                EXPECT_TRUE(std::wstring(logfont.lfFaceName) == L"宋体");
                // The label may lose a pixel or two, but only where a usual
                // line would not fit in the designed font; where another face
                // stands for 宋体, the calendar whatever the whole month needs
                // (NothingClips and TheWholeMonthIsInsideTheCalendar check
                // that it fits).
                const int slack = ClassName(control) == L"Static" && !DesignedLabelFontFits(dpi) ? Scaled(2, dpi)
                                  : ClassName(control) == L"SysMonthCal32" && !SongIsUMing()     ? Scaled(12, dpi) - 1
                                                                                                 : 0;
                EXPECT_LE(-logfont.lfHeight, Scaled(c.pixel_height, dpi));
                EXPECT_GE(-logfont.lfHeight, Scaled(c.pixel_height, dpi) - slack);
                // WenQuanYi Zen Hei would lose strokes from 9 to 16 px, where
                // its calendar font is semibold.
                const bool semibold = ClassName(control) == L"SysMonthCal32" && SongIsWenQuanYi() &&
                                      -logfont.lfHeight >= 9 && -logfont.lfHeight <= 16;
                EXPECT_EQ(logfont.lfWeight, semibold ? 600 : c.weight);
                EXPECT_EQ(logfont.lfCharSet, 134);
                EXPECT_FALSE(logfont.lfItalic || logfont.lfUnderline || logfont.lfStrikeOut);
            }
        }
    }

    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

TEST_F(Win32Window, RunsAtTheExpectedDpi) {
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), ExpectedDpi());
    ReleaseDC(nullptr, screen);
}

TEST_F(Win32Window, WindowAsDesigned) {
    EXPECT_EQ(win32ui::WindowText(window_), L"预产期计算器 ");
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

constexpr WORD kSimplifiedChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

TEST(Win32Resources, IconHoldsEveryFrameWindowsShows) {
#pragma pack(push, 2)
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bit_count;
        DWORD bytes;
        WORD id;
    };
    struct GroupHeader {
        WORD reserved, type, count;
        GroupEntry entries[5];
    };
#pragma pack(pop)
    const HRSRC found = FindResourceExW(nullptr, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1), kSimplifiedChinese);
    ASSERT_NE(found, nullptr) << "no icon group tagged Simplified Chinese";
    const auto* group = static_cast<const GroupHeader*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_EQ(group->count, 5);
    // The designed 256-colour frames, then true colour up to 256 px (written 0).
    const int widths[] = {16, 24, 32, 48, 0};
    const int bits[] = {8, 8, 32, 32, 32};
    for (int i = 0; i < 5; ++i) {
        const GroupEntry& entry = group->entries[i];
        EXPECT_EQ(entry.width, widths[i]);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bit_count, bits[i]);
    }
    // The largest is stored as PNG, as Windows Vista and later expect.
    const HRSRC largest =
        FindResourceExW(nullptr, MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(group->entries[4].id), kSimplifiedChinese);
    ASSERT_NE(largest, nullptr);
    const auto* png = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, largest)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(png) + 1, 3), "PNG");
}

// The program's .exe, as Explorer reads it.
std::wstring ProgramPath() {
    const char* path = std::getenv("PROGRAM");
    return path != nullptr ? win32ui::Widen(path) : L"";
}

// The program's version resource, as Explorer's properties and Task Manager
// read it.
std::vector<BYTE> VersionInfo() {
    const std::wstring path = ProgramPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    std::vector<BYTE> info(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) {
        info.clear();
    }
    return info;
}

// A value as Explorer's Details tab and Task Manager find it: in the string
// table that the Translation entry names.
std::wstring VersionValue(std::vector<BYTE>& info, const wchar_t* name) {
    struct Translation {
        WORD language;
        WORD code_page;
    };
    void* translations = nullptr;
    UINT size = 0;
    if (info.empty() || !VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &translations, &size) ||
        size < sizeof(Translation)) {
        return L"(no Translation entry)";
    }
    const Translation first = *static_cast<const Translation*>(translations);
    wchar_t table[9];
    swprintf(table, 9, L"%04x%04x", first.language, first.code_page);
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) {
        return L"(none in table " + std::wstring(table) + L")";
    }
    return static_cast<const wchar_t*>(value);
}

TEST(Win32Resources, VersionSaysWhatWindowsShows) {
    std::vector<BYTE> info = VersionInfo();
    ASSERT_FALSE(info.empty()) << "no version resource in PROGRAM";
    // Simplified Chinese (0x0804), in UTF-16 (1200).
    void* translations = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &translations, &size));
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(static_cast<const WORD*>(translations)[0], 0x0804);
    EXPECT_EQ(static_cast<const WORD*>(translations)[1], 1200);
    const std::pair<const wchar_t*, const wchar_t*> values[] = {
        {L"FileDescription", L"预产期计算器"},    {L"FileVersion", L"1.0.0"},
        {L"InternalName", L"duedate-calculator"}, {L"OriginalFilename", L"duedate-calculator.exe"},
        {L"ProductName", L"预产期计算器"},        {L"ProductVersion", L"1.0.0"},
        {L"CompanyName", L"预产期计算器开发者"},
    };
    for (const auto& [name, expected] : values) {
        EXPECT_TRUE(VersionValue(info, name) == expected) << "value " << std::string(name, name + wcslen(name));
    }
    EXPECT_EQ(VersionValue(info, L"LegalCopyright").rfind(L"Copyright © 2026 ", 0), 0u);
    // The numbers Explorer shows as 文件版本 and 产品版本.
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &fixed, &length));
    const auto& numbers = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(std::tuple(numbers.dwFileVersionMS, numbers.dwFileVersionLS), std::tuple(0x10000UL, 0UL));
    EXPECT_EQ(std::tuple(numbers.dwProductVersionMS, numbers.dwProductVersionLS), std::tuple(0x10000UL, 0UL));
}

// The manifest Windows reads from the .exe before the program runs: Common
// Controls 6 (the themed controls and SysLink), per-monitor DPI awareness,
// no elevation.
TEST(Win32Resources, ManifestAsksForCommonControls6AndPerMonitorDpi) {
    const HMODULE program =
        LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << "cannot read PROGRAM";
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(program, found))),
                               SizeofResource(program, found));
    FreeLibrary(program);
    for (const char* wanted : {R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")", ">true/pm</dpiAware>",
                               ">PerMonitorV2, PerMonitor</dpiAwareness>", R"(level="asInvoker")",
                               "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
    }
}

TEST_F(Win32Window, ControlsAsDesigned) {
    ExpectControlsAsDesigned(ExpectedDpi());
}

// Moved to a monitor of 150 % and back: laid out afresh each time, in the
// rectangle Windows suggests.
TEST_F(Win32Window, FollowsTheMonitorsDpi) {
    RECT start{};
    GetWindowRect(window_, &start);
    const int dpis[] = {ExpectedDpi() * 3 / 2, ExpectedDpi()};
    for (const int dpi : dpis) {
        const RECT suggested{start.left + 10, start.top + 20, start.left + 10 + Scaled(320, dpi),
                             start.top + 20 + Scaled(290, dpi)};
        SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        Pump();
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
    GetClientRect(Child(L"Button"), &frame);
    const SIZE caption = TextExtent(Child(L"Button"), L"请选择末次月经日期");
    EXPECT_LE(caption.cx, frame.right - Scaled(16));
    EXPECT_LE(caption.cy, Scaled(24));
}

TEST_F(Win32Window, CaptionsInTheirColours) {
    EXPECT_GT(CountPixelsOfHue(Label(), true, Scaled(22)), 20);
    // The frame's caption, above the calendar (which marks today in red).
    EXPECT_GT(CountPixelsOfHue(Child(L"Button"), false, Scaled(24)), 20);
}

double Contrast(COLORREF a, COLORREF b) {
    return testing_shared::Contrast({GetRValue(a), GetGValue(a), GetBValue(a)},
                                    {GetRValue(b), GetGValue(b), GetBValue(b)});
}

// How a caption's strokes stand out where solid, as drawn in the top
// `height` rows of a control: of its pixels of the caption's hue, the tenth
// with the most contrast against `background`, at its least.
double CaptionContrast(HWND control, bool green, LONG height, COLORREF background) {
    RECT client{};
    GetClientRect(control, &client);
    const std::vector<COLORREF> pixels = Pixels(control, false);
    std::vector<double> ink;
    for (LONG y = 0; y < std::min(height, client.bottom); ++y) {
        for (LONG x = 0; x < client.right; ++x) {
            const COLORREF pixel = pixels[static_cast<std::size_t>(y * client.right + x)];
            const int r = GetRValue(pixel);
            const int g = GetGValue(pixel);
            const int b = GetBValue(pixel);
            if (green ? g > r + 60 && g > b + 60 : r > g + 100 && r > b + 100) {
                ink.push_back(Contrast(pixel, background));
            }
        }
    }
    if (ink.empty()) {
        return 0;
    }
    std::sort(ink.begin(), ink.end(), std::greater<>());
    return ink[ink.size() / 10];
}

// A dark dialog face (a theme's, or the user's own colours): the captions
// are drawn on it, still green and red, and read at 4.5:1 as drawn.
TEST_F(Win32Window, CaptionsStayLegibleOnADarkFace) {
    const int element = COLOR_BTNFACE;
    const COLORREF usual = GetSysColor(COLOR_BTNFACE);
    const COLORREF dark = RGB(45, 45, 45);
    ASSERT_TRUE(SetSysColors(1, &element, &dark));
    Pump();
    const double line = CaptionContrast(Label(), true, Scaled(22), dark);
    const double question = CaptionContrast(Child(L"Button"), false, Scaled(24), dark);
    SetSysColors(1, &element, &usual);
    Pump();
    EXPECT_GE(line, 4.5) << "the result line";
    EXPECT_GE(question, 4.5) << "the frame's question";
}

TEST_F(Win32Window, ClickingDaysShowsTheirLines) {
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");
    const HWND calendar = Calendar();
    FixToday(calendar);
    struct Pick {
        WORD month;
        WORD day;
        const wchar_t* line; // worked out by hand, today being 2026-12-21
    };
    // This page, then the next, reached with the calendar's own button.
    const Pick pages[2][3] = {{{12, 15, L"预产期为： 2027-9-22       现在是第0周"},
                               {12, 3, L"预产期为： 2027-9-10       现在是第2周"},
                               {12, 27, L"预产期为： 2027-10-3       现在是第0周"}},
                              {{1, 15, L"预产期为： 2027-10-22       现在是第-3周"},
                               {1, 3, L"预产期为： 2027-10-10       现在是第-1周"},
                               {1, 27, L"预产期为： 2027-11-3       现在是第-5周"}}};
    for (const auto& page : pages) {
        for (const Pick& pick : page) {
            POINT at{};
            ASSERT_TRUE(FindDay(calendar, pick.month, pick.day, at)) << "day " << pick.day;
            Click(calendar, at);
            SYSTEMTIME picked{};
            MonthCal_GetCurSel(calendar, &picked);
            EXPECT_EQ(picked.wMonth, pick.month);
            EXPECT_EQ(picked.wDay, pick.day);
            EXPECT_TRUE(win32ui::WindowText(Label()) == pick.line);
        }
        // After three picks the label shows the last line alone, as it
        // paints it afresh: no earlier line shows through.
        EXPECT_TRUE(Pixels(Label(), false) == Pixels(Label(), true));
        POINT next{};
        ASSERT_TRUE(FindHit(calendar, MCHT_TITLEBTNNEXT, next));
        Click(calendar, next);
    }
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
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"预产期为： 2027-6-7       现在是第16周");
    POINT today_line{};
    EXPECT_TRUE(FindHit(calendar, MCHT_TODAYLINK, today_line)) << "the today line is not inside the calendar";
    EXPECT_GT(today_line.y, at.y);
}

// Every stroke of the calendar's text is drawn, in whatever face stands for
// 宋体 and at whatever size the calendar's font was fitted to. A face drawn
// in black and white without dropout control loses the strokes that miss
// the pixels' centres (WenQuanYi Zen Hei's 1 without its flag, its 5, 6, 8
// and 周 broken). So each character is drawn in the calendar's font and laid
// over the same glyph's smoothed outline: nearly all that the outline covers
// must fall where ink was drawn.
TEST_F(Win32Window, TheCalendarsTextKeepsEveryStroke) {
    auto* const font = reinterpret_cast<HFONT>(SendMessageW(Calendar(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    constexpr int kSide = 96;
    constexpr int kAt = 16; // where each character is drawn, from the top left
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(canvas, nullptr);
    const HGDIOBJ old_bitmap = SelectObject(dc, canvas);
    const HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    const std::span<const std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits), kSide * kSide);
    const auto inked = [&pixels](int x, int y) {
        return x >= 0 && y >= 0 && x < kSide && y < kSide &&
               (pixels[static_cast<std::size_t>(y * kSide + x)] & 0xFFU) < 250;
    };
    for (const wchar_t character : std::wstring_view(L"0123456789周一二三四五六日今天")) {
        const RECT all{0, 0, kSide, kSide};
        ExtTextOutW(dc, kAt, kAt, ETO_OPAQUE, &all, &character, 1, nullptr);
        GdiFlush();
        // The smoothed glyph: 65 levels a pixel, rows padded to four bytes.
        GLYPHMETRICS metrics{};
        const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        const DWORD size = GetGlyphOutlineW(dc, character, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &identity);
        const bool outlined = size != GDI_ERROR;
        ASSERT_TRUE(outlined) << "no outline of U+" << std::hex << static_cast<unsigned>(character);
        std::vector<BYTE> levels(size);
        GetGlyphOutlineW(dc, character, GGO_GRAY8_BITMAP, &metrics, size, levels.data(), &identity);
        const int pitch = static_cast<int>((metrics.gmBlackBoxX + 3) & ~3U);
        const int left = kAt + metrics.gmptGlyphOrigin.x;
        const int top = kAt + text.tmAscent - metrics.gmptGlyphOrigin.y;
        // The best of the placements a pixel either way, since the outline's
        // and the drawing's rounding may differ.
        double best = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                double covered = 0;
                double on_ink = 0;
                for (int row = 0; row < static_cast<int>(metrics.gmBlackBoxY); ++row) {
                    for (int column = 0; column < static_cast<int>(metrics.gmBlackBoxX); ++column) {
                        const double level = levels[static_cast<std::size_t>(row * pitch + column)] / 64.0;
                        covered += level;
                        on_ink += inked(left + column + dx, top + row + dy) ? level : 0;
                    }
                }
                best = std::max(best, covered > 0 ? on_ink / covered : 1.0);
            }
        }
        EXPECT_GE(best, 0.9) << "character U+" << std::hex << static_cast<int>(character) << ": only " << best
                             << " of its outline drawn";
    }
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(canvas);
    DeleteDC(dc);
}

TEST_F(Win32Window, TheRangesEndsCanBePicked) {
    const HWND calendar = Calendar();
    FixToday(calendar);
    // From the Gregorian calendar's adoption in Britain to the year 9999, as
    // Windows' month calendar offers.
    SYSTEMTIME range[2]{};
    ASSERT_EQ(MonthCal_GetRange(calendar, range), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(std::tuple(range[0].wYear, range[0].wMonth, range[0].wDay), std::tuple(1752, 9, 14));
    EXPECT_EQ(std::tuple(range[1].wYear, range[1].wMonth, range[1].wDay), std::tuple(9999, 12, 31));
    SYSTEMTIME before = Date(1752, 9, 13);
    EXPECT_FALSE(MonthCal_SetCurSel(calendar, &before)) << "the day before the range";

    struct End {
        SYSTEMTIME date;
        const wchar_t* line; // worked out by hand, today being 2026-12-21
    };
    const End ends[] = {{Date(1752, 9, 14), L"预产期为： 1753-6-21       现在是第14310周"},
                        {Date(9999, 12, 31), L"预产期为： 10000-10-7       现在是第-416012周"}};
    for (const End& end : ends) {
        // Turn to the page, then pick the day with the mouse.
        ASSERT_TRUE(MonthCal_SetCurSel(calendar, &end.date));
        Pump();
        POINT at{};
        ASSERT_TRUE(FindDay(calendar, end.date.wMonth, end.date.wDay, at));
        Click(calendar, at);
        EXPECT_TRUE(win32ui::WindowText(Label()) == end.line);
        // The longest lines stay on one line: nothing is drawn below it.
        const HDC dc = GetDC(Label());
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Label(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(Label(), dc);
        RECT label{};
        GetClientRect(Label(), &label);
        EXPECT_EQ(CountPixelsOfHue(Label(), true, label.bottom, metrics.tmHeight), 0) << "a second line is drawn";
    }
}

// Counts the texts set on a window.
LRESULT CALLBACK CountSetText(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/, DWORD_PTR count) {
    if (message == WM_SETTEXT) {
        ++*reinterpret_cast<int*>(count);
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

TEST_F(Win32Window, ClickingTheSelectedDayShowsItsLineOnce) {
    const HWND calendar = Calendar();
    FixToday(calendar);
    POINT at{};
    ASSERT_TRUE(FindDay(calendar, 12, 21, at));
    int texts_set = 0;
    SetWindowSubclass(Label(), CountSetText, 1, reinterpret_cast<DWORD_PTR>(&texts_set));
    Click(calendar, at);
    Click(calendar, at);
    RemoveWindowSubclass(Label(), CountSetText, 1);
    EXPECT_TRUE(win32ui::WindowText(Label()) == kLineOfToday);
    // The second click changes nothing, so nothing is set or read out again.
    EXPECT_EQ(texts_set, 1);
}

TEST_F(Win32Window, ClickingTheHyperlinkChangesNothing) {
    const HWND link = Child(L"SysLink");
    RECT rect{};
    GetClientRect(link, &rect);
    Click(link, {rect.right / 2, rect.bottom / 2});
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");
    EXPECT_TRUE(win32ui::WindowText(link).empty());
}

} // namespace

namespace {

// MCN_SELCHANGE as the month calendar sends it, for a selection of `date`.
void SendSelectionChange(HWND window, HWND calendar, const SYSTEMTIME& date) {
    NMSELCHANGE change{};
    change.nmhdr.hwndFrom = calendar;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(calendar));
    change.nmhdr.code = MCN_SELCHANGE;
    change.stSelStart = date;
    change.stSelEnd = date;
    SendMessageW(window, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

TEST_F(Win32Window, TheHintStaysUntilTheSelectionMoves) {
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    // What Wine's today timer sends: the selection as it is.
    SendSelectionChange(window_, Calendar(), selected);
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"显示预产期结果");

    SYSTEMTIME today = Date(2026, 12, 21);
    MonthCal_SetToday(Calendar(), &today);
    SYSTEMTIME moved = Date(2027, 1, 31);
    ASSERT_TRUE(MonthCal_SetCurSel(Calendar(), &moved));
    SendSelectionChange(window_, Calendar(), moved);
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"预产期为： 2027-11-7       现在是第-5周");
    // And once a line is shown, a repeat for its date leaves it be.
    SetWindowTextW(Label(), L"unchanged");
    SendSelectionChange(window_, Calendar(), moved);
    EXPECT_TRUE(win32ui::WindowText(Label()) == L"unchanged");
}

TEST_F(Win32Window, StartsWithTodaySelected) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    EXPECT_EQ(std::tuple(selected.wYear, selected.wMonth, selected.wDay), std::tuple(now.wYear, now.wMonth, now.wDay));
}

TEST_F(Win32Window, TheCalendarHasTheFocusAndGetsItBack) {
    SetActiveWindow(window_);
    Pump();
    EXPECT_EQ(GetFocus(), Calendar());
    SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(window_);
    SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), Calendar());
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

// The WinEvents raised in this process, as an out-of-context hook (a screen
// reader's) receives them: the event and the window it came from.
std::vector<std::pair<DWORD, HWND>> win_events;
constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8's

void CALLBACK RecordWinEvent(HWINEVENTHOOK /*hook*/, DWORD event, HWND hwnd, LONG /*object*/, LONG /*child*/,
                             DWORD /*thread*/, DWORD /*time*/) {
    win_events.emplace_back(event, hwnd);
}

TEST_F(Win32Window, ScreenReadersReadTheNamesAndTheNewLine) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    const HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, RecordWinEvent,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    win_events.clear();
    EXPECT_TRUE(AccessibleName(Label()) == L"显示预产期结果");
    EXPECT_TRUE(AccessibleName(Calendar()) == L"请选择末次月经日期");

    // The name-change event that Windows raises for WM_SETTEXT is not tried
    // here: Wine raises none for it. The label, a live region, raises its own.
    SYSTEMTIME shown{};
    MonthCal_GetCurSel(Calendar(), &shown);
    POINT at{};
    ASSERT_TRUE(FindDay(Calendar(), shown.wMonth, 15, at));
    Click(Calendar(), at);
    const std::wstring line = win32ui::WindowText(Label());
    EXPECT_EQ(line.rfind(L"预产期为： ", 0), 0u);
    EXPECT_TRUE(AccessibleName(Label()) == line);
    const std::vector<std::pair<DWORD, HWND>> once{{kLiveRegionChanged, Label()}};
    EXPECT_EQ(win_events, once);
    UnhookWinEvent(hook);
    CoUninitialize();
}

// Wine cannot switch High Contrast on (SPI_SETHIGHCONTRAST fails there), so
// the test answers the window's question itself: its call to
// SystemParametersInfoW, through this program's import table, gets a High
// Contrast that the test switches.
bool high_contrast_answer = false;
decltype(&SystemParametersInfoW) system_parameters_info = nullptr;

BOOL WINAPI AnswerHighContrast(UINT action, UINT parameter, void* data, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST) {
        return system_parameters_info(action, parameter, data, flags);
    }
    static_cast<HIGHCONTRASTW*>(data)->dwFlags = HCF_AVAILABLE | (high_contrast_answer ? HCF_HIGHCONTRASTON : 0);
    return TRUE;
}

// The import table's entry for a function of `dll`, written over with
// `replacement`; returns the function it held, or null.
void* ReplaceImport(const char* dll_name, const char* function, void* replacement) {
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         dll->Name != 0; ++dll) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + dll->Name), dll_name) != 0) {
            continue;
        }
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(name->Name), function) == 0) {
                DWORD protection = 0;
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
                void* const held = reinterpret_cast<void*>(slots->u1.Function);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
                return held;
            }
        }
    }
    return nullptr;
}

// Counts the system colour changes a window is told of.
LRESULT CALLBACK CountColourChanges(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                    DWORD_PTR count) {
    if (message == WM_SYSCOLORCHANGE) {
        ++*reinterpret_cast<int*>(count);
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

// High Contrast switched on while the window is open: the captions are drawn
// in the system's text colour, and back in the design's when it is off; the
// calendar hears of the system's colour changes too.
TEST_F(Win32Window, HighContrastFollowsTheSystem) {
    system_parameters_info = reinterpret_cast<decltype(&SystemParametersInfoW)>(
        ReplaceImport("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(&AnswerHighContrast)));
    ASSERT_NE(system_parameters_info, nullptr);
    const HWND frame = Child(L"Button");
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "High Contrast on" : "High Contrast off");
        high_contrast_answer = on;
        SendMessageW(window_, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        Pump();
        EXPECT_EQ(CountPixelsOfHue(Label(), true, Scaled(22)) > 20, !on);
        EXPECT_EQ(CountPixelsOfHue(frame, false, Scaled(24)) > 20, !on);
    }
    ReplaceImport("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(system_parameters_info));

    int told = 0;
    SetWindowSubclass(Calendar(), CountColourChanges, 1, reinterpret_cast<DWORD_PTR>(&told));
    SendMessageW(window_, WM_SYSCOLORCHANGE, 0, 0);
    RemoveWindowSubclass(Calendar(), CountColourChanges, 1);
    EXPECT_EQ(told, 1);
}

// The weeks count to the local date, which far from Greenwich is often not
// UTC's (the tests run in zones twelve and fourteen hours away too): the day
// picked is one whose week differs between the two. Seven days back is week
// 1, but six from UTC's date when UTC is a day behind; six days back is week
// 0, but seven from UTC's when it is a day ahead.
TEST_F(Win32Window, WeeksCountToTheLocalDate) {
    using namespace std::chrono;
    SYSTEMTIME local{};
    SYSTEMTIME utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    const sys_days local_day{win32ui::ToYearMonthDay(local)};
    const bool utc_ahead = sys_days{win32ui::ToYearMonthDay(utc)} > local_day;
    SYSTEMTIME date = win32ui::ToSystemTime(year_month_day{local_day - days{utc_ahead ? 6 : 7}});
    ASSERT_TRUE(MonthCal_SetCurSel(Calendar(), &date));
    Pump();
    POINT at{};
    ASSERT_TRUE(FindDay(Calendar(), date.wMonth, date.wDay, at));
    Click(Calendar(), at);
    const std::wstring line = win32ui::WindowText(Label());
    const std::wstring week = utc_ahead ? L"现在是第0周" : L"现在是第1周";
    EXPECT_TRUE(line.size() > week.size() && line.compare(line.size() - week.size(), week.size(), week) == 0)
        << "local " << local.wYear << "-" << local.wMonth << "-" << local.wDay << ", UTC " << utc.wYear << "-"
        << utc.wMonth << "-" << utc.wDay;
}

// What PrintWindow and thumbnails get: the frame drawn as on screen, with
// the theme's border and without it, its red caption on a filled background
// that breaks the border line, which runs on to the caption's right.
TEST_F(Win32Window, TheFramePrintsAsItPaints) {
    const HWND frame = Child(L"Button");
    RECT client{};
    GetClientRect(frame, &client);
    const HDC screen = GetDC(frame);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(frame, screen);
    const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    const SIZE caption = TextExtent(frame, L"请选择末次月经日期");
    const LONG caption_end = Scaled(8) + caption.cx;

    for (const bool themed : {true, false}) {
        SCOPED_TRACE(themed ? "with the theme Wine starts with" : "without visual styles");
        if (!themed) {
            SetWindowTheme(frame, L"", L"");
        }
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // What DefWindowProc asks of a control for WM_PRINT: its client area, erased.
        SendMessageW(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);

        int red = 0;
        for (LONG y = 0; y < caption.cy; ++y) {
            for (LONG x = 0; x < caption_end; ++x) {
                const COLORREF pixel = GetPixel(dc, x, y);
                red += GetRValue(pixel) > GetGValue(pixel) + 100 && GetRValue(pixel) > GetBValue(pixel) + 100;
            }
        }
        EXPECT_GT(red, 20);
        // The border's colour, where its top line meets the caption's middle
        // row to the caption's right, is nowhere under the caption.
        const COLORREF background = GetPixel(dc, client.right / 2, client.bottom / 2);
        EXPECT_NE(background, RGB(0, 0, 0)) << "the background is not filled";
        const COLORREF line = GetPixel(dc, client.right - Scaled(20), caption.cy / 2);
        EXPECT_NE(line, background) << "no border beside the caption";
        int crossing = 0;
        for (LONG x = Scaled(8); x < caption_end; ++x) {
            crossing += GetPixel(dc, x, caption.cy / 2) == line;
        }
        EXPECT_EQ(crossing, 0) << "the border runs through the caption";
    }

    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// What Windows says to the program through the functions it looks up at run
// time, answered by the tests below: the monitor's DPI, and the annotation
// service screen readers read the live region's setting from.
decltype(&GetProcAddress) get_proc_address = nullptr;
UINT monitor_dpi = 0;

UINT WINAPI AnswerMonitorDpi(HWND /*window*/) {
    return monitor_dpi;
}

// E_NOTIMPL, whose macro spells its suffix in lower case.
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001U);

// Records the properties the program sets on windows; the rest is not asked.
// A COM interface has no virtual destructor: its objects end by Release().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class RecordingAnnotations final : public IAccPropServices {
public:
    struct Property {
        HWND window;
        GUID id;
        VARIANT value;
    };
    static std::vector<Property>& Set() {
        static std::vector<Property> set;
        return set;
    }
    HRESULT WINAPI QueryInterface(REFIID /*iid*/, void** object) override {
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD /*object*/, DWORD /*child*/, MSAAPROPID id, VARIANT value) override {
        Set().push_back({hwnd, id, value});
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                  int /*count*/) override {
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE* /*id_string*/, DWORD /*id_length*/, MSAAPROPID /*property*/,
                                VARIANT /*value*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetPropServer(const BYTE* /*id_string*/, DWORD /*id_length*/, const MSAAPROPID* /*properties*/,
                                 int /*count*/, IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ClearProps(const BYTE* /*id_string*/, DWORD /*id_length*/, const MSAAPROPID* /*properties*/,
                              int /*count*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHwndPropStr(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, MSAAPROPID /*property*/,
                                  LPCWSTR /*text*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHwndPropServer(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                     int /*count*/, IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, BYTE** /*id_string*/,
                                             DWORD* /*id_length*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE* /*id_string*/, DWORD /*id_length*/, HWND* /*hwnd*/,
                                               DWORD* /*object*/, DWORD* /*child*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuProp(HMENU /*menu*/, DWORD /*child*/, MSAAPROPID /*property*/, VARIANT /*value*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuPropStr(HMENU /*menu*/, DWORD /*child*/, MSAAPROPID /*property*/,
                                   LPCWSTR /*text*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuPropServer(HMENU /*menu*/, DWORD /*child*/, const MSAAPROPID* /*properties*/, int /*count*/,
                                      IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU /*menu*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                   int /*count*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU /*menu*/, DWORD /*child*/, BYTE** /*id_string*/,
                                              DWORD* /*id_length*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE* /*id_string*/, DWORD /*id_length*/, HMENU* /*menu*/,
                                                DWORD* /*child*/) override {
        return kNotImplemented;
    }
};
#pragma GCC diagnostic pop

HRESULT WINAPI CreateRecordingAnnotations(REFCLSID /*clsid*/, IUnknown* /*outer*/, DWORD /*context*/, REFIID /*iid*/,
                                          void** object) {
    static RecordingAnnotations annotations;
    *object = static_cast<IAccPropServices*>(&annotations);
    return S_OK;
}

FARPROC WINAPI AnswerLookup(HMODULE module, LPCSTR name) {
    // An ordinal, not a name, is a number below 64 Ki in the pointer.
    if (reinterpret_cast<ULONG_PTR>(name) > 0xffff) {
        if (lstrcmpA(name, "GetDpiForWindow") == 0) {
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&AnswerMonitorDpi));
        }
        if (lstrcmpA(name, "CoCreateInstance") == 0) {
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&CreateRecordingAnnotations));
        }
    }
    return get_proc_address(module, name);
}

// The window as Windows sets it up where the monitor's DPI is not the
// system's (the scale changed since sign-in, or a second monitor): made
// while the test answers the program's run-time lookups.
class Win32WindowAsWindowsTellsIt : public Win32Window {
protected:
    void SetUp() override {
        monitor_dpi = static_cast<UINT>(ExpectedDpi() + 48);
        RecordingAnnotations::Set().clear();
        get_proc_address = reinterpret_cast<decltype(&GetProcAddress)>(
            ReplaceImport("kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(&AnswerLookup)));
        ASSERT_NE(get_proc_address, nullptr);
        Win32Window::SetUp();
    }
    void TearDown() override {
        Win32Window::TearDown();
        ReplaceImport("kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(get_proc_address));
    }
};

TEST_F(Win32WindowAsWindowsTellsIt, LaysOutAtItsMonitorsDpiNotTheSystems) {
    ExpectControlsAsDesigned(static_cast<int>(monitor_dpi));
}

// UI Automation's LiveSetting property.
constexpr GUID kLiveSetting{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

// The line is a polite live region: a screen reader finishes the date it is
// speaking before it reads the new line.
TEST_F(Win32WindowAsWindowsTellsIt, TheLineIsAPoliteLiveRegion) {
    const auto& set = RecordingAnnotations::Set();
    const auto live =
        std::find_if(set.begin(), set.end(), [](const auto& p) { return IsEqualGUID(p.id, kLiveSetting); });
    ASSERT_NE(live, set.end()) << "no live setting";
    EXPECT_EQ(live->window, Label());
    EXPECT_EQ(live->value.vt, VT_I4);
    EXPECT_EQ(live->value.lVal, 1) << "1 is polite, 2 assertive";
}

TEST(Win32Failure, SaysWhatFailedAndWhy) {
    const std::wstring with_code = win32ui::FailureMessage({L"创建控件“月历1”（SysMonthCal32）", 1407});
    EXPECT_EQ(with_code.rfind(L"预产期计算器无法启动：创建控件“月历1”（SysMonthCal32）失败，错误代码 1407", 0), 0u);
    EXPECT_EQ(with_code.back(), L'。');
    const std::wstring without = win32ui::FailureMessage({L"创建主窗口", 0});
    EXPECT_TRUE(without == L"预产期计算器无法启动：创建主窗口失败，Windows 未给出错误代码。");
}

} // namespace
