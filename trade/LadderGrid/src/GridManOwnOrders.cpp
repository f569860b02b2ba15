// The customer's order and balance notices as markers on the price rows, the balance
// dots of the price column and the totals row of the own orders.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"

#include "LadderGrid/OrderEntryRules.h"

namespace {

// Notices of another item, and all notices before the marker registry exists, are ignored.
bool isBalance(const CSet_Order* notice)
{
    return notice->m_nRecordKind == 2;
}

// The marker key of a notice: its order number; a balance is keyed by its account.
QString noticeKey(const CSet_Order* notice)
{
    // The test is on the order number, not on the record kind, so a notice without one falls back
    // to account plus side. The side digit keeps an account's two balances apart: account "77"
    // gives "771" for side 1 and "772" for side 2.
    return notice->m_strOrderNo.isEmpty() ? notice->m_strAccount + QString::number(notice->m_nSide)
                                          : notice->m_strOrderNo;
}

// The balance dot of a side: sell dots sit on the right.
int dotSide(int side)
{
    // A side other than 2 gives 0, so callers check for 1 or 2 before using this.
    return side == 2 ? 1 : 0;
}

// The two markers refer to each other by type and key rather than by pointer. Both must be
// non-null.
void linkBothWays(CShowerBase* a, CShowerBase* b)
{
    a->SetLink(b->GetType(), b->GetKey());
    b->SetLink(a->GetType(), a->GetKey());
}

} // namespace

// Turns a new notice into markers. The markers of one order share its key and differ in their type
// number, so the change and remove handlers must use the same type numbers as here. Without a
// column for the notice's kind no marker is made, but the totals are still refreshed.
void CGridManBase::OnOrderAdded(CSet_Order* notice)
{
    if (!notice || !m_pShowerMan || notice->m_strCode != m_itemInfo.m_strCode)
        return;
    const QString key = noticeKey(notice);
    const QString& account = notice->m_strAccount;
    const int kind = notice->GetShowKind();
    const int quantity = notice->m_nQty;
    const double price = ReadPriceText(notice->m_strPrice);
    const double second = ReadPriceText(notice->m_strStopPrice);
    if (isBalance(notice)) {
        // The side also indexes m_nBalanceRow, so other values must not get past this check.
        if (notice->m_nSide == 1 || notice->m_nSide == 2) {
            if (auto* dot = dynamic_cast<CDNCell_Hoga*>(GetCellAtPrice(2, price, PRICE_KIND))) {
                dot->SetDot(dotSide(notice->m_nSide), 1);
                // The row is kept because a later change notice is only read for its new price;
                // OnOrderChanged and OnOrderRemoved find the old dot through this row.
                // BuildPriceRows resets it to -1, as row numbers change with the ladder.
                m_nBalanceRow[notice->m_nSide] = dot->GetAddress().m_nRow;
            }
        }
        if (GetColIndex(kind) >= 0)
            m_pShowerMan->CreateMarker(notice, 2, 4, key, account, kind, quantity, price);
    } else if (GetColIndex(kind) >= 0) {
        const int trailing = notice->m_nTrailTick;
        switch (notice->m_nOmsKind) {
        case 0:
            // Price type 2 is not placed by price: its marker goes to a marked row of panel 0,
            // which therefore needs its own repaint, since the one at the end covers panel 2 only.
            if (notice->m_nPriceType == 2) {
                m_pShowerMan->CreateMarkerAt(notice, 0, 1, key, account, kind, quantity, GetRowMark(1));
                InvalidatePanel(0);
            } else if (notice->m_nPriceType == 5 || notice->m_nPriceType == 6) {
                // The stop price stands in for both prices here; the notice's ordinary price is
                // not used.
                m_pShowerMan->CreateStopMarker(notice, 2, 2, key, account, kind, quantity, second, second, 6);
            } else if (CShowerBase* order = m_pShowerMan->CreateMarker(notice, 2, 1, key, account, kind, quantity, price);
                       order && notice->m_bIfd) {
                // The order's own marker exists by now, and only the legs depend on this kind.
                // Kind 2 adds leg 8 at the first price, kinds 3 and 4 add leg 9 at the second, and
                // kinds 5 and 6 add both.
                const int conditionKind = notice->m_nIfdKind;
                if (conditionKind == 2 || conditionKind == 5 || conditionKind == 6) {
                    if (CShowerBase* leg = m_pShowerMan->CreateMarker(notice, 2, 8, key, account, kind, quantity,
                                                                      ReadPriceText(notice->m_strIfdPrice1))) {
                        linkBothWays(order, leg);
                        leg->SetCounter(6, trailing);
                    }
                }
                if (conditionKind >= 3 && conditionKind <= 6) {
                    if (CShowerBase* leg = m_pShowerMan->CreateMarker(notice, 2, 9, key, account, kind, quantity,
                                                                      ReadPriceText(notice->m_strIfdPrice2))) {
                        linkBothWays(order, leg);
                        leg->SetCounter(6, trailing);
                    }
                }
                order->SetCounter(6, trailing);
            }
            break;
        case 2:
            m_pShowerMan->CreateMarker(notice, 2, 1, key, account, kind, quantity, price);
            break;
        case 3:
            // Kinds 3 and 4 sit at the stop price, unlike kind 2, though all three use marker type
            // 1.
            m_pShowerMan->CreateMarker(notice, 2, 1, key, account, kind, quantity, second);
            break;
        case 4:
            if (CShowerBase* order = m_pShowerMan->CreateMarker(notice, 2, 1, key, account, kind, quantity, second))
                order->SetCounter(6, trailing);
            break;
        case 5:
        // These kinds have two markers under one key: type 1 at the order price and type 5 at the
        // stop price.
        case 6: {
            auto* order = dynamic_cast<CShowerOrder*>(
                m_pShowerMan->CreateMarker(notice, 2, 1, key, account, kind, quantity, price));
            auto* condition = dynamic_cast<CShowerOrder*>(
                m_pShowerMan->CreateMarker(notice, 2, 5, key, account, kind, quantity, second));
            // Pairing needs both markers; if only one was made it stays unpaired but still gets
            // its counter below. Each SetParent call names the type of the other marker.
            if (order && condition) {
                order->SetParent(key, 5, 1);
                condition->SetParent(key, 1, 0);
            }
            for (CShowerBase* marker : {static_cast<CShowerBase*>(order), static_cast<CShowerBase*>(condition)})
                if (marker)
                    marker->SetCounter(6, trailing);
            break;
        }
        case 1:
            m_pShowerMan->CreateMitMarker(notice, 2, 3, key, account, kind, quantity, price, second);
            break;
        case 7:
        case 8:
            m_pShowerMan->CreateMarker(notice, 2, notice->m_nOmsKind == 7 ? 6 : 7, key, account, kind, quantity, price);
            break;
        default:
            break;
        }
    }
    InvalidatePanel(2);
    RefreshOrderTotals();
}

