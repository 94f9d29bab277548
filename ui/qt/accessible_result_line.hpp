#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qtui {

// For Qt's factory: the result line as a label whose text a screen reader
// can read, select and measure; null for every other object. A label the
// mouse can select keeps its text in a text control, which tells the bridge
// of every change to it, and Qt's own label interface has no text to match
// (Qt 6.8 warns "Received text event for invalid interface" at each pick).
QAccessibleInterface* AccessibleResultLine(const QString& class_name, QObject* object);

} // namespace qtui
