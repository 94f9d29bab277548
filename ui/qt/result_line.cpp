#include "ui/qt/result_line.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace qtui {

ResultLine::ResultLine(QWidget* parent) : QLabel(parent) {
    // Tab only: a click on the line keeps the focus in the calendar.
    setFocusPolicy(Qt::TabFocus);
}

void ResultLine::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void ResultLine::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text());
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLine::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void ResultLine::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

} // namespace qtui
