#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qtui {

// The accessible interface of the program's window, for Qt's factory: a
// frame named by its title, and on Qt 6.8 labelled by the frame's question.
QAccessibleInterface* AccessibleWindow(const QString& class_name, QObject* object);

} // namespace qtui
