/*
 * Builds the message for a window that could not be opened. The environment decides between two
 * English lines, the chosen one is looked up in the catalogue for the system's locale, and the
 * program's name is put in last.
 */
#include "ui/qt/creation_failure.hpp"

#include "ui/program_name.hpp"
#include "ui/qt/conversions.hpp"

#include <QLocale>
#include <QTranslator>

namespace qtui {
namespace {

QString InUsersLanguage(const char* context, const char* english) {
    QTranslator catalogue;
    if (catalogue.load(QLocale::system(), ToQString(form::kExecutableName), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
        // Asked directly, the catalogue need not be installed in an application object. An empty
        // answer means it lacks this line, and English is used.
        QString translated = catalogue.translate(context, english);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(english);
}

} // namespace

QString FailureMessage() {
    // A variable that is set but empty counts as a display here.
    const bool has_display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // %1 is the executable's name.
    const char* const line =
        has_display ? QT_TRANSLATE_NOOP("StartupFailure",
                                        "%1: cannot open its window: no Qt platform plugin could start "
                                        "on this display (is it running? on Wayland, is qt6-wayland installed?)")
                    : QT_TRANSLATE_NOOP("StartupFailure", "%1: cannot open its window: there is no "
                                                          "display (neither WAYLAND_DISPLAY nor DISPLAY is set)");
    // The name goes in after the lookup, as the catalogue is searched by the English text with its
    // %1 still in place.
    return InUsersLanguage("StartupFailure", line).arg(ToQString(form::kExecutableName));
}

} // namespace qtui
