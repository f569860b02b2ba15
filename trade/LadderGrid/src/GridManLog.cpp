#include "LadderGrid/GridManBase.h"
#include "platform/Profile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>

void CGridManBase::InitLog(const QString& programFolder)
{
    const QString folder = QDir(programFolder).absolutePath();
    const QString iniPath = QDir(folder).filePath(QStringLiteral("setup.ini"));
    m_strLogFolder = QDir(folder).filePath(QStringLiteral("log"));
    m_bLog = GetPrivateProfileInt(QStringLiteral("SPEED"), QStringLiteral("Log"), 0, iniPath);
    if (m_bLog) {
        QDir().mkpath(m_strLogFolder);
        WritePrivateProfileString(QStringLiteral("SPEED"), QStringLiteral("OutputPath"), m_strLogFolder, iniPath);
    }
    m_strLogFolder += QLatin1Char('/');
}

void CGridManBase::SetLogClock(std::function<QDateTime()> clock)
{
    m_logClock = std::move(clock);
}

void CGridManBase::WriteLog(const char* data, int length, int plain)
{
    if (!m_bLog)
        return;
    // One reading of the clock names the file and stamps the line, so a line written
    // just after midnight lands in the new day's file.
    const QDateTime now = m_logClock ? m_logClock() : QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const bool dated = date.isValid();
    const bool timed = time.isValid();
    const QString name = (plain ? QString() : QStringLiteral("SPEED_"))
                         + QString::asprintf("%04d%02d%02d.log", dated ? date.year() : -1, dated ? date.month() : -1,
                                             dated ? date.day() : -1);
    QFile file(m_strLogFolder + name);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    const QByteArray stamp = QString::asprintf("[%02d:%02d:%02d]", timed ? time.hour() : -1,
                                                  timed ? time.minute() : -1, timed ? time.second() : -1).toLatin1();
    file.write(stamp);
    if (data && length > 0)
        file.write(data, length);
    file.write("\r\n", 2);
}
