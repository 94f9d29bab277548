/*
 * Gives window tests their helpers for reading and driving real controls, and a fixture that owns
 * one main window per test. SetUp builds and shows the window, calls the derived test's hook,
 * pumps the queue and then gathers the child controls; Child and ExpectControlsAsDesigned work
 * from that list, so they depend on SetUp having succeeded. Design lengths are written at 96 dpi
 * and pass through Scaled. EXPECTED_DPI and SONG_FACE in the environment say which display set-up
 * to expect. Click acts through sent messages, while ClickOnScreen only queues input that a later
 * Pump delivers.
 */
#include "tests/win32/window_fixture.hpp"

#include "ui/win32/main_window.hpp"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace win32_test {

namespace {

// The first point of the calendar whose hit test satisfies `wanted`: found
// the way the control itself finds what lies under the mouse.
template <typename Wanted> bool FindPoint(HWND calendar, Wanted wanted, POINT& found) {
    // Scans row by row in client coordinates, on every second pixel both ways, so the result is
    // the leftmost match in the topmost matching row. A target only one pixel wide or high can
    // fall between the steps. `found` is left as it was when false is returned.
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

// One control's expected look. The rectangle is in the parent's client coordinates, so an edge may
// lie outside the window, as the link's left of -16 does.
struct ControlCase {
    const wchar_t* class_name;
    RECT rect; // left, top, right, bottom at 96 dpi
    const wchar_t* text;
    int pixel_height; // 0: the platform's default font
    int weight;
};

// The fonts that differ from the design's scaled heights, at each DPI the
// tests reach, as measured and checked by eye: where the usual longest line
// would not fit the label in the designed height, and where another face
// than AR PL UMing stands for 宋体, the calendar's, made smaller until the
// whole month fits (WenQuanYi Zen Hei semibold where its strokes would
// break, from 9 to 16 px). Each is whole and loses no stroke.
struct FittedFont {
    // A row applies only when class, face and DPI all match. The face is a narrow string because
    // it is compared with an environment variable, and the height is in positive pixels at that
    // DPI, already scaled.
    const wchar_t* class_name;
    const char* face;
    int dpi;
    int height;
    int weight;
};
// clang-format off
constexpr FittedFont kFittedFonts[] = {
    {L"Static", "AR PL UMing CN", 120, 14, 700},
    {L"SysMonthCal32", "Noto Sans CJK SC", 96, 8, 400},
    {L"SysMonthCal32", "Noto Sans CJK SC", 120, 10, 400},
    {L"SysMonthCal32", "Noto Sans CJK SC", 144, 12, 400},
    {L"SysMonthCal32", "Noto Sans CJK SC", 192, 15, 400},
    {L"SysMonthCal32", "Noto Sans CJK SC", 240, 19, 400},
    {L"SysMonthCal32", "Noto Sans CJK SC", 288, 23, 400},
    {L"SysMonthCal32", "WenQuanYi Zen Hei", 96, 9, 600},
    {L"SysMonthCal32", "WenQuanYi Zen Hei", 120, 11, 600},
    {L"SysMonthCal32", "WenQuanYi Zen Hei", 144, 14, 600},
    {L"SysMonthCal32", "WenQuanYi Zen Hei", 192, 18, 400},
    {L"SysMonthCal32", "WenQuanYi Zen Hei", 216, 21, 400},
};
// clang-format on

const FittedFont* FittedFontOf(const std::wstring& class_name, int dpi) {
    // An unset SONG_FACE counts as AR PL UMing CN, the same default that SongIsUMing takes; the
    // two must agree, or the layout and font checks would expect different faces.
    const char* const face = std::getenv("SONG_FACE");
    const std::string song = face != nullptr ? face : "AR PL UMing CN";
    for (const FittedFont& font : kFittedFonts) {
        if (class_name == font.class_name && song == font.face && font.dpi == dpi) {
            return &font;
        }
    }
    // Null tells the caller that the plainly scaled height and the designed weight hold.
    return nullptr;
}

} // namespace

int ExpectedDpi() {
    const char* text = std::getenv("EXPECTED_DPI");
    return text != nullptr ? static_cast<int>(std::strtol(text, nullptr, 10)) : 96;
}

bool SongIsUMing() {
    const char* face = std::getenv("SONG_FACE");
    return face == nullptr || std::string(face) == "AR PL UMing CN";
}

int Scaled(int value, int dpi) {
    // The product is divided as a double and rounded to nearest, halves away from zero: 22 at 120
    // dpi is 27.5 and gives 28, and -16 gives -20.
    return static_cast<int>(std::lround(value * dpi / 96.0));
}

void Pump() {
    MSG message{};
    // PeekMessageW does not wait, so this returns once the queue is empty. The null window takes
    // messages for every window of this thread.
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

std::wstring Text(HWND hwnd) {
    // The extra character is room for the terminator that GetWindowTextW writes. Its return value
    // leaves the terminator out, so the resize cuts the string to the characters really copied,
    // down to none for an empty text.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT RectInParent(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // A null source window means screen coordinates. The RECT is passed as two points, its top
    // left and bottom right corners, hence the count of 2.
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

void FixToday(HWND calendar) {
    SYSTEMTIME today = Date(2026, 12, 21);
    MonthCal_SetToday(calendar, &today);
    MonthCal_SetCurSel(calendar, &today);
}

bool FindDay(HWND calendar, WORD month, WORD day, POINT& found) {
    return FindPoint(
        calendar,
        [&](const MCHITTESTINFO& hit) {
            // The year is not compared, so the month only tells apart what the calendar shows at
            // the moment.
            return hit.uHit == MCHT_CALENDARDATE && hit.st.wMonth == month && hit.st.wDay == day;
        },
        found);
}

bool FindHit(HWND calendar, UINT what, POINT& found) {
    // The whole code is compared, not single bits: MCHT_ codes share bits, and MCHT_TITLEBTNNEXT
    // contains those of MCHT_TITLE.
    const auto is_what = [what](const MCHITTESTINFO& hit) { return hit.uHit == what; };
    return FindPoint(calendar, is_what, found);
}

void Click(HWND hwnd, POINT at) {
    // The point is in the control's client coordinates. Each message is handled before
    // SendMessageW returns; the Pump afterwards is for whatever the handlers posted.
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, where);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, where);
    Pump();
}

void Send(std::initializer_list<INPUT> inputs) {
    // SendInput takes a pointer to non-const, which an initializer list cannot give, so the inputs
    // are copied. They go in as one call, which keeps other input from slipping between them.
    std::vector<INPUT> all(inputs);
    ASSERT_EQ(SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT)), all.size());
}

