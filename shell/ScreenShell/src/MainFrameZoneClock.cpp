// The link to the world-clock program ZoneClock: started beside this program, told to
// close, and fed city names and the server time by WM_COPYDATA to its window "ZoneClock".
#include "ScreenShell/MainFrame.h"

#include "ShellLog.h"

#include "platform/Process.h"

#include <QThread>

#include <vector>

namespace {

const QString kZoneClockTitle = QStringLiteral("ZoneClock");
// Copy-data commands of ZoneClock.
constexpr ULONG_PTR ZONECLOCK_CMD_ADD = 1;
constexpr ULONG_PTR ZONECLOCK_CMD_SYNC = 2;
// "stop" asks at most this many times, this far apart.
constexpr int kStopAttempts = 10;
constexpr int kStopPauseMs = 50;

CMainFrame::ZoneClockStarter& zoneClockStarter()
{
    static CMainFrame::ZoneClockStarter starter;
    return starter;
}

HWND zoneClockWindow()
{
    return FindWindow(QString(), kZoneClockTitle);
}

// The parameter text as arguments: "-main" and the user id each one argument, whatever
// the id holds; any other text is one argument.
QStringList zoneClockArguments(const QString& text)
{
    const QString mainSwitch = QStringLiteral("-main");
    if (text.startsWith(mainSwitch + QLatin1Char(' ')))
        return {mainSwitch, text.mid(mainSwitch.size() + 1).trimmed()};
    if (text.trimmed().isEmpty())
        return {};
    return {text};
}

} // namespace

void CMainFrame::SetZoneClockStarter(ZoneClockStarter starter)
{
    zoneClockStarter() = std::move(starter);
}

QString CMainFrame::ZoneClockProgram()
{
    // The program folder holds it under its name without ".exe".
    const QString found = ResolveProgramPath(QStringLiteral("ZoneClock.exe"));
    return found.isEmpty() ? ProgramFolder() + QStringLiteral("/ZoneClock") : found;
}

BOOL CMainFrame::IsZoneClockRunning()
{
    return zoneClockWindow() != 0;
}

void CMainFrame::ZoneClockCommand(const QString& verb, const QString& argument)
{
    if (verb == u"start") {
        const QString program = ZoneClockProgram();
        const QStringList arguments = zoneClockArguments(argument);
        bool started = false;
        if (const ZoneClockStarter& starter = zoneClockStarter())
            started = starter(program, arguments);
        else
            started = StartProgram(program, arguments);
        if (!started)
            ShellLog(__LINE__, CLog::LOG_WARNING, "The specified file can not run.");
        return;
    }
    if (verb == u"stop") {
        for (int attempt = 0; attempt < kStopAttempts; ++attempt) {
            const HWND window = zoneClockWindow();
            if (!window)
                return;
            SendMessage(window, WM_CLOSE);
            QThread::msleep(kStopPauseMs);
        }
        return;
    }
    ULONG_PTR command = 0;
    if (verb == u"add")
        command = ZONECLOCK_CMD_ADD;
    else if (verb == u"sync")
        command = ZONECLOCK_CMD_SYNC;
    else
        return;
    const HWND window = zoneClockWindow();
    if (!window)
        return;
    // UTF-16 with its terminating zero.
    std::vector<char16_t> text(argument.utf16(), argument.utf16() + argument.size());
    text.push_back(u'\0');
    COPYDATASTRUCT data;
    data.dwData = command;
    data.cbData = DWORD(text.size() * sizeof(char16_t));
    data.lpData = text.data();
    SendMessage(window, WM_COPYDATA, WPARAM(GetSafeHwnd()), reinterpret_cast<LPARAM>(&data));
}
