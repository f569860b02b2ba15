// ZoneClock: the world clock beside the terminal. Started by the terminal as
// "ZoneClock -main <user>"; it keeps the user's clocks and ends with the terminal.
#include "ZoneClockDlg.h"
#include "ZoneClockFiles.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The user name names a folder below UserData: one with a separator is refused too.
    if (arguments.size() != 3 || arguments[1] != u"-main" ||
        zoneclock::UserFilePath(InstallRoot(), arguments[2]).isEmpty()) {
        MessageBox(HWND(0), QStringLiteral("This program can not run directly. please use main program."), QString(), MB_OK);
        return 1;
    }
    app.setQuitOnLastWindowClosed(false);
    CZoneClockDlg host(InstallRoot(), arguments[2]);
    host.Start();
    return app.exec();
}
