/*
 * Builds a throwaway fontconfig folder, points the library at it through the environment, runs
 * LoadSmallSizeRules and reads back which files the current configuration took in. The folder and
 * both variables must be in place before FcInit, which loads the configuration they name. The
 * fonts.conf written here holds a description and no include, so nothing in conf.avail is loaded
 * by fontconfig's own start.
 */
#include "ui/qt/fonts.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

// Where conf.avail holds fontconfig's generic rules beside the faces' own, as
// it does on distributions that keep them in one folder, only the rule of a
// face the window asks for is loaded.
class SmallSizeRulesTest : public QObject {
    Q_OBJECT

    static bool Write(const QString& path, const QString& description) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                         "<fontconfig><description>%1</description></fontconfig>\n")
                              .arg(description)
                              .toUtf8()) > 0;
    }

private slots:
    void onlyTheFacesOwnRuleIsLoaded() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir config(folder.path());
        QVERIFY(config.mkdir(QStringLiteral("conf.avail")));
        QVERIFY(Write(config.filePath(QStringLiteral("fonts.conf")), QStringLiteral("test configuration")));
        // Every name contains "bitmap", so a loader that went by that word would take in the
        // generic rules too and fail the comparison at the end.
        const QStringList rules{"25-arphic-uming-bitmaps.conf", "70-no-bitmaps.conf", "70-yes-bitmaps.conf",
                                "70-force-bitmaps.conf", "10-scale-bitmap-fonts.conf"};
        for (const QString& rule : rules) {
            QVERIFY(Write(config.filePath(QStringLiteral("conf.avail/") + rule), rule));
        }
        // Before fontconfig starts: no QGuiApplication here has started it.
        qputenv("FONTCONFIG_PATH", config.path().toUtf8());
        qputenv("FONTCONFIG_FILE", config.filePath(QStringLiteral("fonts.conf")).toUtf8());
        QVERIFY(FcInit());

        qtui::LoadSmallSizeRules();

        QStringList loaded;
        FcConfig* const current = FcConfigGetCurrent();
        FcConfigFileInfoIter files;
        FcConfigFileInfoIterInit(current, &files);
        do {
            FcChar8* name = nullptr;
            FcChar8* description = nullptr;
            FcBool enabled = FcFalse;
            if (FcConfigFileInfoIterGet(current, &files, &name, &description, &enabled) == FcTrue) {
                const QFileInfo file(QString::fromUtf8(reinterpret_cast<const char*>(name)));
                // The iterator also lists fonts.conf itself, which lies one folder up and is left
                // out here.
                if (file.absolutePath() == config.filePath(QStringLiteral("conf.avail"))) {
                    loaded << file.fileName();
                }
                // FcConfigFileInfoIterGet hands over copies, which the caller must free.
                FcStrFree(name);
                FcStrFree(description);
            }
        } while (FcConfigFileInfoIterNext(current, &files) == FcTrue);
        // The whole list is compared, so a missing rule, an extra one or the same one listed twice
        // all fail.
        QCOMPARE(loaded, QStringList{"25-arphic-uming-bitmaps.conf"});
    }
};

QTEST_GUILESS_MAIN(SmallSizeRulesTest)
#include "small_size_rules_test.moc"
