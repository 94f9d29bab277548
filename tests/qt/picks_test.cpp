// Picks as a user makes them, with the mouse and the keys, and the line
// they show, worked out independently; the local date, and midnight.

#include "tests/qt/window_fixture.hpp"
#include "tests/shared/expected_line.hpp"

#include <QDateTime>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

using namespace qt_test;

class PicksTest : public WindowFixture {
    Q_OBJECT

private slots:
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
        QTest::mouseClick(Named(calendar_, QStringLiteral("下个月")), Qt::LeftButton);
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

    // The keys that move the selection, as both systems' calendars have
    // them, from the day before each: the page follows, and each shows the
    // line of the day reached.
    void keysMoveTheSelection_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QDate>("reached");
        const int none = Qt::NoModifier;
        QTest::newRow("Right over a month's end")
            << QDate(2027, 1, 31) << int(Qt::Key_Right) << none << QDate(2027, 2, 1);
        QTest::newRow("Up over a year's start") << QDate(2027, 1, 3) << int(Qt::Key_Up) << none << QDate(2026, 12, 27);
        QTest::newRow("Page Down, to a shorter month")
            << QDate(2027, 1, 31) << int(Qt::Key_PageDown) << none << QDate(2027, 2, 28);
        QTest::newRow("Page Up") << QDate(2027, 3, 15) << int(Qt::Key_PageUp) << none << QDate(2027, 2, 15);
        QTest::newRow("Ctrl+Page Down, from 29 February")
            << QDate(2028, 2, 29) << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << QDate(2029, 2, 28);
        QTest::newRow("Shift+Page Up") << QDate(2027, 6, 10) << int(Qt::Key_PageUp) << int(Qt::ShiftModifier)
                                       << QDate(2026, 6, 10);
        QTest::newRow("Home") << QDate(2027, 6, 10) << int(Qt::Key_Home) << none << QDate(2027, 6, 1);
        QTest::newRow("End") << QDate(2027, 6, 10) << int(Qt::Key_End) << none << QDate(2027, 6, 30);
    }
    void keysMoveTheSelection() {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QDate, reached);
        calendar_->setSelectedDate(from);
        QTableView* view = DayView(calendar_);
        view->setFocus();
        QTest::keyClick(view, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(calendar_->selectedDate(), reached);
        QCOMPARE(calendar_->yearShown(), reached.year());
        QCOMPARE(calendar_->monthShown(), reached.month());
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(reached, QDate::currentDate())));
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
    // by itself, and counts a pick's weeks to it; and again the night after.
    // ctest runs this under faketime's clock, set to 2026-12-21 23:59:50
    // (Monday) and read afresh from FAKETIME on each call; under the real
    // clock there is no midnight to pass.
    void leftOpenOverMidnight() {
        const QDateTime now = QDateTime::currentDateTime();
        if (now.date() != QDate(2026, 12, 21) || now.time() < QTime(23, 59, 40)) {
            QSKIP("needs the clock set just before midnight on 2026-12-21");
        }
        ClickCell(calendar_, CellOf(calendar_, 15));
        QCOMPARE(line_->text(), QStringLiteral("预产期为： 2027-9-22       现在是第0周"));
        WAIT_COMPARE(MarkedDays(), QList<int>{21});
        // Each new day, the day a week before it is in week 1.
        struct Midnight {
            QDate day;
            int week_before;
            const char* line;
        };
        for (const Midnight& midnight : {Midnight{QDate(2026, 12, 22), 15, "预产期为： 2027-9-22       现在是第1周"},
                                         Midnight{QDate(2026, 12, 23), 16, "预产期为： 2027-9-23       现在是第1周"}}) {
            const QDateTime eve(midnight.day.addDays(-1), QTime(23, 59, 55));
            if (QDateTime::currentDateTime() < eve) {
                // On to the eve's last seconds, a day on the second time:
                // faketime moves the monotonic clock that Qt's timers keep
                // to along with the wall clock, as time passing does.
                qputenv("FAKETIME", "@" + eve.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1());
            }
            WAIT_VERIFY(QDate::currentDate() == midnight.day, 30000);
            WAIT_COMPARE(MarkedDays(), QList<int>{midnight.day.day()}, 2000);
            ClickCell(calendar_, CellOf(calendar_, midnight.week_before));
            QCOMPARE(line_->text(), QString::fromUtf8(midnight.line));
        }
    }

    // A suspend over midnight leaves the window's timers behind the wall
    // clock: activated again, the window moves today's mark to the new day,
    // and again at the next midnight. ctest runs this under a clock set to
    // 2026-12-21 12:00:00, which the test sets on as a resume a day and a
    // half later would (faketime reads it anew at each call).
    void caughtUpWhenActivatedAfterASuspend() {
        const QDateTime started(QDate(2026, 12, 21), QTime(12, 0));
        const QDateTime now = QDateTime::currentDateTime();
        if (qEnvironmentVariable("FAKETIME_NO_CACHE") != QStringLiteral("1") || now.date() != started.date()) {
            QSKIP("needs faketime's clock set to 2026-12-21 12:00:00, read at each call");
        }
        QVERIFY(DrawActive(true));
        ClickCell(calendar_, CellOf(calendar_, 15));
        WAIT_COMPARE(MarkedDays(), QList<int>{21});
        QVERIFY(DrawActive(false));
        // faketime's clock runs on from the time it is given.
        const QDateTime resumed(QDate(2026, 12, 22), QTime(23, 59, 50));
        qputenv("FAKETIME", resumed.addSecs(-started.secsTo(QDateTime::currentDateTime()))
                                .toString(QStringLiteral("'@'yyyy-MM-dd HH:mm:ss"))
                                .toLatin1());
        QVERIFY(DrawActive(true));
        WAIT_COMPARE(MarkedDays(), QList<int>{22}, 2000);
        QVERIFY(QDate::currentDate() == QDate(2026, 12, 22));
        WAIT_VERIFY(QDate::currentDate() == QDate(2026, 12, 23), 30000);
        WAIT_COMPARE(MarkedDays(), QList<int>{23}, 2000);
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
        const auto button = [this](const char* name) { return Named(calendar_, QString::fromUtf8(name)); };
        if (turn == QStringLiteral("下个月")) {
            QTest::mouseClick(button("下个月"), Qt::LeftButton);
        } else if (turn == QStringLiteral("上个月")) {
            QTest::mouseClick(button("上个月"), Qt::LeftButton);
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
            QTest::mouseClick(button("月份"), Qt::LeftButton);
            QVERIFY(menu_opened);
        } else {
            QTest::mouseClick(button("年份"), Qt::LeftButton);
            QVERIFY(qobject_cast<QSpinBox*>(QApplication::focusWidget()) != nullptr);
            QTest::keyClicks(QApplication::focusWidget(), turn);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        WAIT_COMPARE(calendar_->selectedDate(), reached);
        QCOMPARE(calendar_->monthShown(), reached.month());
        QVERIFY2(line_->text().startsWith(QStringLiteral("预产期为： ") + due + QLatin1Char(' ')),
                 qPrintable(line_->text()));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(reached, QDate::currentDate())));
    }

    // Digits typed on the days pick that day of the month shown: two within
    // a second make one day, a day the month lacks is passed over, and the
    // year stays; after a page turn with the month buttons, the new month's.
    void digitsTypedOnTheDaysPickTheDay_data() {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("picked");
        QTest::newRow("1 then 5") << QDate(2026, 11, 20) << "15" << QDate(2026, 11, 15);
        QTest::newRow("one digit") << QDate(2026, 11, 20) << "7" << QDate(2026, 11, 7);
        QTest::newRow("3 then 1, in a month of 30") << QDate(2026, 11, 20) << "31" << QDate(2026, 11, 3);
        QTest::newRow("2 then 9 in a February of 28") << QDate(2027, 2, 20) << "29" << QDate(2027, 2, 2);
        QTest::newRow("a year's digits") << QDate(2026, 11, 20) << "2015" << QDate(2026, 11, 20);
        QTest::newRow("0 then 9") << QDate(2026, 11, 20) << "09" << QDate(2026, 11, 9);
        // Another key ends the day typed: 6, Up to 30 October, then 1 0 is
        // the 10th of October.
        QTest::newRow("6, Up, 1 then 0") << QDate(2026, 11, 20) << "6^10" << QDate(2026, 10, 10);
    }
    void digitsTypedOnTheDaysPickTheDay() {
        QFETCH(QDate, shown);
        QFETCH(QString, typed);
        QFETCH(QDate, picked);
        calendar_->setSelectedDate(shown);
        QTableView* view = DayView(calendar_);
        view->setFocus();
        for (const QChar key : typed) {
            if (key == QLatin1Char('^')) {
                QTest::keyClick(view, Qt::Key_Up);
            } else {
                QTest::keyClicks(view, QString(key));
            }
        }
        QCOMPARE(calendar_->selectedDate(), picked);
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(picked, QDate::currentDate())));
        // Return picks the day typed again, and changes nothing else.
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(calendar_->selectedDate(), picked);
    }

    void aDayTypedAfterAPageTurnIsTheNewMonths() {
        calendar_->setSelectedDate(QDate(2026, 12, 21));
        QTableView* view = DayView(calendar_);
        view->setFocus();
        QTest::mouseClick(Named(calendar_, QStringLiteral("下个月")), Qt::LeftButton);
        QCOMPARE(calendar_->selectedDate(), QDate(2027, 1, 21));
        QTest::keyClicks(view, QStringLiteral("25"));
        QCOMPARE(calendar_->selectedDate(), QDate(2027, 1, 25));
        QCOMPARE(line_->text(), QString::fromUtf8(ExpectedLine(QDate(2027, 1, 25), QDate::currentDate())));
    }
};

QTEST_MAIN(PicksTest)
#include "picks_test.moc"
