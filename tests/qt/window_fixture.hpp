#pragma once

// What the Qt window tests share: the real window, shown afresh for each
// test and found by the design's names, and the ways a test meets it as a
// user does (clicks and keys at the place a day is drawn, the pixels the
// screen shows).

#include "tests/shared/contrast.hpp"
#include "tests/shared/hue.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/month_calendar.hpp"
#include "ui/qt/process_setup.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Waits for a condition, handling events, for five seconds or the
// milliseconds given, then judges it, as QTRY_VERIFY and QTRY_COMPARE do.
// These wait in QTest::qWaitFor, a function: Qt 6.8's QTRY_* macros
// (qtestcase.h) store their timeout's std::chrono count, a long, in an int,
// and GCC's -Wconversion reports that at each use, in the test's own code.
#define WAIT_VERIFY(condition, ...) QVERIFY(QTest::qWaitFor([&] { return (condition); } __VA_OPT__(, ) __VA_ARGS__))
#define WAIT_COMPARE(actual, expected, ...)                                                                            \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); } __VA_OPT__(, ) __VA_ARGS__));         \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

namespace qt_test {

inline QTableView* DayView(QWidget* calendar) {
    return calendar->findChild<QTableView*>();
}

// A control of the calendar, found by the name a screen reader gives it.
template <typename Control = QToolButton> Control* Named(QWidget* calendar, const QString& name) {
    for (auto* control : calendar->findChildren<Control*>()) {
        if (control->accessibleName() == name) {
            return control;
        }
    }
    return nullptr;
}

// The cell where `day` of the month on the calendar's current page is drawn.
// A page shows at most the last days (22nd on) of the month before and the
// first days (up to the 14th) of the month after, so for a day up to the 14th
// the first cell with its number is this month's, and after it the last one.
inline QModelIndex CellOf(QWidget* calendar, int day) {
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

inline void ClickCell(QWidget* calendar, const QModelIndex& cell) {
    QTableView* view = DayView(calendar);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// Whether a pixel is of the hue of `colour`, the design's green or red.
inline bool IsOfHue(QColor pixel, QColor colour) {
    using testing_shared::Hue;
    return testing_shared::IsOfHue({pixel.red(), pixel.green(), pixel.blue()},
                                   colour.green() > colour.red() ? Hue::Green : Hue::Red);
}

inline int CountPixelsOfHue(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += IsOfHue(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

inline double Contrast(QColor a, QColor b) {
    return testing_shared::Contrast({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The best contrast that any pixel of the colour's hue reaches against the
// background: that of the text's solid strokes.
inline double DrawnContrast(const QImage& image, QColor colour, QColor background) {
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

inline QColor CommonestColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return {std::ranges::max_element(counts, [](auto a, auto b) { return a.second < b.second; })->first};
}

// How a caption's strokes stand out where solid: of its pixels of the
// colour's hue, the tenth with the most contrast against the background.
inline double CaptionContrast(const QImage& image, QColor colour, QColor background) {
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
    std::ranges::sort(ink, std::greater<>());
    return ink[ink.size() / 10];
}

// How the digits' strokes stand out where they are solid, as drawn: of the
// pixels that differ from the cell's background (its commonest colour), the
// tenth with the most contrast, at its least; and that pixel's colour.
struct StrokeCore {
    double contrast = 0;
    QColor colour;
};
inline StrokeCore StrokeCoreOf(const QImage& cell) {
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
    std::ranges::sort(ink, std::greater<>());
    const auto& core = ink[ink.size() / 10];
    return {core.first, QColor(core.second)};
}

// Whether text was drawn smoothed: more than its ink's colour and the
// background's.
inline bool IsSmoothed(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size() > 2;
}

// The device pixels a rectangle of logical pixels covers on a screen of
// that scale, as Qt fills it: from and to its edges rounded.
inline QRect DeviceRect(const QRect& rect, qreal scale) {
    const auto edge = [scale](int at) { return qRound(at * scale); };
    return {QPoint(edge(rect.left()), edge(rect.top())),
            QPoint(edge(rect.left() + rect.width()) - 1, edge(rect.top() + rect.height()) - 1)};
}

// The style for one test, put back when it ends.
inline auto UseStyle(const QString& style) {
    const QString original = QApplication::style()->name();
    QApplication::setStyle(style);
    return qScopeGuard([original] { QApplication::setStyle(original); });
}

class WindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<qtui::MainWindow> window_;
    // The controls, found as any tool finds them: by the design's names.
    QLabel* link_ = nullptr;
    QLabel* line_ = nullptr;
    qtui::MonthCalendar* calendar_ = nullptr;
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

    // What the screen shows of `rect`, in `widget`'s coordinates: only what
    // the window has redrawn.
    [[nodiscard]] QImage OnScreen(const QWidget* widget, const QRect& rect) const {
        const QPoint at = widget->mapTo(window_.get(), rect.topLeft());
        return window_->screen()->grabWindow(window_->winId(), at.x(), at.y(), rect.width(), rect.height()).toImage();
    }

    // The days of the page's month whose cell has a frame: every pixel of its
    // edge at 3:1 or more against the cell's background, as the screen shows.
    [[nodiscard]] QList<int> MarkedDays() const {
        QTableView* view = DayView(calendar_);
        const QImage drawn = OnScreen(window_.get(), window_->rect());
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        QList<int> marked;
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            QRect rect = view->visualRect(CellOf(calendar_, day));
            rect.moveTopLeft(view->viewport()->mapTo(window_.get(), rect.topLeft()));
            const QImage cell = drawn.copy(DeviceRect(rect, drawn.devicePixelRatio()));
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
        calendar_ = window_->findChild<qtui::MonthCalendar*>(QStringLiteral("月历1"));
        frame_ = window_->findChild<QGroupBox*>(QStringLiteral("分组框1"));
        QVERIFY(link_ && line_ && calendar_ && frame_);
    }
    void cleanup() {
        other_window_.reset();
        window_.reset();
    }
};

} // namespace qt_test
