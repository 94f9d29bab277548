#pragma once

#include <QLocale>

class QTranslator;

namespace qtui {

// The window's language, Simplified Chinese as written in China, whatever
// the system's: the calendar's month and weekday names and Qt's own texts.
QLocale WindowLocale();

// Loads Qt's own texts (the year field's menu, say) in the window's
// language, Simplified Chinese, whatever the system's, and installs them in
// the application. Returns false, and Qt stays in English, where the
// catalogue is missing (Debian's qt6-translations-l10n not installed).
bool InstallQtTranslations(QTranslator& translator);

} // namespace qtui
