#include "ui/qt/fonts.hpp"

#include "ui/qt/conversions.hpp"

#include <QDir>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace qtui {
namespace {

// A light face such as AR PL UMing, smoothed at 12 px, has strokes thinner
// than a pixel that never reach the text's colour. Its package ships an
// optional rule (conf.avail/25-arphic-uming-bitmaps.conf) that draws it
// unsmoothed, from its hinted outlines, below 17 px. Debian keeps the rules
// that font packages offer in fontconfig's conf.avail, and fontconfig's own
// generic ones elsewhere, so every rule named *-bitmaps.conf there is such a
// rule. It is added to this process's configuration only: the user's
// fontconfig, and other programs, are left as they are. Fontconfig tests the
// size in device pixels, so on a scaled screen the text stays smooth.
void LoadFacesOwnSmallSizeRules() {
    FcConfig* const config = FcConfigGetCurrent();
    FcChar8* const folder = FcConfigGetFilename(config, reinterpret_cast<const FcChar8*>("conf.avail"));
    if (folder == nullptr) {
        return;
    }
    const QDir rules(QString::fromUtf8(reinterpret_cast<const char*>(folder)), QStringLiteral("*-bitmaps.conf"),
                     QDir::Name, QDir::Files | QDir::Readable);
    FcStrFree(folder);
    for (const QString& rule : rules.entryList()) {
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(rules.filePath(rule).toUtf8().constData()),
                             FcFalse);
    }
}

} // namespace

QFont FontFor(const form::FontSpec& design) {
    static const bool rules_loaded = (LoadFacesOwnSmallSizeRules(), true);
    Q_UNUSED(rules_loaded);
    QFont font;
    // Song/Ming faces look like the designed one; a sans face only as the
    // last resort, when none of these is installed.
    font.setFamilies({ToQString(design.face), QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(design.pixel_height);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace qtui