INPUT MouseAt(POINT screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen. Dividing by the size
    // less one puts the last pixel at the very end: on a screen 1024 wide, x = 1023 gives 65535.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The move is part of the button event, so the press lands on the point wherever the pointer
    // was before.
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void ClickOnScreen(POINT at) {
    Send({MouseAt(at, MOUSEEVENTF_LEFTDOWN), MouseAt(at, MOUSEEVENTF_LEFTUP)});
}

SIZE TextExtent(HWND control, const wchar_t* text) {
    const HDC dc = GetDC(control);
    // A fresh DC holds the system's default font, so the control's own must be selected for the
    // measurement to match what it draws. The old one goes back before the DC is released.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

int CountPixelsOfHue(HWND hwnd, bool green, LONG height, LONG top) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    // `height` is the row to stop before, not a number of rows: top 14 and height 22 read rows 14
    // to 21.
    rect.top = top;
    rect.bottom = height;
    const HDC dc = GetDC(hwnd);
    int count = 0;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            count += IsOfHue(GetPixel(dc, x, y), green) ? 1 : 0;
        }
    }
    ReleaseDC(hwnd, dc);
    return count;
}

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
        // This copies what the screen shows now, so the control must have been painted before the
        // call.
        BitBlt(dc, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    }
    std::vector<COLORREF> pixels;
    // Pixels are stored row by row, so the one at (x, y) has the index y * width + x.
    for (LONG y = 0; y < client.bottom; ++y) {
        for (LONG x = 0; x < client.right; ++x) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    // A bitmap cannot be deleted while a DC still has it selected, so the old one is put back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return pixels;
}

