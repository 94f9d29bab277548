#include "ui/qt/accessible_menu_button.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolButton>
#include <QtGlobal>

namespace qtui {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {

// Qt 6.8's AT-SPI bridge gives a button with a menu (QAccessible::ButtonMenu)
// the role "push button menu", which libatspi's role names have in English
// only (at-spi2-core 2.56 has no Chinese for it): Orca 48 says "月份 push
// button menu" under zh_CN. Qt 6.4 gave it a push button's role, as this
// does; the popup it opens, and opening it, stay.
class MenuButton final : public QAccessibleWidget {
public:
    explicit MenuButton(QToolButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        const QString text = QAccessibleWidget::text(type);
        return type == QAccessible::Name && text.isEmpty() ? Button()->text().remove(QLatin1Char('&')) : text;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == showMenuAction()) {
            Button()->showMenu();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    [[nodiscard]] QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

} // namespace

QAccessibleInterface* AccessibleMenuButton(const QString& /*class_name*/, QObject* object) {
    auto* const button = qobject_cast<QToolButton*>(object);
    return button != nullptr && button->menu() != nullptr ? new MenuButton(button) : nullptr;
}
#endif

} // namespace qtui
