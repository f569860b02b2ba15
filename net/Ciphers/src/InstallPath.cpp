/*
 * Finds the folder of the loaded library and uses its parent as the root for Windows-style
 * configured paths.
 */
#include "InstallPath.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Ciphers {

QString libraryFolder()
{
    Dl_info info {};
    // The address of a function in this library makes dladdr report the library's own file, not
    // the main program's.
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr)
        return QDir::currentPath();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

QString localPath(const QByteArray& configuredPath)
{
    QString path = QString::fromLocal8Bit(configuredPath);
    if (!path.contains(QLatin1Char('\\')))
        return path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool hasDrive = path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
    if (hasDrive)
        path.remove(0, 2);
    if (!path.startsWith(QLatin1Char('/')))
        return path;
    // absolutePath drops the last component: /opt/app/bin gives /opt/app, so
    // "C:\master\public.pem" becomes /opt/app/master/public.pem.
    const QString root = QFileInfo(libraryFolder()).absolutePath();
    return QDir::cleanPath(root + path);
}

} // namespace Ciphers
