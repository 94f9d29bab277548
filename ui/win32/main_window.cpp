#include "ui/win32/main_window.hpp"

#include "duedate/due_date.hpp"
#include "ui/form.hpp"
#include "ui/win32/colours.hpp"
#include "ui/win32/controls.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/dpi.hpp"
#include "ui/win32/line_copy.hpp"
#include "ui/win32/pick_filter.hpp"
#include "ui/win32/question_frame.hpp"
#include "ui/win32/resource.h"
#include "ui/win32/result_line.hpp"

#include <commctrl.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace win32ui {
namespace {

constexpr wchar_t kWindowClass[] = L"DueDateCalculatorWindow";
// Posted at creation: the line becomes a live region once the window is
// shown, and before any input, which a queue hands out after posted messages.
constexpr UINT kMakeLineLive = WM_APP;
// Clipping the children: the window's repaints never erase under them.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// What one window owns besides its child windows: their fonts, the frame's
// painter, the label's live region and what the handlers remember.
struct MainWindow {
    MainWindow(HWND window, CreationFailure* creation_failure) : hwnd(window), failure(creation_failure) {}
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow() {
        for (const ChildControl& control : controls) {
            if (control.font != nullptr) {
                DeleteObject(control.font);
            }
        }
    }

    // A control of the design, and the font made for it.
    struct ChildControl {
        HWND hwnd = nullptr;
        HFONT font = nullptr;
    };

    HWND hwnd;
    int dpi = form::kDesignDpi; // the design is scaled from form::kDesignDpi to this
    // Where WM_CREATE says what failed; null once the window is made.
    CreationFailure* failure;
    // The frame around the calendar, which paints itself.
    std::optional<QuestionFrame> question_frame;
    // Tells the calendar's picks from their echoes.
    std::optional<PickFilter> picks;
    // The control that had the focus when the window was last deactivated.
    HWND focus = nullptr;
    // The label, which screen readers read out when its line changes.
    std::optional<ResultLine> result_line;
    // Ctrl+C and the line's menu.
    std::optional<LineCopy> line_copy;
    // In the design's order.
    std::array<ChildControl, form::kControls.size()> controls{};

    [[nodiscard]] HWND HwndOf(const form::ControlSpec& design) const { return controls[form::IndexOf(design)].hwnd; }
};

// Shows the line for `picked`, as the calendar's notification gives it.
void ShowLine(MainWindow& window, std::chrono::year_month_day picked) {
    SYSTEMTIME today{};
    MonthCal_GetToday(window.HwndOf(form::kCalendar), &today);
    const std::wstring line = Widen(duedate::BuildResultText(picked, ToYearMonthDay(today)));
    // The same text again would only flicker and be read out again.
    const HWND label = window.HwndOf(form::kResultLine);
    if (WindowText(label) != line) {
        SetWindowTextW(label, line.c_str());
        window.result_line->Changed();
    }
}

// Places every control and makes its font for the window's DPI.
void LayOut(MainWindow& window) {
    window.question_frame->SetDpi(window.dpi);
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        PlaceControl(*form::kControls[i], window.controls[i].hwnd, window.dpi, window.controls[i].font);
    }
    ApplyCalendarColours(window.HwndOf(form::kCalendar));
    RedrawWindow(window.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool OnCreate(MainWindow& window) {
    auto* const instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window.hwnd, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        const form::ControlSpec& design = *form::kControls[i];
        const HWND control = BuildControl(design, window.hwnd, instance);
        if (control == nullptr) {
            const DWORD error = GetLastError();
            *window.failure = {L"创建控件“" + Widen(design.name) + L"”（" + ClassOf(design.kind) + L"）", error};
            return false;
        }
        window.controls[i].hwnd = control;
    }
    window.failure = nullptr;
    window.result_line.emplace(window.HwndOf(form::kResultLine));
    window.question_frame.emplace(window.HwndOf(form::kQuestionFrame));
    window.dpi = DpiOf(window.hwnd);
    LayOut(window);
    SizeWindowToDesign(window.hwnd, window.dpi);

    const HWND calendar = window.HwndOf(form::kCalendar);
    SYSTEMTIME range[2]{ToSystemTime(form::kFirstDate), ToSystemTime(form::kLastDate)};
    MonthCal_SetRange(calendar, GDTR_MIN | GDTR_MAX, range);
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(calendar, &selected);
    window.picks.emplace(ToYearMonthDay(selected));
    window.focus = calendar;
    window.line_copy.emplace(window.hwnd, window.HwndOf(form::kResultLine), calendar);

    // The frame only outlines the calendar: keep it beneath, never over it.
    SetWindowPos(window.HwndOf(form::kQuestionFrame), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PostMessageW(window.hwnd, kMakeLineLive, 0, 0);
    return true;
}

// Moved to a monitor of another scale, or the scale changed: the design is
// laid out afresh at the new DPI, in the rectangle Windows suggests.
LRESULT OnDpiChanged(MainWindow& window, WPARAM wparam, const RECT& suggested) {
    window.dpi = HIWORD(wparam);
    SetWindowPos(window.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut(window);
    return 0;
}

LRESULT OnNotify(MainWindow& window, const NMHDR& header) {
    const HWND calendar = window.HwndOf(form::kCalendar);
    // Until OnCreate has read the first selection, a change is the calendar
    // settling into its range, not a pick.
    if (header.hwndFrom != calendar || (header.code != MCN_SELECT && header.code != MCN_SELCHANGE) || !window.picks) {
        return 0;
    }
    const std::chrono::year_month_day selected =
        ToYearMonthDay(reinterpret_cast<const NMSELCHANGE&>(header).stSelStart);
    const auto time = static_cast<DWORD>(GetMessageTime());
    const bool picked = header.code == MCN_SELCHANGE ? window.picks->Moved(selected, time, PressedOnDay(calendar))
                                                     : window.picks->Picked(selected, time);
    if (picked) {
        ShowLine(window, selected);
    }
    return 0;
}

// As a dialog does: the focus leaves with the window and comes back with it.
LRESULT OnActivate(MainWindow& window, WPARAM wparam) {
    if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window.hwnd, focus)) {
            window.focus = focus;
        }
    } else if (window.focus != nullptr) {
        SetFocus(window.focus);
    }
    return 0;
}

