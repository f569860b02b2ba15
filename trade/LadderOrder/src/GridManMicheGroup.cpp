/*
 * Turns one click into an order record for each checked account that has a quantity of its own,
 * and otherwise keeps most of the behaviour of CGridManMiche. PlaceOrder builds and queues the
 * records and notes in m_groupRequests which of them are group requests. SubmitOrders then
 * searches the queue for those: a single one is enough to drop the whole queue with a message, and
 * without one the base sends it. The set is filled by the first method and emptied by the second,
 * so the two have to be changed together. Clicks on "X" cells, totals and notices take their own
 * paths here.
 */
#include "LadderOrder/GridManMicheGroup.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/OrderEntryRules.h"
#include "LadderGrid/SetOrder.h"
#include "platform/MessageBox.h"

#include <memory>

CGridManMicheGroup::CGridManMicheGroup(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManMiche(control, showerMan, hogaMan)
{
}

// PlaceOrder copies this answer into m_bGroupOrder of its records.
int CGridManMicheGroup::IsGroupOrder()
{
    return 1;
}

void CGridManMicheGroup::ApplyProperties(CParseProperty* bag)
{
    // Calls CGridManBase directly, past CGridManMiche, so the list below has to repeat the two
    // marks that class sets.
    CGridManBase::ApplyProperties(bag);
    ladderlayout::MarkSettings(this, bag,
                               {{"_DISABLE_SHOWPANEL_MICHE_", "0"}, {"_DISALBE_SHOWCOL_STOPJAN_", "1"},
                                {"_DISABLE_SHOWCOL_JANGO_", "1"}});
}

void CGridManMicheGroup::PlaceOrder(CCellXY* address, int click, int atMarket)
{
    if (!address || !OrderClickPasses(GetOption(21), click, atMarket))
        return;
    const ILadderControl* control = GetControl();
    const int night = control ? control->GetNightMode() : 0;
    CAccountInfo* accounts = GetAccountInfo();
    if (accounts->GetCount() == 0) {
        QueueOrder(new CSet_Order(GetMarketMode(), night));
        return;
    }
    const CDNCell_Base* cell = GetCell(address);
    const int kind = GetColKindAt(address->m_nCol);
    // Rows outside the price panel have no price entry. With entry null, only a market order gets
    // past the branches below.
    const SHogaRowEntry* entry = address->m_nPanel == 2 ? GetMapHogaRow()->FindByRow(address->m_nRow) : nullptr;
    const SItemInfo* item = GetItemInfo();
    for (int i = 0; i < accounts->GetCount(); ++i) {
        const QString account = accounts->GetAccount(i);
        if (!accounts->GetCheck(account) || !accounts->GetOwnQuantity(account))
            continue;
        // The unique_ptr owns the record until release() at the end of the loop, so the continue
        // statements below free a record that is not queued.
        auto record = std::make_unique<CSet_Order>(GetMarketMode(), night);
        record->m_strAccount = account;
        record->m_strAcctName = accounts->GetName(account);
        record->m_strPassword = accounts->GetPassword(account);
        record->m_strCode = item->m_strCode;
        record->m_nProcess = 0;
        record->m_nAcctIndex = accounts->IndexOf(account);
        record->m_bGroupOrder = IsGroupOrder();
        bool groupRequest = GetMarketMode() == 1;
        if (cell)
            record->m_nSide = cell->SideCode();
        if (atMarket) {
            record->m_nPriceType = 2;
            record->m_nOmsKind = 0;
        } else if (entry && (kind == 3 || kind == 4)) {
            record->m_nOmsKind = GetOrderKind();
            // The stop columns take an order only while the chosen order kind is 1. Otherwise the
            // record is discarded and the next account is tried.
            if (record->m_nOmsKind != 1)
                continue;
            // An MIT order is a plain record, not a group request.
            groupRequest = false;
            const int rows = GetOption(kind == 3 ? 17 : 18);
            record->m_strPrice = entry->m_strPlain;
            // At 99989 the record gets price type 2, as a market order does, and no stop price.
            // Another value, say 3, goes to PriceTextOffset together with the clicked price and
            // the side to give the stop price.
            if (rows == 99989) {
                record->m_nPriceType = 2;
            } else {
                record->m_nPriceType = 1;
                record->m_strStopPrice = PriceTextOffset(record->m_strPrice, rows, record->m_nSide);
            }
            record->m_nTrailTick = 0;
            // The direction comes from the clicked price and the current price at the moment of
            // the click.
            record->m_nEqualComp = MitDirection(record->m_strPrice, item->m_dCurPrice);
        } else if (entry && (kind == 5 || kind == 6)) {
            record->m_strPrice = PriceTextOffset(entry->m_strPlain, 0, record->m_nSide);
            record->m_nPriceType = 1;
            record->m_nOmsKind = 0;
            record->m_nTrailTick = 0;
            if (GetMarketMode() == 2 && GetOption(24)) {
                const double price = ReadPriceText(entry->m_strPlain);
                // With a current price of 100, side 1 is through at 101 but not at 99, and the
                // other side is through at 99 but not at 101. A price equal to the current one is
                // not through for either. A record that is through moves its price to the stop
                // price and gets price type 5.
                const bool through = record->m_nSide == 1 ? price > item->m_dCurPrice : price < item->m_dCurPrice;
                if (through) {
                    record->m_strStopPrice = record->m_strPrice;
                    record->m_strPrice.clear();
                    record->m_nPriceType = 5;
                }
            }
        } else {
            continue;
        }
        record->m_nQty = accounts->GetOwnQuantity(account);
        record->m_strAux3 = GetGroupName();
        // The address must be noted before release(), because get() returns null afterwards.
        if (groupRequest)
            m_groupRequests.insert(record.get());
        QueueOrder(record.release());
    }
}

// Returns 0 without reaching the base if the queue holds a group request. The first one found is
// the record shown to the ladder.
int CGridManMicheGroup::SubmitOrders()
{
    QVector<CSet_Order*>& queue = GetQueue();
    CSet_Order* stop = nullptr;
    for (CSet_Order* record : std::as_const(queue)) {
        if (!stop && m_groupRequests.contains(record))
            stop = record;
    }
    // The set holds bare addresses. Emptying it on each submit keeps an old address from matching
    // a later record that happens to be allocated at the same place.
    m_groupRequests.clear();
    if (stop) {
        // There is no group request to send them with: refuse them before the user
        // confirms orders that would never go out. The ladder hears of the order the send
        // stops at; its answer does not change that.
        if (ILadderControl* control = GetControl())
            control->CanSendOrder(stop);
        // The whole queue goes, including MIT records that were not group requests themselves.
        ClearQueue();
        MessageBox(static_cast<QWidget*>(GetGrid()), ladderlayout::Tr("Group orders cannot be sent."),
                   ladderlayout::Tr("Order"), MB_OK);
        return 0;
    }
    // The base sends stock records as stock orders and derivative records as new or
    // amend/cancel orders.
    return CGridManBase::SubmitOrders();
}

int CGridManMicheGroup::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    switch (pressed->m_nPanel) {
    case 0:
        if (pressed->m_nRow == 0)
            return OnTitleRowAction(button, kind);
        // Kinds 15 and 16 work as market buttons here besides 9 and 10, and no question is asked
        // first.
        if (pressed->m_nRow == 1 && button == 0 && (kind == 9 || kind == 15 || kind == 10 || kind == 16))
            return OnMarketButton(pressed, kind, dragState, single, false);
        return 0;
    case 2:
        if ((kind == 13 || kind == 14) && button == 0 && single != 0 && GetCell(pressed)) {
            // Cancels just the last linked order, where CGridManMiche cancels the whole order
            // cell. Going straight to CGridManBase afterwards keeps the parent's handling of the
            // "X" cell from running as well.
            CancelLastLinked(pressed);
            return CGridManBase::OnCellAction(button, pressed, x, y, dragState, single);
        }
        return CGridManMiche::OnCellAction(button, pressed, x, y, dragState, single);
    case 4:
        if (single == 0)
            return 0;
        return OnTotalsAction(pressed->m_nRow, kind);
    default:
        return CGridManMiche::OnCellAction(button, pressed, x, y, dragState, single);
    }
}

