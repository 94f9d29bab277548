#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QLocale>
#include <QString>

namespace qtui {

// How a screen reader hears a day: 2026年12月22日 星期二, and today as
// today: 2026年12月21日 星期一 今天.
QString SpokenDate(const QLocale& locale, QDate day);

// The page a month calendar shows: six weeks of seven days, starting on the
// week's first day, the first week holding at least one day of the month
// before. Each cell knows its date; its text is the day's number, its
// accessible name the whole date, and the selected day's description the
// text given for it. Headers name the weekdays, one character as drawn and
// whole for screen readers.
class DayModel final : public QAbstractTableModel {
public:
    static constexpr int kWeeks = 6;
    static constexpr int kDays = 7;

    DayModel(const QLocale& locale, Qt::DayOfWeek first_day, QDate first, QDate last, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The page holding `selected`, with it selected and described by
    // `description`. Every cell is made anew, so that a screen reader meets
    // the selected day as a new object and presents it whole, even where it
    // stands in the same cell as before.
    void Show(QDate selected, const QString& description);

    [[nodiscard]] QDate DateAt(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex IndexOf(QDate date) const;
    [[nodiscard]] QDate Selected() const { return selected_; }
    [[nodiscard]] const QString& Description() const { return description_; }
    [[nodiscard]] int Year() const { return selected_.year(); }
    [[nodiscard]] int Month() const { return selected_.month(); }
    [[nodiscard]] QDate First() const { return first_; }
    [[nodiscard]] QDate Last() const { return last_; }
    [[nodiscard]] bool InRange(QDate date) const { return date >= first_ && date <= last_; }
    [[nodiscard]] Qt::DayOfWeek WeekdayOf(int column) const;

private:
    const QLocale locale_;
    const Qt::DayOfWeek first_day_;
    const QDate first_;
    const QDate last_;
    QDate selected_;
    QString description_;
    // The date in the top left cell.
    QDate top_left_;
};

} // namespace qtui
