#include "tests/shared/contrast.hpp"
#include "tests/shared/expected_line.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/process_setup.hpp"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateTime>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

QTableView* DayView(QCalendarWidget* calendar) {
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The cell where `day` of the month on the calendar's current page is drawn.
// A page shows at most the last days (22nd on) of the month before and the
// first days (up to the 14th) of the month after, so for a day up to the 14th
// the first cell with its number is this month's, and after it the last one.
QModelIndex CellOf(QCalendarWidget* calendar, int day) {
    const QAbstractItemModel* model = DayView(calendar)->model();
    const QString text = QString::number(day);
    QModelIndex found;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(Qt::DisplayRole).toString() == text && (!found.isValid() || day > 14)) {
                found = index;
            }
        }
    }
    return found;
}

void ClickCell(QCalendarWidget* calendar, const QModelIndex& cell) {
    QTableView* view = DayView(calendar);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// Text is antialiased, so count the pixels of the colour's hue: those where
// the colour's own channel stands well above the other two.
bool IsOfHue(QColor pixel, QColor colour) {
    const bool green = pixel.green() > pixel.red() + 60 && pixel.green() > pixel.blue() + 60;
    const bool red = pixel.red() > pixel.green() + 100 && pixel.red() > pixel.blue() + 100;
    return colour.green() > colour.red() ? green : red;
}

int CountPixelsOfHue(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += IsOfHue(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

double Contrast(QColor a, QColor b) {
    return testing_shared::Contrast({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The best contrast that any pixel of the colour's hue reaches against the
// background: that of the text's solid strokes.
double DrawnContrast(const QImage& image, QColor colour, QColor background) {
    double best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (IsOfHue(pixel, colour)) {
                best = std::max(best, Contrast(pixel, background));
            }
        }
    }
    return best;
}

QColor CommonestColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return {std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first};
}

// How a caption's strokes stand out where solid: of its pixels of the
// colour's hue, the tenth with the most contrast against the background.
double CaptionContrast(const QImage& image, QColor colour, QColor background) {
    std::vector<double> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (IsOfHue(pixel, colour)) {
                ink.push_back(Contrast(pixel, background));
            }
        }
    }
    if (ink.empty()) {
        return 0;
    }
    std::sort(ink.begin(), ink.end(), std::greater<>());
    return ink[ink.size() / 10];
}

// How the digits' strokes stand out where they are solid, as drawn: of the
// pixels that differ from the cell's background (its commonest colour), the
// tenth with the most contrast, at its least; and that pixel's colour.
struct StrokeCore {
    double contrast = 0;
    QColor colour;
};
StrokeCore StrokeCoreOf(const QImage& cell) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            ++counts[cell.pixel(x, y)];
        }
    }
    const QColor background = CommonestColour(cell);
    std::vector<std::pair<double, QRgb>> ink;
    for (const auto& [pixel, count] : counts) {
        if (pixel != background.rgb()) {
            ink.insert(ink.end(), static_cast<std::size_t>(count), {Contrast(QColor(pixel), background), pixel});
        }
    }
    if (ink.empty()) {
        return {};
    }
    std::sort(ink.begin(), ink.end(), std::greater<>());
    const auto& core = ink[ink.size() / 10];
    return {core.first, QColor(core.second)};
}

// The style for one test, put back when it ends.
auto UseStyle(const QString& style) {
    const QString original = QApplication::style()->name();
    QApplication::setStyle(style);
    return qScopeGuard([original] { QApplication::setStyle(original); });
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtui::MainWindow> window_;
    // The controls, found as any tool finds them: by the design's names.
    QLabel* link_ = nullptr;
    QLabel* line_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QTranslator qt_texts_;
    // Another program's window, where a test needs this one inactive.
    std::unique_ptr<QWidget> other_window_;

    static void AddStyleRows() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("active");
        for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, active").arg(style))) << style << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, inactive").arg(style))) << style << false;
        }
    }

    // The window active, or another window active beside it, as when the
    // user turns to another program.
    [[nodiscard]] bool DrawActive(bool active) {
        if (active) {
            window_->activateWindow();
            return QTest::qWaitForWindowActive(window_.get());
        }
        other_window_ = std::make_unique<QWidget>();
        other_window_->setGeometry(400, 300, 60, 40);
        other_window_->show();
        other_window_->activateWindow();
        return QTest::qWaitForWindowActive(other_window_.get()) && !window_->isActiveWindow();
    }

    // A day on the page shown, other than today.
    [[nodiscard]] QDate AnotherDayOnThisPage() const {
        const QDate today = QDate::currentDate();
        return today.day() > 1 ? today.addDays(-1) : today.addDays(1);
    }

    // The days of the page's month whose cell has a frame: every pixel of its
    // edge at 3:1 or more against the cell's background. Read from the screen,
    // which shows only what the window has redrawn.
    [[nodiscard]] QList<int> MarkedDays() const {
        QTableView* view = DayView(calendar_);
        const QPoint at = view->viewport()->mapTo(window_.get(), QPoint(0, 0));
        const QImage drawn =
            window_->screen()
                ->grabWindow(window_->winId(), at.x(), at.y(), view->viewport()->width(), view->viewport()->height())
                .toImage();
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        QList<int> marked;
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QRect rect = view->visualRect(CellOf(calendar_, day));
            const QImage cell = drawn.copy(rect);
            const QColor background = CommonestColour(cell);
            int edge = 0;
            int framed = 0;
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    if (x == 0 || y == 0 || x == cell.width() - 1 || y == cell.height() - 1) {
                        ++edge;
                        framed += Contrast(cell.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
                    }
                }
            }
            // A part of a frame shows as the day's negative.
            if (framed == edge) {
                marked << day;
            } else if (framed > 0) {
                marked << -day;
            }
        }
        return marked;
    }