// Updates existing markers and makes none. A balance has its dot, marker position and quantity
// updated; an order has either its position or its quantity updated, depending on its kind.
void CGridManBase::OnOrderChanged(CSet_Order* notice)
{
    if (!notice || !m_pShowerMan || notice->m_strCode != m_itemInfo.m_strCode)
        return;
    const QString key = noticeKey(notice);
    const int kind = notice->GetShowKind();
    const int side = notice->m_nSide;
    if (isBalance(notice)) {
        if (side == 1 || side == 2) {
            const int priceColumn = GetColIndex(PRICE_KIND);
            if (auto* old = dynamic_cast<CDNCell_Hoga*>(GetCellAt(2, m_nBalanceRow[side], priceColumn)))
                old->SetDot(dotSide(side), 0);
            // Forgetting the row before the lookup means that a new price without a cell leaves
            // -1, not the row whose dot was just cleared.
            m_nBalanceRow[side] = -1;
            if (auto* dot = dynamic_cast<CDNCell_Hoga*>(GetCellAtPrice(2, ReadPriceText(notice->m_strPrice), PRICE_KIND))) {
                dot->SetDot(dotSide(side), 1);
                m_nBalanceRow[side] = dot->GetAddress().m_nRow;
            }
        }
        m_pShowerMan->MoveMarker(2, key, 4, ReadPriceText(notice->m_strPrice), kind);
        m_pShowerMan->UpdateQuantity(key, 4, notice->m_nQty);
        InvalidatePanel(2);
    } else if (GetColIndex(kind) >= 0) {
        // For kind 6 only the type 5 marker follows the new stop price; the type 1 marker stays at
        // its order price. Kind 4 has a single marker, so that one moves.
        if (notice->m_nOmsKind == 6) {
            m_pShowerMan->MoveMarker(2, key, 5, ReadPriceText(notice->m_strStopPrice), kind);
            InvalidatePanel(2);
        } else if (notice->m_nOmsKind == 4) {
            m_pShowerMan->MoveMarker(2, key, 1, ReadPriceText(notice->m_strStopPrice), kind);
            InvalidatePanel(2);
        } else {
            m_pShowerMan->UpdateQuantity(key, notice->GetCellKind(), notice->m_nQty);
            // The panel must match the one OnOrderAdded put the marker in: 0 for kind 0 with price
            // type 2, otherwise 2.
            InvalidatePanel(notice->m_nOmsKind == 0 && notice->m_nPriceType == 2 ? 0 : 2);
        }
    }
    RefreshOrderTotals();
}

