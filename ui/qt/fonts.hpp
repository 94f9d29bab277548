#pragma once

#include "ui/form.hpp"

#include <QFont>

namespace qtui {

// For the process, once: the rules that the packages of the faces FontFor
// asks for offer for drawing them crisp at small sizes (AR PL UMing's bitmap
// rule), from fontconfig's conf.avail. They apply in this program only, as
// Windows draws 宋体, below the size they name in device pixels; the user's
// fontconfig and other programs are left as they are.
void LoadSmallSizeRules();

// The designed font, in the designed face or the closest installed one.
QFont FontFor(const form::FontSpec& design);

// The font, drawn unsmoothed wherever its face's rules draw it so at its
// own size. On a scaled screen Qt draws text smoothed whatever they say, and
// the smoothed strokes of a face made for unsmoothed small sizes lose their
// colour: the days' digits came to 3.6:1 at 1.5x. Drawn so, a scaled screen
// shows them as an unscaled one does, larger.
QFont KeptCrispWhenScaled(QFont font);

} // namespace qtui
