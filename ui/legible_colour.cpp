/*
 * Darkens or lightens a colour until it stands out enough from its background. ReadableOn picks
 * black or white as the target, then tries ever stronger mixes, measuring each by the luminance of
 * its linearised channels.
 */
#include "ui/legible_colour.hpp"

#include <algorithm>
#include <cmath>

namespace form {
namespace {

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// `colour` moved `step` 255ths of the way to `target`, black or white: the
// hue stays.
Rgb Mix(Rgb colour, Rgb target, int step) {
    const auto mix = [step](std::uint8_t channel, std::uint8_t to) {
        // Division truncates toward zero, so 127 with the sign of the move rounds to nearest: 200
        // toward 0 at step 100 gives 200 - 78 = 122.
        return static_cast<std::uint8_t>(channel + ((to - channel) * step + (to > channel ? 127 : -127)) / 255);
    };
    return {mix(colour.red, target.red), mix(colour.green, target.green), mix(colour.blue, target.blue)};
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Light means black text would stand out more than white.
bool IsLight(Rgb background) {
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background);
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Ordering by luminance makes the arguments interchangeable; black and white give 1.05 / 0.05
    // = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableOn(Rgb colour, Rgb background, double minimum) {
    const Rgb target = IsLight(background) ? kBlack : kWhite;
    // Step 0 leaves the colour unchanged, so one already legible is returned as is.
    for (int step = 0; step < 255; ++step) {
        const Rgb shade = Mix(colour, target, step);
        if (ContrastRatio(shade, background) >= minimum) {
            return shade;
        }
    }
    // Step 255 would be the target itself, returned even if it misses `minimum`.
    return target;
}

} // namespace form
