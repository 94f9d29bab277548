// How the window is drawn, at 1x, in each style, active and inactive: the
// captions' and the days' contrast, dark themes, today's mark.

#include "tests/qt/window_fixture.hpp"

#include <QPainter>
#include <QSet>
#include <QStyleFactory>

using namespace qt_test;

class AppearanceTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Green and red as drawn: a style may take a caption's colour from
    // elsewhere than the palette set.
    void captionsInTheirHues() {
        QCOMPARE(line_->palette().color(QPalette::WindowText).hue(), QColor(0, 128, 0).hue());
        QCOMPARE(frame_->palette().color(QPalette::WindowText).hue(), QColor(255, 0, 0).hue());
        QVERIFY(CountPixelsOfHue(line_->grab().toImage(), QColor(0, 128, 0)) > 20);
        QVERIFY(CountPixelsOfHue(frame_->grab().toImage(), QColor(255, 0, 0)) > 20);
    }

    // Each caption as the screen shows it, in each style, with the window
    // active and with another window active: its strokes' cores at 4.5:1
    // against the background drawn beside them, in a shade of its hue; at
    // 1x in the designed colour itself wherever that reaches 4.5:1 there.
    // (Scaled, smoothed strokes fall short of their colour.)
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
            const QColor background = CommonestColour(drawn);
            const QColor shown = caption.widget->palette().color(group, QPalette::WindowText);
            const QString what =
                QStringLiteral("%1 on %2: %3").arg(caption.widget->objectName(), background.name(), shown.name());
            QCOMPARE(background, window_->palette().color(group, QPalette::Window));
            if (window_->devicePixelRatioF() == 1.0 && Contrast(caption.design, background) >= 4.5) {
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
        // Drawn crisp, a day's digits are of one colour.
        const QImage light_day = view->viewport()->grab(view->visualRect(CellOf(calendar_, sunday))).toImage();
        QCOMPARE(StrokeCoreOf(light_day).colour, QColor(238, 0, 0));
    }

    // A theme whose inactive window is lighter than its active one, set while
    // the window is in the other state: as the screen shows them, each
    // caption, today's mark and a weekend day are shaded against the
    // background of the group they are drawn with.
    void eachPaletteGroupGetsItsOwnShade_data() {
        QTest::addColumn<bool>("active");
        QTest::newRow("drawn active") << true;
        QTest::newRow("drawn inactive") << false;
    }
    void eachPaletteGroupGetsItsOwnShade() {
        QFETCH(bool, active);
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        QPalette theme = original;
        theme.setColor(QPalette::Active, QPalette::Window, QColor(45, 45, 45));
        theme.setColor(QPalette::Active, QPalette::Base, QColor(30, 30, 30));
        theme.setColor(QPalette::Inactive, QPalette::Window, QColor(95, 95, 95));
        theme.setColor(QPalette::Inactive, QPalette::Base, QColor(85, 85, 85));
        const QDate today = QDate::currentDate();
        calendar_->setSelectedDate(AnotherDayOnThisPage());
        QVERIFY(DrawActive(!active));
        QApplication::setPalette(theme);
        QVERIFY(DrawActive(active));
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        // A struct, not a structured binding: clang 14 lets no lambda capture one.
        struct Caption {
            QWidget* widget;
            int height;
        };
        for (const Caption& caption : {Caption{line_, 22}, Caption{frame_, 24}}) {
            const QRect area(0, 0, caption.widget->width(), caption.height);
            const QColor window = theme.color(group, QPalette::Window);
            WAIT_COMPARE(CommonestColour(OnScreen(caption.widget, area)), window);
            const StrokeCore core = StrokeCoreOf(OnScreen(caption.widget, area));
            QVERIFY2(core.contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1 in %4")
                                                          .arg(caption.widget->objectName(), window.name())
                                                          .arg(core.contrast, 0, 'f', 2)
                                                          .arg(core.colour.name())));
        }
        WAIT_COMPARE(MarkedDays(), QList<int>{today.day()});
        // A Sunday of the page, neither selected nor today, inside its edge.
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        int sunday = 1 + (7 - first.dayOfWeek()) % 7;
        while (sunday == calendar_->selectedDate().day() || sunday == today.day()) {
            sunday += 7;
        }
        QTableView* view = DayView(calendar_);
        const QImage day =
            OnScreen(view->viewport(), view->visualRect(CellOf(calendar_, sunday)).adjusted(2, 2, -2, -2));
        QCOMPARE(CommonestColour(day), theme.color(group, QPalette::Base));
        const StrokeCore weekend = StrokeCoreOf(day);
        QVERIFY2(weekend.contrast >= 4.5, qPrintable(QStringLiteral("day %1: %2:1 in %3")
                                                         .arg(sunday)
                                                         .arg(weekend.contrast, 0, 'f', 2)
                                                         .arg(weekend.colour.name())));
    }

    // The days as the screen shows them, with the window active and with
    // another window active, and a day other than today selected: each day
    // of the month but the selected one, its digits' cores against its
    // background. Weekdays drawn crisp as clear as the style's active text
    // colour (7:1 where it has that), inactive too, and smoothed (on a
    // scaled screen, where the face's rules smooth it) at least 4.5:1; the
    // weekends at least 4.5:1 and still red; today's no less for its mark.
    // The other months' days lighter, at most two thirds of the month's
    // contrast (three quarters smoothed, which narrows the gap), but 3:1 or
    // more; the selected day's digits 4.5:1 on the selection.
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
        const qreal scale = drawn.devicePixelRatio();
        const QPalette palette = view->palette();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const double wanted = std::max(4.5, std::min(7.0, Contrast(palette.color(QPalette::Active, QPalette::Text),
                                                                   palette.color(group, QPalette::Base))));
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
        QSet<QModelIndex> this_month;
        // The month's least contrast, weekdays and weekends.
        double month_contrast[2] = {21, 21};
        bool smoothed = false;
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date = first.addDays(day - 1);
            this_month.insert(CellOf(calendar_, day));
            // Inside the cell's edge, where today's mark lies.
            const QRect cell = view->visualRect(CellOf(calendar_, day)).adjusted(2, 2, -2, -2);
            const QImage digits = drawn.copy(DeviceRect(cell, scale));
            const StrokeCore core = StrokeCoreOf(digits);
            smoothed = smoothed || IsSmoothed(digits);
            const bool weekend = date.dayOfWeek() >= 6;
            if (date == calendar_->selectedDate()) {
                QVERIFY2(core.contrast >= 4.5,
                         qPrintable(QStringLiteral("%1, the selected day: %2:1").arg(style).arg(core.contrast)));
                continue;
            }
            month_contrast[weekend ? 1 : 0] = std::min(month_contrast[weekend ? 1 : 0], core.contrast);
            const QString what = QStringLiteral("%1, day %2: %3:1 in %4")
                                     .arg(style)
                                     .arg(day)
                                     .arg(core.contrast, 0, 'f', 1)
                                     .arg(core.colour.name());
            QVERIFY2(core.contrast >= (weekend || IsSmoothed(digits) ? 4.5 : wanted), qPrintable(what));
            if (weekend) {
                QVERIFY2(IsOfHue(core.colour, Qt::red), qPrintable(what));
            }
        }
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (this_month.contains(index)) {
                    continue;
                }
                const QString weekday = model->headerData(column, Qt::Horizontal).toString();
                const bool weekend = weekday == QStringLiteral("六") || weekday == QStringLiteral("日");
                const StrokeCore core =
                    StrokeCoreOf(drawn.copy(DeviceRect(view->visualRect(index).adjusted(2, 2, -2, -2), scale)));
                const double most = month_contrast[weekend ? 1 : 0] * (smoothed ? 3.0 / 4 : 2.0 / 3);
                QVERIFY2(core.contrast >= 3.0 && core.contrast <= most + 0.05,
                         qPrintable(QStringLiteral("%1, another month's day at (%2,%3): %4:1, not 3:1 to %5:1")
                                        .arg(style)
                                        .arg(row)
                                        .arg(column)
                                        .arg(core.contrast, 0, 'f', 2)
                                        .arg(most, 0, 'f', 2)));
            }
        }
    }

    // The navigation bar's year and month as the screen shows them, in each
    // style, active and inactive: 4.5:1 against the bar drawn behind them.
    void theBarsTextsReach4_5AsDrawn_data() { AddStyleRows(); }
    void theBarsTextsReach4_5AsDrawn() {
        QFETCH(QString, style);
        QFETCH(bool, active);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            QSKIP(qPrintable(style + QStringLiteral(" is not installed")));
        }
        const auto restore = UseStyle(style);
        QVERIFY(DrawActive(active));
        for (const char* name : {"年份", "月份"}) {
            QToolButton* button = Named(calendar_, QString::fromUtf8(name));
            WAIT_VERIFY(button->isVisible());
            const StrokeCore core = StrokeCoreOf(OnScreen(button, button->rect()));
            QVERIFY2(core.contrast >= 4.5, qPrintable(QStringLiteral("%1 in %2: %3:1 in %4")
                                                          .arg(QString::fromUtf8(name), style)
                                                          .arg(core.contrast, 0, 'f', 2)
                                                          .arg(core.colour.name())));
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
        QVERIFY(DrawActive(active));
        // Picked with clicks, as the screen shows it after each: whole
        // after every repaint.
        ClickCell(calendar_, CellOf(calendar_, AnotherDayOnThisPage().day()));
        WAIT_COMPARE(MarkedDays(), QList<int>{today.day()});
        // On today itself the selection is the mark.
        ClickCell(calendar_, CellOf(calendar_, today.day()));
        WAIT_VERIFY(MarkedDays().isEmpty());
        ClickCell(calendar_, CellOf(calendar_, AnotherDayOnThisPage().day()));
        WAIT_COMPARE(MarkedDays(), QList<int>{today.day()});
    }

    // Every text designed bold is drawn bold, at every scale the test runs
    // at: as the screen shows it, each caption has more ink than the same
    // text drawn at regular weight in its face, size and colour.
    void boldTextsAreDrawnBold() {
        QVERIFY(DrawActive(true));
        QList<QPair<QWidget*, QString>> captions{{line_, line_->text()}, {frame_, frame_->title()}};
        for (const char* name : {"年份", "月份"}) {
            QToolButton* button = Named(calendar_, QString::fromUtf8(name));
            captions.append({button, button->text()});
        }
        const QImage screen = OnScreen(window_.get(), window_->rect());
        const qreal scale = screen.devicePixelRatio();
        for (const auto& [widget, text] : captions) {
            QRect area = widget->rect();
            if (widget == frame_) {
                // The title, above the frame's edge.
                area.setHeight(QFontMetrics(frame_->font()).height());
            }
            area.moveTopLeft(widget->mapTo(window_.get(), area.topLeft()));
            const QImage drawn = screen.copy(DeviceRect(area, scale));
            const QColor background = CommonestColour(drawn);
            const auto ink = [&background](const QImage& image) {
                int count = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        count += Contrast(image.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
                    }
                }
                return count;
            };
            QImage regular(drawn.size(), QImage::Format_RGB32);
            regular.setDevicePixelRatio(scale);
            regular.fill(background);
            QPainter painter(&regular);
            QFont font = widget->font();
            font.setWeight(QFont::Normal);
            painter.setFont(font);
            painter.setPen(StrokeCoreOf(drawn).colour);
            painter.drawText(QRectF(QPointF(0, 0), QSizeF(drawn.size()) / scale), Qt::AlignCenter, text);
            painter.end();
            const int bold = ink(drawn);
            const int plain = ink(regular);
            QVERIFY2(bold > plain * 5 / 4,
                     qPrintable(QStringLiteral("%1 at %2x: %3 pixels of ink, %4 at regular weight")
                                    .arg(text)
                                    .arg(scale)
                                    .arg(bold)
                                    .arg(plain)));
        }
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
