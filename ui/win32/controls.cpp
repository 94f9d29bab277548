#include "ui/win32/controls.hpp"

#include "ui/win32/conversions.hpp"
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

// What each kind of control is made as.
struct Kind {
    const wchar_t* window_class;
    int id;
    DWORD style;
    HFONT (*create_font)(const form::FontSpec& design, int dpi, HWND control);
};

Kind KindOf(form::ControlKind kind) {
    switch (kind) {
    case form::ControlKind::HyperlinkLabel:
        return {WC_LINK, IDC_HYPERLINK, kCommonStyle, DesignedFont};
    case form::ControlKind::StaticLabel:
        // One line, clipped at the right edge, never wrapped out of sight.
        return {WC_STATIC, IDC_RESULT_LABEL, kCommonStyle | SS_LEFTNOWORDWRAP | SS_NOPREFIX, CreateLabelFont};
    case form::ControlKind::MonthCalendar:
        return {MONTHCAL_CLASS, IDC_CALENDAR, kCommonStyle | WS_TABSTOP, CreateCalendarFont};
    case form::ControlKind::GroupFrame:
        return {WC_BUTTON, IDC_FRAME, kCommonStyle | BS_GROUPBOX, DesignedFont};
    }
    return {WC_STATIC, 0, kCommonStyle, DesignedFont};
}

} // namespace

const wchar_t* ClassOf(form::ControlKind kind) {
    return KindOf(kind).window_class;
}

HWND CreateControl(const form::ControlSpec& design, HWND parent, HINSTANCE instance) {
    const Kind kind = KindOf(design.kind);
    const std::string_view text = design.caption.empty() ? design.accessible_name : design.caption;
    return CreateWindowExW(0, kind.window_class, Widen(text).c_str(), kind.style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kind.id)), instance, nullptr);
}

HFONT CreateControlFont(const form::ControlSpec& design, int dpi, HWND control) {
    return design.font ? KindOf(design.kind).create_font(*design.font, dpi, control) : nullptr;
}

} // namespace win32ui
