#pragma once

#include <QDate>
#include <QObject>

class QBoxLayout;
class QLocale;
class QSpinBox;
class QString;
class QToolButton;
class QWidget;

namespace qtui {

struct CalendarColours;

// The controls above the days, in the order they are drawn and Tab reaches
// them: 上个月, the year (2026年), the month (十二月, with its menu) and
// 下个月, the year first as Chinese dates have it. Each is named in Chinese
// for screen readers and works with Enter as with Space; clicks leave the
// focus where it was. The year button opens a field in its place, which
// takes the typed year on Return, Enter, Tab or a click away, and keeps the
// year shown on Escape; a click away that closes it picks no day, since
// the page it was aimed at has gone.
class NavigationBar final : public QObject {
    Q_OBJECT

public:
    // The controls are made in `calendar`, laid out in `layout`.
    NavigationBar(QWidget* calendar, QBoxLayout* layout, const QLocale& locale, int first_year, int last_year);

    // Shows the page of `day`; each control is described by `description`,
    // and a screen reader is given the focused one afresh.
    void Show(QDate day, const QString& description);

    // The texts and arrows in `active` and `inactive` colours, on the bar
    // the calendar paints.
    void Colour(const CalendarColours& active, const CalendarColours& inactive);

    // Tab's way: from `before` along the bar, and on to `after`.
    void ChainFocus(QWidget* before, QWidget* after);

signals:
    void MonthsTurned(int months);
    void MonthChosen(int month);
    // A year entered; `to_days` where the field was closed so that the
    // focus goes to the days (Return, Enter, Escape, a click away).
    void YearEntered(int year, bool to_days);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenYearField();
    // Closes the field, with the year typed or the one shown before.
    void CloseYearField(bool take_typed, bool to_days);

    QToolButton* const previous_;
    QToolButton* const year_;
    QSpinBox* const year_field_;
    QToolButton* const month_;
    QToolButton* const next_;
    int year_shown_ = 0;
    int month_shown_ = 0;
};

} // namespace qtui
