// Adding, copying, deleting and renaming items and changing their scale, in the tree and
// in the list file of the item's section.
#include "ChartWidgets/TreeListCtrl.h"

#include "ChartWidgets/TreeListMessages.h"

#include "TreeListNode.h"
#include "TreeListTables.h"

#include "ChartKernel/NameListFile.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <set>

using namespace TreeListTables;

namespace {

const QString kNameExists = QStringLiteral("지정한 이름이 이미 있습니다");

QString sectionOf(int section)
{
    return section == 1 ? QStringLiteral("User") : QStringLiteral("System");
}

QString nameKey(int index)
{
    return QStringLiteral("Name%1").arg(index);
}

QString scaleKey(int index)
{
    return QStringLiteral("Scale%1").arg(index);
}

// A key's value to copy: a missing one becomes an empty text (a null text would delete).
QString valueToCopy(const CProfileFileReader& file, const QString& section, const QString& key)
{
    const QString value = file.GetString(section, key, QString());
    return value.isNull() ? QStringLiteral("") : value;
}

// The numbers j in (deleted, last] whose entry moves up to j - 1 when the entry "deleted"
// goes: those of a name or scale key the section holds, and each one after such a place
// (or after the deleted entry), which an empty entry fills.
std::set<int> movedPlaces(const CProfileFileReader& file, const QString& section, int deleted, int last)
{
    std::set<int> held{deleted};
    for (const QString& key : file.GetKeys(section)) {
        for (const QStringView prefix : {QStringView(u"Name"), QStringView(u"Scale")}) {
            // Only the spelling "%d" makes is a key of that number.
            const int number = NumberedKeyIndex(key, prefix);
            if (number > deleted && number <= last)
                held.insert(number);
        }
    }
    std::set<int> places;
    for (const int j : held) {
        if (j > deleted)
            places.insert(j);
        if (j < last)
            places.insert(j + 1);
    }
    return places;
}

} // namespace

struct CTreeListCtrl::ListPlace {
    QString path;
    QString section;
    int count = 0;  // "Count"
    int index = -1; // the first entry of the record's name; -1 for none
    int last = -1;  // the highest entry the file names
};

CTreeListCtrl::ListPlace CTreeListCtrl::findListPlace(const tagOUTBARTREEINFO* record) const
{
    return findListPlace(record, CProfileFileReader(GetNodeIniPath(record)));
}

CTreeListCtrl::ListPlace CTreeListCtrl::findListPlace(const tagOUTBARTREEINFO* record,
                                                      const CProfileFileReader& file) const
{
    ListPlace place{GetNodeIniPath(record), sectionOf(record->nSection)};
    place.count = file.GetInt(place.section, QStringLiteral("Count"), 0);
    if (place.count < 1)
        return place;
    // Only the keys the file holds: a "Count" read from the file may be far beyond them.
    NameListOptions options;
    options.sections = {place.section};
    options.emptyName = NameListOptions::Skipped;
    for (const NameListEntry& entry : ReadNameListFile(file, options)) {
        if (place.index < 0 && entry.name.compare(record->strName, Qt::CaseInsensitive) == 0)
            place.index = entry.index;
        place.last = entry.index;
    }
    return place;
}

int CTreeListCtrl::checkAdd(int folder, const QString& name, int checkDuplicates)
{
    if (!m_bAdd)
        return 1;
    if (!isFolder(folder))
        return 241;
    if (name.isEmpty())
        return 242;
    if (checkDuplicates == 1 && CheckExist(folder, name)) {
        MessageBox(this, kNameExists, QString(), MB_OK);
        return 2;
    }
    return 0;
}

