// Saves a picture of every window of the program, as each is laid out on
// opening, into a folder: zuvario_window_shots OUT-DIR
#include "app/application.h"
#include "app/window_setup.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT-DIR\n", argv[0]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    zp::prepareApplication();
    zp::Application program;
    for (QWidget *window : program.windows()) {
        window->show();
        QTest::qWait(200);
        const QString name = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path))
            return 1;
        std::printf("%s %dx%d\n", qPrintable(path), window->width(), window->height());
        window->hide();
    }
    return 0;
}
