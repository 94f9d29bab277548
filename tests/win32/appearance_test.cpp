// How the window is drawn: its captions' colours on light, dark and High
// Contrast faces, whole strokes in any face, and the frame as printed.

#include "tests/shared/contrast.hpp"
#include "tests/win32/system_answers.hpp"
#include "tests/win32/window_fixture.hpp"

#include <uxtheme.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ios>
#include <iostream>
#include <map>
#include <span>
#include <string>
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

// The commonest of the colours counted: the background a text is drawn on.
COLORREF Commonest(const std::map<COLORREF, int>& counts) {
    return counts.empty() ? 0
                          : std::ranges::max_element(counts, [](auto a, auto b) { return a.second < b.second; })->first;
}

// The pixels of `control` as on screen within `box`, cut to its client
// area, row by row, and how wide a row is.
struct Area {
    std::vector<COLORREF> pixels;
    LONG width = 0;
};
Area PixelsIn(HWND control, const RECT& box) {
    RECT client{};
    GetClientRect(control, &client);
    const std::vector<COLORREF> shown = Pixels(control, false);
    const LONG left = std::max(box.left, 0L);
    const LONG right = std::min(box.right, client.right);
    Area area{{}, std::max(right - left, 0L)};
    for (LONG y = std::max(box.top, 0L); y < std::min(box.bottom, client.bottom); ++y) {
        for (LONG x = left; x < right; ++x) {
            area.pixels.push_back(shown[static_cast<std::size_t>(y * client.right + x)]);
        }
    }
    return area;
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
    const std::vector<COLORREF> inside = PixelsIn(control, box).pixels;
    // The background behind the strokes: the commonest colour among them.
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : inside) {
        ++counts[pixel];
    }
    if (counts.empty()) {
        return {0, 0};
    }
    const COLORREF background = Commonest(counts);
    std::vector<double> ink;
    for (const COLORREF pixel : inside) {
        if (IsOfHue(pixel, green)) {
            ink.push_back(Contrast(pixel, background));
        }
    }
    if (ink.empty()) {
        return {0, background};
    }
    std::ranges::sort(ink, std::greater<>());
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
// must fall on or beside ink.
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
        // On or beside ink, placed at best a pixel either way: the outline's
        // and the drawing's rounding may differ, and a face's bitmap strike
        // draws a stroke on one row or column of pixels where the smoothed
        // outline spreads it over two.
        const auto near_ink = [&inked](int x, int y) {
            return inked(x, y) || inked(x - 1, y) || inked(x + 1, y) || inked(x, y - 1) || inked(x, y + 1);
        };
        double best = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                double covered = 0;
                double on_ink = 0;
                for (int row = 0; row < static_cast<int>(metrics.gmBlackBoxY); ++row) {
                    for (int column = 0; column < static_cast<int>(metrics.gmBlackBoxX); ++column) {
                        const double level = levels[static_cast<std::size_t>(row * pitch + column)] / 64.0;
                        covered += level;
                        on_ink += near_ink(left + column + dx, top + row + dy) ? level : 0;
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

// The calendar as it is on screen, and what the control's own hit test
// finds under each pixel.
struct DrawnCalendar {
    explicit DrawnCalendar(HWND calendar) : pixels(Pixels(calendar, false)) {
        RECT client{};
        GetClientRect(calendar, &client);
        width = client.right;
        height = client.bottom;
        // Hit-tested every other pixel each way, each answer standing for
        // its block of four: a pixel's error at the cells' edges, and a
        // quarter of the time.
        hits.resize(static_cast<std::size_t>(width * height));
        days.resize(hits.size());
        for (LONG y = 0; y < height; ++y) {
            for (LONG x = 0; x < width; ++x) {
                if (x % 2 == 0 && y % 2 == 0) {
                    MCHITTESTINFO hit{};
                    hit.cbSize = sizeof(hit);
                    hit.pt = {x, y};
                    MonthCal_HitTest(calendar, &hit);
                    hits[At(x, y)] = hit.uHit;
                    days[At(x, y)] = hit.st.wDay;
                } else {
                    hits[At(x, y)] = hits[At(x - x % 2, y - y % 2)];
                    days[At(x, y)] = days[At(x - x % 2, y - y % 2)];
                }
            }
        }
    }
    [[nodiscard]] std::size_t At(LONG x, LONG y) const { return static_cast<std::size_t>(y * width + x); }

    std::vector<COLORREF> pixels;
    LONG width = 0;
    LONG height = 0;
    std::vector<UINT> hits;
    std::vector<WORD> days;
};

// How the text drawn where `in(x, y)` stands out at its core. Along each row,
// a run of pixels other than the background (the commonest colour there) is
// a stroke crossed, and its core is its pixel of most contrast; a smoothed
// stroke thinner than a pixel has a pale core. The median core, and how many
// strokes were crossed.
struct Core {
    double contrast = 0;
    int strokes = 0;
};
template <typename In> Core CoreOf(const DrawnCalendar& drawn, In in) {
    std::map<COLORREF, int> counts;
    for (LONG y = 0; y < drawn.height; ++y) {
        for (LONG x = 0; x < drawn.width; ++x) {
            counts[drawn.pixels[drawn.At(x, y)]] += in(x, y) ? 1 : 0;
        }
    }
    const COLORREF background = Commonest(counts);
    std::vector<double> cores;
    for (LONG y = 0; y < drawn.height; ++y) {
        double core = 0;
        for (LONG x = 0; x <= drawn.width; ++x) {
            const bool ink = x < drawn.width && in(x, y) && drawn.pixels[drawn.At(x, y)] != background;
            if (ink) {
                core = std::max(core, Contrast(drawn.pixels[drawn.At(x, y)], background));
            } else if (core > 0) {
                cores.push_back(core);
                core = 0;
            }
        }
    }
    if (cores.empty()) {
        return {};
    }
    std::nth_element(cores.begin(), cores.begin() + static_cast<std::ptrdiff_t>(cores.size() / 2), cores.end());
    return {cores[cores.size() / 2], static_cast<int>(cores.size())};
}

// The month's day numbers and the weekday names read at 4.5:1 at their core
// (the selected day, today, is drawn on the selection's colour and left
// out; the days of the months before and after are drawn pale by design),
// in whatever face stands for 宋体, at each DPI the suite reaches. With
// AR PL UMing at 96 dpi that needs the face's own bitmaps, as Windows draws
// 宋体 at 12 px: smoothed, its thin strokes are grey (2.1:1), and so are
// Noto Sans CJK's outlines at 8 px (2.8:1).
// 4.5:1, but for one case still short of it: WenQuanYi Zen Hei fitted to
// 9 px at 96 dpi, emboldened and smoothed, since unsmoothed it loses strokes
// (五), draws the Latin names (Mon … Sun, outside a Chinese locale) at 3.4:1
// even in black; 周一 … 周日 reach 5.6:1.
double NamesFloor(int dpi) {
    const char* const face = std::getenv("SONG_FACE");
    const bool chinese = GetUserDefaultLCID() == MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), 0);
    return face != nullptr && std::string(face) == "WenQuanYi Zen Hei" && dpi == 96 && !chinese ? 3.3 : 4.5;
}