LRESULT OnCtlColorStatic(const MainWindow& window, HDC dc, HWND control) {
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        if (window.controls[i].hwnd == control) {
            ApplyTextColour(dc, *form::kControls[i]);
        }
    }
    // An opaque background: the label's old text never shows through a new one.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// High Contrast switched, or the system colours changed: the calendar follows
// only when told, and every caption is drawn again in the new colours.
void OnSystemColoursChanged(const MainWindow& window, UINT message, WPARAM wparam, LPARAM lparam) {
    SendMessageW(window.HwndOf(form::kCalendar), message, wparam, lparam);
    ApplyCalendarColours(window.HwndOf(form::kCalendar));
    RedrawWindow(window.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// High Contrast comes as a setting; so do the metrics the fonts are fitted
// with.
LRESULT OnSettingChange(MainWindow& window, UINT message, WPARAM wparam, LPARAM lparam) {
    OnSystemColoursChanged(window, message, wparam, lparam);
    LayOut(window);
    return 0;
}

// A face installed or removed: 宋体 may stand for another one now.
LRESULT OnFontChange(MainWindow& window) {
    LayOut(window);
    return 0;
}

LRESULT OnDestroy(MainWindow& window) {
    window.line_copy.reset();
    window.result_line.reset();
    window.question_frame.reset();
    PostQuitMessage(0);
    return 0;
}

// The last message: the controls are gone by now, so their fonts may go too.
void OnNcDestroy(MainWindow* window) {
    SetWindowLongPtrW(window->hwnd, GWLP_USERDATA, 0);
    delete window;
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        // The window owns its state from here until WM_NCDESTROY, which every
        // window gets, even one whose creation fails; the analyser cannot
        // follow the pointer through the window.
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        auto* const failure =
            static_cast<CreationFailure*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new MainWindow(hwnd, failure)));
    }
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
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
    case WM_DPICHANGED:
        return OnDpiChanged(*window, wparam, *reinterpret_cast<const RECT*>(lparam));
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(*window, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_SYSCOLORCHANGE:
        OnSystemColoursChanged(*window, message, wparam, lparam);
        return 0;
    case WM_SETTINGCHANGE:
        return OnSettingChange(*window, message, wparam, lparam);
    case WM_FONTCHANGE:
        return OnFontChange(*window);
    case WM_CONTEXTMENU:
        return window->line_copy && window->line_copy->OnContextMenu(lparam)
                   ? 0
                   : DefWindowProcW(hwnd, message, wparam, lparam);
    case kMakeLineLive:
        window->result_line->MakeLive();
        return 0;
    case WM_DESTROY:
        return OnDestroy(*window);
    case WM_NCDESTROY:
        OnNcDestroy(window);
        return DefWindowProcW(hwnd, message, wparam, lparam);
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

} // namespace

HWND BuildMainWindow(HINSTANCE instance, CreationFailure& failure) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_DATE_CLASSES | ICC_LINK_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // Each icon from the frame of the icon that fits the size Windows shows it at.
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_HEART), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                      GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    window_class.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_HEART), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        failure = {L"注册窗口类", GetLastError()};
        return nullptr;
    }

    // A first size from the system DPI; WM_CREATE fits it to the monitor's.
    const int dpi = SystemDpi();
    RECT outer{0, 0, Scale(form::kMainWindow.client_width, dpi), Scale(form::kMainWindow.client_height, dpi)};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, WS_EX_CONTROLPARENT);

    failure = {};
    const HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Widen(form::kMainWindow.title).c_str(), kWindowStyle,
                        form::kMainWindow.left, form::kMainWindow.top, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, instance, &failure);
    if (window == nullptr && failure.what.empty()) {
        failure = {L"创建主窗口", GetLastError()};
    }
    return window;
}

} // namespace win32ui
