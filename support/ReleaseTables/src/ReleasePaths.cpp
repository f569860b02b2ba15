/*
 * Maps relative names as the tables spell them, with either slash and Windows suffixes, to paths
 * under the installation root. IsInsideRelativePath judges the text alone; InstalledFilePath
 * applies it, renames the last component and then compares the results of ResolvePath for the
 * place and for the root. An empty QString means refusal, so callers test isEmpty() before using a
 * path.
 */
#include "ReleaseTables/ReleasePaths.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool EndsWith(const QString& name, const char* suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

QStringList Components(const QString& relative)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return relative.split(separators, Qt::SkipEmptyParts);
}

} // namespace

// An empty string passes, so a caller that needs a name has to test for that itself.
bool IsInsideRelativePath(const QString& relative)
{
    if (relative.startsWith(QLatin1Char('\\')) || relative.startsWith(QLatin1Char('/')))
        return false;
    // A colon names a drive ("C:x" is relative to C's folder) or a stream: never a place here.
    if (relative.contains(QLatin1Char(':')) || PathHoldsNul(relative))
        return false;
    for (const QString& component : Components(relative)) {
        if (component == QLatin1String(".."))
            return false;
    }
    return true;
}

bool IsPlainFileName(const QString& name)
{
    // "." holds no separator and would pass the component test, hence its own comparison; ".."
    // falls to the last call.
    return !name.isEmpty() && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))
           && name != QLatin1String(".") && IsInsideRelativePath(name);
}

QString InstalledFileName(const QString& tableName)
{
    if (EndsWith(tableName, ".exe"))
        return tableName.chopped(4);
    if (EndsWith(tableName, ".dll"))
        return tableName.chopped(4) + QStringLiteral(".so");
    return tableName;
}

bool IsProgramName(const QString& tableName)
{
    return EndsWith(tableName, ".exe") || EndsWith(tableName, ".bin");
}

QString InstalledFilePath(const QString& root, const QString& relativePath)
{
    if (root.isEmpty() || !IsInsideRelativePath(relativePath))
        return {};
    QStringList parts = Components(relativePath);
    if (parts.isEmpty())
        return {};
    // Folders keep their names: "a.exe\\b.dll" becomes a.exe/b.so, and "Data\\Tool.EXE" becomes
    // Data/Tool.
    parts.last() = InstalledFileName(parts.last());
    const QString base = QDir::cleanPath(root);
    const QString path = ResolvePath(base + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    // The added slash keeps a sibling such as /opt/app2 from counting as inside /opt/app.
    if (!path.startsWith(ResolvePath(base) + QLatin1Char('/')))
        return {};
    return path;
}

QString InstalledProgramPath(const QString& configuredName)
{
    const QString installed = InstalledFilePath(InstallRoot(), configuredName);
    if (installed.isEmpty())
        return {};
    if (QFileInfo(installed).isFile())
        return installed;
    return ResolveProgramPath(configuredName);
}
