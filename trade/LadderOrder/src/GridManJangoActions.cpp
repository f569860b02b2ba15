// Clicks and totals of the balance layout.
#include "LadderOrder/GridManJango.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"

// Routes clicks and drags of the balance layout by panel, row and column kind, and keeps its
// balance sums current. Title clicks scroll to a balance or go to the shared title handling, while
// the buttons under the totals prepare exits or cancels and then submit them. Price panel actions
// outside the balance columns go to the base class. A result of 0 is returned for a null cell or a
// place without an action.
int CGridManJango::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    switch (pressed->m_nPanel) {
    case 0:
        if (pressed->m_nRow == 1)
            return OnTitleAction(button, kind);
        if (pressed->m_nRow == 2 && button == 0 && (kind == 9 || kind == 15 || kind == 10 || kind == 16))
            return ladderlayout::MarketButtonAction(this, pressed, dragState, single);
        return 0;
    case 2:
        if (kind == 17 || kind == 18) {
            // A balance dragged out of the grid closes every balance of both sides.
            const auto* cell = dynamic_cast<CDNCell_Order*>(GetCell(pressed));
            // Three things must hold before all balances are closed: drag state 1, a cell of the
            // order type, and at least one marker on it. A drag from an empty balance cell does
            // nothing.
            if (dragState != 1 || !cell || cell->Markers().isEmpty())
                return 0;
            ExitPositions(4, 0);
            return SubmitOrders();
        }
        return CGridManBase::OnCellAction(button, pressed, x, y, dragState, single);
    case 4:
        if (pressed->m_nRow == 1 && single != 0)
            return OnTotalsButton(kind);
        return 0;
    default:
        return 0;
    }
}

int CGridManJango::OnTitleAction(int button, int kind)
{
    if (kind == 17 || kind == 18) {
        if (button != 0)
            return 0;
        // Both "Position" titles go to the buy balance, else to the sell balance.
        const int row = m_nBalanceRow[1] >= 0 ? m_nBalanceRow[1] : m_nBalanceRow[2];
        // A negative row means there is no balance on that side. With rows -1 for buy and 14 for
        // sell, either title scrolls to row 14; the row must also still be in the price map.
        if (row >= 0 && GetMapHogaRow()->FindByRow(row))
            ladderlayout::ScrollRowToMiddle(this, row);
        return 0;
    }
    ladderlayout::TitleClick(this, button, kind);
    return 0;
}

// Exits and cancels are followed by SubmitOrders, whose result is handed back. In the exit calls
// side 2 belongs to column 17, side 1 to column 18, and 0 stands for both.
int CGridManJango::OnTotalsButton(int kind)
{
    switch (kind) {
    case PRICE_KIND:
        ladderlayout::ToggleFixedQuotes(this, GetCellAt(4, 1, GetColIndex(PRICE_KIND)));
        return 0;
    case 17:
        ExitPositions(4, 2);
        return SubmitOrders();
    case 18:
        ExitPositions(4, 1);
        return SubmitOrders();
    case 5: return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {2, 2, 5}});
    case 6: return ladderlayout::CancelAndSubmit(this, {{1, 1, 6}, {2, 1, 6}});
    // Every triple ends in the kind of the clicked column and has its side in the middle. Columns
    // 3 and 4 cancel four groups (1, 3, 6, 7), columns 5 and 6 two (1, 2).
    case 3: return ladderlayout::CancelAndSubmit(this, {{1, 2, 3}, {3, 2, 3}, {6, 2, 3}, {7, 2, 3}});
    case 4: return ladderlayout::CancelAndSubmit(this, {{1, 1, 4}, {3, 1, 4}, {6, 1, 4}, {7, 1, 4}});
    // Other columns add nothing of their own but still submit.
    default: return SubmitOrders();
    }
}

void CGridManJango::TrackDrag(int button, CCellXY* pressed, int x, int y)
{
    // The base class tracks the drag only if the pressed position resolves to a cell; the repaint
    // below happens either way.
    if (GetCell(pressed))
        CGridManBase::TrackDrag(button, pressed, x, y);
    // The balance cells draw their drag lines too.
    InvalidatePanel(2);
}

void CGridManJango::UpdateTotals()
{
    if (GetPanel(0)) {
        if (CDNCell_Base* name = GetCellAt(0, 0, GetColIndex(PRICE_KIND)))
            name->SetText(GetItemInfo()->m_strText0, 1);
        InvalidatePanel(0);
    }
    CGridManBase::UpdateTotals();
}

void CGridManJango::UpdateOrderTotals()
{
    CGridManBase::UpdateOrderTotals();
    CInShowerMan* markers = GetShowerMan();
    if (!markers || !GetPanel(4))
        return;
    long long sell = 0;
    long long buy = 0;
    // Group 4 is also the one the exit calls use, so the sums cover the balances that the close
    // buttons act on.
    markers->SumBySide(0, 4, sell, buy);
    const int row = GetRowMark(2);
    CDNCell_Base* sellCell = GetCellAt(4, row, GetColIndex(17));
    CDNCell_Base* buyCell = GetCellAt(4, row, GetColIndex(18));
    // Both sums are written or neither, so a layout with just one balance column shows no sum
    // here.
    if (sellCell && buyCell) {
        sellCell->SetIntText(double(sell));
        buyCell->SetIntText(double(buy));
    }
    InvalidatePanel(4);
}

void CGridManJango::DrawOrderPreview(CDC* dc)
{
    CGridManBase::DrawOrderPreview(dc);
}
