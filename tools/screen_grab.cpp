// Saves a rectangle of the X screen as PNG and says whether it holds a picture:
//   zuvario_screen_grab OUT.png X Y WIDTH HEIGHT
// Prints "WIDTHxHEIGHT colours=N"; exits 2 when the rectangle is blank (fewer
// than 16 distinct colours).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s OUT.png X Y WIDTH HEIGHT\n", argv[0]);
        return 1;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot grab or save the screen\n");
        return 1;
    }
    QSet<QRgb> colours;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            colours.insert(image.pixel(col, row));
    std::printf("%dx%d colours=%lld\n", image.width(), image.height(), static_cast<long long>(colours.size()));
    return colours.size() < 16 ? 2 : 0;
}
