// Clicks on the title and totals rows of the common layout; the price rows take the
// framework's order entry.
#include "LadderOrder/GridManCommon.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"

namespace {

// Cancellations of a totals-row button: (marker type, side, column kind).
struct CancelTarget {
    int type;
    int side;
    int kind;
};

} // namespace

int CGridManCommon::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    switch (pressed->m_nPanel) {
    case 0:
        if (pressed->m_nRow == 0)
            return OnTitleRowAction(button, kind);
        if (pressed->m_nRow == 1 && button == 0 && (kind == 9 || kind == 15 || kind == 10 || kind == 16)) {
            // A market order acts on the click alone: the double-click notice after it is
            // not a second order.
            if (single == 0 && dragState == 0)
                return 0;
            if (dragState == 0)
                PlaceOrder(pressed, single, 1);
            else if (dragState == 1)
                CancelOrdersInCell(pressed);
            else
                return 0;
            return SubmitOrders();
        }
        return 0;
    case 2:
        return CGridManBase::OnCellAction(button, pressed, x, y, dragState, single);
    case 4:
        if (pressed->m_nRow == 1) {
            if (single == 0)
                return 0;
            return OnCancelButton(kind);
        }
        return 0;
    default:
        return 0;
    }
}

int CGridManCommon::OnTitleRowAction(int button, int kind)
{
    if (kind == PRICE_KIND) {
        if (button == 0) {
            CenterOnPrice(6);
            RaiseEvent(500, QStringLiteral("QTY"));
        }
        return 0;
    }
    if (kind != 3 && kind != 4 && kind != 5 && kind != 6)
        return 0;
    CInShowerMan* markers = GetShowerMan();
    CGridPanelBase* prices = GetPanel(2);
    if (!markers || !prices)
        return 0;
    // Sell titles go to the highest order of their column, buy titles to the lowest.
    const int row = markers->EdgeRow(kind == 5 || kind == 3 ? 0 : 1, kind);
    if (row < 0)
        return 0;
    prices->ScrollToRow(row - prices->GetVisibleRowSpan() / 2);
    prices->InvalidatePanel(0);
    return 0;
}

int CGridManCommon::OnCancelButton(int kind)
{
    static const CancelTarget sell[] = {{1, 2, 5}, {2, 2, 5}};
    static const CancelTarget buy[] = {{1, 1, 6}, {2, 1, 6}};
    static const CancelTarget sellStop[] = {{1, 2, 3}, {3, 2, 3}};
    static const CancelTarget buyStop[] = {{1, 1, 4}, {3, 1, 4}};
    static const CancelTarget all[] = {{1, 2, 5}, {1, 1, 6}, {1, 2, 3}, {1, 1, 4}, {2, 2, 5},
                                       {2, 1, 6}, {2, 2, 3}, {2, 1, 4}, {3, 2, 3}, {3, 1, 4}};
    const auto cancel = [this](const auto& targets) {
        for (const CancelTarget& t : targets)
            CancelOrdersInColumn(t.type, t.side, t.kind);
        // One submission: one confirmation covers every cancellation of the button.
        return SubmitOrders();
    };
    switch (kind) {
    case 5: return cancel(sell);
    case 6: return cancel(buy);
    case 3: return cancel(sellStop);
    case 4: return cancel(buyStop);
    case PRICE_KIND: return cancel(all);
    default: return 0;
    }
}

void CGridManCommon::UpdateTotals()
{
    if (GetPanel(0) && GetControl() && GetControl()->GetSubType() == 0) {
        if (CDNCell_Base* name = GetCellAt(0, 1, GetColIndex(PRICE_KIND)))
            name->SetText(GetItemInfo()->m_strText0, 1);
        InvalidatePanel(0);
    }
    CGridManBase::UpdateTotals();
}
