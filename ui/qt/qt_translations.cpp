/*
 * Fixes the window's locale and loads Qt's matching catalogue for it.
 */
#include "ui/qt/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

QLocale WindowLocale() {
    return {QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China};
}

bool InstallQtTranslations(QTranslator& translator) {
    // Nothing is installed when loading fails. The application keeps only a pointer, so the
    // caller's translator must stay alive.
    return translator.load(WindowLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace qtui
