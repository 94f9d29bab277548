#include "ui/win32/controls.hpp"

#include "ui/win32/conversions.hpp"
#include "ui/win32/dpi.hpp"
#include "ui/win32/resource.h"
#include "ui/win32/scaled_fonts.hpp"

#include <commctrl.h>

#include <string_view>

namespace win32ui {
namespace {

// Siblings overlap by design (the frame around the calendar): clip them.
constexpr DWORD kCommonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

HFONT DesignedFont(const form::FontSpec& design, int dpi, HWND /*control*/) {
    return CreateFontFor(design, dpi);
}

// What each kind of control is made as: its window class, id, style and
// the maker of its font.
struct Recipe {
    const wchar_t* window_class;
    int id;
    DWORD style;
    HFONT (*create_font)(const form::FontSpec& design, int dpi, HWND control);
};

Recipe RecipeFor(form::ControlKind kind) {
    switch (kind) {
    case form::ControlKind::HyperlinkLabel:
        return {WC_LINK, IDC_LINK, kCommonStyle, DesignedFont};
    case form::ControlKind::StaticLabel:
        // One line, clipped at the right edge, never wrapped out of sight.
        return {WC_STATIC, IDC_RESULT_LINE, kCommonStyle | SS_LEFTNOWORDWRAP | SS_NOPREFIX, CreateLabelFont};
    case form::ControlKind::MonthCalendar:
        return {MONTHCAL_CLASS, IDC_CALENDAR, kCommonStyle | WS_TABSTOP, CreateCalendarFont};
    case form::ControlKind::GroupFrame:
        return {WC_BUTTON, IDC_QUESTION_FRAME, kCommonStyle | BS_GROUPBOX, DesignedFont};
    }
    return {WC_STATIC, 0, kCommonStyle, DesignedFont};
}

// The design shows one month. The control shows as many as its rectangle
// holds, and with a small enough font (another face for 宋体 at a high DPI)
// that is two side by side: then it is made as narrow as one month needs,
// in the middle of its rectangle, where it draws that month anyway.
void KeepToOneMonth(HWND calendar, const form::Rect& placed) {
    SYSTEMTIME shown[2]{};
    RECT needed{};
    if (MonthCal_GetMonthRange(calendar, GMR_VISIBLE, shown) <= 1 || !MonthCal_GetMinReqRect(calendar, &needed)) {
        return;
    }
    const int one_month = needed.right - needed.left;
    SetWindowPos(calendar, nullptr, placed.left + (placed.width - one_month) / 2, placed.top, one_month, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

const wchar_t* ClassOf(form::ControlKind kind) {
    return RecipeFor(kind).window_class;
}

HWND BuildControl(const form::ControlSpec& design, HWND parent, HINSTANCE instance) {
    const Recipe recipe = RecipeFor(design.kind);
    const std::string_view text = design.caption.empty() ? design.accessible_name : design.caption;
    return CreateWindowExW(0, recipe.window_class, Widen(text).c_str(), recipe.style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(recipe.id)), instance, nullptr);
}

void PlaceControl(const form::ControlSpec& design, HWND control, int dpi, HFONT& font) {
    const form::Rect placed{Scale(design.rect.left, dpi), Scale(design.rect.top, dpi), Scale(design.rect.width, dpi),
                            Scale(design.rect.height, dpi)};
    SetWindowPos(control, nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (design.font) {
        const HFONT fitted = RecipeFor(design.kind).create_font(*design.font, dpi, control);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fitted), TRUE);
        if (font != nullptr) {
            DeleteObject(font);
        }
        font = fitted;
    }
    if (design.kind == form::ControlKind::MonthCalendar) {
        KeepToOneMonth(control, placed);
    }
}

void SizeWindowToDesign(HWND window, int dpi) {
    RECT client{};
    GetClientRect(window, &client);
    const int width = Scale(form::kMainWindow.client_width, dpi);
    const int height = Scale(form::kMainWindow.client_height, dpi);
    // Usually so already: a resize that changes nothing still costs Wine a
    // round trip to the X server before the window can be shown.
    if (client.right == width && client.bottom == height) {
        return;
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                 outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32ui
