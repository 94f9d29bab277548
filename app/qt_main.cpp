#include "ui/program_name.hpp"
#include "ui/qt/creation_failure.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/process_setup.hpp"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Qt aborts, with a core dump, when no platform plugin can start. Its
// messages while the application starts are held back: a failure prints one
// line that says what is missing and ends with status 1; otherwise they go
// on to Qt's own handler.
struct StartupMessage {
    QtMsgType type;
    QString text;
};
QList<StartupMessage> held_messages;
QtMessageHandler qt_handler = nullptr;

[[noreturn]] void FailToStart() {
    std::fputs(qtui::FailureMessage().toLocal8Bit().append('\n').constData(), stderr);
    std::_Exit(EXIT_FAILURE);
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) {
        FailToStart();
    }
    held_messages.append({type, text});
}

[[noreturn]] void ProgramStart() {
    {
        // The program takes no command line: Qt sees only a program name, so
        // none of its own options (-platform, -style, ...) apply either.
        int argc = 1;
        std::string name(form::kExecutableName);
        char* argv[] = {name.data(), nullptr};
        qt_handler = qInstallMessageHandler(HoldStartupMessage);
        QApplication application(argc, argv);
        qInstallMessageHandler(qt_handler);
        for (const StartupMessage& message : held_messages) {
            qt_handler(message.type, QMessageLogContext(), message.text);
        }
        held_messages.clear();
        // Lets the desktop match the window to its entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral(DUEDATE_APP_ID));
        QTranslator qt_texts;
        qtui::SetUpProcess(qt_texts);

        qtui::MainWindow window;
        window.show();
        QApplication::exec();
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

int main() {
    ProgramStart();
}
