// Reads the program's title bar from the screen and checks that it shows
// 预产期计算器 as the caption face draws it, and that the face draws it as
// Chinese, not as boxes. The system draws the title bar (Wine too, where it
// leaves its windows unmanaged) in its own caption face, not the program's
// fonts: a caption face that reaches no Chinese face shows a box for each
// character. Exits 0 if the title is shown, 1 with a picture of what is.
// Usage: title_bar_check.exe (beside the program, once its window is shown)
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kWindowTitle[] = L"预产期计算器 ";
constexpr wchar_t kTitle[] = L"预产期计算器";
constexpr int kTitleLength = 6;

// Where pixel (x, y) of a picture `width` wide is, row by row from the top.
std::size_t IndexOf(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x);
}

// Each pixel's ink: how far it is from the background, from 0 up.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<double> values;
    [[nodiscard]] double At(int x, int y) const { return values[IndexOf(x, y, width)]; }
};

// A 32-bit bitmap of `width` × `height` selected into a memory DC, read back
// row by row from the top.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        const HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] HDC Dc() const { return dc_; }
    [[nodiscard]] COLORREF Pixel(int x, int y) const {
        GdiFlush();
        const DWORD bgrx = static_cast<const DWORD*>(bits_)[IndexOf(x, y, width_)];
        return RGB((bgrx >> 16) & 0xff, (bgrx >> 8) & 0xff, bgrx & 0xff);
    }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    void* bits_ = nullptr;
    HGDIOBJ old_;
};

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The title bar as the screen shows it, between the frame's borders above
// and at the sides and the client area below. Its top row is the caption's
// fill, above any text: each pixel's ink is its distance from the fill in
// its column, so that a gradient caption reads as plain.
Ink TitleBarOnScreen(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    POINT client_top{0, 0};
    ClientToScreen(window, &client_top);
    const int border = ((outer.right - outer.left) - client.right) / 2;
    const int left = outer.left + border;
    const int top = outer.top + border;
    Canvas canvas(outer.right - outer.left - 2 * border, client_top.y - top);
    const HDC screen = GetDC(nullptr);
    BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), screen, left, top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    Ink ink{.width = canvas.Width(), .height = canvas.Height(), .values = {}};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            ink.values.push_back(Distance(canvas.Pixel(x, y), canvas.Pixel(x, 0)));
        }
    }
    return ink;
}

// The title drawn in black on white in the caption face, as the system
// draws captions, with where each character's advance ends.
Ink TitleInCaptionFace(const LOGFONTW& face, std::vector<int>& ends) {
    const HFONT font = CreateFontIndirectW(&face);
    const Canvas measure(1, 1);
    HGDIOBJ old = SelectObject(measure.Dc(), font);
    SIZE size{};
    ends.assign(kTitleLength, 0);
    GetTextExtentExPointW(measure.Dc(), kTitle, kTitleLength, 0, nullptr, ends.data(), &size);
    SelectObject(measure.Dc(), old);

    const Canvas canvas(size.cx, size.cy);
    old = SelectObject(canvas.Dc(), font);
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(canvas.Dc(), RGB(0, 0, 0));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    ExtTextOutW(canvas.Dc(), 0, 0, 0, nullptr, kTitle, kTitleLength, nullptr);
    SelectObject(canvas.Dc(), old);
    DeleteObject(font);
    Ink ink{.width = size.cx, .height = size.cy, .values = {}};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            ink.values.push_back(Distance(canvas.Pixel(x, y), RGB(255, 255, 255)));
        }
    }
    return ink;
}

// Where `part` lies in `whole`: the offset at which the two inks correlate
// best, and how well (Pearson's r, 1 for the same picture in other colours).
struct Match {
    int x = 0;
    int y = 0;
    double r = -1;
};

Match Find(const Ink& part, const Ink& whole) {
    const auto n = static_cast<double>(part.values.size());
    double sum = 0;
    double squares = 0;
    for (const double value : part.values) {
        sum += value;
        squares += value * value;
    }
    const double part_spread = squares - (sum * sum / n);
    Match best;
    for (int dy = 0; dy + part.height <= whole.height; ++dy) {
        for (int dx = 0; dx + part.width <= whole.width; ++dx) {
            double whole_sum = 0;
            double whole_squares = 0;
            double products = 0;
            for (int y = 0; y < part.height; ++y) {
                for (int x = 0; x < part.width; ++x) {
                    const double value = whole.At(dx + x, dy + y);
                    whole_sum += value;
                    whole_squares += value * value;
                    products += value * part.At(x, y);
                }
            }
            const double whole_spread = whole_squares - (whole_sum * whole_sum / n);
            if (part_spread <= 0 || whole_spread <= 0) {
                continue;
            }
            const double r = (products - (sum * whole_sum / n)) / std::sqrt(part_spread * whole_spread);
            if (r > best.r) {
                best = {.x = dx, .y = dy, .r = r};
            }
        }
    }
    return best;
}

