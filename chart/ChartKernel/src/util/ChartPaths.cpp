#include "ChartKernel/ChartPaths.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcChartPaths, "kavra.chart.paths")

namespace {

const QString kSeparator = QStringLiteral("\\");
const QString kAllFiles = QStringLiteral("*.*");

void chopOneSeparator(QString& path)
{
    if (path.endsWith(kSeparator))
        path.chop(1);
}

// The real folder of a Windows-form path; empty for an empty one (which must never stand
// for the working folder).
QString realFolder(const QString& path)
{
    return path.isEmpty() ? QString() : ResolvePath(path);
}

// A search pattern as the file system answers it: "*.*" takes every name, dotted or not.
QString nameFilter(const QString& pattern)
{
    return pattern == kAllFiles ? QStringLiteral("*") : pattern;
}

QFileInfoList filesIn(const QString& folder, const QString& pattern = QStringLiteral("*"))
{
    QDir dir(folder);
    dir.setNameFilters({nameFilter(pattern)});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name);
    return dir.entryInfoList();
}

// Takes one trailing separator off dir and deletes the files of its folder that match the
// pattern. Returns the real folder, or nothing (and deletes nothing) for a path that names
// no folder.
QString emptyFolder(QString& dir, const QString& pattern)
{
    if (dir.isEmpty())
        return {};
    chopOneSeparator(dir);
    const QString folder = realFolder(dir);
    if (folder.isEmpty())
        return {};
    for (const QFileInfo& file : filesIn(folder, pattern)) {
        NoteFileWritten(file.filePath());
        QFile::remove(file.filePath());
    }
    return folder;
}

struct SearchPattern {
    QString folder;  // real folder
    QString pattern; // last component: a file name or wildcards
};

SearchPattern splitPattern(const QString& sourcePattern)
{
    const qsizetype cut = qMax(sourcePattern.lastIndexOf(u'\\'), sourcePattern.lastIndexOf(u'/'));
    if (cut < 0)
        return {realFolder(QStringLiteral(".")), sourcePattern};
    return {realFolder(sourcePattern.left(cut + 1)), sourcePattern.mid(cut + 1)};
}

// Whether a search finds anything, as the file system's search does: in an existing folder
// the wildcards of every name also find the folder's own "." entry.
bool searchFindsAnything(const SearchPattern& search)
{
    if (search.folder.isEmpty() || search.pattern.isEmpty() || !QFileInfo(search.folder).isDir())
        return false;
    QDir dir(search.folder);
    dir.setNameFilters({nameFilter(search.pattern)});
    dir.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System);
    return !dir.entryList().isEmpty();
}

// Copies each matching file to target + its name, never over an existing file. Returns
// the source paths that were copied.
QSet<QString> copyMatches(const SearchPattern& search, const QString& target)
{
    QString targetFolder = target;
    targetFolder.remove(kAllFiles);
    const bool joinsFolder = targetFolder.endsWith(kSeparator) || targetFolder.endsWith(u'/');
    const QString resolvedTarget = joinsFolder ? ResolvePath(targetFolder) : QString();
    QSet<QString> copied;
    for (const QFileInfo& file : filesIn(search.folder, search.pattern)) {
        const QString destination =
            joinsFolder ? resolvedTarget + file.fileName() : ResolvePath(targetFolder + file.fileName());
        // Written whole or not at all, as every file the chart writes.
        if (!QFileInfo::exists(destination) && CopyFileAtomically(file.filePath(), destination))
            copied.insert(file.filePath());
        else
            qCInfo(lcChartPaths) << "not copied:" << file.filePath() << "to" << destination;
    }
    return copied;
}

} // namespace

QString GetPath(const QString& root)
{
    return root.endsWith(kSeparator) ? root : root + kSeparator;
}

QString GetPath_Event(const QString& root) { return root + QStringLiteral("\\Event\\"); }
QString GetPath_Logic(const QString& root) { return root + QStringLiteral("\\Logic\\"); }
QString GetPath_Logic_Fill(const QString& root) { return root + QStringLiteral("\\Logic\\Fill\\"); }
QString GetPath_Logic_Funct(const QString& root) { return root + QStringLiteral("\\Logic\\Function\\"); }
QString GetPath_Logic_Indica(const QString& root) { return root + QStringLiteral("\\Logic\\Indica\\"); }
QString GetPath_Logic_Market(const QString& root) { return root + QStringLiteral("\\Logic\\Market\\"); }
QString GetPath_Logic_Optimize(const QString& root) { return root + QStringLiteral("\\Logic\\Optimize\\"); }
QString GetPath_Logic_Pattern(const QString& root) { return root + QStringLiteral("\\Logic\\Pattern\\"); }
QString GetPath_Logic_Region(const QString& root) { return root + QStringLiteral("\\Logic\\Region\\"); }
QString GetPath_Logic_Signal(const QString& root) { return root + QStringLiteral("\\Logic\\Signal\\"); }
QString GetPath_Save(const QString& root) { return root + QStringLiteral("\\Save\\"); }
QString GetPath_Templ(const QString& root) { return root + QStringLiteral("\\Templ\\"); }

