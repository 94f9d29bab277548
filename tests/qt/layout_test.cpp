// The window and its controls where and as the design puts them: sizes, fonts,
// the calendar's fit, its week and header as the locale writes them, and the
// frame and the link that do nothing.

#include "tests/qt/window_fixture.hpp"
#include "tests/shared/expected_line.hpp"

#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

#include <clocale>

using namespace qt_test;

class LayoutTest : public WindowFixture {
    Q_OBJECT

private slots:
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

    // Qt's own texts speak the window's language: the year field's menu.
    void qtsOwnTextsAreChinese() {
        auto* year = calendar_->findChild<QSpinBox*>();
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
        const QRect header = view->horizontalHeader()->geometry();
        QVERIFY2(
            view->rect().contains(header) && header.height() >= text_height,
            qPrintable(
                QStringLiteral("the weekdays at %1,%2, %3 high").arg(header.x()).arg(header.y()).arg(header.height())));
        // The days in the design's 12 px, which fit here (the fit test covers
        // the faces and DPIs where they do not).
        QCOMPARE(view->font().pixelSize(), 12);
        // Chinese month names whatever the system locale.
        auto* month = Named(calendar_, QStringLiteral("月份"));
        QVERIFY(month != nullptr);
        QVERIFY2(month->text().endsWith(QStringLiteral("月")), qPrintable(month->text()));
    }

    // Seven columns, each headed by its one-character name, no week numbers;
    // the week starts where the C library's date locale starts it, as on the
    // desktop's own calendars (Saturday under ar_EG), and under C, C.UTF-8
    // or a locale the system lacks where zh_CN does. ctest runs this under
    // each locale of the table.
    void theWeekStartsWhereTheLocaleStartsIt() {
        const std::map<QString, QStringList> weeks{
            {"zh_CN.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
            {"en_GB.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
            {"en_US.UTF-8", {"日", "一", "二", "三", "四", "五", "六"}},
            {"C", {"一", "二", "三", "四", "五", "六", "日"}},
            {"C.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
            {"ar_EG.UTF-8", {"六", "日", "一", "二", "三", "四", "五"}},
            // A locale the system lacks: zh_CN's week, as under C.
            {"xx_XX.UTF-8", {"一", "二", "三", "四", "五", "六", "日"}},
        };
        const auto week = weeks.find(qEnvironmentVariable("LC_ALL"));
        if (week == weeks.end()) {
            QSKIP("needs LC_ALL set to one of the locales this test knows");
        }
        // Set as Qt set it at start: a locale the C library lacks leaves C,
        // and its Monday, so only the one that has none may come out as C.
        const QString loaded = QString::fromLatin1(std::setlocale(LC_TIME, nullptr));
        QCOMPARE(loaded, week->first == "xx_XX.UTF-8" ? QString("C") : week->first);
        QTableView* view = DayView(calendar_);
        const QAbstractItemModel* model = view->model();
        QCOMPARE(model->columnCount(), 7);
        // The header as drawn, left to right.
        std::map<int, QString> by_x;
        for (int column = 0; column < model->columnCount(); ++column) {
            by_x[view->visualRect(model->index(0, column)).x()] = model->headerData(column, Qt::Horizontal).toString();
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
                red << model->headerData(column, Qt::Horizontal).toString();
            }
        }
        QCOMPARE(red, week->second[0] == "日" ? QStringList({"日", "六"}) : QStringList({"六", "日"}));
    }

    // The year before the month, as Chinese dates are written, and marked as
    // a year: 2026年 十二月; the year field opens in the year's place.
    void theYearStandsBeforeTheMonth() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* year = Named(calendar_, QStringLiteral("年份"));
        auto* month = Named(calendar_, QStringLiteral("月份"));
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

    void clickingTheHyperlinkChangesNothing() {
        const QDate selected = calendar_->selectedDate();
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(150, 235));
        QTest::mouseClick(link_, Qt::LeftButton, {}, QPoint(160, 12));
        QCOMPARE(line_->text(), QStringLiteral("显示预产期结果"));
        QCOMPARE(calendar_->selectedDate(), selected);
        QVERIFY(link_->text().isEmpty());
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
