#pragma once

#include "tests/shared/contrast.hpp"

namespace testing_shared {

// The designed captions' two hues.
enum class Hue { Green, Red };

// Text is antialiased, so a caption's pixels are told by their hue: those
// where the colour's own channel stands well above the other two.
inline bool IsOfHue(Colour pixel, Hue hue) {
    return hue == Hue::Green ? pixel.green > pixel.red + 60 && pixel.green > pixel.blue + 60
                             : pixel.red > pixel.green + 100 && pixel.red > pixel.blue + 100;
}

} // namespace testing_shared
