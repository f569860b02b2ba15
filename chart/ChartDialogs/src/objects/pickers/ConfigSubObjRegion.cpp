// The region and fill pane: every shipped region under one group, then the fills under the
// group of their leading scale number.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include <QHash>
#include <QTreeWidgetItem>

using namespace object_pickers;

// Both libraries are read with the shipped folder only; the user's own regions and fills are
// listed by CConfigSubObjUser instead.
CConfigSubObjRegion::CConfigSubObjRegion() : CConfigSubObjTreePane(object_picker::IDD_OBJ_REGION, DragLock::Desktop) {}

void CConfigSubObjRegion::FillTree()
{
    const PickerChart chart{m_strChtTRNumber, m_nFXOrderChart};
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    QTreeWidgetItem* regions = InsertGroup(RegionGroupTitle());
    for (const ItemLibraryEntry& entry : library.ReadSystem(kRegionKind)) {
        if (!IsHiddenInPane(kRegionKind, entry.name, chart))
            InsertItem(regions, entry.name, kRegionKind);
    }
    // Keyed by the numbers of FillGroups(), which are 0, 1 and 4. A fill filed under "4,1" goes to
    // group 4 only, and one filed under 2 gets a null group from value() and is not listed.
    QHash<int, QTreeWidgetItem*> fills;
    for (const PickerGroup& group : FillGroups())
        fills.insert(group.number, InsertGroup(group.title, group.number));
    for (const ItemLibraryEntry& entry : library.ReadSystem(kFillKind)) {
        if (QTreeWidgetItem* group = fills.value(FillGroupNumber(entry.scale)))
            InsertItem(group, entry.name, kFillKind);
    }
}

void CConfigSubObjRegion::AddItem(QTreeWidgetItem* item, int, int)
{
    // The item's data is its kind, put there by FillTree, so one call serves regions and fills.
    // The pointer position is dropped: a double-click and a drop both add with -1, -1.
    AddChartObject(ItemData(item), -1, item->text(0), -1, -1, 0);
}
