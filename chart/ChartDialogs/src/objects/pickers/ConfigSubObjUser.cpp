// The user pane: the user's own items of every library, one group per kind.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include <QTreeWidgetItem>

using namespace object_pickers;

CConfigSubObjUser::CConfigSubObjUser() : CConfigSubObjTreePane(object_picker::IDD_OBJ_USER, DragLock::Desktop) {}

void CConfigSubObjUser::FillTree()
{
    struct Group {
        const char* title;
        int kind;
    };
    // A trade alert page gets the indicator group alone. Otherwise strategies come second, and
    // only on trading screens.
    QList<Group> groups{{"지표", kIndicatorKind}};
    if (!m_bTradeAlert) {
        if (IsTradingScreen(m_strChtTRNumber))
            groups.append({"전략", kStrategyKind});
        groups.append({{"신호", kSignalKind}, {"패턴", kPatternKind}, {"구간", kRegionKind}, {"채움", kFillKind}});
    }
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    for (const Group& group : groups) {
        // The group carries the kind because the data of its items is taken by their class code;
        // AddItem reads the kind back from the parent.
        QTreeWidgetItem* parent = InsertGroup(QString::fromUtf8(group.title), group.kind);
        for (const ItemLibraryEntry& entry : library.ReadUser(group.kind)) {
            // Indicators carry their class code, regions and fills 0, and signals, patterns and
            // strategies keep -1.
            int data = -1;
            if (group.kind == kIndicatorKind)
                data = library.GetIndicaClassCode(entry.name, 1);
            else if (group.kind == kRegionKind || group.kind == kFillKind)
                data = 0;
            InsertItem(parent, entry.name, data);
        }
    }
}

void CConfigSubObjUser::AddItem(QTreeWidgetItem* item, int x, int y)
{
    // The item must have a parent. The double-click and the drag in CConfigSubObjTreePane both
    // turn groups away before they get here.
    const int kind = ItemData(item->parent());
    // Only an indicator goes to the chart layer under the pointer.
    const bool atPoint = kind == kIndicatorKind;
    // The last argument 1 marks the item as the user's own; the region pane passes 0 for shipped
    // ones.
    AddChartObject(kind, ItemData(item), item->text(0), atPoint ? x : -1, atPoint ? y : -1, 1);
}
