// The calendar is whole in every Qt style installed: the weekday header and
// all six week rows lie inside the day view, no column is cut, each cell is
// tall enough for its text, and the picked day in the sixth row stays in
// view. The window and the calendar keep their designed sizes, and the days
// their designed size where it fits. Each style is checked in a window made
// in it, and again when a window made in another switches to it while open.
// The days are drawn crisp or smooth as their face is made for. The font, the
// DPI and the screen's scale are the environment's (FONTCONFIG_FILE,
// QT_FONT_DPI, QT_SCALE_FACTOR; EXPECTED_FACE the face that must be in use):
// the test runs once for each.
#include "ui/qt/main_window.hpp"
#include "ui/qt/month_calendar.hpp"
#include "ui/qt/process_setup.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The days' size, as measured and checked by eye (whole, crisp or smooth as
// the face is drawn), at every DPI and scale the test runs at: the design's
// 12 px, but where Noto's taller lines would leave the cells of a style with
// a taller header or wider margins too short for seven rows of it.
int DaysPixelSize(const QString& face, const QString& style) {
    const QStringList twelve_for_noto{"fusion", "windows"};
    return face.startsWith(QStringLiteral("Noto")) && !twelve_for_noto.contains(style.toLower()) ? 11 : 12;
}

void AddStyleRows() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) {
        QTest::newRow(qPrintable(style)) << style;
    }
}

} // namespace

class CalendarFitTest : public QObject {
    Q_OBJECT

    // A window made in the first style and left open while the desktop's
    // theme changes under it.
    std::unique_ptr<qtui::MainWindow> open_window_;

    // The calendar of a window on screen, checked in the style it now has.
    static void CheckCalendar(qtui::MainWindow& window) {
        auto* calendar = window.findChild<qtui::MonthCalendar*>(QStringLiteral("月历1"));
        QVERIFY(calendar != nullptr);
        // A day in the sixth week row: January 2027 starts on a Friday.
        calendar->setSelectedDate(QDate(2027, 1, 31));
        QCoreApplication::processEvents();

        const QString face = QFontInfo(calendar->font()).family();
        QVERIFY2(face.startsWith(qEnvironmentVariable("EXPECTED_FACE")), qPrintable(face));
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view != nullptr);
        // The design's numbers: the calendar at 16, 40, 268 x 144 in a 299 x 247 window.
        QCOMPARE(calendar->geometry(), QRect(16, 40, 268, 144));
        QCOMPARE(window.size(), QSize(299, 247));

        const QRect viewport = view->viewport()->rect();
        const int text_height = QFontMetrics(view->font()).height();
        const int text_width = QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("30"));
        QStringList cut;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QRect cell = view->visualRect(view->model()->index(row, column));
                if (!viewport.contains(cell) || cell.height() < text_height || cell.width() < text_width) {
                    cut << QStringLiteral("(%1,%2) %3").arg(row).arg(column).arg(Describe(cell));
                }
            }
        }
        const QRect header = view->horizontalHeader()->geometry();
        if (!view->rect().contains(header) || header.height() < text_height) {
            cut << QStringLiteral("the weekdays %1").arg(Describe(header));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cells cut in %1 (days in %2 px, text %3 high): %4")
                                               .arg(Describe(viewport))
                                               .arg(view->font().pixelSize())
                                               .arg(text_height)
                                               .arg(cut.join(QLatin1Char(' ')))));
        const QRect selected = view->visualRect(view->currentIndex());
        QVERIFY2(viewport.contains(selected), qPrintable(QStringLiteral("the 31st at ") + Describe(selected)));
        QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("31"));

        // The days in the design's 12 px, but where written out.
        const int drawn = view->font().pixelSize();
        QCOMPARE(drawn, DaysPixelSize(face, QApplication::style()->name()));

        // Crisp or smooth as the face is made to be drawn at the days' size:
        // AR PL UMing's package draws it unsmoothed below 17 px, and a scaled
        // screen shows it as an unscaled one does; every other face smooth.
        // A crisp digit has the background's colour and the text's, nothing
        // between.
        const int device_size = qRound(drawn * view->devicePixelRatioF());
        const bool crisp = face.startsWith(QStringLiteral("AR PL UMing")) && drawn < 17;
        const QImage wednesday = view->viewport()->grab(view->visualRect(view->model()->index(3, 3))).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < wednesday.height(); ++y) {
            for (int x = 0; x < wednesday.width(); ++x) {
                colours.insert(wednesday.pixel(x, y));
            }
        }
        QVERIFY2(crisp ? colours.size() == 2 : colours.size() > 2,
                 qPrintable(QStringLiteral("a day drawn at %1 device px must be %2: %3 colours")
                                .arg(device_size)
                                .arg(crisp ? QStringLiteral("crisp") : QStringLiteral("smooth"))
                                .arg(colours.size())));
    }

    QTranslator qt_texts_;

private slots:
    // The process as the program sets it up.
    void initTestCase() { qtui::SetUpProcess(qt_texts_); }

    void wholeInAWindowMadeInTheStyle_data() { AddStyleRows(); }
    void wholeInAWindowMadeInTheStyle() {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        qtui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CheckCalendar(window);
    }

    void wholeWhenTheStyleChangesWhileOpen_data() { AddStyleRows(); }
    void wholeWhenTheStyleChangesWhileOpen() {
        QFETCH(QString, style);
        if (!open_window_) {
            QApplication::setStyle(QStyleFactory::keys().value(0));
            open_window_ = std::make_unique<qtui::MainWindow>();
            open_window_->show();
            QVERIFY(QTest::qWaitForWindowExposed(open_window_.get()));
        }
        QApplication::setStyle(style);
        CheckCalendar(*open_window_);
    }

    void cleanupTestCase() { open_window_.reset(); }
};

QTEST_MAIN(CalendarFitTest)
#include "calendar_fit_test.moc"
