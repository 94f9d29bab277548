#include "ui/win32/scaled_fonts.hpp"

#include "duedate/due_date.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/system_library.hpp"

#include <commctrl.h>

#include <chrono>
#include <string>

namespace win32ui {
namespace {

HFONT CreateFontOfHeight(const form::FontSpec& design, int pixel_height) {
    LOGFONTW font{};
    font.lfHeight = -pixel_height; // negative: character height, not cell height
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

// The designed font at this DPI, or where `fits` finds it too large for its
// control, the largest smaller one that fits.
template <typename Fits> HFONT CreateFittingFont(const form::FontSpec& design, int dpi, Fits fits) {
    HFONT font = nullptr;
    for (int height = Scale(design.pixel_height, dpi); height > 0; --height) {
        font = CreateFontOfHeight(design, height);
        if (font == nullptr || height == 1 || fits(font)) {
            break;
        }
        DeleteObject(font);
    }
    return font;
}

} // namespace

int Scale(int value, int dpi) {
    return MulDiv(value, dpi, kDesignDpi);
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int DpiOf(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto get_dpi = Lookup<GetDpiForWindowFunction>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    const UINT dpi = get_dpi != nullptr ? get_dpi(hwnd) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : SystemDpi();
}

HFONT CreateFontFor(const form::FontSpec& design, int dpi) {
    return CreateFontOfHeight(design, Scale(design.pixel_height, dpi));
}

HFONT CreateLabelFont(const form::FontSpec& design, int dpi, HWND label) {
    using namespace std::chrono;
    const std::wstring usual = Widen(duedate::BuildResultText(2027y / 1 / 24, 2026y / 11 / 1));
    RECT client{};
    GetClientRect(label, &client);
    const HDC dc = GetDC(label);
    const HFONT font = CreateFittingFont(design, dpi, [&](HFONT candidate) {
        const HGDIOBJ old = SelectObject(dc, candidate);
        SIZE extent{};
        GetTextExtentPoint32W(dc, usual.c_str(), static_cast<int>(usual.size()), &extent);
        SelectObject(dc, old);
        return extent.cx <= client.right;
    });
    ReleaseDC(label, dc);
    return font;
}

HFONT CreateCalendarFont(const form::FontSpec& design, int dpi, HWND calendar) {
    RECT client{};
    GetClientRect(calendar, &client);
    return CreateFittingFont(design, dpi, [&](HFONT candidate) {
        // Measured with the font in place; LayOut sets the one chosen again.
        SendMessageW(calendar, WM_SETFONT, reinterpret_cast<WPARAM>(candidate), FALSE);
        RECT needed{};
        return MonthCal_GetMinReqRect(calendar, &needed) != FALSE && needed.right - needed.left <= client.right &&
               needed.bottom - needed.top <= client.bottom;
    });
}

} // namespace win32ui
