/*
 * Prepares the process, creates the application, starts up, runs the event loop.
 */
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    motrivo::PrepareProcess();
    QApplication app(argc, argv);
    motrivo::StartUp();
    return app.exec();
}
