#include "LogService/LogDump.h"

#include "LogService/Log.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

QString HexDumpText(const QByteArray& bytes)
{
    constexpr qsizetype kPerLine = 16;
    QString text;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kPerLine) {
        const QByteArray line = bytes.mid(offset, kPerLine);
        QString hex;
        QString chars;
        for (const char c : line) {
            hex += QString::asprintf("%02X ", unsigned(quint8(c)));
            chars += (quint8(c) >= 0x20 && quint8(c) < 0x7F) ? QChar::fromLatin1(c) : QLatin1Char('.');
        }
        if (offset)
            text += QLatin1Char('\n');
        text += QString::asprintf("%08X  ", unsigned(offset)) + hex.leftJustified(int(kPerLine) * 3) +
                QLatin1Char(' ') + chars;
    }
    return text;
}

void LogDump(const QByteArray& bytes)
{
    if (!CLog::DropIfFiltered())
        CLog::Write(HexDumpText(bytes));
}

bool CoreDump(const QString& path, const QByteArray& bytes)
{
    const QString mapped = ResolvePath(path);
    if (mapped.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(mapped).absolutePath());
    QFile file(mapped);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(bytes) == bytes.size();
}

bool CLog::MemoryDump(const QString& path, const QString& tag, const QString& text)
{
    static std::mutex lock;
    const QString mapped = ResolvePath(path);
    if (mapped.isEmpty())
        return false;
    std::lock_guard guard(lock);
    QDir().mkpath(QFileInfo(mapped).absolutePath());
    QFile file(mapped);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString line = QStringLiteral("[%1][%2] %3\r\n")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")), tag, text);
    const QByteArray bytes = line.toUtf8();
    return file.write(bytes) == bytes.size();
}