TEST_F(Win32Window, TheCalendarsTextReadsAt4_5AtItsCore) {
    for (const int dpi : kSuiteDpis) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " dpi");
        (void)MoveToMonitorOf(dpi);
        const HWND calendar = Calendar();
        FixToday(calendar);
        Pump();
        const DrawnCalendar drawn(calendar);
        const Core digits = CoreOf(drawn, [&](LONG x, LONG y) {
            return drawn.hits[drawn.At(x, y)] == MCHT_CALENDARDATE && drawn.days[drawn.At(x, y)] != 21;
        });
        const Core names =
            CoreOf(drawn, [&](LONG x, LONG y) { return drawn.hits[drawn.At(x, y)] == MCHT_CALENDARDAY; });
        std::cout << "core contrast at " << dpi << " dpi: day numbers " << digits.contrast << " (" << digits.strokes
                  << " strokes), weekday names " << names.contrast << " (" << names.strokes << " strokes)\n";
        ASSERT_GT(digits.strokes, 50);
        ASSERT_GT(names.strokes, 7);
        EXPECT_GE(digits.contrast, 4.5) << "the day numbers";
        EXPECT_GE(names.contrast, NamesFloor(dpi)) << "the weekday names";
    }
}

// Each weekday name stands apart from the next, at each DPI the suite
// reaches: between the middles of two neighbouring columns (found from where
// the control hits a week's days), some column of the names' row is
// background all through. The names are the locale's (Mon or 周一): the
// suite runs these cases under a Chinese locale too.
void ExpectTheNamesApart(HWND calendar) {
    FixToday(calendar);
    Pump();
    const DrawnCalendar drawn(calendar);
    // 2026-12-07 to 13: one of each weekday.
    std::vector<LONG> middles;
    for (WORD day = 7; day <= 13; ++day) {
        LONG sum = 0;
        LONG count = 0;
        for (LONG y = 0; y < drawn.height; ++y) {
            for (LONG x = 0; x < drawn.width; ++x) {
                if (drawn.hits[drawn.At(x, y)] == MCHT_CALENDARDATE && drawn.days[drawn.At(x, y)] == day) {
                    sum += x;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0) << "day " << day;
        middles.push_back(sum / count);
    }
    std::ranges::sort(middles);
    std::vector<LONG> rows;
    for (LONG y = 0; y < drawn.height; ++y) {
        if (drawn.hits[drawn.At(drawn.width / 2, y)] == MCHT_CALENDARDAY) {
            rows.push_back(y);
        }
    }
    ASSERT_FALSE(rows.empty());
    const COLORREF background = drawn.pixels[drawn.At(middles[0], rows.front())];
    for (std::size_t i = 0; i + 1 < middles.size(); ++i) {
        const LONG quarter = (middles[i + 1] - middles[i]) / 4;
        bool apart = false;
        for (LONG x = middles[i] + quarter; x <= middles[i + 1] - quarter && !apart; ++x) {
            apart = std::ranges::all_of(rows, [&](LONG y) { return drawn.pixels[drawn.At(x, y)] == background; });
        }
        EXPECT_TRUE(apart) << "the names of columns " << i << " and " << i + 1 << " touch";
    }
}

TEST_F(Win32Window, TheWeekdayNamesDoNotTouch) {
    for (const int dpi : kSuiteDpis) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " dpi");
        (void)MoveToMonitorOf(dpi);
        ExpectTheNamesApart(Calendar());
    }
}

