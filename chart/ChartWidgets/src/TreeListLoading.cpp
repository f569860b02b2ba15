// Loading a section of a folder from its kind's list file.
#include "ChartWidgets/TreeListCtrl.h"

#include "TreeListNode.h"
#include "TreeListTables.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/NameListFile.h"

#include "platform/Profile.h"

#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace TreeListTables;

namespace {

struct PlacedRoot {
    QString name;
    int scale;
    HTREEITEM item;
};

// The kinds whose "Scale%d" the record keeps as text.
bool keepsScaleText(int kind)
{
    return kind == Indicators || kind == Strategies || kind == Signals || kind == Patterns || kind == Functions;
}

// The kinds whose system items carry the data value -1.
bool systemItemsMarked(int kind)
{
    return kind == Indicators || kind == Strategies || kind == Signals || kind == Patterns || kind == Functions;
}

const PlacedRoot* rootNamed(const QList<PlacedRoot>& roots, const QString& name)
{
    for (const PlacedRoot& root : roots) {
        if (root.name == name)
            return &root;
    }
    return nullptr;
}

const PlacedRoot* rootScaled(const QList<PlacedRoot>& roots, int scale)
{
    for (const PlacedRoot& root : roots) {
        if (root.scale == scale)
            return &root;
    }
    return nullptr;
}

// The roots a system entry of the kind goes under, one per node, by its "Scale%d" value.
QList<const PlacedRoot*> systemPlaces(int kind, const QList<PlacedRoot>& roots, const QString& value)
{
    QList<const PlacedRoot*> places;
    const auto add = [&places](const PlacedRoot* root) {
        if (root)
            places.append(root);
    };
    switch (kind) {
    case Indicators:
        for (const int code : ScaleCodes(value)) {
            const QString group = IndicatorGroupName(code);
            add(group.isEmpty() ? nullptr : rootNamed(roots, group));
        }
        break;
    case Patterns:
        for (const int code : ScaleCodes(value))
            add(code >= 0 && code <= 6 ? rootScaled(roots, code) : nullptr);
        break;
    case Signals:
        for (const int code : ScaleCodes(value))
            add(code == 0 || code == 1 ? &roots[code] : nullptr);
        break;
    case Strategies:
    case Functions:
        for (qsizetype i = ScaleCodes(value).size(); i > 0; --i)
            add(&roots.first());
        break;
    case Fills: {
        const int code = CodeOf(value);
        add(code == 0 || code == 1 || code == 4 ? rootScaled(roots, code) : nullptr);
        break;
    }
    case Regions:
        add(&roots.first());
        break;
    default:
        break;
    }
    return places;
}

// How a section's entries are read: its names (and scales, but for regions); an empty
// system name ends the list. Made once for each: every load reads them.
const NameListOptions& sectionListOptions(int section, int kind)
{
    const auto made = [](int section, bool scaled) {
        NameListOptions options;
        options.sections = {section == 1 ? QStringLiteral("User") : QStringLiteral("System")};
        if (scaled)
            options.furtherKeys = {QStringLiteral("Scale%d")};
        options.emptyName = section == 0 ? NameListOptions::EndsSection : NameListOptions::Skipped;
        return options;
    };
    static const NameListOptions options[2][2] = {{made(0, false), made(0, true)}, {made(1, false), made(1, true)}};
    return options[section == 1 ? 1 : 0][kind != Regions ? 1 : 0];
}

} // namespace

int CTreeListCtrl::AddNodeFromIniFile2(int folder, const QString& path, int section, int kind, int rootScale,
                                       int listMode)
{
    const int loaded = [&] {
        switch (kind) {
        case Indicators:
            return AddIndicaList(folder, path, section, kind, rootScale, listMode);
        case Strategies:
            return AddTradeList(folder, path, section, kind, rootScale, 0);
        case Signals:
            return AddSignalList(folder, path, section, kind, rootScale);
        case Patterns:
            return AddPatternList(folder, path, section, kind, rootScale);
        case Regions:
            return AddRegionList(folder, path, section, kind, rootScale);
        case Fills:
            return AddFillList(folder, path, section, kind, rootScale);
        case Functions:
            return AddFunctionList(folder, path, section, kind, rootScale);
        default:
            return 1;
        }
    }();
    // The kept system section is known by the list mode asked for (a kind may load without it).
    if (section == 0 && isFolder(folder) && m_folders[folder].system)
        m_folders[folder].system->listMode = listMode;
    return loaded;
}

// The loaders take their file from GetNodeIniPath, not from the path they are given.
int CTreeListCtrl::AddIndicaList(int folder, const QString&, int section, int kind, int rootScale, int listMode)
{
    return loadSection(folder, section, kind, rootScale, listMode);
}

int CTreeListCtrl::AddTradeList(int folder, const QString&, int section, int kind, int rootScale, int listMode)
{
    return loadSection(folder, section, kind, rootScale, listMode);
}

