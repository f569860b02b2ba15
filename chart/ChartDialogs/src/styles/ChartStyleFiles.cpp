/*
 * Turns style and market names into file paths, works on those files, and looks names up in the
 * tool bar's ini file. Paths stay in their folder-plus-name form between these functions and go
 * through ResolvePath only where Qt touches the disk. StyleFile and MarketCopyFile answer a
 * refused name with an empty path, and the file operations answer an empty path with false, so a
 * bad name passes through a chain of calls without reaching a file. Nothing is cached, so each
 * query reads the current state of the disk.
 */
#include "styles/ChartStyleFiles.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace chart_styles {

namespace {

const QString kExtension = QStringLiteral(".tmp");
const QString kToolBarFile = QStringLiteral("TemplToolbar.ini");
const QString kToolBarSection = QStringLiteral("TEMPLATE");

// A toolbar entry is read into a buffer of 100 characters.
constexpr int kToolBarEntryLength = 99;

QDir folderDir(const QString& folder)
{
    return QDir(ResolvePath(folder));
}

} // namespace

bool IsStyleName(const QString& name)
{
    // A single dot inside a name is fine: "a.b" passes, while "a..b", ".a" and "a." are refused.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')) ||
        name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || QStringView(u"\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

bool IsLeafName(const QString& name)
{
    // Looser than IsStyleName, since it only has to keep the joined path inside its folder: ".x"
    // and "a..b" pass here, because two dots climb a level only when they are the whole name.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) && !PathHoldsNul(name);
}

QString StyleFile(const QString& folder, const QString& name)
{
    return IsLeafName(name) ? folder + name + kExtension : QString();
}

QString MarketCopyFile(const QString& folder, int market, const QString& name)
{
    // The number is filled in before the name is appended, so a "%1" within a style name is left
    // as it is. Market 3 and "abc" give "BASIC__3__abc.tmp". The market's range is not checked
    // here.
    return IsLeafName(name) ? folder + QStringLiteral("BASIC__%1__").arg(market) + name + kExtension : QString();
}

QStringList ListStyleNames(const QString& folder)
{
    QStringList names;
    const QDir dir = folderDir(folder);
    // The name filter ignores case, so "A.TMP" is found as well. Market copies also match and come
    // back as names such as "basic__3__abc".
    const QStringList files = dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files | QDir::Hidden,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString name = file.left(file.size() - kExtension.size()).toLower();
        // A file called just ".tmp" leaves no name once the extension is cut off.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool FolderHasFile(const QString& folder, const QString& fileName)
{
    // The listing is compared entry by entry because a direct lookup would depend on case on some
    // file systems.
    const QStringList files = folderDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.compare(fileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isFile();
}

bool RemoveFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString real = ResolvePath(path);
    // QFile::remove also fails when there was nothing to remove, so the second test turns a file
    // that is already absent into success.
    return QFile::remove(real) || !QFileInfo::exists(real);
}

bool MoveFile(const QString& from, const QString& to)
{
    return !from.isEmpty() && !to.isEmpty() && QFile::rename(ResolvePath(from), ResolvePath(to));
}

bool CopyFile(const QString& from, const QString& to)
{
    // The source is checked first, so that a missing source does not cost the existing target. The
    // target then has to go, because QFile::copy refuses to overwrite.
    if (!FileExists(from) || to.isEmpty() || !RemoveFile(to))
        return false;
    return QFile::copy(ResolvePath(from), ResolvePath(to));
}

QString ToolBarFile(const QString& userFolder)
{
    const QString renewed = userFolder + QStringLiteral("New_") + kToolBarFile;
    return FileExists(renewed) ? renewed : userFolder + kToolBarFile;
}

int FindTemplateInToolBar(const QString& iniFile, const QString& name)
{
    const int count = GetPrivateProfileInt(kToolBarSection, QStringLiteral("COUNT"), 0, iniFile);
    if (count <= 0)
        return -1;
    // Only the entries the section holds are read, so that a large COUNT costs nothing.
    QSet<QString> seen;
    for (const QString& line : GetPrivateProfileSection(kToolBarSection, iniFile)) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        bool number = false;
        const int index = key.toInt(&number);
        // The key must be the plain decimal form of an index below COUNT: with COUNT=3, "0" to "2"
        // count, while "01", "+1" and "3" are passed over. A repeated key is looked up once, as
        // the lookup goes by key and not by line.
        if (!number || index < 0 || index >= count || key != QString::number(index) || seen.contains(key))
            continue;
        seen.insert(key);
        const QString entry = GetPrivateProfileString(kToolBarSection, key, QString(), iniFile);
        // Only the entry is lowered, so the caller has to pass the name in lower case already, as
        // ListStyleNames returns it. A name longer than 99 characters cannot match.
        if (entry.left(kToolBarEntryLength).toLower() == name)
            return 1;
    }
    return -1;
}

} // namespace chart_styles
