#include "ui/win32/main_window.hpp"

#include "duedate/due_date.hpp"
#include "ui/form.hpp"
#include "ui/legible_colour.hpp"

#include <commctrl.h>

#include <array>
#include <chrono>

namespace win32ui {
namespace {

constexpr wchar_t kWindowClass[] = L"DueDateCalculatorWindow";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kDesignDpi = 96;

// What one window owns besides its child windows: the fonts made for them.
struct 窗口1 {
    窗口1(HWND hwnd, int screen_dpi) : window(hwnd), dpi(screen_dpi) {}
    窗口1(const 窗口1&) = delete;
    窗口1& operator=(const 窗口1&) = delete;
    ~窗口1() {
        for (HFONT font : fonts) {
            if (font != nullptr) {
                DeleteObject(font);
            }
        }
    }

    HWND window;
    int dpi; // the design is scaled from kDesignDpi to this
    // The date whose line the label shows, or before the first pick the
    // start-up selection: a notification for it is no pick.
    SYSTEMTIME shown_date{};
    // The control that had the focus when the window was last deactivated.
    HWND focus = nullptr;
    std::array<HWND, form::kControls.size()> controls{};
    std::array<HFONT, form::kControls.size()> fonts{};

    [[nodiscard]] HWND Control(const form::ControlSpec& design) const {
        for (std::size_t i = 0; i < form::kControls.size(); ++i) {
            if (form::kControls[i] == &design) {
                return controls[i];
            }
        }
        return nullptr;
    }
};

int Scale(int value, int dpi) {
    return MulDiv(value, dpi, kDesignDpi);
}

const wchar_t* ClassOf(form::ControlKind kind) {
    switch (kind) {
    case form::ControlKind::HyperlinkLabel:
        return WC_LINK;
    case form::ControlKind::StaticLabel:
        return WC_STATIC;
    case form::ControlKind::MonthCalendar:
        return MONTHCAL_CLASS;
    case form::ControlKind::GroupFrame:
        return WC_BUTTON;
    }
    return WC_STATIC;
}

DWORD StyleOf(form::ControlKind kind) {
    // Siblings overlap by design (the frame around the calendar): clip them.
    constexpr DWORD common = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
    case form::ControlKind::HyperlinkLabel:
        return common;
    case form::ControlKind::StaticLabel:
        // One line, clipped at the right edge, never wrapped out of sight.
        return common | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    case form::ControlKind::MonthCalendar:
        return common | WS_TABSTOP;
    case form::ControlKind::GroupFrame:
        return common | BS_GROUPBOX;
    }
    return common;
}

HFONT CreateFontFor(const form::FontSpec& design, int dpi) {
    LOGFONTW font{};
    font.lfHeight = -Scale(design.pixel_height, dpi); // negative: character height, not cell height
    font.lfWeight = design.weight;
    font.lfCharSet = static_cast<BYTE>(design.charset);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Widen(design.face);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

void OnCalendarDateChanged(窗口1& window) {
    SYSTEMTIME picked{};
    SYSTEMTIME today{};
    MonthCal_GetCurSel(window.Control(form::月历1), &picked);
    MonthCal_GetToday(window.Control(form::月历1), &today);
    const std::wstring line = Widen(duedate::BuildResultText(ToYearMonthDay(picked), ToYearMonthDay(today)));
    window.shown_date = picked;
    SetWindowTextW(window.Control(form::标签2), line.c_str());
}

// Group boxes draw their caption in the theme's colour whatever
// WM_CTLCOLORSTATIC says, so the frame draws itself: an etched border and the
// caption in the colours its parent gives, with visual styles on or off.
LRESULT CALLBACK FramePaintProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                DWORD_PTR dpi) {
    if (message != WM_PAINT) {
        return DefSubclassProc(frame, message, wparam, lparam);
    }
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(frame, &paint);
    const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0)));
    auto* const background = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));

    const std::wstring caption = WindowText(frame);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);

    RECT border{};
    GetClientRect(frame, &border);
    border.top += text.cy / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);

    const int indent = Scale(8, static_cast<int>(dpi));
    const int gap = Scale(2, static_cast<int>(dpi));
    RECT label{indent - gap, 0, indent + text.cx + gap, text.cy};
    FillRect(dc, &label, background);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, indent, 0, caption.c_str(), static_cast<int>(caption.size()));

    SelectObject(dc, old_font);
    EndPaint(frame, &paint);
    return 0;
}

// A control's window text: its caption, or for a control that draws none (the
// calendar), its name for screen readers, which read the window text.
std::string_view WindowTextOf(const form::ControlSpec& design) {
    return design.caption.empty() ? design.accessible_name : design.caption;
}

