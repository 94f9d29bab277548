#include "ui/qt/fonts.hpp"

#include "ui/qt/conversions.hpp"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

namespace qtui {
namespace {

// The faces the window asks for whose packages offer a rule for drawing them
// crisp at small sizes, by the rule's own name: AR PL UMing, smoothed at
// 12 px, has strokes thinner than a pixel that never reach the text's
// colour, and its rule draws it unsmoothed, from its hinted outlines, below
// 17 px. The folder also holds fontconfig's generic rules (70-no-bitmaps and
// the like), which are for the user to choose.
constexpr const char* kSmallSizeRules[] = {"25-arphic-uming-bitmaps.conf"};

// Whether fontconfig's rules draw the family unsmoothed at that size.
bool IsCrisp(const QString& family, int pixel_size) {
    const QByteArray name = family.toUtf8();
    FcPattern* const pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, static_cast<double>(pixel_size));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* const match = FcFontMatch(nullptr, pattern, &result);
    FcBool smoothed = FcTrue;
    if (match != nullptr) {
        FcPatternGetBool(match, FC_ANTIALIAS, 0, &smoothed);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return smoothed == FcFalse;
}

} // namespace

void LoadSmallSizeRules() {
    FcConfig* const config = FcConfigGetCurrent();
    FcChar8* const folder = FcConfigGetFilename(config, reinterpret_cast<const FcChar8*>("conf.avail"));
    if (folder == nullptr) {
        return;
    }
    const QDir rules(QString::fromUtf8(reinterpret_cast<const char*>(folder)));
    FcStrFree(folder);
    for (const char* const rule : kSmallSizeRules) {
        const QString path = rules.filePath(QString::fromLatin1(rule));
        if (QFileInfo(path).isReadable()) {
            FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.toUtf8().constData()), FcFalse);
        }
    }
}

QFont KeptCrispWhenScaled(QFont font) {
    // Qt follows the face's rules itself while no screen is scaled; left as
    // it is, the font needs no engine of its own beside the one that
    // measured it.
    if (qGuiApp->devicePixelRatio() == 1.0) {
        return font;
    }
    const QFontInfo drawn(font);
    const std::pair<QString, int> key{drawn.family(), drawn.pixelSize()};
    // Every cell asks at every paint; a face has a size or two.
    static std::map<std::pair<QString, int>, bool> crisp;
    auto found = crisp.find(key);
    if (found == crisp.end()) {
        found = crisp.emplace(key, IsCrisp(key.first, key.second)).first;
    }
    if (found->second) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

QFont FontFor(const form::FontSpec& design) {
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
