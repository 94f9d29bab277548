/*
 * Presents the result line to screen readers as static text that can be read, selected and
 * measured. The factory function at the end wraps a ResultLine in a LineText, which offers Qt's
 * text interface beside the usual widget one. LineText keeps no copy of text or selection: each
 * call asks the label afresh, so answers follow its current content. Offsets count QString's
 * UTF-16 units and ranges exclude their end. Geometry is worked out from font metrics, and the two
 * measuring methods share one text rectangle so that they agree.
 */
#include "ui/qt/accessible_result_line.hpp"

#include "ui/qt/result_line.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace qtui {
namespace {

class LineText final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineText(ResultLine* line) : QAccessibleWidget(line, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the text interface is a second base at its own address, and the caller
        // gets only a void pointer.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        const QString text = QAccessibleWidget::text(type);
        // A name set on the widget wins; the label's text stands in when there is none.
        return type == QAccessible::Name && text.isEmpty() ? Line().text() : text;
    }

    // The mouse's selection, the one a label has.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Line().hasSelectedText()) {
            *start = Line().selectionStart();
            *end = *start + static_cast<int>(Line().selectedText().size());
        }
    }
    [[nodiscard]] int selectionCount() const override { return Line().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { Line().setSelection(0, 0); }
    void setSelection(int /*index*/, int start, int end) override {
        // The ends may come reversed or out of range, while the label wants a start and a length:
        // with 10 characters, 12 and 4 become start 4, length 6.
        const int from = std::clamp(std::min(start, end), 0, characterCount());
        Line().setSelection(from, std::clamp(std::max(start, end), 0, characterCount()) - from);
    }

    // A label has no caret; where its selection starts stands for one.
    [[nodiscard]] int cursorPosition() const override { return Line().hasSelectedText() ? Line().selectionStart() : 0; }
    void setCursorPosition(int /*position*/) override {}

    [[nodiscard]] QString text(int start, int end) const override {
        // A negative length would make mid() return everything to the end, so a reversed range is
        // held to 0 and gives an empty string.
        return Line().text().mid(start, std::max(0, end - start));
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Line().text().size()); }

    [[nodiscard]] QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const QFontMetrics metrics(Line().font());
        const QRect text = TextRect(metrics);
        // The left edge is the width of all the text before the character, measured in one piece.
        const QRect character(text.left() + metrics.horizontalAdvance(Line().text().left(offset)), text.top(),
                              metrics.horizontalAdvance(Line().text().at(offset)), text.height());
        return {Line().mapToGlobal(character.topLeft()), character.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = Line().mapFromGlobal(point);
        const QFontMetrics metrics(Line().font());
        const QRect text = TextRect(metrics);
        if (!text.contains(at)) {
            return -1;
        }
        for (int offset = 0; offset < characterCount(); ++offset) {
            // The first character whose right edge lies beyond the point is hit: with text from x
            // = 5 and characters 10 wide, x = 27 passes edges 15 and 25 and gives offset 2.
            if (at.x() < text.left() + metrics.horizontalAdvance(Line().text().left(offset + 1))) {
                return offset;
            }
        }
        return -1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        // One run of one font and colour.
        *start = offset < 0 ? -1 : 0;
        *end = offset < 0 ? -1 : characterCount();
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a ResultLine.
    [[nodiscard]] ResultLine& Line() const { return *static_cast<ResultLine*>(widget()); }
    // Where the label draws its one line, as its alignment places it.
    [[nodiscard]] QRect TextRect(const QFontMetrics& metrics) const {
        return QStyle::alignedRect(Line().layoutDirection(), Line().alignment(),
                                   QSize(metrics.horizontalAdvance(Line().text()), metrics.height()),
                                   Line().contentsRect());
    }
};

} // namespace

QAccessibleInterface* AccessibleResultLine(const QString& /*class_name*/, QObject* object) {
    auto* const line = dynamic_cast<ResultLine*>(object);
    return line != nullptr ? new LineText(line) : nullptr;
}

} // namespace qtui
