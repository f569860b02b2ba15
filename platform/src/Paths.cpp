#include "platform/Paths.h"

#include "platform/Process.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

Q_LOGGING_CATEGORY(lcPaths, "kavra.platform.paths")

namespace {

const QString kPathsSection = QStringLiteral("Paths");

// A path from the settings file: a relative one counts from the configuration folder.
QString pathSetting(const QString& key)
{
    const QString value = GetPrivateProfileString(kPathsSection, key, QString(), SettingsFile());
    if (value.isEmpty())
        return {};
    return QDir::cleanPath(QDir(ConfigFolder()).absoluteFilePath(value));
}

// Creates a folder that only its owner may enter; an existing folder is narrowed to that.
void makePrivateFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        qCWarning(lcPaths) << "cannot create folder" << path << ::strerror(errno);
    struct stat info;
    if (::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
}

// The entry of folder whose name equals name without regard to case; empty when none. Of
// two such entries the first in name order wins. The folder's entries are read in blocks
// into a buffer on the stack: listing it through QDir (a file information record of every
// entry, then sorted) was most of the time of a reader that asks for a missing file key by
// key, and readdir's stream allocates and frees a buffer of its own at every look.
QString findNoCase(const QString& folder, const QString& name)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return {};
    QString found;
    alignas(dirent64) char block[4096];
    for (;;) {
        const ssize_t filled = ::getdents64(dir, block, sizeof block);
        if (filled <= 0)
            break;
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(block + at);
            at += entry->d_reclen;
            const char* raw = entry->d_name;
            if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                continue;
            const QString candidate = QFile::decodeName(raw);
            if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (found.isNull() || candidate < found))
                found = candidate;
        }
    }
    ::close(dir);
    return found;
}

// Whether something is there at the path (a link followed), as QFileInfo::exists tells, with
// one stat: a file information record for each look-up was a good part of a resolution.
bool pathExists(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// Walks an absolute, clean path from the top, replacing each component that does not exist
// as written by the first entry that matches it without regard to case.
QString resolveComponents(const QString& absolute)
{
    if (pathExists(absolute))
        return absolute;
    // The walk starts at the deepest folder above that is there as written (every folder
    // above that one is there too): a file not made yet in a folder that is there needs one
    // look at its folder, not one at every folder from the top.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qsizetype start = parts.size() - 1;
    QString current = QStringLiteral("/");
    for (; start > 0; --start) {
        const QString folder = QLatin1Char('/') + parts.mid(0, start).join(QLatin1Char('/'));
        if (pathExists(folder)) {
            current = folder;
            break;
        }
    }
    if (start < 0)
        start = 0;
    for (qsizetype i = start; i < parts.size(); ++i) {
        const QString prefix = current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
        QString candidate = prefix + parts[i];
        // The first component below the deepest folder is known not to be there as written
        // (the search above, or the whole path, looked at it).
        if (i == start || !pathExists(candidate)) {
            const QString match = findNoCase(current, parts[i]);
            if (match.isEmpty())
                return prefix + parts.mid(i).join(QLatin1Char('/'));
            candidate = prefix + match;
        }
        current = candidate;
    }
    return current;
}

bool isTempFolder(const QString& cleanedRest)
{
    const QString temp = QStringLiteral("/Temp");
    return cleanedRest.compare(temp, Qt::CaseInsensitive) == 0
        || cleanedRest.startsWith(temp + QLatin1Char('/'), Qt::CaseInsensitive);
}

} // namespace

QString ConfigFolder()
{
    const QString overridden = qEnvironmentVariable("KAVRA_CONFIG_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(overridden));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kavra");
}

QString SettingsFile()
{
    return ConfigFolder() + QStringLiteral("/settings.ini");
}

QString InstallRoot()
{
    const QString overridden = qEnvironmentVariable("KAVRA_ROOT");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(overridden));
    const QString configured = pathSetting(QStringLiteral("Root"));
    if (!configured.isEmpty())
        return configured;
    return QFileInfo(ProgramFolder()).absolutePath();
}

QString InstallFolder(const QString& name)
{
    return ResolvePath(InstallRoot() + QLatin1Char('/') + name);
}

QString DumpFolder()
{
    QString folder = pathSetting(QStringLiteral("Dump"));
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/kavra/dump");
    folder = QDir::cleanPath(folder);
    makePrivateFolder(folder);
    return folder;
}

QString ResolvePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool trailing = p.endsWith(QLatin1Char('/'));

    QString absolute;
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()) {
        const QString rest = QDir::cleanPath(QLatin1Char('/') + p.mid(2));
        if (p.at(0).toUpper() == QLatin1Char('C') && isTempFolder(rest))
            absolute = DumpFolder() + rest.mid(5);
        else
            absolute = rest;
    } else if (p.startsWith(QLatin1Char('/'))) {
        absolute = QDir::cleanPath(p);
    } else {
        absolute = QDir::cleanPath(InstallRoot() + QLatin1Char('/') + p);
    }

    QString resolved = resolveComponents(absolute);
    if (trailing && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}
