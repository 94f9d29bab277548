#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QTableView>
#include <QTimer>

namespace qtui {

class DayModel;

// The days of the page as a table the user picks from with the mouse and
// the keys. It picks nothing itself: it says what the user chose, and shows
// the selection its model holds whenever the model is shown anew.
class DayView final : public QTableView {
    Q_OBJECT

public:
    DayView(DayModel* model, int design_pixel_size, QWidget* parent);

signals:
    // The user chose `date`: a click, a key, a typed day. `again` where
    // choosing the day already selected is a pick too (a click, Enter,
    // Space), not where a key would move to where the selection is.
    void Chosen(QDate date, bool again);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The day of the shown month that digits typed within a second of each
    // other, with no other key or click between, name; or an invalid date
    // where the month lacks it.
    QDate TypedDay(QChar digit);
    // The model's selection as the view's current cell.
    void ShowSelected();
    // The font that lets the weekday row and six weeks fit the view.
    void Fit();
    // Repaints at the next midnight, and again at the one after.
    void WaitForMidnight();

    DayModel* const model_;
    const int design_pixel_size_;
    QString typed_;
    QElapsedTimer typing_;
    // Presents the day once Qt has said the focus came to the view.
    QTimer focus_came_;
    QTimer midnight_;
};

} // namespace qtui
