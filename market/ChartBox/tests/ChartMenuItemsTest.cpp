// The live sheet and the dollar items the chart box puts into a frame's right-click menu.
#include "ChartMenuItems.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace {

// Separators become "-" and each other action its text, so one list comparison checks both which
// rows exist and where they stand. A popup shows only as its title, since its own actions are not
// visited.
QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Each row's flags build a menu before the item is added. With no import popup to follow, the item
// lands behind "수식관리자", the last row.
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
        // The menu must be complete by now, because the item's place is found from the rows
        // already there.
        chartbox::AddLiveSheetItem(menu);
        if (row.already)
            chartbox::AddLiveSheetItem(menu);
        EXPECT_EQ(Texts(menu), row.expected);
        // The count goes by command number, independent of the item's text. The popups and the
        // separator carry no data, which toInt() reads as 0.
        int found = 0;
        for (const QAction* action : menu.actions())
            found += action->data().toInt() == chartbox::kLiveSheetCommand ? 1 : 0;
        EXPECT_EQ(found, 1);
    }
}

// "USD환율" only on a day chart of a stock (1001) or an index (1003), ticked while the chart
// is shown in dollars, after the overlay or the indicator settings row.
TEST(ChartMenuItems, TheDollarItemComesOnADayStockOrIndexChartOnly)
{
    // The fields period, market and scale go straight to AddCurrencyItem. In these rows scale 1
    // gives a ticked item and scale 0 an unticked one.
    struct Row {
        const char* what;
        int period, market, scale;
        bool overlayRow;
        QStringList expected;
        bool checked;
    };
    const Row rows[] = {
        {"a stock's day chart: after the overlay row", 4, 1001, 0, true,
         {"지표설정", "중첩설정", "USD환율", "환경설정"}, false},
        {"shown in dollars: ticked", 4, 1001, 1, true, {"지표설정", "중첩설정", "USD환율", "환경설정"}, true},
        {"an index without the overlay row: after the indicator settings", 4, 1003, 0, false,
         {"지표설정", "USD환율", "환경설정"}, false},
        {"a minute chart: none", 2, 1001, 0, true, {"지표설정", "중첩설정", "환경설정"}, false},
        {"a week chart: none", 5, 1001, 0, true, {"지표설정", "중첩설정", "환경설정"}, false},
        {"futures: none", 4, 1005, 0, true, {"지표설정", "중첩설정", "환경설정"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QMenu menu;
        menu.addAction(QStringLiteral("지표설정"));
        if (row.overlayRow)
            menu.addAction(QStringLiteral("중첩설정"));
        menu.addAction(QStringLiteral("환경설정"));
        chartbox::AddCurrencyItem(menu, row.period, row.market, row.scale);
        // The second call has the same arguments and must change nothing: the expected lists hold
        // "USD환율" once at most.
        chartbox::AddCurrencyItem(menu, row.period, row.market, row.scale);
        EXPECT_EQ(Texts(menu), row.expected);
        // For a chart without the item this loop checks nothing; its absence is proved by the text
        // comparison above.
        for (const QAction* action : menu.actions())
            if (action->data().toInt() == chartbox::kCurrencyCommand) {
                EXPECT_TRUE(action->isCheckable());
                EXPECT_EQ(action->isChecked(), row.checked);
            }
    }
}

} // namespace
