// The toolkit's floor for the start-up benchmark: an empty Qt window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(299, 247);
    window.show();
    return QApplication::exec();
}