// Which pixels of the columns `left` to `right` of `ink`, from `top` down
// for `height` rows, are inked: at least half as far from the background as
// the farthest of them.
struct Glyph {
    std::vector<bool> inked;
    int width = 0;
    int height = 0;
    [[nodiscard]] bool At(int x, int y) const { return inked[IndexOf(x, y, width)]; }
};

Glyph GlyphOf(const Ink& ink, int left, int right, int top, int height) {
    double farthest = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < right; ++x) {
            farthest = std::max(farthest, ink.At(x, y));
        }
    }
    Glyph glyph{.inked = {}, .width = right - left, .height = height};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < right; ++x) {
            glyph.inked.push_back(farthest > 0 && ink.At(x, y) >= farthest / 2);
        }
    }
    return glyph;
}

// Whether a glyph is a box, the hollow rectangle a face draws for a
// character it lacks: inked all round its outline, of whatever thickness,
// and empty within. No character of the title is drawn so.
bool IsBox(const Glyph& glyph) {
    int left = glyph.width;
    int right = -1;
    int top = glyph.height;
    int bottom = -1;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.At(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right - left < 3 || bottom - top < 3) {
        return false;
    }
    // The outline's thickness, down from the top in the middle.
    const int middle = (left + right) / 2;
    int thickness = 0;
    while (top + thickness < bottom && glyph.At(middle, top + thickness)) {
        ++thickness;
    }
    thickness = std::max(thickness, 1);
    int outline = 0;
    int outline_inked = 0;
    int within = 0;
    int within_inked = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int inset = std::min({x - left, right - x, y - top, bottom - y});
            if (inset < thickness) {
                ++outline;
                outline_inked += glyph.At(x, y) ? 1 : 0;
            } else if (inset > thickness) {
                ++within;
                within_inked += glyph.At(x, y) ? 1 : 0;
            }
        }
    }
    return outline_inked * 10 >= outline * 9 && within_inked * 20 <= within;
}

bool HasInk(const Glyph& glyph) {
    return std::count(glyph.inked.begin(), glyph.inked.end(), true) > 0;
}

void Print(const char* what, const Ink& ink) {
    double farthest = 0;
    for (const double value : ink.values) {
        farthest = std::max(farthest, value);
    }
    std::printf("%s:\n", what);
    for (int y = 0; y < ink.height; ++y) {
        std::string row;
        for (int x = 0; x < ink.width; ++x) {
            // Inked as a glyph is read, half-inked, or background.
            const double value = farthest > 0 ? ink.At(x, y) / farthest : 0;
            char shade = '.';
            if (value >= 0.5) {
                shade = '#';
            } else if (value >= 0.25) {
                shade = '+';
            }
            row += shade;
        }
        std::printf("%s\n", row.c_str());
    }
}

// The title's glyphs in one picture of it: none a box, each with ink.
bool TitleIsDrawn(const char* where, const Ink& ink, const std::vector<int>& ends, int left, int top, int height) {
    bool drawn = true;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const int from = left + (i == 0 ? 0 : ends[i - 1]);
        const Glyph glyph = GlyphOf(ink, from, left + ends[i], top, height);
        if (!HasInk(glyph)) {
            std::printf("title_bar_check: %s, character %u of the title has no ink\n", where,
                        static_cast<unsigned>(i + 1));
            drawn = false;
        } else if (IsBox(glyph)) {
            std::printf("title_bar_check: %s, character %u of the title is a box\n", where,
                        static_cast<unsigned>(i + 1));
            drawn = false;
        }
    }
    return drawn;
}

} // namespace

// NOLINTNEXTLINE(misc-use-internal-linkage): the entry point, which MinGW's start-up code calls.
int wmain() {
    SetProcessDPIAware();
    const HWND window = FindWindowW(nullptr, kWindowTitle);
    if (window == nullptr || !IsWindowVisible(window)) {
        std::printf("title_bar_check: no window shown with the program's title\n");
        return 1;
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        std::printf("title_bar_check: the system gives no caption face\n");
        return 1;
    }
    std::vector<int> ends;
    const Ink title = TitleInCaptionFace(metrics.lfCaptionFont, ends);
    const Ink bar = TitleBarOnScreen(window);
    if (title.width > bar.width || title.height > bar.height) {
        std::printf("title_bar_check: the title bar, %d x %d px, is smaller than the title in the caption face, "
                    "%d x %d px\n",
                    bar.width, bar.height, title.width, title.height);
        return 1;
    }
    const Match match = Find(title, bar);
    // The caption face's own glyphs: boxes here are the prefix's fonts.
    bool shown = TitleIsDrawn("in the caption face", title, ends, 0, 0, title.height);
    if (match.r < 0.8) {
        std::printf("title_bar_check: the title bar does not show the title as the caption face draws it "
                    "(best r = %.2f)\n",
                    match.r);
        shown = false;
    } else {
        shown = TitleIsDrawn("in the title bar", bar, ends, match.x, match.y, title.height) && shown;
    }
    if (!shown) {
        Print("the title in the caption face", title);
        Print("the title bar", bar);
        return 1;
    }
    std::printf("title_bar_check: the title bar shows the title, %d px high, at (%d, %d), r = %.2f\n", title.height,
                match.x, match.y, match.r);
    return 0;
}