bool HighContrastOn() {
    HIGHCONTRASTW high_contrast{};
    high_contrast.cbSize = sizeof(high_contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(high_contrast), &high_contrast, 0) != 0 &&
           (high_contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool OnCreate(窗口1& window) {
    auto* const instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window.window, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        const form::ControlSpec& design = *form::kControls[i];
        const HWND control =
            CreateWindowExW(0, ClassOf(design.kind), Widen(WindowTextOf(design)).c_str(), StyleOf(design.kind),
                            Scale(design.rect.left, window.dpi), Scale(design.rect.top, window.dpi),
                            Scale(design.rect.width, window.dpi), Scale(design.rect.height, window.dpi), window.window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), instance, nullptr);
        if (control == nullptr) {
            return false;
        }
        window.controls[i] = control;
        if (design.font) {
            window.fonts[i] = CreateFontFor(*design.font, window.dpi);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(window.fonts[i]), FALSE);
        }
    }

    const HWND calendar = window.Control(form::月历1);
    SYSTEMTIME range[2]{ToSystemTime(form::kFirstDate), ToSystemTime(form::kLastDate)};
    MonthCal_SetRange(calendar, GDTR_MIN | GDTR_MAX, range);
    MonthCal_GetCurSel(calendar, &window.shown_date);
    window.focus = calendar;

    const HWND frame = window.Control(form::分组框1);
    SetWindowSubclass(frame, FramePaintProc, 0, static_cast<DWORD_PTR>(window.dpi));
    // The frame only outlines the calendar: keep it beneath, never over it.
    SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

LRESULT OnNotify(窗口1& window, const NMHDR& header) {
    if (header.hwndFrom != window.Control(form::月历1)) {
        return 0;
    }
    // MCN_SELECT is a pick, even of the day already selected. MCN_SELCHANGE
    // also comes from the control's own today timer with nothing changed: it
    // counts only when the selection moved (a paging arrow moves it too).
    if (header.code == MCN_SELECT ||
        (header.code == MCN_SELCHANGE && ToYearMonthDay(reinterpret_cast<const NMSELCHANGE&>(header).stSelStart) !=
                                             ToYearMonthDay(window.shown_date))) {
        OnCalendarDateChanged(window);
    }
    return 0;
}

// As a dialog does: the focus leaves with the window and comes back with it.
LRESULT OnActivate(窗口1& window, WPARAM wparam) {
    if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window.window, focus)) {
            window.focus = focus;
        }
    } else if (window.focus != nullptr) {
        SetFocus(window.focus);
    }
    return 0;
}

LRESULT OnCtlColorStatic(const 窗口1& window, HDC dc, HWND control) {
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        if (window.controls[i] == control && form::kControls[i]->text_colour) {
            SetTextColor(dc, TextColourFor(*form::kControls[i], HighContrastOn()));
        }
    }
    // An opaque background: the label's old text never shows through a new one.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// High Contrast switched, or the system colours changed: the calendar follows
// only when told, and every caption is drawn again in the new colours.
void OnSystemColoursChanged(const 窗口1& window, UINT message, WPARAM wparam, LPARAM lparam) {
    SendMessageW(window.Control(form::月历1), message, wparam, lparam);
    RedrawWindow(window.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        // The window owns its state from here until WM_NCDESTROY, which every
        // window gets, even one whose creation fails; the analyser cannot
        // follow the pointer through the window.
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        const int dpi = *static_cast<const int*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new 窗口1(hwnd, dpi)));
    }
    auto* window = reinterpret_cast<窗口1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    switch (message) {
    case WM_CREATE:
        return OnCreate(*window) ? 0 : -1;
    case WM_NOTIFY:
        return OnNotify(*window, *reinterpret_cast<const NMHDR*>(lparam));
    case WM_ACTIVATE:
        return OnActivate(*window, wparam);
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(*window, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        OnSystemColoursChanged(*window, message, wparam, lparam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // The controls are gone by now, so their fonts may go too.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete window;
        return DefWindowProcW(hwnd, message, wparam, lparam);
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

} // namespace

COLORREF TextColourFor(const form::ControlSpec& design, bool high_contrast) {
    if (high_contrast || !design.text_colour) {
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const form::Rgb shown = form::LegibleOn(*design.text_colour, {GetRValue(face), GetGValue(face), GetBValue(face)});
    return RGB(shown.red, shown.green, shown.blue);
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::chrono::year_month_day ToYearMonthDay(const SYSTEMTIME& time) {
    return std::chrono::year{time.wYear} / std::chrono::month{time.wMonth} / std::chrono::day{time.wDay};
}

SYSTEMTIME ToSystemTime(std::chrono::year_month_day date) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    return time;
}

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

HWND Create窗口1(HINSTANCE instance) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_DATE_CLASSES | ICC_LINK_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                      GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    window_class.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return nullptr;
    }

    // The outer size follows from the frame style and the DPI: the design
    // fixes the client area. The window scales its controls to the same DPI.
    const HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT outer{0, 0, Scale(form::窗口1.client_width, dpi), Scale(form::窗口1.client_height, dpi)};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, WS_EX_CONTROLPARENT);

    return CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Widen(form::窗口1.title).c_str(), kWindowStyle,
                           form::窗口1.left, form::窗口1.top, outer.right - outer.left, outer.bottom - outer.top,
                           nullptr, nullptr, instance, &dpi);
}

} // namespace win32ui
