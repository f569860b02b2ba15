/*
 * Answers questions about named chart items from the name list files of a system folder and a user
 * folder. A kind number selects the subfolder, list file and extension; Read turns a list into
 * entries, and the class code look-ups match a name there ignoring case, then load the item's own
 * record file for its code. Comparison indicators get their codes from a fixed list of names
 * instead. The object keeps just the two folder paths, so lists are read from disk again on each
 * call, and -1 stands for no code throughout.
 */
#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartKernel/NameListFile.h"
#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>

namespace {

constexpr int kIndicators = 2;
constexpr int kFills = 12;
// Added to a name's position in CompareIndicatorNames to give its class code.
constexpr int kFirstCompareCode = 9;

const QString kSystem = QStringLiteral("System");
const QString kUser = QStringLiteral("User");

// The first entry of the list whose name is the given one, ignoring case; null for none.
const ItemLibraryEntry* FindEntry(const QList<ItemLibraryEntry>& entries, const QString& name)
{
    for (const ItemLibraryEntry& entry : entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}
// A pointer into a temporary list would dangle once the statement ends.
const ItemLibraryEntry* FindEntry(QList<ItemLibraryEntry>&&, const QString&) = delete;

// The class code of a record read from an existing file; a file that cannot be read (or is
// short or damaged) leaves the new record as it was.
template <class Record> int StoredClassCode(const QString& path)
{
    // -1 is kept for an item without a file; a damaged file yields the default category of a new
    // record instead, so callers cannot tell damage from a stored code.
    if (path.isEmpty() || !QFileInfo(ResolvePath(path)).isFile())
        return -1;
    Record record;
    ReadArchiveFile(path, record);
    return record.m_category;
}

} // namespace

CItemLibrary::CItemLibrary(QString sysFolder, QString userFolder)
    : m_sysFolder(std::move(sysFolder)), m_userFolder(std::move(userFolder))
{
}

QString CItemLibrary::LibraryFile(int kind, int user) const
{
    // A kind without an entry in the table gives a null path, which Read turns into an empty list.
    const ItemKindFiles* files = FindItemKindFiles(kind);
    if (!files)
        return {};
    return files->folder(user ? m_userFolder : m_sysFolder) + QLatin1String(files->library);
}

QString CItemLibrary::ItemFile(int kind, const QString& fileName, int user) const
{
    const ItemKindFiles* files = FindItemKindFiles(kind);
    if (!files || !IsLogicFileName(fileName))
        return {};
    return files->folder(user ? m_userFolder : m_sysFolder) + fileName + QLatin1String(files->extension);
}

QList<ItemLibraryEntry> CItemLibrary::Read(int kind, int user) const
{
    const QString path = LibraryFile(kind, user);
    if (path.isEmpty())
        return {};
    NameListOptions options;
    options.sections = {user ? kUser : kSystem};
    // The order here fixes the order of values in Read: at(0) is the file name, at(1) the scale
    // text.
    options.furtherKeys = {QStringLiteral("FName%d"), QStringLiteral("Scale%d")};
    QList<ItemLibraryEntry> entries;
    for (const NameListEntry& read : ReadNameListFile(path, options)) {
        // User entries never carry a file name of their own.
        entries.append({read.index, read.name, user ? QString() : read.values.at(0), read.values.at(1)});
    }
    return entries;
}

QList<ItemLibraryEntry> CItemLibrary::ReadSystem(int kind) const
{
    return Read(kind, 0);
}

QList<ItemLibraryEntry> CItemLibrary::ReadUser(int kind) const
{
    return Read(kind, 1);
}

QList<MarketCategory> CItemLibrary::ReadMarkets() const
{
    return ReadMarkets(QStringLiteral("New_Markets.dat"), kMarketCategoryRoom);
}

// A negative room means no limit; room 0 gives an empty list, and room 2 stops before a third
// category is added.
QList<MarketCategory> CItemLibrary::ReadMarkets(const QString& libraryName, int room) const
{
    // One reading for the categories and every category's items.
    const CProfileFileReader file(GetPath_Logic_Market(m_sysFolder) + libraryName);
    NameListOptions categories;
    categories.sections = {QStringLiteral("Category")};
    categories.nameKey = QStringLiteral("Cate%d");
    categories.furtherKeys = {QStringLiteral("FCate%d")};
    QList<MarketCategory> result;
    for (const NameListEntry& category : ReadNameListFile(file, categories)) {
        if (room >= 0 && result.size() >= room)
            break;
        NameListOptions items;
        // The items stand in a section named by the category's display name; its FCate value is
        // merely carried along in the result.
        items.sections = {category.name};
        items.furtherKeys = {QStringLiteral("FName%d")};
        items.emptyName = NameListOptions::Kept;
        MarketCategory entry{category.name, category.values.at(0), {}};
        for (const NameListEntry& item : ReadNameListFile(file, items))
            entry.items.append({item.index, item.name, item.values.at(0), QString()});
        result.append(entry);
    }
    return result;
}

// Falls back to the given name when the list does not hold it or holds it without a file name, so
// the result is empty only for an empty name.
QString CItemLibrary::GetObjFileNameFromDBName(int kind, const QString& name) const
{
    const QList<ItemLibraryEntry> entries = ReadSystem(kind);
    const ItemLibraryEntry* entry = FindEntry(entries, name);
    return entry && !entry->fileName.isEmpty() ? entry->fileName : name;
}

// Kinds other than indicators and fills have no stored class code here and give -1.
int CItemLibrary::ClassCode(int kind, const QString& fileName, int user) const
{
    if (kind == kIndicators)
        return StoredClassCode<CDBSubINDICA>(ItemFile(kind, fileName, user));
    if (kind == kFills)
        return StoredClassCode<CDBSubFILL>(ItemFile(kind, fileName, user));
    return -1;
}

int CItemLibrary::GetIndicaClassCode(const QString& fileName, int user) const
{
    return ClassCode(kIndicators, fileName, user);
}

int CItemLibrary::GetFillClassCode(const QString& fileName, int user) const
{
    return ClassCode(kFills, fileName, user);
}

int CItemLibrary::GetObjLibraryInfo(const QString& name, int kind, int& user) const
{
    // Stays 1 when the name is found nowhere, so user has a meaning only together with the
    // returned code.
    user = 1;
    int code = -1;
    const QList<ItemLibraryEntry> shipped = ReadSystem(kind);
    if (const ItemLibraryEntry* entry = FindEntry(shipped, name)) {
        code = ClassCode(kind, entry->fileName.isEmpty() ? entry->name : entry->fileName, 0);
        user = 0;
    }
    // Reached with -1 when the name is not shipped or its file is absent; a shipped file thus wins
    // over the built-in comparison code.
    if (kind == kIndicators && code == -1) {
        const int compare = CompareIndicatorClassCode(name);
        if (compare != -1) {
            user = 0;
            return compare;
        }
    }
    if (code >= 0)
        return code;
    const QList<ItemLibraryEntry> own = ReadUser(kind);
    if (FindEntry(own, name)) {
        user = 1;
        // User entries carry no file name, so the name itself, in the caller's spelling, names the
        // file.
        code = ClassCode(kind, name, 1);
    }
    return code;
}

// Same order as GetObjLibraryInfo for indicators: shipped file, comparison name, user's list. Here
// user starts at 0 and turns 1 only once the user's list holds the name, so a name found nowhere
// leaves it 0.
int CItemLibrary::FindIndicaClassCode(const QString& name, int& user) const
{
    user = 0;
    const QList<ItemLibraryEntry> shipped = ReadSystem(kIndicators);
    if (const ItemLibraryEntry* entry = FindEntry(shipped, name)) {
        const int code = GetIndicaClassCode(entry->fileName.isEmpty() ? entry->name : entry->fileName, 0);
        if (code != -1)
            return code;
    }
    const int compare = CompareIndicatorClassCode(name);
    if (compare != -1)
        return compare;
    const QList<ItemLibraryEntry> own = ReadUser(kIndicators);
    if (FindEntry(own, name)) {
        user = 1;
        return GetIndicaClassCode(name, 1);
    }
    return -1;
}

int CItemLibrary::FindFillClassCode(const QString& name, int& user) const
{
    user = 0;
    const QList<ItemLibraryEntry> shipped = ReadSystem(kFills);
    // A shipped fill's file is named by its display name.
    if (const ItemLibraryEntry* entry = FindEntry(shipped, name)) {
        const int code = GetFillClassCode(entry->name, 0);
        if (code != -1)
            return code;
    }
    const QList<ItemLibraryEntry> own = ReadUser(kFills);
    if (FindEntry(own, name)) {
        user = 1;
        return GetFillClassCode(name, 1);
    }
    return -1;
}

const QStringList& CItemLibrary::CompareIndicatorNames()
{
    // The order is part of the class codes: inserting or moving a name shifts the codes of those
    // after it.
    static const QStringList names{QStringLiteral("Spread"),   QStringLiteral("상관계수"), QStringLiteral("공분산"),
                                   QStringLiteral("결정계수"), QStringLiteral("베타계수"), QStringLiteral("중간값"),
                                   QStringLiteral("CrossRate")};
    return names;
}

int CItemLibrary::CompareIndicatorClassCode(const QString& name)
{
    // The match is case-sensitive, unlike the list look-ups. "Spread" at index 0 gives 9 and
    // "CrossRate" at index 6 gives 15.
    const qsizetype index = CompareIndicatorNames().indexOf(name);
    return index < 0 ? -1 : kFirstCompareCode + int(index);
}

// "1, 3x,,abc" gives 1, 3, 0: the empty piece is skipped, while a piece without a leading number
// counts as 0.
QList<int> CItemLibrary::ScaleGroups(const QString& scale)
{
    QList<int> groups;
    for (const QString& piece : scale.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The leading integer of the piece, as the C library reads one: blanks, a sign, digits.
        const QString text = piece.trimmed();
        qsizetype end = 0;
        if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
            ++end;
        // isDigit also accepts digits of other scripts, so the bound keeps the scan to ASCII.
        while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 0x80)
            ++end;
        // A lone sign, no digits or a value beyond int makes toInt fail, and the group becomes 0.
        bool ok = false;
        const int value = text.left(end).toInt(&ok);
        groups.append(ok ? value : 0);
    }
    return groups;
}
