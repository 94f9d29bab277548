#pragma once

#include "ui/form.hpp"

#include <QFont>

namespace qtui {

// The designed font, in the designed face or the closest installed one.
// Faces whose own package offers a rule for drawing them crisp at small
// sizes (AR PL UMing's bitmap rule) are drawn by that rule in this program,
// below the size it names in device pixels, as Windows draws 宋体.
QFont FontFor(const form::FontSpec& design);

} // namespace qtui
