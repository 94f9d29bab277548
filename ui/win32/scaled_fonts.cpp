#include "ui/win32/scaled_fonts.hpp"

#include "duedate/due_date.hpp"
#include "ui/win32/conversions.hpp"
#include "ui/win32/dpi.hpp"
#include "ui/win32/song_face.hpp"
#include "ui/win32/system_library.hpp"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace win32ui {
namespace {

HFONT CreateFontOfWeight(const form::FontSpec& design, int pixel_height, int weight, BYTE quality) {
    LOGFONTW font{};
    font.lfHeight = -pixel_height; // negative: character height, not cell height
    font.lfWeight = weight;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = quality;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Widen(design.face);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

// A font table's tag as GetFontData takes it: its four letters in file order.
constexpr DWORD TableTag(const char (&tag)[5]) {
    return static_cast<DWORD>(static_cast<unsigned char>(tag[0])) |
           static_cast<DWORD>(static_cast<unsigned char>(tag[1])) << 8U |
           static_cast<DWORD>(static_cast<unsigned char>(tag[2])) << 16U |
           static_cast<DWORD>(static_cast<unsigned char>(tag[3])) << 24U;
}

// The size of a table of the font selected into `dc`; 0 where it has none.
DWORD TableSize(HDC dc, DWORD tag) {
    const DWORD size = GetFontData(dc, tag, 0, nullptr, 0);
    return size == GDI_ERROR ? 0 : size;
}

// The first `length` bytes of that table, or all of it where it is shorter
// or no length is given; empty where the face has none.
std::vector<unsigned char> ReadTable(HDC dc, DWORD tag, DWORD length = MAXDWORD) {
    const DWORD size = std::min(TableSize(dc, tag), length);
    std::vector<unsigned char> table(size);
    return size != 0 && GetFontData(dc, tag, 0, table.data(), size) == size ? table : std::vector<unsigned char>{};
}

// The big-endian number of `bytes` bytes at `offset`, or 0 past the end.
unsigned ReadBigEndian(const std::vector<unsigned char>& table, std::size_t offset, std::size_t bytes) {
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        value = value << 8U | (offset + i < table.size() ? table[offset + i] : 0U);
    }
    return value;
}

// What a face's own tables say of drawing it at `ppem` pixels to the em:
// whether it has a bitmap strike of that size, whether its gasp table asks
// for greyscale there, and whether it has a hinting program.
struct FaceAtSize {
    bool has_strike = false;
    bool grey = false;
    bool hinted = false;
};
FaceAtSize ReadFace(HFONT font, int ppem) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    FaceAtSize face;
    // EBLC: a list of 48-byte strike records after an 8-byte header; each
    // gives its size in ppem at byte 45. Only the list is read: the glyph
    // index after it runs to 400 KB in a face of many strikes.
    constexpr DWORD kStrikes = TableTag("EBLC");
    const DWORD size = TableSize(dc, kStrikes);
    const DWORD count =
        std::min<DWORD>(ReadBigEndian(ReadTable(dc, kStrikes, 8), 4, 4), size < 8 ? 0 : (size - 8) / 48);
    const std::vector<unsigned char> strikes = ReadTable(dc, kStrikes, 8 + 48 * count);
    for (unsigned i = 0; i < count && !face.has_strike; ++i) {
        face.has_strike = ReadBigEndian(strikes, 8 + 48 * std::size_t{i} + 45, 1) == static_cast<unsigned>(ppem);
    }
    // gasp: ranges of (largest ppem, behaviour) after a 4-byte header; bit
    // 1 of the behaviour asks for greyscale.
    const std::vector<unsigned char> gasp = ReadTable(dc, TableTag("gasp"));
    face.grey = gasp.empty();
    for (unsigned i = 0; i < ReadBigEndian(gasp, 2, 2); ++i) {
        if (static_cast<unsigned>(ppem) <= ReadBigEndian(gasp, 4 + 4 * std::size_t{i}, 2)) {
            face.grey = (ReadBigEndian(gasp, 6 + 4 * std::size_t{i}, 2) & 0x2U) != 0;
            break;
        }
    }
    face.hinted = TableSize(dc, TableTag("prep")) != 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    return face;
}

// The designed font at this height, drawn with every stroke whole, and
// crisp where Windows draws 宋体 crisp.
//
// Where its face has a bitmap strike of this size (宋体 at 12 to 16 px,
// AR PL UMing at 11 to 16), it is asked for without smoothing: Windows draws
// a strike as it is whatever smoothing is asked for, so there nothing
// changes, but Wine draws a strike only when asked for none, and otherwise
// smooths the thin outlines to grey.
//
// Drawn in black and white from outlines alone, a stroke thinner than a
// pixel that misses the pixels' centres vanishes, unless hinting turns
// dropout control on. That is a face with no strike of the size, whose gasp
// table asks for no greyscale there, and with no hinting program
// (WenQuanYi Zen Hei from 9 to 16 px); 宋体's own bitmaps, and faces that are
// smoothed or hinted, are drawn whole. Such a face is asked for semibold:
// it has no such weight, so the font mapper emboldens the outlines and
// draws them smooth, every stroke whole.
//
// Any other face standing for 宋体 is asked for without smoothing too: its
// outlines are thinner than 宋体's bitmaps, and smoothed they read grey
// (Noto Sans CJK's digits at 8 px, 2.8:1). 宋体 itself keeps the usual
// smoothing outside its strikes, as Windows draws it.
HFONT CreateFontOfHeight(const form::FontSpec& design, int pixel_height) {
    HFONT font = CreateFontOfWeight(design, pixel_height, design.weight, DEFAULT_QUALITY);
    if (font == nullptr) {
        return font;
    }
    const FaceAtSize face = ReadFace(font, pixel_height);
    int weight = design.weight;
    BYTE quality = DEFAULT_QUALITY;
    if (!face.has_strike && design.weight < FW_SEMIBOLD && !face.grey && !face.hinted) {
        weight = FW_SEMIBOLD;
    } else if (face.has_strike || !IsSongItself(font)) {
        quality = NONANTIALIASED_QUALITY;
    }
    if (weight != design.weight || quality != DEFAULT_QUALITY) {
        DeleteObject(font);
        font = CreateFontOfWeight(design, pixel_height, weight, quality);
    }
    return font;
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
