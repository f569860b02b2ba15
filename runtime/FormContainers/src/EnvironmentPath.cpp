#include "LocalImplFiles.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path with every symbolic link followed as far as the path exists; the part that
// does not exist yet is appended as written. Empty when a link leads nowhere: where a
// file written through it would land is not known.
QString RealPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return {};
    const QString parent = info.path();
    if (parent.isEmpty() || parent == path)
        return {};
    const QString realParent = RealPath(parent);
    return realParent.isEmpty() ? QString() : realParent + QLatin1Char('/') + info.fileName();
}

} // namespace

namespace formcontainers {

QString EnvironmentPath(const QString& folder, const QString& name)
{
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = relative.size() >= 2 && relative.at(1) == QLatin1Char(':');
    if (folder.isEmpty() || relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || drive
        || PathHoldsNul(relative))
        return {};
    QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.contains(QLatin1String("..")))
        return {};
    // Both in the spelling found on disk and with their links followed, so that the
    // prefix compares where the file really lies: a link inside the folder that leads out
    // of it does not take the file along.
    const QString base = RealPath(ResolvePath(QDir::cleanPath(folder)));
    if (base.isEmpty())
        return {};
    const QString path = RealPath(ResolvePath(base + QLatin1Char('/') + parts.join(QLatin1Char('/'))));
    if (path.isEmpty() || !path.startsWith(base + QLatin1Char('/')))
        return {};
    return path;
}

} // namespace formcontainers
