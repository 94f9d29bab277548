#pragma once

#include <QLabel>

namespace qtui {

// The result label, which Tab reaches so that a screen reader reads the line
// again and Ctrl+C copies it; the mouse selects it, and its menu copies it.
// It looks like any label until it has the focus; then it shows the
// style's focus mark.
class ResultLine final : public QLabel {
public:
    explicit ResultLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What the mouse selected, or else the whole line.
    void Copy();
};

} // namespace qtui
