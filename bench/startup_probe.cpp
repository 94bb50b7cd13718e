// Starts as the program does (or, built as the floor, as a minimal Qt program
// showing one window with one picture), and ends as soon as its main window
// has painted, printing the monotonic clock at that moment in nanoseconds.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include <cstdio>
#include <ctime>

#ifndef STARTUP_FLOOR
#include "app/application.h"
#include "app/window_setup.h"
#endif

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
#ifdef STARTUP_FLOOR
    QLabel window;
    window.setPixmap(QPixmap(QStringLiteral(STARTUP_FLOOR_PICTURE)));
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
#else
    zp::prepareApplication();
    zp::Application windows;
    windows.mainWindow().installEventFilter(&probe);
    windows.mainWindow().show();
    return QApplication::exec();
#endif
}