namespace {

// The screen key's local folder, and a folder under it (ending in a separator), made in one
// piece: a chart window asks for its save folder at every reading and saving of its status,
// and a text made for each part was most of the asking.
QString localFolder(const QString& root, const QString& key, QStringView under)
{
    QStringView base(root);
    while (base.endsWith(u'\\'))
        base.chop(1);
    QString path;
    path.reserve(base.size() + 7 + key.size() + under.size());
    path.append(base);
    if (!key.isEmpty())
        path.append(u"\\Local").append(key);
    path.append(u'\\').append(under);
    return path;
}

} // namespace

QString GetPath_Local(const QString& root, const QString& key) { return localFolder(root, key, {}); }
QString GetPath_Local_Data(const QString& root, const QString& key) { return localFolder(root, key, u"Data\\"); }
QString GetPath_Local_Image(const QString& root, const QString& key) { return localFolder(root, key, u"Image\\"); }
QString GetPath_Local_Result(const QString& root, const QString& key) { return localFolder(root, key, u"Result\\"); }
QString GetPath_Local_Save(const QString& root, const QString& key) { return localFolder(root, key, u"Save\\"); }
QString GetPath_Local_Templ(const QString& root, const QString& key) { return localFolder(root, key, u"Templ\\"); }

QString GetPath_Local_Control(const QString& root, const QString& key, const QString& control)
{
    const QString local = GetPath_Local(root, key);
    return control.endsWith(kSeparator) ? local + control : local + control + kSeparator;
}

int MakeDirectory(QString& dir)
{
    const QString folder = realFolder(dir);
    if (folder.isEmpty())
        return 0;
    if (QFileInfo(folder).isDir())
        return 1;
    return QDir().mkdir(folder) ? 1 : 0;
}

int ReMakeDirectory(QString& dir)
{
    const QString folder = emptyFolder(dir, QStringLiteral("*"));
    if (folder.isEmpty())
        return 0;
    if (QFileInfo(folder).isDir())
        QDir().rmdir(folder);
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        AfxMessageBox(QStringLiteral("Unable to make %1 Directory").arg(dir));
        return 0;
    }
    return 1;
}

int DeleteDirectory(QString& dir, int removeFolder)
{
    const QString folder = emptyFolder(dir, QStringLiteral("*"));
    if (folder.isEmpty())
        return 0;
    if (removeFolder != 0)
        QDir().rmdir(folder);
    return 1;
}

int DeleteFiles(const QString& dir, const QString& ext, int removeFolder)
{
    QString path = dir;
    const QString folder = emptyFolder(path, QStringLiteral("*.") + ext);
    if (folder.isEmpty())
        return 0;
    if (removeFolder != 0)
        QDir().rmdir(folder);
    return 1;
}

int CopyDirectory(const QString& sourcePattern, const QString& target, int)
{
    if (target.isEmpty())
        return 0;
    const SearchPattern search = splitPattern(sourcePattern);
    if (!searchFindsAnything(search)) {
        AfxMessageBox(sourcePattern + QStringLiteral("Directory is not existed"), MB_ICONERROR);
        return 0;
    }
    copyMatches(search, target);
    return 1;
}

int RenameDirectory(const QString& source, const QString& target)
{
    const QString pattern = source.endsWith(kAllFiles) ? source : source + kAllFiles;
    const SearchPattern search = splitPattern(pattern);
    if (!searchFindsAnything(search)) {
        QString folder = pattern;
        folder.remove(kAllFiles);
        AfxMessageBox(folder + QStringLiteral(" path is not existed"), MB_ICONERROR);
        return 0;
    }
    QString targetFolder = target;
    targetFolder.remove(kAllFiles);
    MakeDirectory(targetFolder);
    // Only the files that reached the target leave the source: a file the target refused
    // (one of that name is there already) stays where it is, and so does its folder.
    const QSet<QString> copied = copyMatches(search, targetFolder);
    bool allMoved = true;
    for (const QFileInfo& file : filesIn(search.folder)) {
        if (copied.contains(file.filePath())) {
            NoteFileWritten(file.filePath());
            allMoved = QFile::remove(file.filePath()) && allMoved;
        } else {
            allMoved = false;
        }
    }
    QDir().rmdir(search.folder);
    return allMoved ? 1 : 0;
}

bool IsLogicFileName(const QString& name)
{
    const bool drive = name.size() >= 2 && name.at(1) == QLatin1Char(':');
    // A name with a NUL would name the file its first part names ("MACD.ind" of "MACD.ind\0x").
    return !name.isEmpty() && !drive && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1String("..")) && !PathHoldsNul(name);
}

QString ChangeVariableFileName(const QString& name, const QString& replacement)
{
    QString result = name.trimmed();
    for (const QChar c : {u':', u'/', u'*', u'?', u'\\', u'|', u'<', u'>'})
        result.replace(c, replacement);
    return result;
}

QString ChangeVariablePathName(const QString& path)
{
    QString result = path;
    const QString documents = QStringLiteral("Documents and Settings");
    const QString programs = QStringLiteral("Program Files");
    if (result.contains(documents))
        result.replace(documents, QStringLiteral("Docume~1"));
    else if (result.contains(programs))
        result.replace(programs, QStringLiteral("Progra~1"));
    return result;
}
