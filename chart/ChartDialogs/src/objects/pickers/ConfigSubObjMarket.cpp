// The market data pane: the categories of the markets library with their items, in file
// order.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include <QTreeWidgetItem>

using namespace object_pickers;

CConfigSubObjMarket::CConfigSubObjMarket() : CConfigSubObjTreePane(object_picker::IDD_OBJ_MARKET, DragLock::OwnerPage)
{
}

void CConfigSubObjMarket::FillTree()
{
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    for (const MarketCategory& category : library.ReadMarkets()) {
        QTreeWidgetItem* group = InsertGroup(category.name);
        // News and notices are drawn apart from the other market data.
        const bool news = category.name == QStringLiteral("뉴스공시") || category.name == QStringLiteral("뉴스");
        for (const ItemLibraryEntry& item : category.items) {
            if (!IsHiddenMarketItem(item.name))
                InsertItem(group, item.name, news ? 7 : 6);
        }
    }
}

void CConfigSubObjMarket::AddItem(QTreeWidgetItem* item, int x, int y)
{
    const QString category = item->parent()->text(0);
    const QString name = item->text(0).isEmpty() ? category : QStringLiteral("%1_%2").arg(category, item->text(0));
    AddChartObject(kIndicatorKind, ItemData(item), name, x, y, 0);
}
