#include "platform/Paths.h"
#include "platform/PathChecks.h"

#include "AbsentPath.h"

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
#include <optional>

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

// Whether a native name equals a wanted name of ASCII characters without regard to case;
// nullopt for a native name with other bytes (those are decoded and compared as texts).
// Decoding every entry of a folder was most of a look-up's work in a folder of many entries,
// and for ASCII the texts' folding of case is ASCII's.
std::optional<bool> equalAsciiNoCase(const char* raw, const QByteArray& ascii)
{
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : char(c); };
    const qsizetype length = qsizetype(std::strlen(raw));
    bool equal = length == ascii.size();
    for (qsizetype i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c >= 0x80)
            return std::nullopt;
        equal = equal && fold(c) == fold(static_cast<unsigned char>(ascii[i]));
    }
    return equal;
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
    bool asciiName = true;
    for (const QChar c : name)
        asciiName = asciiName && c.unicode() < 0x80;
    const QByteArray ascii = asciiName ? name.toLatin1() : QByteArray();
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
            if (asciiName) {
                const std::optional<bool> equal = equalAsciiNoCase(raw, ascii);
                if (equal && !*equal)
                    continue;
            }
            const QString candidate = QFile::decodeName(raw);
            if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (found.isNull() || candidate < found))
                found = candidate;
        }
    }
    ::close(dir);
    return found;
}

// What is at a native path (a link followed), as QFileInfo tells it, with one stat: a file
// information record for each look-up was a good part of a resolution.
bool statNative(const char* native, mode_t* mode)
{
    struct stat info;
    if (::stat(native, &info) != 0)
        return false;
    if (mode)
        *mode = info.st_mode;
    return true;
}

bool pathExists(const QString& path, mode_t* mode = nullptr)
{
    return statNative(QFile::encodeName(path).constData(), mode);
}

// Walks an absolute, clean path from the top, replacing each component that does not exist
// as written by the first entry that matches it without regard to case. *mode, when asked
// for, is what the path found is, and stays untouched when nothing is there.
// (`absent`: the path was just found not there as written, and is not looked at again.)
QString resolveComponents(const QString& absolute, mode_t* mode = nullptr, bool absent = false)
{
    // Such a path names nothing: it is given back as it is, and no look-up finds it.
    if (PathHoldsNul(absolute))
        return absolute;
    QByteArray native = QFile::encodeName(absolute);
    if (!absent && statNative(native.constData(), mode))
        return absolute;
    // The walk starts at the deepest folder above that is there as written (every folder
    // above that one is there too): a file not made yet in a folder that is there needs one
    // look at its folder, not one at every folder from the top. The folders above are looked
    // at in the path's own bytes, cut at each separator in turn ("/" is one byte in both
    // forms): no text is made for a folder that is not there.
    qsizetype folderEnd = absolute.lastIndexOf(QLatin1Char('/'));
    qsizetype nativeEnd = native.lastIndexOf('/');
    for (; folderEnd > 0; folderEnd = absolute.lastIndexOf(QLatin1Char('/'), folderEnd - 1),
                          nativeEnd = native.lastIndexOf('/', nativeEnd - 1)) {
        native[nativeEnd] = 0;
        const bool there = statNative(native.constData(), nullptr);
        native[nativeEnd] = '/';
        if (there)
            break;
    }
    if (folderEnd < 0)
        folderEnd = 0;
    QString current = folderEnd == 0 ? QStringLiteral("/") : absolute.left(folderEnd);
    const QStringList parts = absolute.mid(folderEnd + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    mode_t found = 0;
    bool foundKnown = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString prefix = current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
        QString candidate = prefix + parts[i];
        // The first component below the deepest folder is known not to be there as written
        // (the search above, or the whole path, looked at it).
        foundKnown = i > 0 && pathExists(candidate, &found);
        if (!foundKnown) {
            const QString match = findNoCase(current, parts[i]);
            if (match.isEmpty())
                return prefix + parts.mid(i).join(QLatin1Char('/'));
            candidate = prefix + match;
            // What the last component found is, when asked for.
            if (mode && i + 1 == parts.size())
                foundKnown = pathExists(candidate, &found);
        }
        current = candidate;
    }
    if (mode && foundKnown)
        *mode = found;
    return current;
}

bool isTempFolder(const QString& cleanedRest)
{
    const QString temp = QStringLiteral("/Temp");
    return cleanedRest.compare(temp, Qt::CaseInsensitive) == 0
        || cleanedRest.startsWith(temp + QLatin1Char('/'), Qt::CaseInsensitive);
}

// A Windows-form path as a clean absolute one, before its components are matched.
QString absolutePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()) {
        const QString rest = QDir::cleanPath(QLatin1Char('/') + p.mid(2));
        if (p.at(0).toUpper() == QLatin1Char('C') && isTempFolder(rest))
            return DumpFolder() + rest.mid(5);
        return rest;
    }
    if (p.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(p);
    return QDir::cleanPath(InstallRoot() + QLatin1Char('/') + p);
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
    QString resolved = resolveComponents(absolutePath(path));
    const QChar last = path.back();
    if ((last == QLatin1Char('/') || last == QLatin1Char('\\')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

QString ResolveAbsentPath(const QString& absolute)
{
    return resolveComponents(absolute, nullptr, true);
}

bool ResolvedPathExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Whatever is found has a type in its mode.
    mode_t mode = 0;
    resolveComponents(absolutePath(path), &mode);
    return mode != 0;
}

bool ResolvedPathIsFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    mode_t mode = 0;
    resolveComponents(absolutePath(path), &mode);
    return S_ISREG(mode);
}
