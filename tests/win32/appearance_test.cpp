// How the window is drawn: its captions' colours on light, dark and High
// Contrast faces, whole strokes in any face, and the frame as printed.

#include "tests/shared/contrast.hpp"
#include "tests/win32/system_answers.hpp"
#include "tests/win32/window_fixture.hpp"

#include <uxtheme.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ios>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace win32_test {
namespace {

TEST_F(Win32Window, CaptionsInTheirColours) {
    EXPECT_GT(CountPixelsOfHue(Label(), true, Scaled(22)), 20);
    // The frame's caption, above the calendar (which marks today in red).
    EXPECT_GT(CountPixelsOfHue(Frame(), false, Scaled(24)), 20);
}

double Contrast(COLORREF a, COLORREF b) {
    return testing_shared::Contrast({GetRValue(a), GetGValue(a), GetBValue(a)},
                                    {GetRValue(b), GetGValue(b), GetBValue(b)});
}

// A caption as drawn in a control, within `box`, where its text lies: the
// background behind its strokes, and how they stand out where solid against
// it (of its pixels of the caption's hue, the tenth with the most contrast,
// at its least).
struct DrawnCaption {
    double contrast;
    COLORREF background;
};
DrawnCaption CaptionAsDrawn(HWND control, bool green, const RECT& box) {
    RECT client{};
    GetClientRect(control, &client);
    const std::vector<COLORREF> pixels = Pixels(control, false);
    std::vector<COLORREF> inside;
    for (LONG y = std::max(box.top, 0L); y < std::min(box.bottom, client.bottom); ++y) {
        for (LONG x = std::max(box.left, 0L); x < std::min(box.right, client.right); ++x) {
            inside.push_back(pixels[static_cast<std::size_t>(y * client.right + x)]);
        }
    }
    // The background behind the strokes: the commonest colour among them.
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : inside) {
        ++counts[pixel];
    }
    if (counts.empty()) {
        return {0, 0};
    }
    const COLORREF background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    std::vector<double> ink;
    for (const COLORREF pixel : inside) {
        if (IsOfHue(pixel, green)) {
            ink.push_back(Contrast(pixel, background));
        }
    }
    if (ink.empty()) {
        return {0, background};
    }
    std::sort(ink.begin(), ink.end(), std::greater<>());
    return {ink[ink.size() / 10], background};
}

// On the dialog face, Windows' light grey or a dark one (a theme's, or the
// user's own colours), each caption is drawn still green or red, on the face
// itself right behind its strokes, and reads at 4.5:1 against it as drawn:
// the designed pure red reaches only 3.7:1 on the grey. The result line is a
// static control's text, drawn where the control starts; the frame's
// question is painted by the window, at its indent.
TEST_F(Win32Window, CaptionsReach4_5OnLightAndDarkFaces) {
    const SIZE line = TextExtent(Label(), Text(Label()).c_str());
    const SIZE question = TextExtent(Frame(), L"请选择末次月经日期");
    const struct {
        const char* what;
        HWND control;
        bool green;
        RECT box;
    } captions[] = {
        {"the result line", Label(), true, {0, 0, line.cx, line.cy}},
        {"the frame's question", Frame(), false, {Scaled(8), 0, Scaled(8) + question.cx, question.cy}},
    };
    const int element = COLOR_BTNFACE;
    const COLORREF usual = GetSysColor(COLOR_BTNFACE);
    for (const COLORREF face : {RGB(240, 240, 240), RGB(45, 45, 45)}) {
        ASSERT_TRUE(SetSysColors(1, &element, &face));
        Pump();
        for (const auto& caption : captions) {
            SCOPED_TRACE(testing::Message() << caption.what << " on the face " << std::hex << face);
            const DrawnCaption drawn = CaptionAsDrawn(caption.control, caption.green, caption.box);
            EXPECT_EQ(drawn.background, face) << "behind the strokes";
            EXPECT_GE(drawn.contrast, 4.5);
        }
        SetSysColors(1, &element, &usual);
        Pump();
    }
}

