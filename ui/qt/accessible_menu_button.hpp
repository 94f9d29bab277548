#pragma once

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class QAccessibleInterface;
class QObject;
class QString;

namespace qtui {

// For Qt's factory: a tool button that opens a menu, which Qt's own
// interface gives a role screen readers cannot name in Chinese; null for
// every other object.
QAccessibleInterface* AccessibleMenuButton(const QString& class_name, QObject* object);

} // namespace qtui
#endif