void CGridManBase::OnOrderRemoved(CSet_Order* notice)
{
    if (!notice || !m_pShowerMan || notice->m_strCode != m_itemInfo.m_strCode)
        return;
    const QString key = noticeKey(notice);
    const int side = notice->m_nSide;
    if (isBalance(notice)) {
        if (side == 1 || side == 2) {
            // The dot is found by its remembered row, so the price in the removal notice does not
            // matter.
            if (auto* dot = dynamic_cast<CDNCell_Hoga*>(GetCellAt(2, m_nBalanceRow[side], GetColIndex(PRICE_KIND))))
                dot->SetDot(dotSide(side), 0);
            m_nBalanceRow[side] = -1;
        }
        m_pShowerMan->RemoveMarker(0, key, 4);
        InvalidatePanel(2);
    } else if (GetColIndex(notice->GetShowKind()) >= 0) {
        if (notice->m_nOmsKind == 0 && notice->m_nPriceType == 2) {
            m_pShowerMan->RemoveMarker(0, key, 1);
            InvalidatePanel(0);
        } else {
            // Kinds 5 and 6 were added with a second marker of type 5, which would stay on the
            // ladder if only the notice's own cell kind were removed.
            if (notice->m_nOmsKind == 5 || notice->m_nOmsKind == 6)
                m_pShowerMan->RemoveMarker(0, key, 5);
            m_pShowerMan->RemoveMarker(0, key, notice->GetCellKind());
            InvalidatePanel(2);
        }
    }
    RefreshOrderTotals();
}

// While at least one batch is alive, RefreshOrderTotals only notes that an update is due. Batches
// nest by counting, so ten notices inside two nested batches cost one update, made when the outer
// one ends. A null grid makes the batch do nothing.
CGridManBase::OrderTotalsBatch::OrderTotalsBatch(CGridManBase* grid) : m_grid(grid)
{
    if (m_grid)
        ++m_grid->m_nTotalsBatches;
}

CGridManBase::OrderTotalsBatch::~OrderTotalsBatch()
{
    // The order of the tests matters: the count must drop before the pending flag is looked at,
    // and even when nothing is pending.
    if (!m_grid || --m_grid->m_nTotalsBatches > 0 || !m_grid->m_bTotalsPending)
        return;
    m_grid->m_bTotalsPending = false;
    m_grid->UpdateOrderTotals();
}

void CGridManBase::RefreshOrderTotals()
{
    if (m_nTotalsBatches > 0) {
        m_bTotalsPending = true;
        return;
    }
    UpdateOrderTotals();
}

// Takes the sums from the marker registry, not from a notice, so the handlers call for it after
// changing their markers. BuildPriceRows calls it directly, which a running batch does not delay.
void CGridManBase::UpdateOrderTotals()
{
    if (!m_pShowerMan || !GetPanel(4))
        return;
    const int row = GetRowMark(2);
    const auto put = [this, row](int kind, long long value) {
        // A kind without a cell in the totals row is skipped, so hidden columns need no special
        // handling.
        if (CDNCell_Base* cell = GetCellAt(4, row, GetColIndex(kind)))
            cell->SetText(QString::number(value), 0);
    };
    long long sell = 0, buy = 0, sell2 = 0, buy2 = 0;
    m_pShowerMan->SumBySide(0, 1, sell, buy);
    m_pShowerMan->SumBySide(0, 2, sell2, buy2);
    // Each cell joins two sums of one side: sell sums of 3 and 2 show as 5.
    put(5, sell + sell2);
    put(6, buy + buy2);
    m_pShowerMan->SumBySide(1, 1, sell, buy);
    m_pShowerMan->SumBySide(1, 3, sell2, buy2);
    put(3, sell + sell2);
    put(4, buy + buy2);
    InvalidatePanel(4);
}
