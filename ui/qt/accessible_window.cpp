#include "ui/qt/accessible_window.hpp"

#include "ui/qt/main_window.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QtGlobal>

namespace qtui {
namespace {

// Qt exposes a plain top-level QWidget as a bare panel; a screen reader
// should meet a window, named by its title.
class AccessibleMainWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(MainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 speaks no container of a focused table cell (Orca 43 named the
    // calendar's group, and with it the question), nor a window's
    // description when the window comes to the front: the question labels
    // the window, and is said with it, at start and whenever the window is
    // activated again. Qt 6.4 keeps the question on the calendar's group,
    // where Orca 43 says it.
    [[nodiscard]] QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match.testFlag(QAccessible::Label)) {
            const auto* window = static_cast<const MainWindow*>(widget());
            if (QAccessibleInterface* const question = QAccessible::queryAccessibleInterface(window->QuestionFrame())) {
                related.append({question, QAccessible::Label});
            }
        }
        return related;
    }
#endif
};

} // namespace

QAccessibleInterface* AccessibleWindow(const QString& /*class_name*/, QObject* object) {
    auto* window = dynamic_cast<MainWindow*>(object);
    return window != nullptr ? new AccessibleMainWindow(window) : nullptr;
}

} // namespace qtui
