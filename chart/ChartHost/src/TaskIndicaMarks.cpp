/*
 * Reads a markets library into a tree of categories and series, and adds a chosen series to a
 * chart as an indicator. ReadMarketPage does the reading and filtering without a widget, and
 * InitTaskPage copies its result into the tree with each series' number as item data. Clicks and
 * drops read that number back and join the entry's text to its folder's. The system path and TR
 * number must be set before the fill, which picks the library by them.
 */
#include "TaskIndicaMarks.h"

#include "TaskPageFilters.h"

#include "ChartHost/ChartFrame.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/MarketCodes.h"

#include <QTreeWidget>

namespace filters = task_page_filters;

QString MarketLibraryName(int trNumber)
{
    return IsGlobalDUVScreen(trNumber) == 1 ? QStringLiteral("New_Global_Markets.dat")
                                            : QStringLiteral("New_Markets.dat");
}

QList<MarketPageCategory> ReadMarketPage(const QString& sysPath, int trNumber)
{
    QList<MarketPageCategory> page;
    // Every category the library names: the list grows with the file.
    for (const MarketCategory& category : CItemLibrary(sysPath, QString()).ReadMarkets(MarketLibraryName(trNumber), -1)) {
        // The match respects case and is made once per category, so all its series share one
        // number.
        const bool news = filters::Contains(filters::kMarketNewsCategories, category.name, Qt::CaseSensitive);
        MarketPageCategory entry{category.name, {}};
        for (const ItemLibraryEntry& item : category.items)
            if (!filters::Contains(filters::kMarketSkipped, item.name))
                entry.series.append({item.name, news ? 7 : 6});
        // A category whose series were all skipped is still appended and shows as an empty folder.
        page.append(entry);
    }
    return page;
}

QString MarketEntryName(const QString& category, const QString& series)
{
    return series.isEmpty() ? category : category + QLatin1Char('_') + series;
}

CTaskIndicaMarks::CTaskIndicaMarks(QWidget* parent) : CTaskPage(parent)
{
    m_pTree = task_page::MakeTree(this);
    SetMainControl(m_pTree, QSize(155, 88), QRect(0, 0, 155, 87));
}

void CTaskIndicaMarks::InitTaskPage()
{
    // Repeated calls must not double the folders. A library without categories leaves the tree
    // empty, so the next call reads it again.
    if (m_pTree->topLevelItemCount() > 0)
        return;
    m_pTree->setFrameShape(QFrame::StyledPanel);
    m_arCategories.clear();
    for (const MarketPageCategory& category : ReadMarketPage(m_strSysPath, TRNumber())) {
        m_arCategories.append(category.name);
        QTreeWidgetItem* folder = task_page::AddFolder(m_pTree, category.name, 0);
        for (const MarketPageSeries& series : category.series)
            task_page::AddEntry(folder, series.name, series.number);
    }
}

void CTaskIndicaMarks::ReloadTaskPage()
{
    // Without the clear, InitTaskPage would find folders and return at once.
    m_pTree->clear();
    InitTaskPage();
}

QString CTaskIndicaMarks::EntryName(const QTreeWidgetItem* item) const
{
    // The item must have a parent; the base page hands only such items to the click and drop
    // handlers.
    return MarketEntryName(item->parent()->text(0), item->text(0));
}

void CTaskIndicaMarks::OnClickItem(QTreeWidgetItem* item)
{
    AddToChart(m_pChartCtrl, m_pChartWnd, OBJECT_KIND_INDICATOR, task_page::ItemData(item), EntryName(item), 0, true);
}

void CTaskIndicaMarks::OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target)
{
    target->AddFMChartObject(OBJECT_KIND_INDICATOR, task_page::ItemData(item), EntryName(item), 0);
}
