#include "app/application.h"
#include "app/batch.h"
#include "app/command_line.h"
#include "app/language.h"
#include "app/window_setup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// From the command line, standard error carries the program's one-line
// message and nothing else: the toolkit's own notes (a missing runtime
// folder, an offscreen platform's limits) stay quiet; its faults do not.
void onlyCriticalMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a limit on file size (ulimit -f) a write fails with its reason,
    // rather than the signal ending the program half-way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    // The sheet as PDF, the usage and an error message need no display and
    // no window: painting a page takes fonts, which a QGuiApplication has on
    // the offscreen platform (Qt needs one platform or another) unless told otherwise.
    if (zp::hasOwnArguments(argc, argv)) {
        qInstallMessageHandler(onlyCriticalMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        zp::prepareApplication(zp::languageOption(arguments));
        return zp::runCommandLine(zp::parseCommandLine(arguments));
    } else {
        // The windows need a display. Without one Qt would abort with lines of
        // its own; the user is told in one line what works without a display.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (zp::lacksDisplay(arguments, QProcessEnvironment::systemEnvironment())) {
            // The line in the run's language: its translation needs an application object.
            QCoreApplication core(argc, argv);
            zp::installLanguage(zp::startingLanguage(zp::languageOption(arguments)));
            std::fprintf(stderr, "%s\n", qPrintable(zp::lacksDisplayLine()));
            return 1;
        }
    }
    QApplication app(argc, argv);
    // Here the arguments are Qt's own, a design to open, or the run's language.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    zp::prepareApplication(zp::languageOption(arguments));
    const zp::CommandLine line = zp::parseCommandLine(arguments);
    if (line.action != zp::CommandLine::Action::Start && line.action != zp::CommandLine::Action::Open)
        return zp::runCommandLine(line);
    zp::Application windows;
    windows.mainWindow().show();
    // A design given to open (from the desktop, say) opens once the main
    // window is up; a file that cannot be opened says why over it.
    if (line.action == zp::CommandLine::Action::Open)
        QTimer::singleShot(0, &windows.mainWindow(), [&windows, path = line.openPath] {
            windows.openDesign(path, &windows.mainWindow());
        });
    return QApplication::exec();
}
