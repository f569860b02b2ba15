/*
 * Adds single commands to a context menu beside a known item, recognising them by the command id
 * in the action's data so that a repeated call adds no second one.
 */
#include "ChartMenuItems.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/MarketCodes.h"

#include <QAction>
#include <QMenu>

namespace chartbox {

void AddLiveSheetItem(QMenu& menu)
{
    const QList<QAction*> actions = menu.actions();
    for (const QAction* action : actions)
        if (!action->menu() && action->data().toInt() == kLiveSheetCommand)
            return;
    auto* item = new QAction(QStringLiteral("리얼엑셀"), &menu);
    item->setData(kLiveSheetCommand);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->menu() && actions[i]->text() == QStringLiteral("데이터불러오기")) {
            // insertAction places the item before the given action: with the popup at index 3 of 6
            // that is actions[4], and with the popup last it is null, which appends.
            menu.insertAction(i + 1 < actions.size() ? actions[i + 1] : nullptr, item);
            return;
        }
    }
    menu.addAction(item);
}

void AddCurrencyItem(QMenu& menu, int periodType, int market, int currencyScaleType)
{
    if (periodType != PPT_DAY || !(IsStockCodeMarket(market) || IsIndustryMarket(market)))
        return;
    const QList<QAction*> actions = menu.actions();
    for (QAction* action : actions)
        if (!action->menu() && action->data().toInt() == kCurrencyCommand)
            return;
    // The menu is the parent and deletes the item with itself.
    auto* item = new QAction(QStringLiteral("USD환율"), &menu);
    item->setData(kCurrencyCommand);
    item->setCheckable(true);
    item->setChecked(currencyScaleType == 1);
    // The outer loop sets the preference: "중첩설정" is sought through the whole menu before "지표설정" is
    // tried, whichever stands first.
    for (const QString& after : {QStringLiteral("중첩설정"), QStringLiteral("지표설정")}) {
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (actions[i]->text() == after) {
                menu.insertAction(i + 1 < actions.size() ? actions[i + 1] : nullptr, item);
                return;
            }
        }
    }
    menu.addAction(item);
}

} // namespace chartbox
