/*
 * Picks text colours from the system colours as they stand at each call. Nothing is cached, so a
 * colour set earlier stays until the caller asks again. Both entry points check High Contrast
 * first, and under it skip the contrast adjustment.
 */
#include "ui/win32/colours.hpp"

#include "ui/legible_colour.hpp"
#include "ui/win32/song_face.hpp"

#include <commctrl.h>

namespace win32ui {
namespace {

form::Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// A failed query counts as off. Windows needs the structure's size filled in before the call.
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
    const form::Rgb shown = form::ReadableOn(*design.text_colour, ToRgb(face));
    SetTextColor(dc, RGB(shown.red, shown.green, shown.blue));
}

void ApplyCalendarColours(HWND calendar) {
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    auto* const font = reinterpret_cast<HFONT>(SendMessageW(calendar, WM_GETFONT, 0, 0));
    LOGFONTW asked{};
    const bool smoothed_stand_in = font != nullptr && GetObjectW(font, sizeof(asked), &asked) != 0 &&
                                   asked.lfQuality != NONANTIALIASED_QUALITY && !IsSongItself(font);
    // High Contrast's own colours are the user's: kept as they are.
    const form::Rgb names = HighContrastOn() ? ToRgb(caption)
                            : smoothed_stand_in
                                ? ToRgb(GetSysColor(COLOR_WINDOWTEXT))
                                : form::ReadableOn(ToRgb(caption), ToRgb(GetSysColor(COLOR_WINDOW)), 7.0);
    SendMessageW(calendar, MCM_SETCOLOR, MCSC_TITLEBK, static_cast<LPARAM>(RGB(names.red, names.green, names.blue)));
}

} // namespace win32ui
