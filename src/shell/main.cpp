// morvane: the desktop application. File > Open converts a resource script.
#include <QApplication>

#include "app/morvane_app.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    morvane::CMorvaneApp app;
    if (!app.InitInstance(QCoreApplication::arguments())) {
        app.ExitInstance();
        return 1;
    }
    const int status = application.exec();
    const int exitStatus = app.ExitInstance();
    return status != 0 ? status : exitStatus;
}