int CGridManMicheGroup::OnTotalsAction(int row, int kind)
{
    if (row == 0) {
        const int sub = GetControl() ? GetControl()->GetSubType() : 0;
        // This is the button that InitTotalsPanel puts in row 0 for subtypes 1 and 2.
        if (kind == PRICE_KIND && (sub == 1 || sub == 2))
            ladderlayout::ToggleFixedQuotes(this, GetCellAt(4, 0, GetColIndex(PRICE_KIND)));
        return 0;
    }
    if (row != 1)
        return 0;
    switch (kind) {
    case 5: return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {2, 2, 5}});
    case 6: return ladderlayout::CancelAndSubmit(this, {{1, 1, 6}, {2, 1, 6}});
    // Kinds 3 and 4 also take the triples that start with 6 and 7, which CGridManMiche cancels
    // from its columns 1 and 2.
    case 3: return ladderlayout::CancelAndSubmit(this, {{1, 2, 3}, {3, 2, 3}, {6, 2, 3}, {7, 2, 3}});
    case 4: return ladderlayout::CancelAndSubmit(this, {{1, 1, 4}, {3, 1, 4}, {6, 1, 4}, {7, 1, 4}});
    case PRICE_KIND: return CancelAllColumns();
    // Other columns cancel nothing, but the queue is still submitted.
    default: return SubmitOrders();
    }
}

void CGridManMicheGroup::OnOrderAdded(CSet_Order* notice)
{
    // Balances are not tracked here: the layout has no balance column.
    if (!notice || notice->m_nRecordKind == 2) {
        InvalidatePanel(2);
        RefreshOrderTotals();
        return;
    }
    // The base is called past CGridManMiche, so that class's OnOrdersChanged call after an added
    // order does not take place here.
    CGridManBase::OnOrderAdded(notice);
    InvalidatePanel(2);
    RefreshOrderTotals();
}

void CGridManMicheGroup::OnOrderChanged(CSet_Order* notice)
{
    // Unlike OnOrderAdded, a null notice or one of record kind 2 leaves even the totals untouched.
    if (!notice || notice->m_nRecordKind == 2)
        return;
    CGridManBase::OnOrderChanged(notice);
    RefreshOrderTotals();
    // A trailing stop's marker moves on its own; the order panels stay as they are.
    if (notice->m_nOmsKind != 4 && notice->m_nOmsKind != 6)
        OnOrdersChanged();
}
