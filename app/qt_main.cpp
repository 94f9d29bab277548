#include "ui/qt/main_window.hpp"

#include <QApplication>

#include <cstdlib>

namespace {

[[noreturn]] void ProgramStart() {
    {
        // The program takes no command line: Qt sees only a program name, so
        // none of its own options (-platform, -style, ...) apply either.
        int argc = 1;
        char name[] = "duedate-calculator";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        // Lets the desktop match the window to its entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral(DUEDATE_APP_ID));

        qtui::窗口1 window;
        window.show();
        QApplication::exec();
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

int main() {
    ProgramStart();
}
