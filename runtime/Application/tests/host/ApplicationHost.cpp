// A main program for the application tests that must run from a chosen path: it creates
// the application object, prints the LinkManager title and whether the window was found,
// and destroys the object again.
#include "Application/Application.h"
#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    IApplication* application = CreateApplication(u"config.xml");
    const QString title = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"));
    HWND window = 0;
    QElapsedTimer waited;
    waited.start();
    while (!(window = FindWindow({}, title)) && waited.elapsed() < 10000)
        QThread::msleep(20);
    std::printf("TITLE %s\nWINDOW %d\n", title.toUtf8().constData(), window != 0);
    std::fflush(stdout);
    DestroyApplication(application);
    return 0;
}
