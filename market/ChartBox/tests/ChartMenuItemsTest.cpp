// The live sheet item the chart box puts back into a frame's right-click menu.
#include "ChartMenuItems.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace {

QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST(ChartMenuItems, TheLiveSheetGoesAfterTheImportPopupOnce)
{
    struct Row {
        const char* what;
        bool importPopup, separatorAfter, already;
        QStringList expected;
    };
    const Row rows[] = {
        {"after the import popup, before the separator", true, true, false,
         {"데이터저장", "데이터불러오기", "리얼엑셀", "-", "수식관리자"}},
        {"at the end after the import popup", true, false, false, {"데이터저장", "데이터불러오기", "리얼엑셀", "수식관리자"}},
        {"a menu without one: at its end", false, false, false, {"데이터저장", "수식관리자", "리얼엑셀"}},
        {"a menu that holds it keeps it once", true, true, true,
         {"데이터저장", "데이터불러오기", "리얼엑셀", "-", "수식관리자"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QMenu menu;
        menu.addMenu(QStringLiteral("데이터저장"));
        if (row.importPopup)
            menu.addMenu(QStringLiteral("데이터불러오기"));
        if (row.separatorAfter)
            menu.addSeparator();
        menu.addAction(QStringLiteral("수식관리자"))->setData(32910);
        chartbox::AddLiveSheetItem(menu);
        if (row.already)
            chartbox::AddLiveSheetItem(menu);
        EXPECT_EQ(Texts(menu), row.expected);
        int found = 0;
        for (const QAction* action : menu.actions())
            found += action->data().toInt() == chartbox::kLiveSheetCommand ? 1 : 0;
        EXPECT_EQ(found, 1);
    }
}

TEST(ChartMenuItems, TheDollarViewIsOfferedOnDayChartsOfStocksAndIndexesOnly)
{
    struct Row {
        const char* what;
        int periodType, market, currencyScale;
        bool offered, checked;
    };
    const Row rows[] = {
        {"a stock's day chart", 4, 1001, 0, true, false},
        {"a day chart already in dollars", 4, 1001, 1, true, true},
        {"an index's day chart", 4, 1003, 0, true, false},
        {"a stock's minute chart", 2, 1001, 0, false, false},
        {"a stock's week chart", 5, 1001, 0, false, false},
        {"a futures day chart", 4, 14, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QMenu menu;
        menu.addAction(QStringLiteral("수식관리자"))->setData(32910);
        chartbox::AddCurrencyItem(menu, row.periodType, row.market, row.currencyScale);
        chartbox::AddCurrencyItem(menu, row.periodType, row.market, row.currencyScale);
        QList<const QAction*> items;
        for (const QAction* action : menu.actions())
            if (action->data().toInt() == chartbox::kCurrencyCommand)
                items << action;
        ASSERT_EQ(items.size(), row.offered ? 1 : 0);
        if (row.offered) {
            EXPECT_EQ(items[0]->text(), QStringLiteral("USD환율"));
            EXPECT_EQ(items[0]->isChecked(), row.checked);
            EXPECT_EQ(menu.actions().last(), items[0]);
        }
    }
}

} // namespace
