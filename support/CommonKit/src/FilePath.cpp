#include "FilePath.h"

#include "platform/Paths.h"

QString commonkit::ResolveFilePath(const QString& path)
{
    return ResolvePath(path);
}
