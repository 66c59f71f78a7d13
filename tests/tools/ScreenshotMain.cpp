// Saves what the X display shows as a PNG, for looking at the program's windows, the whole screen or the
// part of it given by its left, top, width and height:
//   DISPLAY=:N screenshot out.png [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: screenshot FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto number = [&](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
    const QPixmap shot = !screen     ? QPixmap()
                         : argc == 6 ? screen->grabWindow(0, number(2), number(3), number(4), number(5))
                                     : screen->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screenshot: could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
