// 10,000 picks with the mouse and the keyboard on month pages all over the
// calendar's range, reached with the calendar's own navigation; after each,
// the label must show the line for the date the calendar has selected.
#include "tests/shared/expected_line.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/month_calendar.hpp"
#include "ui/qt/process_setup.hpp"

#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

constexpr int kPicks = 10'000;
constexpr unsigned kSeed = 20261220;

// The first two fields of statm are the total and the resident size, counted in pages: 25,000
// resident pages of 4,096 bytes come to 102,400,000 bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

// One window lives through all the picks, so whatever a pick leaves behind, in the selection, the
// page or memory, carries over into the next.
class SoakTest : public QObject {
    Q_OBJECT

    QTranslator qt_texts_;

private slots:
    // The process as the program sets it up.
    void initTestCase() { qtui::SetUpProcess(qt_texts_); }

    void randomPicks() {
        qtui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* calendar = window.findChild<qtui::MonthCalendar*>(QStringLiteral("月历1"));
        auto* line = window.findChild<QLabel*>(QStringLiteral("标签2"));
        auto* view = calendar->findChild<QTableView*>();
        // A name that no button carries gives a null pointer, which the QVERIFY below reports
        // before any pick is made.
        const auto named = [calendar](const char* name) {
            const auto buttons = calendar->findChildren<QToolButton*>();
            const auto found = std::ranges::find_if(buttons, [name](const QToolButton* candidate) {
                return candidate->accessibleName() == QString::fromUtf8(name);
            });
            return found != buttons.end() ? *found : nullptr;
        };
        auto* previous = named("上个月");
        auto* next = named("下个月");
        auto* year_button = named("年份");
        auto* year_edit = calendar->findChild<QSpinBox*>();
        QVERIFY(calendar && line && view && previous && next && year_button && year_edit);

        std::mt19937 random(kSeed); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same picks every run
        // Gives 0 to n - 1, both included, so n must be at least 1. Each call advances the shared
        // generator: adding, dropping or reordering a call changes every pick after it.
        const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        const int first_year = calendar->minimumDate().year();
        const int last_year = calendar->maximumDate().year();
        const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

        long resident_after_100 = 0;
        int pages_visited = 0;
        QDate earliest = calendar->selectedDate();
        QDate latest = earliest;
        for (int pick = 0; pick < kPicks; ++pick) {
            // Now and then turn to another page first: a year typed into the
            // year field (the range's ends included), or a few months on.
            if (pick > 0 && below(8) == 0) {
                // One turn in twenty goes to the first year and one to the last, which an even
                // draw would seldom hit. The others draw from the whole range: for 1752 to 9999,
                // below(8248) gives at most 8247, and 1752 + 8247 is 9999.
                const int choice = below(20);
                const int year = choice == 0   ? first_year
                                 : choice == 1 ? last_year
                                               : first_year + below(last_year - first_year + 1);
                QTest::mouseClick(year_button, Qt::LeftButton);
                // Selects the year already in the field, so that the digits typed next replace it
                // instead of joining it.
                QTest::keyClick(year_edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(year_edit, QString::number(year));
                QTest::keyClick(year_edit, Qt::Key_Return);
                ++pages_visited;
            } else if (pick > 0 && below(8) == 0) {
                QToolButton* button = below(2) == 0 ? previous : next;
                // Counts down to 0 inclusive, so a draw of 2 clicks three times and a draw of 0
                // once. However many clicks there are, they add one to the page turns.
                for (int i = below(3); i >= 0; --i) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
                ++pages_visited;
            }

            if (pick == 0 || below(2) == 0) {
                // A click on any of the page's 42 day cells.
                const QModelIndex cell = view->model()->index(below(6), below(7));
                // visualRect is in the viewport's coordinates, so the click goes to the viewport
                // and not to the view.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
            } else {
                view->setFocus();
                for (int i = below(3); i >= 0; --i) {
                    // The arrow is drawn anew for each key, so a pick of one to three keys can
                    // change direction or end where it began.
                    QTest::keyClick(view, arrows[below(4)]);
                }
            }
            QCoreApplication::processEvents();

            // Read again for each pick, because the line's weeks count to today and a long run can
            // pass midnight.
            const QDate today = QDate::currentDate();
            // Worked out from the date the calendar reports, not from the cell or keys used, so a
            // pick that lands in a neighbouring month or leaves the selection alone is still
            // judged.
            const QString expected = QString::fromUtf8(ExpectedLine(calendar->selectedDate(), today));
            if (line->text() != expected) {
                // Ends the test at the first mismatch. With the fixed seed, the pick's number is
                // enough to find the same place in another run.
                QFAIL(qPrintable(QStringLiteral("pick %1: selected %2, label \"%3\"")
                                     .arg(pick)
                                     .arg(calendar->selectedDate().toString(Qt::ISODate), line->text())));
            }
            earliest = std::min(earliest, calendar->selectedDate());
            latest = std::max(latest, calendar->selectedDate());
            // The hundredth pick, as counting starts at 0. Memory taken once during the first
            // hundred is thus part of the baseline and does not count as growth.
            if (pick == 99) {
                resident_after_100 = ResidentBytes();
            }
        }

        const long resident_after_all = ResidentBytes();
        // Printed ahead of the memory check, so the figures are there even when it fails.
        std::printf("%d picks from %s to %s, %d page turns; resident memory after 100 picks %.2f MiB, after %d "
                    "%.2f MiB\n",
                    kPicks, qPrintable(earliest.toString(Qt::ISODate)), qPrintable(latest.toString(Qt::ISODate)),
                    pages_visited, static_cast<double>(resident_after_100) / 1048576.0, kPicks,
                    static_cast<double>(resident_after_all) / 1048576.0);
#ifndef __SANITIZE_ADDRESS__
        // A sanitizer build holds freed memory back on purpose; elsewhere the
        // picks must not make the program grow.
        QVERIFY2(resident_after_all - resident_after_100 <= 1024L * 1024, "resident memory grew by more than 1 MiB");
#endif
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
