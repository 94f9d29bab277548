#include "ui/qt/process_setup.hpp"

#include "ui/qt/accessible_days.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/qt_translations.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtui {
namespace {

// Qt exposes a plain top-level QWidget as a bare panel; a screen reader
// should meet a window, named by its title.
QAccessibleInterface* AccessibleWindow(const QString& /*class_name*/, QObject* object) {
    auto* window = dynamic_cast<MainWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

void SetUpProcess(QTranslator& qt_texts) {
    InstallQtTranslations(qt_texts);
    LoadSmallSizeRules();
    QAccessible::installFactory(AccessibleWindow);
    InstallCalendarAccessibility();
}

} // namespace qtui
