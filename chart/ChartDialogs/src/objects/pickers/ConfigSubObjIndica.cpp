// The indicator pane: the shipped indicators under the groups that exist for the chart.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace {

// The item file's own name ("FName%d") where the library gives one.
constexpr int kFileRole = Qt::UserRole + 1;

} // namespace

using namespace object_pickers;

CConfigSubObjIndica::CConfigSubObjIndica() : CConfigSubObjTreePane(object_picker::IDD_OBJ_INDICA, DragLock::OwnerPage) {}

void CConfigSubObjIndica::FillTree()
{
    const PickerChart chart{m_strChtTRNumber, m_nFXOrderChart};
    QHash<int, QTreeWidgetItem*> groups;
    QList<int> created;
    for (const PickerGroup& group : IndicatorGroups(chart)) {
        groups.insert(group.number, InsertGroup(group.title));
        created.append(group.number);
    }
    const QList<int> defined{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    for (const ItemLibraryEntry& entry : library.ReadSystem(kIndicatorKind)) {
        if (IsHiddenInPane(kIndicatorKind, entry.name, chart))
            continue;
        int last = -1;
        for (const int number : PlacementOf(CItemLibrary::ScaleGroups(entry.scale), defined, created, last, false)) {
            QTreeWidgetItem* item = InsertItem(groups.value(number), entry.name, number);
            item->setData(0, kFileRole, entry.fileName);
        }
    }
}

void CConfigSubObjIndica::AddItem(QTreeWidgetItem* item, int x, int y)
{
    // The class code is read from the item's own file, which the library may name apart
    // from the item.
    const QString file = item->data(0, kFileRole).toString();
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    const int code = library.GetIndicaClassCode(file.isEmpty() ? item->text(0) : file, 0);
    AddChartObject(kIndicatorKind, code, item->text(0), x, y, 0);
}
