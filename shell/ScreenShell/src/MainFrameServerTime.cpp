// The server's time (main command 8888): the terminal's clocks follow it by an offset from
// this machine's clock, which a user program has no business setting.
#include "ScreenShell/MainFrame.h"

#include "ShellLog.h"

#include "Memory/MemoryImpl.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// "YYYYMMDDhhmmss" as local time; invalid for any other text or an impossible date or time.
QDateTime parseServerTime(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{14}$"));
    if (!digits.match(text).hasMatch())
        return {};
    const auto part = [&text](int from, int length) { return text.mid(from, length).toInt(); };
    const QDate date(part(0, 4), part(4, 2), part(6, 2));
    const QTime time(part(8, 2), part(10, 2), part(12, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace

int CMainFrame::SyncServerTime(const QString& serverTime)
{
    if (serverTime.isEmpty())
        return 1;
    const QDateTime server = parseServerTime(serverTime);
    if (!server.isValid()) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "Server time '%s' ignored: not a time of the form YYYYMMDDhhmmss.",
                 serverTime.left(32));
        return 0;
    }
    m_nServerTimeOffsetMs = server.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();

    const QDateTime utc = ServerCorrectedUtc();
    ZoneClockCommand(QStringLiteral("sync"), utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("ServTime"), serverTime.left(8));
    return 1;
}

QDateTime CMainFrame::ServerCorrectedUtc() const
{
    return QDateTime::currentDateTimeUtc().addMSecs(m_nServerTimeOffsetMs);
}
