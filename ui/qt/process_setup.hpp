#pragma once

class QTranslator;

namespace qtui {

// What the window needs of the process, set up once before it is built, in
// this order: Qt's own texts in the window's language, held by `qt_texts`;
// the small-size rules of the faces it asks for; the accessible interfaces
// of the window and of its calendar's days.
void SetUpProcess(QTranslator& qt_texts);

} // namespace qtui