int CTreeListCtrl::AddSignalList(int folder, const QString&, int section, int kind, int rootScale)
{
    return loadSection(folder, section, kind, rootScale, 0);
}

int CTreeListCtrl::AddPatternList(int folder, const QString&, int section, int kind, int rootScale)
{
    return loadSection(folder, section, kind, rootScale, 0);
}

int CTreeListCtrl::AddRegionList(int folder, const QString&, int section, int kind, int rootScale)
{
    return loadSection(folder, section, kind, rootScale, 0);
}

int CTreeListCtrl::AddFillList(int folder, const QString&, int section, int kind, int rootScale)
{
    return loadSection(folder, section, kind, rootScale, 0);
}

int CTreeListCtrl::AddFunctionList(int folder, const QString&, int section, int kind, int rootScale)
{
    return loadSection(folder, section, kind, rootScale, 0);
}

int CTreeListCtrl::loadSection(int folder, int section, int kind, int rootScale, int listMode)
{
    if (!KindOf(kind) || !GetTreeCtrl(folder))
        return 0;
    const QString sectionName = section == 1 ? QStringLiteral("User") : QStringLiteral("System");
    const QString path = GetNodeIniPath(folder, section, kind);
    // The file read once for its count and its entries (and whether it is there); a system
    // section keeps its reading for the reloads that may keep it.
    const auto reading = std::make_shared<const CProfileFileReader>(path);
    const CProfileFileReader& file = *reading;
    if (section != 1)
        m_folders[folder].system.reset();
    // A missing user list is made, empty.
    if (section == 1 && !file.Found())
        WritePrivateProfileString(sectionName, QStringLiteral("Count"), QStringLiteral("0"), path);

    const bool globalScreen = IsGlobalDUVScreen(m_strChtTRNumber.toInt()) != 0;
    const QList<Root> rootTable = section == 0 ? SystemRoots(kind, globalScreen, m_nFXOrderChart) : UserRoots(kind);
    QList<PlacedRoot> roots;
    roots.reserve(rootTable.size());
    const int rootImage = section == 0 ? 0 : 2;
    // The roots take their items before they join the tree, all at once: an item added to a
    // node of the tree told the tree's model and views of its row, one item at a time.
    QList<QTreeWidgetItem*> rootItems;
    rootItems.reserve(rootTable.size());
    for (const Root& root : rootTable) {
        const int scale = root.scale == -1 ? rootScale : root.scale;
        HTREEITEM item = new CTreeListNode(root.name, rootImage, rootImage + 1, 0);
        addRecord(kind, item, nullptr, folder, section, scale, root.name);
        roots.append({root.name, root.scale, item});
        rootItems.append(item);
    }
    QTreeWidget* tree = GetTreeCtrl(folder);
    // Each root's items sorted before it joins the tree, in the order the tree's sort gives
    // them (by the nodes' own order, equal texts as they came): a sort in the tree told its
    // model and views of a new layout once a root.
    const auto placeRoots = [&] {
        for (QTreeWidgetItem* root : rootItems) {
            QList<QTreeWidgetItem*> items = root->takeChildren();
            std::stable_sort(items.begin(), items.end(),
                             [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return *a < *b; });
            root->addChildren(items);
        }
        // A system section loads into a tree without nodes (a new folder's, or a reload's):
        // its roots are the tree's first.
        if (section != 1 && tree->topLevelItemCount() == 0)
            m_folders[folder].system = KeptSystem{reading, kind, rootScale, listMode, m_nFXOrderChart, globalScreen,
                                                  rootItems};
        tree->addTopLevelItems(rootItems);
    };

    if (file.GetInt(sectionName, QStringLiteral("Count"), 0) < 1) {
        placeRoots();
        return 0;
    }
    const int data = section == 0 && systemItemsMarked(kind) ? -1 : 0;
    for (const NameListEntry& entry : ReadNameListFile(file, sectionListOptions(section, kind))) {
        if (IsFiltered(kind, section, entry.name, listMode, m_nFXOrderChart, globalScreen))
            continue;
        const QString value = entry.values.value(0);
        // The entry's last node holds its record; the others are the record's further nodes.
        HTREEITEM last = nullptr;
        QList<HTREEITEM> others;
        if (section == 1) {
            last = insertNode(folder, roots.first().item, entry.name, 2, 3, 0);
        } else {
            for (const PlacedRoot* root : systemPlaces(kind, roots, value)) {
                if (last)
                    others.append(last);
                last = insertNode(folder, root->item, entry.name, 0, 1, data);
            }
        }
        if (!last)
            continue;
        const int scale = section == 0 && kind == Fills ? CodeOf(value) : -1;
        tagOUTBARTREEINFO* record = addRecord(kind, last, last->parent(), folder, section, scale, entry.name);
        if (!record)
            continue;
        record->otherItems = others;
        if (keepsScaleText(kind))
            record->strScale = value;
    }
    placeRoots();
    return 1;
}
