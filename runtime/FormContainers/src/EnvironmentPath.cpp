#include "LocalImplFiles.h"

#include "platform/Paths.h"

#include <QDir>

namespace formcontainers {

QString EnvironmentPath(const QString& folder, const QString& name)
{
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = relative.size() >= 2 && relative.at(1) == QLatin1Char(':');
    if (folder.isEmpty() || relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || drive
        || relative.contains(QChar(u'\0')))
        return {};
    QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.contains(QLatin1String("..")))
        return {};
    // Both in the spelling found on disk, so that the prefix compares exactly.
    const QString base = ResolvePath(QDir::cleanPath(folder));
    const QString path = ResolvePath(base + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    if (!path.startsWith(base + QLatin1Char('/')))
        return {};
    return path;
}

} // namespace formcontainers
