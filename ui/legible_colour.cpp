#include "ui/legible_colour.hpp"

#include <algorithm>
#include <cmath>

namespace form {
namespace {

constexpr double kMinimumContrast = 4.5;

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// `colour` moved `step` 255ths of the way to white: the hue stays.
Rgb Tint(Rgb colour, int step) {
    const auto mix = [step](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel + ((255 - channel) * step + 127) / 255);
    };
    return {mix(colour.red), mix(colour.green), mix(colour.blue)};
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb LegibleOn(Rgb design, Rgb background) {
    // Light means black text would stand out more than white: keep the design.
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    if (ContrastRatio(black, background) >= ContrastRatio(white, background)) {
        return design;
    }
    for (int step = 0; step < 255; ++step) {
        const Rgb tint = Tint(design, step);
        if (ContrastRatio(tint, background) >= kMinimumContrast) {
            return tint;
        }
    }
    return white;
}

} // namespace form
