#include "ui/qt/result_line.hpp"

#include "ui/form.hpp"
#include "ui/qt/conversions.hpp"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace qtui {

ResultLine::ResultLine(QWidget* parent) : QLabel(parent) {
    // Selected with the mouse and copied from its menu (复制, 全选), as
    // users expect of a text they may want elsewhere.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    // The whole line, unless the mouse has selected part of it.
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLine::Copy() {
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void ResultLine::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's label offers no menu for a text selected by the mouse alone.
    auto* const menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(ToQString(form::kCopyCommand)), &QAction::triggered, this, &ResultLine::Copy);
    connect(menu->addAction(ToQString(form::kSelectAllCommand)), &QAction::triggered, this,
            [this] { setSelection(0, static_cast<int>(text().size())); });
    menu->popup(event->globalPos());
    event->accept();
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
