// The signal and pattern pane: the shipped signals, then the patterns, each library under
// its own numbered groups.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include <QHash>
#include <QTreeWidgetItem>

using namespace object_pickers;

CConfigSubObjAnaly::CConfigSubObjAnaly() : CConfigSubObjTreePane(object_picker::IDD_OBJ_ANALY, DragLock::Desktop) {}

void CConfigSubObjAnaly::FillTree()
{
    const PickerChart chart{m_strChtTRNumber, m_nFXOrderChart};
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    for (const int kind : {kSignalKind, kPatternKind}) {
        // The groups of a library are made before it is read, every one of them.
        QHash<int, QTreeWidgetItem*> groups;
        QList<int> numbers;
        for (const PickerGroup& group : kind == kSignalKind ? SignalGroups() : PatternGroups()) {
            groups.insert(group.number, InsertGroup(group.title));
            numbers.append(group.number);
        }
        // An item whose number names no group joins the group used last in this library.
        int last = -1;
        for (const ItemLibraryEntry& entry : library.ReadSystem(kind)) {
            if (IsHiddenInPane(kind, entry.name, chart))
                continue;
            for (const int number : PlacementOf(CItemLibrary::ScaleGroups(entry.scale), numbers, numbers, last, true))
                InsertItem(groups.value(number), entry.name, kind);
        }
    }
}

void CConfigSubObjAnaly::AddItem(QTreeWidgetItem* item, int, int)
{
    AddChartObject(ItemData(item), -1, item->text(0), -1, -1, 0);
}
