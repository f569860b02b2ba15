/*
 * Points the process log at a file in a temporary directory and restores the earlier file and
 * level mask at the end. Records reads and unscrambles the whole file on each call and splits it
 * into records; Texts and RecordsAt filter that list.
 */
#include "LogCapture.h"

#include "LogService/Log.h"
#include "LogService/LogScramble.h"

#include <QFile>
#include <QRegularExpression>

LogCapture::LogCapture(int levelMask)
{
    m_previous = CLog::GetLogFile();
    m_previousMask = CLog::GetLoggingLevel();
    m_path = m_dir.filePath(QStringLiteral("capture.log"));
    CLog::SetLogFile(m_path, FALSE);
    CLog::SetLoggingLevel(levelMask);
    CLog::SetFlush(TRUE);
}

LogCapture::~LogCapture()
{
    // The log must leave the capture file here, because m_dir removes its directory once this body
    // has ended.
    CLog::SetLogFile(m_previous, FALSE);
    CLog::SetLoggingLevel(m_previousMask);
}

QList<LogCapture::Record> LogCapture::Records() const
{
    // "2024-05-01 13:45:12.345 INFO  [1234] Source(12) text"
    static const QRegularExpression line(
        QStringLiteral("^\\S+ \\S+ (\\S+) *\\[\\d+\\] (\\S*)\\((-?\\d+)\\) (.*)$"));
    QFile file(m_path);
    QList<Record> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QString text = QString::fromUtf8(LogScramble(file.readAll()));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& l : lines) {
        const auto m = line.match(l);
        if (m.hasMatch())
            records.append({m.captured(1), m.captured(2), m.captured(4), m.captured(3).toInt()});
        else if (!records.isEmpty())
            records.last().text += QLatin1Char('\n') + l; // a record of several lines
    }
    return records;
}

QStringList LogCapture::Texts(const QString& source) const
{
    QStringList texts;
    for (const Record& r : Records()) {
        if (r.source == source)
            texts.append(r.text);
    }
    return texts;
}

QList<LogCapture::Record> LogCapture::RecordsAt(const QString& level) const
{
    QList<Record> records;
    for (const Record& r : Records()) {
        if (r.level == level)
            records.append(r);
    }
    return records;
}

void LogCapture::Clear()
{
    QFile::resize(m_path, 0);
}
