// The keyboard's way round the window, where screen readers follow it: Tab
// and Shift+Tab over every control, and what each does with the keys.

#include "tests/qt/window_fixture.hpp"
#include "tests/shared/expected_line.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

using namespace qt_test;

namespace {

// Where the keys go now, by the name a screen reader gives it.
QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    return widget == nullptr                              ? QStringLiteral("nothing")
           : qobject_cast<QTableView*>(widget) != nullptr ? QStringLiteral("days")
           : !widget->accessibleName().isEmpty()          ? widget->accessibleName()
                                                          : widget->objectName();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void PressTab(int times) {
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_Tab);
    }
}

} // namespace

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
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

    // The line as users copy a text: the mouse selects it, without taking
    // the keys from the days, and its menu offers 复制 and 全选, which copy
    // the whole line; Ctrl+C with the focus on it copies what the mouse
    // selected.
    void theMouseSelectsAndCopiesTheLine() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTableView* view = DayView(calendar_);
        QTest::keyClick(view, Qt::Key_Right);
        const QString line = QString::fromUtf8(ExpectedLine(QDate::currentDate().addDays(1), QDate::currentDate()));
        QCOMPARE(line_->text(), line);
        // A drag over the line's first characters, 预产期为.
        const int middle = line_->height() / 2;
        const int start = line_->contentsRect().left() + 1;
        const int width = QFontMetrics(line_->font()).horizontalAdvance(QStringLiteral("预产期为"));
        QTest::mousePress(line_, Qt::LeftButton, {}, QPoint(start, middle));
        QTest::mouseMove(line_, QPoint(start + width / 2, middle));
        QTest::mouseMove(line_, QPoint(start + width - 1, middle));
        QTest::mouseRelease(line_, Qt::LeftButton, {}, QPoint(start + width - 1, middle));
        QCOMPARE(line_->selectedText(), QStringLiteral("预产期为"));
        QCOMPARE(QApplication::focusWidget(), view);
        // Its menu, with the Chinese texts Qt's translations give it.
        const auto choose = [this, start, middle](const QString& text) {
            QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(start, middle),
                                   line_->mapToGlobal(QPoint(start, middle)));
            QApplication::sendEvent(line_, &open);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QStringList texts;
            QAction* chosen = nullptr;
            for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>{}) {
                texts << action->text();
                chosen = action->text().startsWith(text) ? action : chosen;
            }
            if (chosen != nullptr) {
                chosen->trigger();
            }
            if (menu != nullptr) {
                menu->close();
            }
            return texts;
        };
        const QStringList texts = choose(QStringLiteral("全选"));
        QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^复制"))).isEmpty() &&
                     !texts.filter(QRegularExpression(QStringLiteral("^全选"))).isEmpty(),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(line_->selectedText(), line);
        choose(QStringLiteral("复制"));
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
        WAIT_VERIFY(QApplication::activePopupWidget() == nullptr);
        // Tab to the line, and Ctrl+C: what the mouse selected.
        QTest::mouseClick(line_, Qt::LeftButton, {}, QPoint(start, middle));
        QTest::mouseDClick(line_, Qt::LeftButton, {}, QPoint(start, middle));
        const QString selected = line_->selectedText();
        QVERIFY(!selected.isEmpty() && selected != line);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), line_);
        QTest::keyClick(line_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    }

    // Tab walks every control in the order they are drawn: the days, the
    // line, the calendar's own buttons and back; Shift+Tab the other way. A
    // button shows its focus mark only while Tab has put the focus there.
    // Space or Enter (the main one or the keypad's) on an arrow turns the
    // page and keeps the focus there; on the month menu or the year field it
    // opens them, and a month chosen or a year entered hands the focus to the
    // days.
    void tabWalksEveryControl() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        const auto focused = Focused;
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
        PressTab(4);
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
        WAIT_VERIFY(shows(chosen));
        QCOMPARE(focused(), QStringLiteral("days"));
        // The next key goes to the days.
        press(Qt::Key_Left);
        QVERIFY(shows(chosen.addDays(-1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("下个月"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(shows(chosen.addDays(-1).addMonths(1)));
        QCOMPARE(focused(), QStringLiteral("下个月"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("days"));
    }

    // Every way out of the year field, opened from the keyboard with 2030
    // typed: where the focus goes, the year the page shows, and the year
    // button's text, marked as a year. Closed with a key that ends the edit,
    // it hands the focus to the days; Tab and Shift+Tab go on from the
    // year's place. A click on a day of the page that was shown picks no
    // day: the selection follows the year, as the page does.
    void everyWayOutOfTheYearField_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("year");
        const int shown = QDate::currentDate().year();
        QTest::newRow("Return") << "Return"
                                << "days" << 2030;
        QTest::newRow("Enter") << "Enter"
                               << "days" << 2030;
        QTest::newRow("Escape keeps the year") << "Escape"
                                               << "days" << shown;
        QTest::newRow("Tab") << "Tab"
                             << "月份" << 2030;
        QTest::newRow("Shift+Tab") << "Shift+Tab"
                                   << "上个月" << 2030;
        QTest::newRow("a click beside the calendar") << "click"
                                                     << "days" << 2030;
        QTest::newRow("a click on a day") << "click on the 13th"
                                          << "days" << 2030;
    }
    void everyWayOutOfTheYearField() {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        QFETCH(int, year);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        PressTab(3);
        QCOMPARE(Focused(), QStringLiteral("年份"));
        Press(Qt::Key_Return);
        QVERIFY(qobject_cast<QSpinBox*>(QApplication::focusWidget()) != nullptr);
        const QDate before = calendar_->selectedDate();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2030"));
        if (way == QStringLiteral("click")) {
            QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(150, 8));
        } else if (way == QStringLiteral("click on the 13th")) {
            ClickCell(calendar_, CellOf(calendar_, 13));
        } else {
            const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
                {"Return", {Qt::Key_Return, {}}},
                {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
                {"Escape", {Qt::Key_Escape, {}}},
                {"Tab", {Qt::Key_Tab, {}}},
                {"Shift+Tab", {Qt::Key_Tab, Qt::ShiftModifier}},
            };
            const auto& [key, modifiers] = keys.at(way);
            Press(key, modifiers);
        }
        WAIT_COMPARE(Focused(), focus);
        QCOMPARE(calendar_->yearShown(), year);
        QCOMPARE(calendar_->selectedDate(), QDate(year, before.month(), before.day()));
        QVERIFY(!calendar_->findChild<QSpinBox*>()->isVisible());
        QCOMPARE(Named(calendar_, QStringLiteral("年份"))->text(), QStringLiteral("%1年").arg(year));
    }

    // Every way out of the month menu, opened from the keyboard on 月份 with
    // the next month marked: a month chosen hands the focus to the days;
    // Escape, or a click outside the menu, leaves it on 月份 and the page
    // as it was.
    void everyWayOutOfTheMonthMenu_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("months");
        QTest::newRow("Return chooses") << "Return"
                                        << "days" << 1;
        QTest::newRow("Escape") << "Escape"
                                << "月份" << 0;
        QTest::newRow("a click outside") << "click"
                                         << "月份" << 0;
    }
    void everyWayOutOfTheMonthMenu() {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        QFETCH(int, months);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        PressTab(4);
        QCOMPARE(Focused(), QStringLiteral("月份"));
        const QDate before = calendar_->selectedDate();
        // The menu runs its own loop: the keys are typed into it from there.
        bool menu_opened = false;
        QTimer in_the_menu;
        in_the_menu.setSingleShot(true);
        connect(&in_the_menu, &QTimer::timeout, [this, &menu_opened, &way] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu_opened = menu != nullptr;
            if (!menu_opened) {
                return;
            }
            QTest::keyClick(menu, Qt::Key_Down);
            if (way == QStringLiteral("click")) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(window_->mapToGlobal(QPoint(150, 8))));
            } else {
                QTest::keyClick(menu, way == QStringLiteral("Return") ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        in_the_menu.start(0);
        Press(Qt::Key_Return);
        QVERIFY(menu_opened);
        WAIT_VERIFY(QApplication::activePopupWidget() == nullptr);
        WAIT_COMPARE(Focused(), focus);
        // The menu lists the year's months, the one after December first.
        const int month = (before.month() - 1 + months) % 12 + 1;
        const QDate first(before.year(), month, 1);
        const QDate after(before.year(), month, std::min(before.day(), first.daysInMonth()));
        QCOMPARE(calendar_->monthShown(), month);
        QCOMPARE(calendar_->selectedDate(), after);
    }

    // The days' cells a screen reader has asked for go with the window: none
    // is left for it to ask of a calendar that is gone.
    void theCellsGoWithTheWindow() {
        QAccessibleInterface* const days = QAccessible::queryAccessibleInterface(DayView(calendar_));
        QVERIFY(days != nullptr);
        std::vector<QAccessible::Id> cells;
        for (int i = 0; i < days->childCount(); ++i) {
            if (QAccessibleInterface* const cell = days->child(i)) {
                cells.push_back(QAccessible::uniqueId(cell));
            }
        }
        // Seven weekday headers over six weeks of seven days.
        QCOMPARE(cells.size(), std::size_t{49});
        window_.reset();
        for (const QAccessible::Id cell : cells) {
            QCOMPARE(QAccessible::accessibleInterface(cell), nullptr);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
