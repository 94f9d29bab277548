// What Qt's calendar costs by itself, for the start-up benchmark: a window
// that is nothing but a QCalendarWidget. With --chinese, the calendar as
// any Chinese window in the program's face would have it: Chinese month and
// weekday names whatever the system's locale, the calendar's designed font
// (a Song/Ming face, drawn crisp at its size by the face's rules) and Qt's
// own texts in Chinese, each as the program sets it.
#include "ui/form.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/qt_translations.hpp"

#include <QApplication>
#include <QCalendarWidget>
#include <QTranslator>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTranslator qt_texts;
    QCalendarWidget calendar;
    if (argc > 1 && std::strcmp(argv[1], "--chinese") == 0) {
        qtui::InstallQtTranslations(qt_texts);
        qtui::LoadSmallSizeRules();
        calendar.setLocale(qtui::WindowLocale());
        calendar.setFont(qtui::FontFor(*form::kCalendar.font));
    }
    calendar.show();
    return QApplication::exec();
}
