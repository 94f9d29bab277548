#include "ui/program_name.hpp"
#include "ui/qt/conversions.hpp"
#include "ui/qt/main_window.hpp"
#include "ui/qt/process_setup.hpp"

#include <QApplication>
#include <QList>
#include <QLocale>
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

// The line in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where
// the program has a catalogue for it, else in English.
QString InUsersLanguage(const char* context, const char* english) {
    QTranslator catalogue;
    if (catalogue.load(QLocale::system(), qtui::ToQString(form::kExecutableName), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
        const QString translated = catalogue.translate(context, english);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(english);
}

[[noreturn]] void FailToStart() {
    const bool has_display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // %1 is the executable's name.
    const char* const line =
        has_display ? QT_TRANSLATE_NOOP("StartupFailure",
                                        "%1: cannot open its window: no Qt platform plugin could start "
                                        "on this display (is it running? on Wayland, is qt6-wayland installed?)")
                    : QT_TRANSLATE_NOOP("StartupFailure", "%1: cannot open its window: there is no "
                                                          "display (neither WAYLAND_DISPLAY nor DISPLAY is set)");
    const QString text = InUsersLanguage("StartupFailure", line).arg(qtui::ToQString(form::kExecutableName));
    std::fputs(text.toLocal8Bit().append('\n').constData(), stderr);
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
