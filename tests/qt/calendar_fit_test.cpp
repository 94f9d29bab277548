// The calendar is whole in every Qt style installed: the weekday header and
// all six week rows lie inside the day view, no column is cut, each cell is
// tall enough for its text, and the picked day in the sixth row stays in
// view. The window and the calendar keep their designed sizes, and the days
// their designed size where it fits. Each style is checked in a window made
// in it, and again when a window made in another switches to it while open.
// The days are drawn crisp or smooth as their face is made for. The font, the
// DPI and the screen's scale are the environment's (FONTCONFIG_FILE,
// QT_FONT_DPI, QT_SCALE_FACTOR): the test runs once for each.
#include "ui/qt/main_window.hpp"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontInfo>
#include <QImage>
#include <QSet>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <cstdio>

namespace {

int passed = 0;
int failed = 0;

void Check(bool condition, const QString& what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAIL", qPrintable(what));
    (condition ? passed : failed) += 1;
    // Line by line, so that nothing the sanitizers print at exit lands inside one.
    std::fflush(stdout);
}

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The calendar of a window on screen, checked in the style it now has.
void CheckCalendar(qtui::MainWindow& window, const QString& how) {
    QCalendarWidget* calendar = window.calendar;
    // A day in the sixth week row: January 2027 starts on a Friday.
    calendar->setSelectedDate(QDate(2027, 1, 31));
    QCoreApplication::processEvents();

    const QString font = QFontInfo(calendar->font()).family();
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    const QString where = QStringLiteral("%1, %2, days in %3 px: ").arg(how, font).arg(view->font().pixelSize());
    // The design's numbers: the calendar at 16, 40, 268 x 144 in a 299 x 247 window.
    Check(calendar->geometry() == QRect(16, 40, 268, 144) && window.size() == QSize(299, 247),
          where + QStringLiteral("designed sizes, calendar ") + Describe(calendar->geometry()));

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
    Check(cut.isEmpty(), where + QStringLiteral("every cell whole in %1, text %2 high: %3")
                                     .arg(Describe(viewport))
                                     .arg(text_height)
                                     .arg(cut.join(QStringLiteral(" "))));
    const QRect selected = view->visualRect(view->currentIndex());
    Check(viewport.contains(selected) && view->currentIndex().data().toString() == QStringLiteral("31"),
          where + QStringLiteral("the 31st in the sixth row is in view at ") + Describe(selected));

    // The design's 12 px wherever seven rows and columns of it fit the
    // cells' space; smaller only where they do not.
    QFont design = calendar->font();
    design.setPixelSize(12);
    const QFontMetrics metrics(design);
    const bool design_fits = metrics.height() * 7 <= viewport.height() &&
                             (metrics.horizontalAdvance(QStringLiteral("30")) + 2) * 7 <= viewport.width();
    const int drawn = view->model()->index(3, 3).data(Qt::FontRole).value<QFont>().pixelSize();
    Check(design_fits ? drawn == 12 : drawn < 12,
          where + QStringLiteral("the days drawn in %1 px; the design's 12 px fit: %2").arg(drawn).arg(design_fits));

    // Crisp or smooth as the face is made to be drawn at the days' size on
    // this screen: AR PL UMing's package draws it unsmoothed below 17 device
    // pixels; every other face, and UMing on a scaled screen, smooth. A
    // crisp digit has the background's colour and the text's, nothing between.
    const int device_size = qRound(drawn * view->devicePixelRatioF());
    const bool crisp = font.startsWith(QStringLiteral("AR PL UMing")) && device_size < 17;
    const QImage wednesday = view->viewport()->grab(view->visualRect(view->model()->index(3, 3))).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < wednesday.height(); ++y) {
        for (int x = 0; x < wednesday.width(); ++x) {
            colours.insert(wednesday.pixel(x, y));
        }
    }
    Check(crisp ? colours.size() == 2 : colours.size() > 2,
          where + QStringLiteral("a day drawn %1 at %2 device px: %3 colours")
                      .arg(crisp ? QStringLiteral("crisp") : QStringLiteral("smooth"))
                      .arg(device_size)
                      .arg(colours.size()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList styles = QStyleFactory::keys();
    for (const QString& style : styles) {
        QApplication::setStyle(style);
        qtui::MainWindow window;
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            CheckCalendar(window, style);
        } else {
            Check(false, style + QStringLiteral(": window shown"));
        }
    }
    // A desktop whose theme changes while the window is open.
    QApplication::setStyle(styles.value(0));
    qtui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        Check(false, QStringLiteral("window shown"));
    }
    for (const QString& style : styles) {
        QApplication::setStyle(style);
        CheckCalendar(window, QStringLiteral("switched to %1 while open").arg(style));
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