private slots:
    // The process as the program sets it up.
    void initTestCase() { qtui::SetUpProcess(qt_texts_); }

    void init() {
        window_ = std::make_unique<qtui::MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        link_ = window_->findChild<QLabel*>(QStringLiteral("超级链接框1"));
        line_ = window_->findChild<QLabel*>(QStringLiteral("标签2"));
        calendar_ = window_->findChild<QCalendarWidget*>(QStringLiteral("月历1"));
        frame_ = window_->findChild<QGroupBox*>(QStringLiteral("分组框1"));
        QVERIFY(link_ && line_ && calendar_ && frame_);
    }
    void cleanup() {
        other_window_.reset();
        window_.reset();
    }

    void windowAsDesigned() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("预产期计算器 "));
        QCOMPARE(window_->size(), QSize(299, 247));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->objectName(), QStringLiteral("窗口1"));
        QVERIFY(!window_->windowIcon().isNull());
        QCOMPARE(window_->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}}));
    }

    void controlsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::newRow("hyperlink") << "超级链接框1" << QRect(-16, 223, 320, 24) << "" << 0 << 0;
        QTest::newRow("label") << "标签2" << QRect(8, 196, 283, 22) << "显示预产期结果" << 12 << 700;
        QTest::newRow("calendar") << "月历1" << QRect(16, 40, 268, 144) << "" << 12 << 400;
        QTest::newRow("frame") << "分组框1" << QRect(10, 16, 279, 174) << "请选择末次月经日期" << 14 << 700;
    }
    void controlsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);

        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget(), window_.get());
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible());
        QVERIFY(control->isEnabled());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(frame->title(), caption);
        }
        if (pixelSize != 0) {
            const QFont font = control->font();
            QCOMPARE(font.families().value(0), QStringLiteral("宋体"));
            QCOMPARE(font.pixelSize(), pixelSize);
            QCOMPARE(font.weight(), weight);
            QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        }
    }

    void fontFallsBackToASongFace() {
        const QString family = QFontInfo(line_->font()).family();
        const QStringList song_faces{
            "宋体", "SimSun", "AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC", "Source Han Serif SC"};
        QVERIFY2(song_faces.contains(family), qPrintable(family));
    }

    // Green and red as drawn: a style may take a caption's colour from
    // elsewhere than the palette set.
    void captionsInTheirHues() {
        QCOMPARE(line_->palette().color(QPalette::WindowText).hue(), QColor(0, 128, 0).hue());
        QCOMPARE(frame_->palette().color(QPalette::WindowText).hue(), QColor(255, 0, 0).hue());
        QVERIFY(CountPixelsOfHue(line_->grab().toImage(), QColor(0, 128, 0)) > 20);
        QVERIFY(CountPixelsOfHue(frame_->grab().toImage(), QColor(255, 0, 0)) > 20);
    }

    // Each caption as the screen shows it, at 1x, in each style, with the
    // window active and with another window active: its strokes' cores at
    // 4.5:1 against the background drawn beside them, in the designed colour
    // wherever that reaches 4.5:1 there, else in a shade of its hue.
    void captionsReach4_5AsDrawn_data() { AddStyleRows(); }
    void captionsReach4_5AsDrawn() {
        QFETCH(QString, style);
        QFETCH(bool, active);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            QSKIP(qPrintable(style + QStringLiteral(" is not installed")));
        }
        const auto restore = UseStyle(style);
        QVERIFY(DrawActive(active));
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        struct Caption {
            QWidget* widget;
            QColor design;
            int height;
        };
        for (const Caption& caption : {Caption{line_, QColor(0, 128, 0), 22}, Caption{frame_, QColor(255, 0, 0), 24}}) {
            QRect area = caption.widget->geometry();
            area.setHeight(caption.height);
            const QImage drawn = window_->grab(area).toImage();
            QCOMPARE(drawn.devicePixelRatio(), 1.0);
            const QColor background = CommonestColour(drawn);
            const QColor shown = caption.widget->palette().color(group, QPalette::WindowText);
            const QString what =
                QStringLiteral("%1 on %2: %3").arg(caption.widget->objectName(), background.name(), shown.name());
            QCOMPARE(background, window_->palette().color(group, QPalette::Window));
            if (Contrast(caption.design, background) >= 4.5) {
                QVERIFY2(shown == caption.design, qPrintable(what));
            }
            QVERIFY2(shown.hue() == caption.design.hue(), qPrintable(what));
            const double contrast = CaptionContrast(drawn, caption.design, background);
            QVERIFY2(contrast >= 4.5, qPrintable(what + QStringLiteral(", %1:1").arg(contrast, 0, 'f', 2)));
        }
    }

    void darkThemesGetLegibleTints() {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            dark.setColor(group, QPalette::Window, QColor(45, 45, 45));
            dark.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
            dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
            dark.setColor(group, QPalette::Text, QColor(238, 238, 236));
            dark.setColor(group, QPalette::Button, QColor(53, 53, 53));
            dark.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        }
        // The theme changes while the window is open, as a desktop switch does.
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        const QColor background = window_->palette().color(QPalette::Window);
        struct Caption {
            QWidget* widget;
            QColor design;
            int height;
        };
        for (const Caption& caption : {Caption{line_, QColor(0, 128, 0), 22}, Caption{frame_, QColor(255, 0, 0), 24}}) {
            const QColor shown = caption.widget->palette().color(QPalette::WindowText);
            QVERIFY2(Contrast(shown, background) >= 4.5, qPrintable(shown.name()));
            QCOMPARE(shown.hue(), caption.design.hue());
            QRect area = caption.widget->geometry();
            area.setHeight(caption.height);
            const QImage drawn = window_->grab(area).toImage();
            const QColor drawn_background = drawn.pixelColor(drawn.width() - 1, drawn.height() / 2);
            QCOMPARE(drawn_background, background);
            const double contrast = DrawnContrast(drawn, caption.design, drawn_background);
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        }
        // The weekends' days, which Qt draws in a fixed red: a Sunday of the
        // page that is not the selected day.
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        int sunday = 1 + (7 - first.dayOfWeek()) % 7;
        if (sunday == calendar_->selectedDate().day()) {
            sunday += 7;
        }
        // Drawn at 1x, as the screen shows it.
        QTableView* view = DayView(calendar_);
        const QImage day = view->viewport()->grab(view->visualRect(CellOf(calendar_, sunday))).toImage();
        QCOMPARE(day.pixelColor(1, 1), QColor(30, 30, 30));
        const StrokeCore weekend = StrokeCoreOf(day);
        QVERIFY2(weekend.contrast >= 4.5, qPrintable(QString::number(weekend.contrast)));
        // Back on a light theme: each caption the least shade that reaches
        // 4.5:1 there again, and the weekends in the shade of Qt's pure red
        // that reaches 4.5:1 on white.
        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        for (const Caption& caption : {Caption{line_, QColor(0, 128, 0), 22}, Caption{frame_, QColor(255, 0, 0), 24}}) {
            const QColor shown = caption.widget->palette().color(QPalette::WindowText);
            QVERIFY(Contrast(shown, light.color(QPalette::Window)) >= 4.5);
            QCOMPARE(shown.hue(), caption.design.hue());
        }
        QCOMPARE(calendar_->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(238, 0, 0));
        QCOMPARE(calendar_->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(238, 0, 0));
    }

    // A theme whose inactive window is lighter than its active one: each
    // caption is shaded for the group it is drawn with, and the weekends for
    // both.
    void eachPaletteGroupGetsItsOwnShade() {
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        QPalette theme = original;
        theme.setColor(QPalette::Active, QPalette::Window, QColor(45, 45, 45));
        theme.setColor(QPalette::Active, QPalette::Base, QColor(30, 30, 30));
        theme.setColor(QPalette::Inactive, QPalette::Window, QColor(95, 95, 95));
        theme.setColor(QPalette::Inactive, QPalette::Base, QColor(85, 85, 85));
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor window = theme.color(group, QPalette::Window);
            for (const auto& [caption, design] :
                 {std::pair<QWidget*, QColor>{line_, QColor(0, 128, 0)}, {frame_, QColor(255, 0, 0)}}) {
                const QColor shown = caption->palette().color(group, QPalette::WindowText);
                QVERIFY2(
                    Contrast(shown, window) >= 4.5,
                    qPrintable(
                        QStringLiteral("%1 in group %2: %3").arg(caption->objectName()).arg(group).arg(shown.name())));
                QCOMPARE(shown.hue(), design.hue());
            }
            const QColor weekend = calendar_->weekdayTextFormat(Qt::Sunday).foreground().color();
            QVERIFY2(Contrast(weekend, theme.color(group, QPalette::Base)) >= 4.5, qPrintable(weekend.name()));
        }
    }

    // The days as the screen shows them, at 1x, with the window active and
    // with another window active, and a day other than today selected: each
    // day of the month but the selected one, its digits' cores against its
    // background. Weekdays as clear as the style's text colour (7:1 where it
    // has that), the weekends at least 4.5:1 and still red; today's no less
    // for its mark.
    void daysAreLegibleAsDrawn_data() { AddStyleRows(); }
    void daysAreLegibleAsDrawn() {
        QFETCH(QString, style);
        QFETCH(bool, active);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            QSKIP(qPrintable(style + QStringLiteral(" is not installed")));
        }
        const auto restore = UseStyle(style);
        calendar_->setSelectedDate(AnotherDayOnThisPage());
        QVERIFY(DrawActive(active));
        QTableView* view = DayView(calendar_);
        const QImage drawn = view->viewport()->grab().toImage();
        QCOMPARE(drawn.devicePixelRatio(), 1.0);
        const QPalette palette = view->palette();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const double wanted =
            std::min(7.0, Contrast(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)));
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date = first.addDays(day - 1);
            if (date == calendar_->selectedDate()) {
                continue;
            }
            // Inside the cell's edge, where today's mark lies.
            const QRect cell = view->visualRect(CellOf(calendar_, day)).adjusted(2, 2, -2, -2);
            const StrokeCore core = StrokeCoreOf(drawn.copy(cell));
            const bool weekend = date.dayOfWeek() >= 6;
            const QString what = QStringLiteral("%1, day %2: %3:1 in %4")
                                     .arg(style)
                                     .arg(day)
                                     .arg(core.contrast, 0, 'f', 1)
                                     .arg(core.colour.name());
            QVERIFY2(core.contrast >= (weekend ? 4.5 : wanted), qPrintable(what));
            if (weekend) {
                QVERIFY2(core.colour.hue() == 0 && core.colour.saturation() > 120, qPrintable(what));
            }
        }
    }

    // While another day is selected, today's cell is framed at 3:1 against
    // its background, in the same styles and states; no other day is.
    void todayIsMarkedWhileAnotherDayIsSelected_data() { AddStyleRows(); }
    void todayIsMarkedWhileAnotherDayIsSelected() {
        QFETCH(QString, style);
        QFETCH(bool, active);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            QSKIP(qPrintable(style + QStringLiteral(" is not installed")));
        }
        const auto restore = UseStyle(style);
        const QDate today = QDate::currentDate();
        calendar_->setSelectedDate(AnotherDayOnThisPage());
        QVERIFY(DrawActive(active));
        QTRY_COMPARE(MarkedDays(), QList<int>{today.day()});
        // On today itself the selection is the mark.
        calendar_->setSelectedDate(today);
        QTRY_COMPARE(MarkedDays(), QList<int>{});
    }

    // Qt's own texts speak the window's language: the year field's menu.
    void qtsOwnTextsAreChinese() {
        auto* year = calendar_->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(year != nullptr);
        const std::unique_ptr<QMenu> menu(year->findChild<QLineEdit*>()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        // An action's text ends with its shortcut, after a tab.
        QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^复制\\(&C\\)\t"))).isEmpty(),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    void calendarFitsItsRectangle() {
        const QSize hint = calendar_->minimumSizeHint();
        QVERIFY2(hint.width() <= 268 && hint.height() <= 144,
                 qPrintable(QStringLiteral("%1 x %2").arg(hint.width()).arg(hint.height())));
        // Every week row and the weekday header lie wholly inside the view.
        QTableView* view = DayView(calendar_);
        const int text_height = QFontMetrics(calendar_->font()).height();
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QRect cell = view->visualRect(view->model()->index(row, 0));
            QVERIFY(view->viewport()->rect().contains(cell));
            QVERIFY2(cell.height() >= text_height, qPrintable(QString::number(row)));
        }
        // The days in the design's 12 px, which fit here (the fit test covers
        // the faces and DPIs where they do not).
        const QModelIndex day = view->model()->index(3, 3);
        QCOMPARE(day.data(Qt::FontRole).value<QFont>().pixelSize(), 12);
        QCOMPARE(view->font().pixelSize(), 12);
        // Chinese month names whatever the system locale.
        auto* month = calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month != nullptr);
        QVERIFY2(month->text().endsWith(QStringLiteral("月")), qPrintable(month->text()));
    }

    // Seven columns, each headed by its one-character name, no week numbers;
    // the week starts where the C library's date locale starts it, as on the
    // desktop's own calendars, and under C where zh_CN does. ctest runs this
    // under each locale of the table.
    void theWeekStartsWhereTheLocaleStartsIt() {
        const std::map<QString, QStringList> weeks{
            {"zh_CN.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
            {"en_GB.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
            {"en_US.UTF-8", {"日", "一", "二", "三", "四", "五", "六"}},
            {"C", {"一", "二", "三", "四", "五", "六", "日"}},
        };
        const auto week = weeks.find(qEnvironmentVariable("LC_ALL"));
        if (week == weeks.end()) {
            QSKIP("needs LC_ALL set to one of the locales this test knows");
        }
        QTableView* view = DayView(calendar_);
        const QAbstractItemModel* model = view->model();
        QCOMPARE(model->columnCount(), 7);
        // The header as drawn, left to right.
        std::map<int, QString> by_x;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex header = model->index(0, column);
            by_x[view->visualRect(header).x()] = header.data(Qt::DisplayRole).toString();
        }
        QStringList header;
        for (const auto& [x, name] : by_x) {
            header << name;
        }
        QCOMPARE(header, week->second);
        // The weekends' red follows their columns: in the header and the
        // days, away from today's mark.
        calendar_->setSelectedDate(QDate::currentDate());
        const QImage drawn = view->viewport()->grab().toImage();
        QStringList red;
        for (int column = 0; column < model->columnCount(); ++column) {
            int count = 0;
            for (int row = 0; row < model->rowCount(); ++row) {
                count += CountPixelsOfHue(drawn.copy(view->visualRect(model->index(row, column))), Qt::red);
            }
            if (count > 20) {
                red << model->index(0, column).data(Qt::DisplayRole).toString();
            }
        }
        QCOMPARE(red, week->second[0] == "日" ? QStringList({"日", "六"}) : QStringList({"六", "日"}));
    }

    // The year before the month, as Chinese dates are written, and marked as
    // a year: 2026年 十二月; the year field opens in the year's place.
    void theYearStandsBeforeTheMonth() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* year = calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        auto* month = calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(year != nullptr);
        QVERIFY(month != nullptr);
        const QStringList months{"一月", "二月", "三月", "四月", "五月",   "六月",
                                 "七月", "八月", "九月", "十月", "十一月", "十二月"};
        for (const QDate page : {QDate::currentDate(), QDate(2031, 1, 1), QDate(1752, 9, 14)}) {
            calendar_->setCurrentPage(page.year(), page.month());
            QCOMPARE(year->text(), QStringLiteral("%1年").arg(page.year()));
            QCOMPARE(month->text(), months[page.month() - 1]);
            QVERIFY2(year->geometry().right() < month->geometry().left(),
                     qPrintable(QStringLiteral("year at %1, month at %2").arg(year->x()).arg(month->x())));
        }
        const QRect button = year->geometry();
        QTest::mouseClick(year, Qt::LeftButton);
        auto* field = qobject_cast<QSpinBox*>(QApplication::focusWidget());
        QVERIFY(field != nullptr);
        QVERIFY2(field->geometry().contains(button.center()),
                 qPrintable(QStringLiteral("field at %1, year at %2").arg(field->x()).arg(button.x())));
        QTest::keyClicks(field, QStringLiteral("2030"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(calendar_->yearShown(), 2030);
        QCOMPARE(year->text(), QStringLiteral("2030年"));
        QVERIFY(year->geometry().right() < month->geometry().left());
    }

    void frameLiesBeneathTheCalendar() {
        // Wherever the two overlap, the calendar is what the mouse meets.
        for (const QPoint at : {QPoint(20, 44), QPoint(150, 110), QPoint(280, 180)}) {
            QWidget* hit = window_->childAt(at);
            QVERIFY2(hit == calendar_ || calendar_->isAncestorOf(hit),
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        }
        QVERIFY(frame_->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void startsWithTheHintAndToday() {
        QCOMPARE(line_->text(), QStringLiteral("显示预产期结果"));
        const QDate today = QDate::currentDate();
        QCOMPARE(calendar_->selectedDate(), today);
        QCOMPARE(calendar_->yearShown(), today.year());
        QCOMPARE(calendar_->monthShown(), today.month());
        QCOMPARE(DayView(calendar_)->currentIndex().data().toString(), QString::number(today.day()));
    }

    void clickingADayShowsItsLine() {
        const QDate today = QDate::currentDate();
        for (const int day : {15, 3, 27}) {
            ClickCell(calendar_, CellOf(calendar_, day));
            const QDate picked(calendar_->yearShown(), calendar_->monthShown(), day);
            QCOMPARE(calendar_->selectedDate(), picked);
            QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(picked, today)));
        }
        // On the next page, reached with the calendar's own button.
        // The page turned, the selection moves with it, to the same day.
        QTest::mouseClick(calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")), Qt::LeftButton);
        const QDate next_month = today.addMonths(1);
        QCOMPARE(calendar_->monthShown(), next_month.month());
        QCOMPARE(calendar_->selectedDate(), QDate(next_month.year(), next_month.month(), 27));
        QCOMPARE(line_->text(),
                 QString::fromUtf8(ExpectedLine(QDate(next_month.year(), next_month.month(), 27), today)));
        ClickCell(calendar_, CellOf(calendar_, 20));
        QCOMPARE(line_->text(),
                 QString::fromUtf8(ExpectedLine(QDate(next_month.year(), next_month.month(), 20), today)));
    }

    void theRangesEndsCanBePicked() {
        // Windows' month calendar's range, which both programs offer.
        QCOMPARE(calendar_->minimumDate(), QDate(1752, 9, 14));
        QCOMPARE(calendar_->maximumDate(), QDate(9999, 12, 31));
        const QDate today = QDate::currentDate();
        calendar_->setCurrentPage(1752, 9);
        const QString turned = line_->text();
        ClickCell(calendar_, CellOf(calendar_, 13)); // before the range: not a date to pick
        QCOMPARE(line_->text(), turned);
        ClickCell(calendar_, CellOf(calendar_, 14));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(QDate(1752, 9, 14), today)));
        calendar_->setCurrentPage(9999, 12);
        ClickCell(calendar_, CellOf(calendar_, 31));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(QDate(9999, 12, 31), today)));
        QVERIFY(line_->text().startsWith(QStringLiteral("预产期为： 10000-10-7 ")));
    }

    void clickingTheSelectedDayShowsItsLine() {
        ClickCell(calendar_, DayView(calendar_)->currentIndex());
        const QDate today = QDate::currentDate();
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(today, today)));
    }

    void arrowKeysShowTheLineOfTheDateReached() {
        QTableView* view = DayView(calendar_);
        view->setFocus();
        const QDate today = QDate::currentDate();
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(today.addDays(1), today)));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(today.addDays(15), today)));
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(calendar_->selectedDate(), today.addDays(6));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(today.addDays(6), today)));
    }

    // The weeks count to the local date, which far from Greenwich is often
    // not UTC's (the tests run in zones twelve and fourteen hours away too):
    // the day picked is one whose week differs between the two. Seven days
    // back is week 1, but six from UTC's date when UTC is a day behind; six
    // days back is week 0, but seven from UTC's when it is a day ahead.
    void weeksCountToTheLocalDate() {
        const QDate local = QDate::currentDate();
        const bool utc_ahead = QDateTime::currentDateTimeUtc().date() > local;
        QTableView* view = DayView(calendar_);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Up);
        if (utc_ahead) {
            QTest::keyClick(view, Qt::Key_Right);
        }
        const QDate picked = local.addDays(utc_ahead ? -6 : -7);
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(picked, local)));
        QVERIFY(line_->text().endsWith(utc_ahead ? QStringLiteral("第0周") : QStringLiteral("第1周")));
    }

    // Left open over midnight, the window moves today's mark to the new day
    // by itself, and counts a pick's weeks to it. ctest runs this under a
    // clock set to 2026-12-21 23:59:50 (Monday); under the real clock there
    // is no midnight to pass.
    void leftOpenOverMidnight() {
        const QDateTime now = QDateTime::currentDateTime();
        if (now.date() != QDate(2026, 12, 21) || now.time() < QTime(23, 59, 40)) {
            QSKIP("needs the clock set just before midnight on 2026-12-21");
        }
        ClickCell(calendar_, CellOf(calendar_, 15));
        QCOMPARE(line_->text(), QStringLiteral("预产期为： 2027-9-22       现在是第0周"));
        QTRY_COMPARE(MarkedDays(), QList<int>{21});
        QTRY_VERIFY_WITH_TIMEOUT(QDate::currentDate() == QDate(2026, 12, 22), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(MarkedDays(), QList<int>{22}, 2000);
        ClickCell(calendar_, CellOf(calendar_, 15));
        QCOMPARE(line_->text(), QStringLiteral("预产期为： 2027-9-22       现在是第1周"));
    }

    // Tab reaches the line, which copies itself whole with Ctrl+C and shows a
    // focus mark only while it has the focus; Shift+Tab goes back.
    void tabReachesTheLine() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTableView* view = DayView(calendar_);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Right);
        const QImage unfocused = line_->grab().toImage();
        QTest::keyClick(view, Qt::Key_Tab);
        QLabel* line = line_;
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf8(ExpectedLine(QDate::currentDate().addDays(1), QDate::currentDate())));
        QVERIFY(line->grab().toImage() != unfocused);
        QTest::keyClick(line, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(line->grab().toImage(), unfocused);
        // A click on the line leaves the keys with the days.
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(calendar_->selectedDate(), QDate::currentDate().addDays(2));
    }

    // Tab walks every control in the order they are drawn: the days, the
    // line, the calendar's own buttons and back; Shift+Tab the other way. A
    // button shows its focus mark only while Tab has put the focus there.
    // Space or Enter on an arrow turns the page and keeps the focus there;
    // on the month menu or the year field it opens them, and a month chosen
    // or a year entered hands the focus to the days.
    void tabWalksEveryControl() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        const auto focused = [] {
            QWidget* widget = QApplication::focusWidget();
            return widget == nullptr                              ? QStringLiteral("nothing")
                   : qobject_cast<QTableView*>(widget) != nullptr ? QStringLiteral("days")
                   : !widget->accessibleName().isEmpty()          ? widget->accessibleName()
                                                                  : widget->objectName();
        };
        const QStringList order{"标签2", "上个月", "年份", "月份", "下个月", "days"};
        std::map<QWidget*, QImage> unmarked;
        for (auto* button : calendar_->findChildren<QToolButton*>()) {
            unmarked[button] = button->grab().toImage();
        }
        QStringList walked;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focused();
            if (auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget())) {
                QVERIFY2(button->grab().toImage() != unmarked[button], qPrintable(focused() + " shows no focus"));
            }
        }
        QCOMPARE(walked, order);
        for (const auto& [button, image] : unmarked) {
            QVERIFY2(button->grab().toImage() == image, qPrintable(button->accessibleName() + " still marked"));
        }
        walked.clear();
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            walked << focused();
        }
        QCOMPARE(walked, (QStringList{"下个月", "月份", "年份", "上个月", "标签2", "days"}));
        // Each button works from the keyboard, and its page turn is a pick.
        const QDate today = QDate::currentDate();
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const auto shows = [this, &today](const QDate& date) {
            return calendar_->selectedDate() == date && line_->text() == QString::fromUtf8(ExpectedLine(date, today));
        };
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("上个月"));
        press(Qt::Key_Space);
        QVERIFY(shows(today.addMonths(-1)));
        QCOMPARE(focused(), QStringLiteral("上个月"));
        press(Qt::Key_Return);
        QVERIFY(shows(today.addMonths(-1).addMonths(-1)));
        QCOMPARE(focused(), QStringLiteral("上个月"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("年份"));
        press(Qt::Key_Space);
        QVERIFY(qobject_cast<QSpinBox*>(QApplication::focusWidget()) != nullptr);
        const QDate two_back = today.addMonths(-1).addMonths(-1);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(two_back.year() - 1));
        press(Qt::Key_Return);
        QVERIFY(shows(two_back.addYears(-1)));
        QCOMPARE(focused(), QStringLiteral("days"));
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(focused(), QStringLiteral("月份"));
        // The menu runs its own loop: the keys are typed into it from there.
        // It opens on the month shown; one down is the month after.
        bool menu_opened = false;
        QTimer::singleShot(0, [&menu_opened] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu_opened = menu != nullptr;
            if (menu_opened) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        press(Qt::Key_Return);
        QVERIFY(menu_opened);
        const QDate chosen = two_back.addYears(-1).addMonths(1);
        QTRY_VERIFY(shows(chosen));
        QCOMPARE(focused(), QStringLiteral("days"));
        // The next key goes to the days.
        press(Qt::Key_Left);
        QVERIFY(shows(chosen.addDays(-1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("下个月"));
        press(Qt::Key_Return);
        QVERIFY(shows(chosen.addDays(-1).addMonths(1)));
        QCOMPARE(focused(), QStringLiteral("下个月"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("days"));
    }

    // Every way of turning the page takes the selection along, to the same
    // day or, where the month is shorter, to its last.
    void pageTurnsKeepTheDayOrTakeTheMonthsLast_data() {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QDate>("reached");
        QTest::addColumn<QString>("due");
        QTest::newRow("31 Jan, next month") << QDate(2027, 1, 31) << "下个月" << QDate(2027, 2, 28) << "2027-12-7";
        QTest::newRow("31 Mar, previous month") << QDate(2027, 3, 31) << "上个月" << QDate(2027, 2, 28) << "2027-12-7";
        QTest::newRow("31 Mar of a leap year, previous month")
            << QDate(2028, 3, 31) << "上个月" << QDate(2028, 2, 29) << "2028-12-7";
        QTest::newRow("31 Jan, the month menu's next")
            << QDate(2027, 1, 31) << "月份" << QDate(2027, 2, 28) << "2027-12-7";
        QTest::newRow("29 Feb, the year field to 2025")
            << QDate(2024, 2, 29) << "2025" << QDate(2025, 2, 28) << "2025-12-7";
        QTest::newRow("15 Jun, the year field to 2030")
            << QDate(2026, 6, 15) << "2030" << QDate(2030, 6, 15) << "2031-3-22";
    }
    void pageTurnsKeepTheDayOrTakeTheMonthsLast() {
        QFETCH(QDate, picked);
        QFETCH(QString, turn);
        QFETCH(QDate, reached);
        QFETCH(QString, due);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        calendar_->setSelectedDate(picked);
        const auto button = [this](const char* name) {
            return calendar_->findChild<QToolButton*>(QString::fromLatin1(name));
        };
        if (turn == QStringLiteral("下个月")) {
            QTest::mouseClick(button("qt_calendar_nextmonth"), Qt::LeftButton);
        } else if (turn == QStringLiteral("上个月")) {
            QTest::mouseClick(button("qt_calendar_prevmonth"), Qt::LeftButton);
        } else if (turn == QStringLiteral("月份")) {
            // The menu runs its own loop: the keys are typed into it from there.
            bool menu_opened = false;
            QTimer in_the_menu;
            in_the_menu.setSingleShot(true);
            connect(&in_the_menu, &QTimer::timeout, [&menu_opened] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                menu_opened = menu != nullptr;
                if (menu_opened) {
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            });
            in_the_menu.start(0);
            QTest::mouseClick(button("qt_calendar_monthbutton"), Qt::LeftButton);
            QVERIFY(menu_opened);
        } else {
            QTest::mouseClick(button("qt_calendar_yearbutton"), Qt::LeftButton);
            QVERIFY(qobject_cast<QSpinBox*>(QApplication::focusWidget()) != nullptr);
            QTest::keyClicks(QApplication::focusWidget(), turn);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTRY_COMPARE(calendar_->selectedDate(), reached);
        QCOMPARE(calendar_->monthShown(), reached.month());
        QVERIFY2(line_->text().startsWith(QStringLiteral("预产期为： ") + due + QLatin1Char(' ')),
                 qPrintable(line_->text()));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(reached, QDate::currentDate())));
    }

    // Digits typed on the days edit the selected date, year first; after a
    // page turn with the month buttons, that is the day the page moved to.
    void aYearTypedAfterAPageTurnGoesToTheDaySelected() {
        calendar_->setSelectedDate(QDate(2026, 12, 21));
        QTableView* view = DayView(calendar_);
        view->setFocus();
        QTest::mouseClick(calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")), Qt::LeftButton);
        QCOMPARE(calendar_->selectedDate(), QDate(2027, 1, 21));
        QTest::keyClicks(view, QStringLiteral("2025"));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(calendar_->selectedDate(), QDate(2025, 1, 21));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(QDate(2025, 1, 21), QDate::currentDate())));
    }

    void clickingTheHyperlinkChangesNothing() {
        const QDate selected = calendar_->selectedDate();
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(150, 235));
        QTest::mouseClick(link_, Qt::LeftButton, {}, QPoint(160, 12));
        QCOMPARE(line_->text(), QStringLiteral("显示预产期结果"));
        QCOMPARE(calendar_->selectedDate(), selected);
        QVERIFY(link_->text().isEmpty());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
