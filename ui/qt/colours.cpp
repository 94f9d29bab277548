#include "ui/qt/colours.hpp"

#include "ui/legible_colour.hpp"

#include <QWidget>

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace qtui {
namespace {

// A window is drawn active while it has the focus, inactive while another
// has it; it is never disabled.
constexpr QPalette::ColorGroup kDrawnGroups[] = {QPalette::Active, QPalette::Inactive};

// The weekends' red, as calendars draw it.
constexpr QColor kWeekendRed(255, 0, 0);

form::Rgb ToRgb(QColor colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(form::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

double Contrast(QColor first, QColor second) {
    return form::ContrastRatio(ToRgb(first), ToRgb(second));
}

QColor Readable(QColor colour, QColor background, double minimum = form::kTextContrast) {
    return ToQColor(form::ReadableOn(ToRgb(colour), ToRgb(background), minimum));
}

// Of a group's colour and the active group's, the one that stands out more
// on `background`: a theme that greys its inactive texts keeps them legible.
QColor Clearer(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role, QColor background) {
    const QColor own = palette.color(group, role);
    const QColor active = palette.color(QPalette::Active, role);
    return Contrast(active, background) > Contrast(own, background) ? active : own;
}

// `colour` mixed towards `background` until it stands out two thirds as
// much, or 4.5:1 where that is less, but never under 3:1.
QColor Lighter(QColor colour, QColor background) {
    const double full = Contrast(colour, background);
    const double wanted = std::max(form::kMarkContrast, std::min(full * 2 / 3, form::kTextContrast));
    constexpr int kSteps = 256;
    QColor last = colour;
    for (int step = 1; step <= kSteps; ++step) {
        const double share = static_cast<double>(step) / kSteps;
        const QColor mixed(qRound(colour.red() + (background.red() - colour.red()) * share),
                           qRound(colour.green() + (background.green() - colour.green()) * share),
                           qRound(colour.blue() + (background.blue() - colour.blue()) * share));
        if (Contrast(mixed, background) < wanted) {
            break;
        }
        last = mixed;
    }
    return last;
}

} // namespace

double TextContrastAt(qreal device_pixel_ratio) {
    // Measured on the days, the bar and the line at 1.25x to 2x: the cores
    // of smoothed strokes come to between 0.8 and 1 times their colour's
    // contrast.
    constexpr double kSmoothedMargin = 1.25;
    return device_pixel_ratio == 1.0 ? form::kTextContrast : form::kTextContrast * kSmoothedMargin;
}

void ApplyTextColour(QWidget* widget, form::Rgb design, const QPalette& window_palette) {
    const double minimum = TextContrastAt(widget->devicePixelRatioF());
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : kDrawnGroups) {
        const QColor colour =
            ToQColor(form::ReadableOn(design, ToRgb(window_palette.color(group, QPalette::Window)), minimum));
        // Styles draw captions with either role; set both.
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

CalendarColours CalendarColoursFor(const QPalette& palette, QPalette::ColorGroup group, qreal device_pixel_ratio) {
    // Every cell asks at every paint: worked out once for each palette,
    // group and contrast. A theme switched now and then adds one palette.
    const double text_contrast = TextContrastAt(device_pixel_ratio);
    static std::map<std::tuple<qint64, int, double>, CalendarColours> worked_out;
    constexpr std::size_t kPalettesKept = 8;
    const std::tuple<qint64, int, double> key{palette.cacheKey(), group, text_contrast};
    if (const auto found = worked_out.find(key); found != worked_out.end()) {
        return found->second;
    }
    if (worked_out.size() >= kPalettesKept) {
        worked_out.clear();
    }
    CalendarColours colours;
    colours.base = palette.color(group, QPalette::Base);
    colours.day = Readable(Clearer(palette, group, QPalette::Text, colours.base), colours.base, text_contrast);
    colours.weekend = Readable(kWeekendRed, colours.base, text_contrast);
    colours.other_day = Lighter(colours.day, colours.base);
    colours.other_weekend = Lighter(colours.weekend, colours.base);
    // A highlight too light or too dark for its text is shaded, the text kept.
    const QColor highlight = palette.color(group, QPalette::Highlight);
    colours.selected_text = Clearer(palette, group, QPalette::HighlightedText, highlight);
    colours.selection = Readable(highlight, colours.selected_text, text_contrast);
    colours.bar_text = colours.selected_text;
    colours.bar = colours.selection;
    colours.today_mark = Readable(kWeekendRed, colours.base, form::kMarkContrast);
    worked_out.emplace(key, colours);
    return colours;
}

QPalette::ColorGroup DrawnGroup(const QWidget& widget) {
    return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace qtui
