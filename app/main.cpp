#include "app/application.h"
#include "app/window_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zp::prepareApplication();
    zp::Application windows;
    windows.mainWindow().show();
    return QApplication::exec();
}