// A text as drawn in `area`: the background (the
// commonest colour), the text's colour (the one of most contrast with it),
// and how thick its strokes are: along each row, the mean length of the runs
// of ink (pixels nearer the text's colour than the background's), which
// mostly cross the upright strokes.
struct Strokes {
    COLORREF background = 0;
    COLORREF text = 0;
    double width = 0;
};
Strokes StrokesOf(const Area& area) {
    const std::vector<COLORREF>& pixels = area.pixels;
    const LONG width = area.width;
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : pixels) {
        ++counts[pixel];
    }
    Strokes strokes;
    strokes.background = Commonest(counts);
    double most = 1;
    for (const auto& [colour, count] : counts) {
        if (Contrast(colour, strokes.background) > most) {
            most = Contrast(colour, strokes.background);
            strokes.text = colour;
        }
    }
    int runs = 0;
    int inked = 0;
    for (std::size_t row = 0; row < pixels.size(); row += static_cast<std::size_t>(width)) {
        bool in_run = false;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const bool ink = Contrast(pixels[row + x], strokes.background) >= std::sqrt(most);
            inked += ink ? 1 : 0;
            runs += ink && !in_run ? 1 : 0;
            in_run = ink;
        }
    }
    strokes.width = runs == 0 ? 0 : static_cast<double>(inked) / runs;
    return strokes;
}

// `text` drawn on screen in `control` at `left`, in `font` at regular weight
// and in those colours, as read back; the control is painted again after.
Area DrawnAtRegularWeight(HWND control, LONG left, const std::wstring& text, const Strokes& colours, SIZE size) {
    LOGFONTW design{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(design), &design);
    design.lfWeight = FW_NORMAL;
    const HFONT regular = CreateFontIndirectW(&design);
    const HDC dc = GetDC(control);
    const HGDIOBJ old_font = SelectObject(dc, regular);
    const RECT all{left, 0, left + size.cx, size.cy};
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.background);
    ExtTextOutW(dc, left, 0, ETO_OPAQUE, &all, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    SelectObject(dc, old_font);
    ReleaseDC(control, dc);
    DeleteObject(regular);
    Area area = PixelsIn(control, all);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return area;
}

// The question and the line are drawn bold, as designed, in every face that
// stands for 宋体 and at each DPI the suite reaches: their strokes a fifth
// thicker at least than the same text's drawn in the same font at regular
// weight. With AR PL UMing that is Wine emboldening the face's own bitmaps
// by a pixel, as Windows does 宋体's (smoothed, the bold is half a pixel and
// barely shows); Noto Sans CJK has a bold face of its own.
TEST_F(Win32Window, TheQuestionAndTheLineAreBold) {
    for (const int dpi : kSuiteDpis) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " dpi");
        (void)MoveToMonitorOf(dpi);
        FixToday(Calendar());
        POINT at{};
        ASSERT_TRUE(FindDay(Calendar(), 12, 15, at));
        Click(Calendar(), at);
        struct Caption {
            HWND control;
            LONG left; // where the control draws its text
            const char* what;
        };
        for (const Caption& caption :
             {Caption{Label(), 0, "the line"}, Caption{Frame(), Scaled(8, dpi), "the question"}}) {
            SCOPED_TRACE(caption.what);
            const std::wstring text = Text(caption.control);
            const SIZE extent = TextExtent(caption.control, text.c_str());
            const Strokes bold =
                StrokesOf(PixelsIn(caption.control, {caption.left, 0, caption.left + extent.cx, extent.cy}));
            const Strokes regular = StrokesOf(DrawnAtRegularWeight(caption.control, caption.left, text, bold, extent));
            std::cout << caption.what << " at " << dpi << " dpi: strokes " << bold.width << " px, at regular weight "
                      << regular.width << " px\n";
            EXPECT_GE(bold.width, regular.width * 1.2)
                << "strokes " << bold.width << " px thick, at regular weight " << regular.width;
        }
    }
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
