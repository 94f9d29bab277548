/*
 * Stores no cells: each date is worked out from the page's top left date plus the cell's offset,
 * and texts, names and flags follow from that date. Show sets the selection and the top left date
 * together; before its first call the dates are invalid and data returns nothing.
 */
#include "ui/qt/day_model.hpp"

namespace qtui {

QString SpokenDate(const QLocale& locale, QDate day) {
    const QString name = locale.toString(day, QStringLiteral("yyyy年M月d日 dddd"));
    return day == QDate::currentDate() ? name + QStringLiteral(" 今天") : name;
}

DayModel::DayModel(const QLocale& locale, Qt::DayOfWeek first_day, QDate first, QDate last, QObject* parent)
    : QAbstractTableModel(parent), locale_(locale), first_day_(first_day), first_(first), last_(last) {}

int DayModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kWeeks;
}

int DayModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDays;
}

Qt::DayOfWeek DayModel::WeekdayOf(int column) const {
    // Qt counts Monday as 1 to Sunday as 7, hence the shift by one around the remainder. With
    // Sunday first, column 0 gives 6 % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1, Monday.
    return static_cast<Qt::DayOfWeek>((first_day_ - 1 + column) % kDays + 1);
}

QDate DayModel::DateAt(const QModelIndex& index) const {
    return index.isValid() ? top_left_.addDays(static_cast<qint64>(index.row()) * kDays + index.column()) : QDate();
}

QModelIndex DayModel::IndexOf(QDate date) const {
    const qint64 offset = top_left_.daysTo(date);
    // Tested before dividing, since -1 / 7 is 0 and the day before the page would land in its
    // first row. An offset of 17 is row 2, column 3.
    if (offset < 0 || offset >= qint64{kWeeks} * kDays) {
        return {};
    }
    return index(static_cast<int>(offset / kDays), static_cast<int>(offset % kDays));
}

void DayModel::Show(QDate selected, const QString& description) {
    beginResetModel();
    selected_ = selected;
    description_ = description;
    const QDate first_of_month(selected.year(), selected.month(), 1);
    // As many days of the month before as its first weekday needs, and a
    // whole week of them where the month starts the week.
    int before = (first_of_month.dayOfWeek() - first_day_ + kDays) % kDays;
    if (before == 0) {
        before = kDays;
    }
    // December 2026 starts on a Tuesday: with Monday first, one day goes before it and the page
    // starts on 30 November. At most 7 + 31 = 38 of the 42 cells are needed, so the month fits.
    top_left_ = first_of_month.addDays(-before);
    // Sends modelReset, on which DayView looks up the selected cell, so the members above must be
    // set by now.
    endResetModel();
}

QVariant DayModel::data(const QModelIndex& index, int role) const {
    const QDate date = DateAt(index);
    if (!date.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(date.day());
    case Qt::AccessibleTextRole:
        return SpokenDate(locale_, date);
    case Qt::AccessibleDescriptionRole:
        return date == selected_ ? description_ : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant DayModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The weeks have no names.
    if (orientation != Qt::Horizontal || section < 0 || section >= kDays) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return locale_.dayName(WeekdayOf(section), QLocale::NarrowFormat);
    case Qt::AccessibleTextRole:
        return locale_.dayName(WeekdayOf(section), QLocale::LongFormat);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

Qt::ItemFlags DayModel::flags(const QModelIndex& index) const {
    // Days of the neighbouring months stay selectable while in range; DayView ignores clicks on
    // cells that are not enabled.
    return InRange(DateAt(index)) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qtui
