#include "FilePath.h"

#if __has_include("platform/Paths.h")
#include "platform/Paths.h"

QString commonkit::ResolveFilePath(const QString& path)
{
    return ResolvePath(path);
}
#else
QString commonkit::ResolveFilePath(const QString& path)
{
    QString p = path;
    return p.replace(QLatin1Char('\\'), QLatin1Char('/'));
}
#endif
