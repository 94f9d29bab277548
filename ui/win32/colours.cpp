#include "ui/win32/colours.hpp"

#include "ui/legible_colour.hpp"

namespace win32ui {
namespace {

bool HighContrastOn() {
    HIGHCONTRASTW high_contrast{};
    high_contrast.cbSize = sizeof(high_contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(high_contrast), &high_contrast, 0) != 0 &&
           (high_contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

void ApplyTextColour(HDC dc, const form::ControlSpec& design) {
    if (!design.text_colour) {
        return;
    }
    if (HighContrastOn()) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return;
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const form::Rgb shown = form::ReadableOn(*design.text_colour, {GetRValue(face), GetGValue(face), GetBValue(face)});
    SetTextColor(dc, RGB(shown.red, shown.green, shown.blue));
}

} // namespace win32ui