bool CTreeListCtrl::appendEntry(const tagOUTBARTREEINFO* root, const QString& name, bool withScale,
                                const QString& scale)
{
    const QString section = sectionOf(root->nSection);
    // The count read and the keys written in one pass of the file (the same bytes as one
    // call a key).
    bool appended = false;
    const BOOL written = EditPrivateProfile(GetNodeIniPath(root), [&](const CProfileFileReader& file,
                                                                      CProfileFileWriter& writer) {
        // A count below 0 in a damaged file is an empty list; one at the largest number can
        // take no more entries.
        const int n = std::max(0, file.GetInt(section, QStringLiteral("Count"), 0));
        if (n == std::numeric_limits<int>::max())
            return;
        writer.Write(section, QStringLiteral("Count"), QString::number(n + 1));
        if (!writer.Write(section, nameKey(n), name))
            return;
        if (withScale)
            writer.Write(section, scaleKey(n), scale);
        appended = true;
    });
    return appended && written;
}

int CTreeListCtrl::AddNode(int folder, const QString& name, int section, int kind, int scale, int checkDuplicates)
{
    if (const int refused = checkAdd(folder, name, checkDuplicates))
        return refused;
    if (section != 1)
        forgetKeptSystem(folder);
    const tagOUTBARTREEINFO* root = GetParentSectionInfo(folder, section, QString::number(scale));
    if (!root)
        return 3;
    HTREEITEM node = insertNode(folder, root->hItem, name, 2, 3, 0);
    if (!node)
        return 4;
    addRecord(kind, node, root->hItem, folder, section, scale, name);
    const bool scaled = kind == Indicators || kind == Patterns || kind == Fills;
    if (!appendEntry(root, name, scaled, QString::number(scale)))
        return 5;
    sortChildren(root->hItem);
    showNew(folder, node);
    return 0;
}

int CTreeListCtrl::AddNodeIndica(int folder, const QString& name, int section, int kind, const QString& scale,
                                 int checkDuplicates)
{
    if (const int refused = checkAdd(folder, name, checkDuplicates))
        return refused;
    if (section != 1)
        forgetKeptSystem(folder);
    const tagOUTBARTREEINFO* root = GetParentSectionInfo(folder, section, scale.section(u',', 0, 0));
    if (!root)
        return 3;
    if (!appendEntry(root, name, true, scale))
        return 5;

    QList<HTREEITEM> placed;
    HTREEITEM lastRoot = root->hItem;
    if (!scale.contains(u',')) {
        if (HTREEITEM node = insertNode(folder, root->hItem, name, 2, 3, 0))
            placed.append(node);
        else
            return 4;
    } else {
        for (const QString& code : scale.split(u',')) {
            const tagOUTBARTREEINFO* codeRoot = GetParentSectionInfo(folder, section, code);
            HTREEITEM node = codeRoot ? insertNode(folder, codeRoot->hItem, name, 2, 3, 0) : nullptr;
            if (!node)
                break;
            placed.append(node);
            lastRoot = codeRoot->hItem;
            sortChildren(lastRoot);
        }
        if (placed.isEmpty())
            return 4;
    }
    HTREEITEM last = placed.takeLast();
    // The indicators' record list, whatever the kind.
    tagOUTBARTREEINFO* record = addRecord(Indicators, last, lastRoot, folder, section, -1, name);
    record->nKind = kind;
    record->strScale = scale;
    record->otherItems = placed;
    sortChildren(lastRoot);
    showNew(folder, last);
    return 0;
}

void CTreeListCtrl::showNew(int folder, HTREEITEM item)
{
    // (Every tree of the control is one of its own.)
    auto* tree = static_cast<CTreeListTree*>(GetTreeCtrl(folder));
    tree->ScrollToNew(item);
    tree->setCurrentItem(item);
    if (m_bEditNewItem == 1)
        EditLabel(item);
}

QString CTreeListCtrl::CopyNode(tagOUTBARTREEINFO* record)
{
    if (!m_bCopy || !record)
        return QString();
    const QString base = QStringLiteral("NEW_") + record->strName;
    QString name = base;
    for (int n = 2; CheckExist(record->nFolder, name); ++n)
        name = QStringLiteral("%1(%2)").arg(base).arg(n);
    const int result = record->nKind == Indicators
                           ? AddNodeIndica(record->nFolder, name, record->nSection, record->nKind, record->strScale, 1)
                           : AddNode(record->nFolder, name, record->nSection, record->nKind, record->nScale, 1);
    return result == 0 ? name : QString();
}

