#include "app/application.h"
#include "app/batch.h"
#include "app/command_line.h"
#include "app/window_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The sheet as PDF, the usage and an error message need no display: they
    // run on the offscreen platform (fonts work there too) unless told otherwise.
    if (zp::hasOwnArguments(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zp::prepareApplication();
    if (const zp::CommandLine line = zp::parseCommandLine(QCoreApplication::arguments().mid(1));
        line.action != zp::CommandLine::Action::Start)
        return zp::runCommandLine(line);
    zp::Application windows;
    windows.mainWindow().show();
    return QApplication::exec();
}
