#pragma once

#include <QString>

namespace qtui {

// The line a user is shown when the window cannot be made: no Qt platform
// plugin could start on the display there is, or there is no display. In the
// user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) where the program has
// a catalogue for it, else in English.
QString FailureMessage();

} // namespace qtui
