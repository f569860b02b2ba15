/*
 * Maps a request path onto the root folder and picks, by path suffix, how a file is sent. FileOf
 * and IsFolder both go through Resolve, whose empty result makes them answer no.
 */
#include "ReleaseFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

QString ReleaseFolder::Resolve(const QString& requestPath) const
{
    const QStringList parts = requestPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("..") || part.contains(QLatin1Char('\\')) || part.contains(QChar(0)))
            return {};
    }
    // Empty parts are already dropped: "/a//b" gives root/a/b, and "/" the root itself.
    return QDir::cleanPath(m_root + QLatin1Char('/') + parts.join(QLatin1Char('/')));
}

QString ReleaseFolder::FileOf(const QString& requestPath) const
{
    const QString path = Resolve(requestPath);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

bool ReleaseFolder::IsFolder(const QString& requestPath) const
{
    const QString path = Resolve(requestPath);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

ReleaseFolder::Way ReleaseFolder::WayOf(const QString& requestPath) const
{
    for (auto it = m_ways.cbegin(); it != m_ways.cend(); ++it) {
        // The map iterates in enum order, so if several suffixes match, Stall wins over Drip and
        // Drip over Endless.
        if (!it.value().isEmpty() && requestPath.endsWith(it.value()))
            return it.key();
    }
    return Way::Whole;
}

void ReleaseFolder::Report(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