MessageCounter::MessageCounter(HWND window, UINT message) : window_(window), message_(message) {
    // The object's address serves both as the subclass id, which lets several counters watch one
    // window, and as the data that leads Counting back to it. That is why a counter must not be
    // copied.
    SetWindowSubclass(window_, Counting, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

MessageCounter::~MessageCounter() {
    // Must happen before the object is gone, since Counting writes through its address.
    RemoveWindowSubclass(window_, Counting, reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK MessageCounter::Counting(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                          DWORD_PTR self) {
    auto* const counter = reinterpret_cast<MessageCounter*>(self);
    if (message == counter->message_) {
        ++counter->count_;
    }
    // Counted or not, the message goes on to the window, so its behaviour stays the same.
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

void Win32Window::SetUp() {
    win32ui::CreationFailure failure;
    window_ = win32ui::BuildMainWindow(GetModuleHandleW(nullptr), failure);
    ASSERT_NE(window_, nullptr) << "error " << failure.error;
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    // UpdateWindow has sent any pending paint directly by now, but posted messages still wait, and
    // this is a test's one chance to act before them.
    BeforeTheFirstMessages();
    Pump();
    // Siblings come in z-order from the top. The list is taken once, so controls created later
    // would not be in it.
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children_.push_back(child);
    }
}

void Win32Window::TearDown() {
    DestroyWindow(window_);
    // Empties the thread's queue, so that leftovers do not reach the next test's window.
    Pump();
}

HWND Win32Window::Child(const wchar_t* class_name) const {
    // The first match wins, so a lookup is unambiguous only while each control has a class of its
    // own. Null means there is none.
    for (HWND child : children_) {
        if (ClassName(child) == class_name) {
            return child;
        }
    }
    return nullptr;
}

RECT Win32Window::MoveToMonitorOf(int dpi) const {
    RECT start{};
    GetWindowRect(window_, &start);
    // The size comes from the 96 dpi design, not from the window's present size: at 144 dpi it is
    // 480 by 435. The top left corner stays where it is.
    const RECT suggested{start.left, start.top, start.left + Scaled(320, dpi), start.top + Scaled(290, dpi)};
    SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    return suggested;
}

void Win32Window::ExpectControlsAsDesigned(int dpi) const {
    const ControlCase cases[] = {
        {L"SysLink", {-16, 223, 304, 247}, L"", 0, 0},
        {L"Static", {8, 196, 291, 218}, L"显示预产期结果", 12, 700},
        // The calendar draws no text: its window text is its name for screen readers.
        {L"SysMonthCal32", {16, 40, 284, 184}, L"请选择末次月经日期", 12, 400},
        {L"Button", {10, 16, 289, 190}, L"请选择末次月经日期", 14, 700},
    };
    // An exact count, so that an additional control fails the test as well as a lost one.
    ASSERT_EQ(children_.size(), std::size(cases));
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << std::string(c.class_name, c.class_name + wcslen(c.class_name))
                                        << " at " << dpi << " dpi");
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
            // The gaps on the left and right may differ by one pixel, because an odd remainder
            // cannot be halved: 7 spare pixels split into 3 and 4.
            EXPECT_LE(std::abs(rect.left - Scaled(c.rect.left, dpi) - (Scaled(c.rect.right, dpi) - rect.right)), 1);
            SYSTEMTIME shown[2]{};
            EXPECT_EQ(MonthCal_GetMonthRange(control, GMR_VISIBLE, shown), 1);
        } else {
            EXPECT_EQ(rect.left, Scaled(c.rect.left, dpi));
            // The width is scaled by itself, not taken from two scaled edges. At 120 dpi the
            // frame's 279 gives 349, while its edges, 13 and 361, are only 348 apart.
            EXPECT_EQ(rect.right - rect.left, Scaled(c.rect.right - c.rect.left, dpi));
        }
        EXPECT_EQ(Text(control), c.text);
        if (ClassName(control) == L"Button") {
            // The frame paints its question itself, from its indent on.
            RECT client{};
            GetClientRect(control, &client);
            const std::vector<COLORREF> pixels = Pixels(control, false);
            // Starts past the last column, so a frame without any red in these rows fails the
            // upper bound below.
            LONG first = client.right;
            // Only the top 24 design rows are searched; the calendar begins there, at 40 against
            // the frame's 16, and has red of its own. The remainder of the index by the width is
            // the column.
            for (std::size_t i = 0; i < static_cast<std::size_t>(Scaled(24, dpi) * client.right); ++i) {
                if (IsOfHue(pixels[i], false)) {
                    first = std::min(first, static_cast<LONG>(i % static_cast<std::size_t>(client.right)));
                }
            }
            // Its first stroke a glyph's side bearing, a pixel or two, further on.
            EXPECT_GE(first, Scaled(8, dpi)) << "the question's indent";
            // At 120 dpi the first red column must lie from 10 to 13.
            EXPECT_LE(first, Scaled(8, dpi) + Scaled(2, dpi)) << "the question's indent";
        }
        if (c.pixel_height != 0) {
            auto* const font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            ASSERT_NE(font, nullptr);
            LOGFONTW logfont{};
            ASSERT_NE(GetObjectW(font, sizeof(logfont), &logfont), 0);
            EXPECT_EQ(std::wstring(logfont.lfFaceName), L"宋体");
            // The designed height at this DPI, but where written out above.
            const FittedFont* const fitted = FittedFontOf(ClassName(control), dpi);
            // For the label at 120 dpi with AR PL UMing CN the table gives 14, where scaling 12
            // would give 15.
            const int height = fitted != nullptr ? fitted->height : Scaled(c.pixel_height, dpi);
            const int weight = fitted != nullptr ? fitted->weight : c.weight;
            // A negative lfHeight asks for a character height rather than a cell height, so the
            // sign is turned for the comparison.
            EXPECT_EQ(-logfont.lfHeight, height);
            EXPECT_EQ(logfont.lfWeight, weight);
            // Every face here stands for 宋体, and is asked for unsmoothed,
            // crisp as 宋体's bitmaps: from AR PL UMing's own strikes (11 to
            // 16 px), else from the outlines. But where WenQuanYi Zen Hei is
            // emboldened to keep its strokes, the font mapper smooths it.
            EXPECT_EQ(logfont.lfQuality, weight == FW_SEMIBOLD ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY)
                << height << " px";
            EXPECT_EQ(logfont.lfCharSet, 134);
            EXPECT_FALSE(logfont.lfItalic || logfont.lfUnderline || logfont.lfStrikeOut);
        }
    }
}

} // namespace win32_test
