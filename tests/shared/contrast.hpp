#pragma once

#include <algorithm>
#include <cmath>

namespace testing_shared {

// A colour as the tests read it from pixels, whatever the toolkit.
struct Colour {
    int red;
    int green;
    int blue;
};

// The WCAG contrast ratio of two colours: their relative luminances, each
// plus 0.05, the lighter over the darker. Worked out here, not with the
// product's own rule.
inline double Contrast(Colour a, Colour b) {
    const auto luminance = [](Colour colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace testing_shared
