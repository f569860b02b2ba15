#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QTreeWidget;

namespace chart_dialogs {

// Puts the page's templates into the module.
void AddChartTypePageTemplates(ResourceModule& module);

// The chart type page 25604, and the window of its pane area.
DialogTemplate ChartTypePageTemplate();
DialogTemplate ChartTypePaneAreaTemplate();

// The fixed items of the page's combo boxes: the unchanged-candle modes, the ratio chart's
// bases, and the data types the data-type combo starts with.
QStringList ChartTypeUnchangedModeItems();
QStringList ChartTypeRatioBasisItems();
QStringList ChartTypeDataTypeItems();
// The data types a kind offers: the OHLC bar seven, the line kinds (1, 7, 8, 9, 20) the four
// prices, the others those the combo starts with.
QStringList ChartTypeDataTypeItems(int priceKind);
// The image of the kind tree's items: a 16 x 14 chart mark, and a filled one when selected.
QIcon ChartTypeKindIcon();
// Fills a kind tree with the kinds in their order (an item's data is its kind; a graph kind
// shows its graph name) and selects the current kind, telling nobody of the selection.
void FillKindTree(QTreeWidget& tree, const QList<int>& kinds, int currentKind);

} // namespace chart_dialogs