// Every stroke of the calendar's text is drawn, in whatever face stands for
// 宋体 and at whatever size the calendar's font was fitted to. A face drawn
// in black and white without dropout control loses the strokes that miss
// the pixels' centres (WenQuanYi Zen Hei's 1 without its flag, its 5, 6, 8
// and 周 broken). So each character is drawn in the calendar's font and laid
// over the same glyph's smoothed outline: nearly all that the outline covers
// must fall where ink was drawn.
void ExpectEveryStrokeDrawn(HFONT font) {
    ASSERT_NE(font, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    constexpr int kSide = 96;
    constexpr int kAt = 16; // where each character is drawn, from the top left
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(canvas, nullptr);
    const HGDIOBJ old_bitmap = SelectObject(dc, canvas);
    const HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    const std::span<const std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits), kSide * kSide);
    const auto inked = [&pixels](int x, int y) {
        return x >= 0 && y >= 0 && x < kSide && y < kSide &&
               (pixels[static_cast<std::size_t>(y * kSide + x)] & 0xFFU) < 250;
    };
    for (const wchar_t character : std::wstring_view(L"0123456789周一二三四五六日今天")) {
        const RECT all{0, 0, kSide, kSide};
        ExtTextOutW(dc, kAt, kAt, ETO_OPAQUE, &all, &character, 1, nullptr);
        GdiFlush();
        // The smoothed glyph: 65 levels a pixel, rows padded to four bytes.
        GLYPHMETRICS metrics{};
        const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        const DWORD size = GetGlyphOutlineW(dc, character, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &identity);
        const bool outlined = size != GDI_ERROR;
        ASSERT_TRUE(outlined) << "no outline of U+" << std::hex << static_cast<unsigned>(character);
        std::vector<BYTE> levels(size);
        GetGlyphOutlineW(dc, character, GGO_GRAY8_BITMAP, &metrics, size, levels.data(), &identity);
        const int pitch = static_cast<int>((metrics.gmBlackBoxX + 3) & ~3U);
        const int left = kAt + metrics.gmptGlyphOrigin.x;
        const int top = kAt + text.tmAscent - metrics.gmptGlyphOrigin.y;
        // The best of the placements a pixel either way, since the outline's
        // and the drawing's rounding may differ.
        double best = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                double covered = 0;
                double on_ink = 0;
                for (int row = 0; row < static_cast<int>(metrics.gmBlackBoxY); ++row) {
                    for (int column = 0; column < static_cast<int>(metrics.gmBlackBoxX); ++column) {
                        const double level = levels[static_cast<std::size_t>(row * pitch + column)] / 64.0;
                        covered += level;
                        on_ink += inked(left + column + dx, top + row + dy) ? level : 0;
                    }
                }
                best = std::max(best, covered > 0 ? on_ink / covered : 1.0);
            }
        }
        EXPECT_GE(best, 0.9) << "character U+" << std::hex << static_cast<int>(character) << ": only " << best
                             << " of its outline drawn";
    }
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(canvas);
    DeleteDC(dc);
}

TEST_F(Win32Window, TheCalendarsTextKeepsEveryStroke) {
    ExpectEveryStrokeDrawn(reinterpret_cast<HFONT>(SendMessageW(Calendar(), WM_GETFONT, 0, 0)));
}

// Wine cannot switch High Contrast on (SPI_SETHIGHCONTRAST fails there), so
// the test answers the window's question itself: its call to
// SystemParametersInfoW, through this program's import table, gets a High
// Contrast that the test switches.
bool high_contrast_answer = false;
decltype(&SystemParametersInfoW) system_parameters_info = nullptr;

BOOL WINAPI AnswerHighContrast(UINT action, UINT parameter, void* data, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST) {
        return system_parameters_info(action, parameter, data, flags);
    }
    static_cast<HIGHCONTRASTW*>(data)->dwFlags = HCF_AVAILABLE | (high_contrast_answer ? HCF_HIGHCONTRASTON : 0);
    return TRUE;
}

// High Contrast switched on while the window is open: the captions are drawn
// in the system's text colour, and back in the design's when it is off; the
// calendar hears of the system's colour changes too.
TEST_F(Win32Window, HighContrastFollowsTheSystem) {
    system_parameters_info = reinterpret_cast<decltype(&SystemParametersInfoW)>(
        ReplaceImport("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(&AnswerHighContrast)));
    ASSERT_NE(system_parameters_info, nullptr);
    const HWND frame = Frame();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "High Contrast on" : "High Contrast off");
        high_contrast_answer = on;
        SendMessageW(window_, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        Pump();
        EXPECT_EQ(CountPixelsOfHue(Label(), true, Scaled(22)) > 20, !on);
        EXPECT_EQ(CountPixelsOfHue(frame, false, Scaled(24)) > 20, !on);
    }
    ReplaceImport("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(system_parameters_info));

    const MessageCounter told(Calendar(), WM_SYSCOLORCHANGE);
    SendMessageW(window_, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(told.Count(), 1);
}

// What PrintWindow and thumbnails get: the frame drawn as on screen, with
// the theme's border and without it, its red caption on a filled background
// that breaks the border line, which runs on to the caption's right.
TEST_F(Win32Window, TheFramePrintsAsItPaints) {
    const HWND frame = Frame();
    RECT client{};
    GetClientRect(frame, &client);
    const HDC screen = GetDC(frame);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(frame, screen);
    const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    const SIZE caption = TextExtent(frame, L"请选择末次月经日期");
    const LONG caption_end = Scaled(8) + caption.cx;

    for (const bool themed : {true, false}) {
        SCOPED_TRACE(themed ? "with the theme Wine starts with" : "without visual styles");
        if (!themed) {
            SetWindowTheme(frame, L"", L"");
        }
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // What DefWindowProc asks of a control for WM_PRINT: its client area, erased.
        SendMessageW(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);

        int red = 0;
        for (LONG y = 0; y < caption.cy; ++y) {
            for (LONG x = 0; x < caption_end; ++x) {
                red += IsOfHue(GetPixel(dc, x, y), false) ? 1 : 0;
            }
        }
        EXPECT_GT(red, 20);
        // The border's colour, where its top line meets the caption's middle
        // row to the caption's right, is nowhere under the caption.
        const COLORREF background = GetPixel(dc, client.right / 2, client.bottom / 2);
        EXPECT_NE(background, RGB(0, 0, 0)) << "the background is not filled";
        const COLORREF line = GetPixel(dc, client.right - Scaled(20), caption.cy / 2);
        EXPECT_NE(line, background) << "no border beside the caption";
        int crossing = 0;
        for (LONG x = Scaled(8); x < caption_end; ++x) {
            crossing += GetPixel(dc, x, caption.cy / 2) == line;
        }
        EXPECT_EQ(crossing, 0) << "the border runs through the caption";
    }

    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
} // namespace win32_test
