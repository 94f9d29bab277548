#include "ui/qt/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

bool InstallQtTranslations(QTranslator& translator) {
    return translator.load(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China),
                           QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace qtui
