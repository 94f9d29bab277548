/*
 * Installs the translations and font rules, then the accessibility factories; a failed translation
 * load is ignored and the setup goes on.
 */
#include "ui/qt/process_setup.hpp"

#include "ui/qt/accessible_days.hpp"
#include "ui/qt/accessible_menu_button.hpp"
#include "ui/qt/accessible_result_line.hpp"
#include "ui/qt/accessible_window.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/qt_translations.hpp"

#include <QAccessible>

namespace qtui {

void SetUpProcess(QTranslator& qt_texts) {
    InstallQtTranslations(qt_texts);
    LoadSmallSizeRules();
    // Qt asks the factory installed last first, so AccessibleResultLine comes before this one.
    QAccessible::installFactory(AccessibleWindow);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(AccessibleMenuButton);
#endif
    InstallCalendarAccessibility();
    QAccessible::installFactory(AccessibleResultLine);
}

} // namespace qtui
