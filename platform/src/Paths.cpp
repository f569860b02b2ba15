#include "platform/Paths.h"

#include "platform/Process.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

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

// The entry of folder whose name equals name without regard to case; empty when none.
QString findNoCase(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Walks an absolute, clean path from the top, replacing each component that does not exist
// as written by the first entry that matches it without regard to case.
QString resolveComponents(const QString& absolute)
{
    if (QFileInfo::exists(absolute))
        return absolute;
    // Most paths that do not exist as written are a file missing from a folder that does:
    // then only the last component can be written in another case, and the folders above it
    // need no look-up (the walk below would find each as written).
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && QFileInfo(absolute.left(slash)).isDir()) {
        const QString folder = absolute.left(slash);
        const QString name = absolute.mid(slash + 1);
        const QString match = findNoCase(folder, name);
        return folder + QLatin1Char('/') + (match.isEmpty() ? name : match);
    }
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString prefix = current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
        QString candidate = prefix + parts[i];
        if (!QFileInfo::exists(candidate)) {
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
