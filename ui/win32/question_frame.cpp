/*
 * Takes over a group box's painting by subclassing its window. Procedure answers the erase, paint
 * and print messages and passes the rest on; both drawing messages end in Paint, which layers
 * background, border, caption patch and caption text in that order. VisualStyles holds uxtheme's
 * functions, loaded at run time, and reports whether it drew the border, so that Paint can fall
 * back to a plain edge.
 */
#include "ui/win32/question_frame.hpp"

#include "ui/form.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/dpi.hpp"
#include "ui/win32/scaled_fonts.hpp"
#include "ui/win32/system_library.hpp"

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <string>

namespace win32ui {

// The part of uxtheme the frame draws its border with when visual styles
// are on; every function is null when the library is absent.
struct QuestionFrame::VisualStyles {
    VisualStyles() : module(LoadSystemLibrary(L"uxtheme.dll")) {
        open = Lookup<decltype(&OpenThemeData)>(module, "OpenThemeData");
        draw = Lookup<decltype(&DrawThemeBackground)>(module, "DrawThemeBackground");
        close = Lookup<decltype(&CloseThemeData)>(module, "CloseThemeData");
    }
    VisualStyles(const VisualStyles&) = delete;
    VisualStyles& operator=(const VisualStyles&) = delete;
    ~VisualStyles() {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    // Draws the themed group-box border; false when no theme is active.
    bool DrawGroupBorder(HWND frame, HDC dc, const RECT& border) const {
        // All three are required: a theme opened without the means to close it would leak.
        if (open == nullptr || draw == nullptr || close == nullptr) {
            return false;
        }
        const HTHEME theme = open(frame, L"BUTTON");
        if (theme == nullptr) {
            return false;
        }
        draw(theme, dc, BP_GROUPBOX, GBS_NORMAL, &border, nullptr);
        close(theme);
        return true;
    }

    HMODULE module;
    decltype(&OpenThemeData) open = nullptr;
    decltype(&DrawThemeBackground) draw = nullptr;
    decltype(&CloseThemeData) close = nullptr;
};

QuestionFrame::QuestionFrame(HWND frame)
    : frame_(frame), dpi_(form::kDesignDpi), visual_styles_(std::make_unique<VisualStyles>()) {
    // The subclass keeps this object's address, so the object must stay where it is until the
    // destructor detaches it.
    SetWindowSubclass(frame_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

QuestionFrame::~QuestionFrame() {
    RemoveWindowSubclass(frame_, Procedure, 0);
}

LRESULT CALLBACK QuestionFrame::Procedure(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                          DWORD_PTR self) {
    const auto& painter = *reinterpret_cast<const QuestionFrame*>(self);
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint fills every pixel
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        painter.Paint(BeginPaint(frame, &paint));
        EndPaint(frame, &paint);
        return 0;
    }
    // The sender supplies the DC here, so BeginPaint and EndPaint have no part in it.
    case WM_PRINTCLIENT:
        painter.Paint(reinterpret_cast<HDC>(wparam));
        return 0;
    default:
        return DefSubclassProc(frame, message, wparam, lparam);
    }
}

void QuestionFrame::Paint(HDC dc) const {
    const HWND frame = frame_;
    // Selected before measuring, since the caption's extent places both border and patch; put back
    // at the end because the DC may be the sender's.
    const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0)));
    auto* const background = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));

    // The calendar above is clipped out on screen (WS_CLIPSIBLINGS).
    RECT client{};
    GetClientRect(frame, &client);
    FillRect(dc, &client, background);

    const std::wstring caption = WindowText(frame);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    RECT border = client;
    // Lowers the top edge to the caption's middle: text 16 pixels high puts it at 8.
    border.top += text.cy / 2;
    if (!visual_styles_->DrawGroupBorder(frame, dc, border)) {
        DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    }

    const int indent = Scale(form::kFrameCaptionIndent, dpi_);
    const int gap = Scale(2, dpi_);
    // With an indent of 9, a gap of 2 and text 60 wide, the patch runs from 7 to 71.
    RECT label{indent - gap, 0, indent + text.cx + gap, text.cy};
    FillRect(dc, &label, background);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, indent, 0, caption.c_str(), static_cast<int>(caption.size()));
    SelectObject(dc, old_font);
}

} // namespace win32ui
