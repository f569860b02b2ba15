#pragma once

// The market indicators page: the categories of the markets library ("New_Markets.dat", on
// the overseas-derivative screens "New_Global_Markets.dat") with their series. A click or
// a drop adds "<category>_<series>" to a chart as an indicator numbered 6 (7 for news).

#include "TaskPage.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

struct MarketPageSeries {
    QString name;
    int number = 6;
};
struct MarketPageCategory {
    QString name;
    QList<MarketPageSeries> series;
};

// The markets library a screen reads.
KAVRA_EXPORT QString MarketLibraryName(int trNumber);
// The categories and series the page lists, in file order (all categories, however many).
KAVRA_EXPORT QList<MarketPageCategory> ReadMarketPage(const QString& sysPath, int trNumber);
// The indicator name of a series: "<category>_<series>", the category alone for a series
// without a name.
KAVRA_EXPORT QString MarketEntryName(const QString& category, const QString& series);

class KAVRA_EXPORT CTaskIndicaMarks : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskIndicaMarks(QWidget* parent = nullptr);

    // Fills the tree when it is empty.
    void InitTaskPage();
    void ReloadTaskPage();

    QTreeWidget* Tree() const { return m_pTree; }
    const QStringList& Categories() const { return m_arCategories; }

protected:
    void OnClickItem(QTreeWidgetItem* item) override;
    void OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target) override;

private:
    QString EntryName(const QTreeWidgetItem* item) const;

    QTreeWidget* m_pTree = nullptr;
    QStringList m_arCategories;
};
