// A bare Qt program for start-up comparisons: one window of the given client
// size showing one label.   bare_window <width> <height>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 800, argc > 2 ? std::atoi(argv[2]) : 560);
    QLabel label("Pinwright", &window);
    window.show();
    return app.exec();
}