int CTreeListCtrl::DeleteNode(tagOUTBARTREEINFO* record)
{
    if (!m_bDelete || !record || !GetParentNodeInfo(record))
        return 0;
    forgetKeptSystem(record);
    // The file read once (for the place and the moves) and written once, in one pass: each
    // entry moved is read before any change reaches its key, so the values are the file's
    // own, as one call a key reads them.
    bool found = false;
    EditPrivateProfile(GetNodeIniPath(record), [&](const CProfileFileReader& reader, CProfileFileWriter& writer) {
        const ListPlace place = findListPlace(record, reader);
        if (place.index < 0)
            return;
        found = true;
        const QString& section = place.section;
        const int n = place.count;
        const int i = place.index;
        // The entries after it move up by one. Past the last name the file holds, every key
        // is missing: the last one that moved is where the list now ends.
        const int last = std::min(n - 1, std::max(i, place.last));
        // Only the places an entry moves from or into: a gap in the numbers (a damaged list
        // whose last name is numbered two billion) stays a gap, where every number of it
        // would have been written as an empty entry.
        for (const int j : movedPlaces(reader, section, i, last)) {
            writer.Write(section, nameKey(j - 1), valueToCopy(reader, section, nameKey(j)));
            writer.Write(section, scaleKey(j - 1), valueToCopy(reader, section, scaleKey(j)));
        }
        writer.Write(section, nameKey(last), QString());
        writer.Write(section, scaleKey(last), QString());
        if (last != n - 1) {
            writer.Write(section, nameKey(n - 1), QString());
            writer.Write(section, scaleKey(n - 1), QString());
        }
        writer.Write(section, QStringLiteral("Count"), QString::number(n - 1));
    });
    if (!found)
        return 0;

    // Every node the entry placed goes, and then its record: no later lookup finds a
    // record of a node that is gone.
    const QList<HTREEITEM> nodes = QList<HTREEITEM>{record->hItem} + record->otherItems;
    record->hItem = nullptr;
    record->otherItems.clear();
    for (HTREEITEM node : nodes) {
        forgetNode(node);
        delete node;
    }
    Notify(TREELIST_NOTIFY_DELETE, reinterpret_cast<LPARAM>(record));
    dropRecord(record);
    return 1;
}

int CTreeListCtrl::RenameItem(tagOUTBARTREEINFO* record, const QString& newName)
{
    if (!m_bRename || !record || newName.isEmpty())
        return 0;
    const HTREEITEM same = CheckExist(record->nFolder, newName);
    if (same && same != record->hItem && !record->otherItems.contains(same)) {
        MessageBox(this, kNameExists + QLatin1Char('.'), QString(), MB_OK);
        return 0;
    }
    if (!GetParentNodeInfo(record))
        return 0;
    forgetKeptSystem(record);
    const ListPlace place = findListPlace(record);
    if (place.index < 0)
        return 0;
    // Written again, the key moves to the end of its section.
    if (!WritePrivateProfileString(place.section, nameKey(place.index), QString(), place.path) ||
        !WritePrivateProfileString(place.section, nameKey(place.index), newName, place.path))
        return 0;
    for (HTREEITEM node : QList<HTREEITEM>{record->hItem} + record->otherItems) {
        if (node) {
            node->setText(0, newName);
            sortChildren(node->parent());
        }
    }
    record->strName = newName;
    return 1;
}

int CTreeListCtrl::ResetYScale(tagOUTBARTREEINFO* record, int scale)
{
    if (!writeScale(record, QString::number(scale)))
        return 0;
    record->nScale = scale;
    return 1;
}

int CTreeListCtrl::ResetYScale(tagOUTBARTREEINFO* record, const QString& scale)
{
    if (!writeScale(record, scale))
        return 0;
    record->strScale = scale;
    return 1;
}

bool CTreeListCtrl::writeScale(const tagOUTBARTREEINFO* record, const QString& value)
{
    if (!record || !GetParentNodeInfo(record))
        return false;
    forgetKeptSystem(record);
    const ListPlace place = findListPlace(record);
    return place.index >= 0 && WritePrivateProfileString(place.section, scaleKey(place.index), value, place.path);
}
