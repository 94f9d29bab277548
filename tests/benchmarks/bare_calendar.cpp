// What Qt's calendar costs by itself, for the start-up benchmark: a window
// that is nothing but a QCalendarWidget.
#include <QApplication>
#include <QCalendarWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCalendarWidget calendar;
    calendar.show();
    return QApplication::exec();
}
