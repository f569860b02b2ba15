// Clicks and totals of the unfilled-orders layout.
#include "LadderOrder/GridManMiche.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ShowerBase.h"
#include "platform/MessageBox.h"

// Routes a click by panel: 0 holds the titles, 1 and 3 the order panels, 2 the price rows and 4
// the totals. Branches test the column kind instead of the column number, so they do not depend on
// the order of the columns. A null cell gives 0.
int CGridManMiche::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    switch (pressed->m_nPanel) {
    case 0:
        if (pressed->m_nRow == 0)
            return OnTitleRowAction(button, kind);
        if (pressed->m_nRow == 1 && button == 0) {
            // With subtype 3 the two title rows of the price column are merged into one button
            // (see InitTitlePanel), so a press on row 1 has to act like one on row 0.
            if (kind == PRICE_KIND && SubType() == 3)
                return OnTitleRowAction(button, kind);
            if (kind == 9 || kind == 10)
                return OnMarketButton(pressed, kind, dragState, single, SubType() == 3);
        }
        return 0;
    case 1:
    case 3:
        if ((kind == 13 || kind == 14) && button == 0 && single != 0)
            return CancelLastLinked(pressed);
        return 0;
    case 2:
        if ((kind == 13 || kind == 14) && button == 0 && single != 0 && GetCell(pressed)) {
            // The "X" cell cancels every order of the order cell it counts.
            CCellXY linked = GetCell(pressed)->GetLink();
            CancelOrdersInCellSorted(&linked);
            SubmitOrders();
        } else if ((kind == 1 || kind == 2) && button == 0) {
            // Drag state 0 places an order unless condition entry mode is on, and 1 cancels the
            // orders of the cell. SubmitOrders follows in either case.
            if (dragState == 0 && !GetCondEntryMode())
                PlaceOrder(pressed, single, 0);
            else if (dragState == 1)
                CancelOrdersInCell(pressed);
            SubmitOrders();
        }
        // Clicks in the price panel end in the base handler even after an order or a cancellation
        // above, and its result is the one returned.
        return CGridManBase::OnCellAction(button, pressed, x, y, dragState, single);
    case 4:
        if (single == 0)
            return 0;
        return OnTotalsAction(pressed->m_nRow, kind);
    default:
        return 0;
    }
}

int CGridManMiche::OnTitleRowAction(int button, int kind)
{
    ladderlayout::TitleClick(this, button, kind);
    return 0;
}

int CGridManMiche::OnMarketButton(CCellXY* pressed, int kind, int dragState, int single, bool askFirst)
{
    // A refusal returns before MarketButtonAction runs, so no order is made. The caller that asks
    // passes kind 9 or 10, which is why a single test is enough to choose the text.
    if (askFirst && dragState == 0 && single != 0) {
        const char* text = kind == 9 ? "This is Market Price Sell Order." : "This is Market Price Buy Order.";
        if (MessageBox(static_cast<QWidget*>(GetGrid()), ladderlayout::Tr(text), ladderlayout::Tr("Order"),
                       MB_OKCANCEL) != IDOK)
            return 0;
    }
    return ladderlayout::MarketButtonAction(this, pressed, dragState, single);
}

// Cancels one order, the last one linked to an "X" cell. It returns 0 and cancels nothing if the
// cell is null or of another type, if no order is linked, or if the order's price row cannot be
// found.
int CGridManMiche::CancelLastLinked(CCellXY* pressed)
{
    const auto* x = dynamic_cast<CDNCell_X*>(GetCell(pressed));
    if (!x)
        return 0;
    const SHWKEYANDTYPE last = x->LastLinkedMarker();
    if (last.m_strKey.isEmpty())
        return 0;
    // An order panel's rows are not price rows: the cancellation takes the price of the
    // row the order stands on in the price panel.
    CCellXY at = *pressed;
    // The group layout calls this for panel 2 too. There the pressed row already is a price row,
    // so the marker lookup is skipped.
    if (pressed->m_nPanel != 2) {
        const CShowerBase* marker = GetShowerMan() ? GetShowerMan()->FindMarker(last.m_strKey, last.m_nType) : nullptr;
        if (!marker || !marker->GetCell())
            return 0;
        at = marker->GetCell()->GetAddress();
    }
    CancelOrderAt(last.m_strKey, last.m_nType, &at);
    return SubmitOrders();
}

// Covers the triples that OnTotalsAction cancels column by column, plus {2, 2, 3} and {2, 1, 4}. A
// triple added to one of those columns must be added here as well, or cancelling everything will
// leave its orders standing.
int CGridManMiche::CancelAllColumns()
{
    return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {1, 1, 6}, {1, 2, 3}, {1, 1, 4}, {2, 2, 5}, {2, 1, 6},
                                                {2, 2, 3}, {2, 1, 4}, {3, 2, 3}, {3, 1, 4}, {6, 2, 3}, {7, 2, 3},
                                                {6, 1, 4}, {7, 1, 4}});
}

int CGridManMiche::OnTotalsAction(int row, int kind)
{
    if (row == 0) {
        if (kind != PRICE_KIND)
            return 0;
        const int sub = SubType();
        // Subtype 3 merges both totals rows of the price column, so row 0 must do what row 1 does
        // there.
        if (sub == 3)
            return CancelAllColumns();
        if (sub != 0 && sub != 5)
            return 0;
        // The totals cell of the price column closes every balance at market.
        ExitPositions(4, 2);
        ExitPositions(4, 1);
        return SubmitOrders();
    }
    if (row != 1)
        return 0;
    switch (kind) {
    case 5: return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {2, 2, 5}});
    case 6: return ladderlayout::CancelAndSubmit(this, {{1, 1, 6}, {2, 1, 6}});
    case 3: return ladderlayout::CancelAndSubmit(this, {{1, 2, 3}, {3, 2, 3}});
    case 4: return ladderlayout::CancelAndSubmit(this, {{1, 1, 4}, {3, 1, 4}});
    // Kinds 1 and 2 pass 3 and 4 as the last number, not their own kind. The first number, 6 or 7,
    // is what separates them from the cases above.
    case 1: return ladderlayout::CancelAndSubmit(this, {{6, 2, 3}, {7, 2, 3}});
    case 2: return ladderlayout::CancelAndSubmit(this, {{6, 1, 4}, {7, 1, 4}});
    case PRICE_KIND: return CancelAllColumns();
    default: return 0;
    }
}

void CGridManMiche::UpdateTotals()
{
    const int sub = SubType();
    // Subtype 3 is left out because its merged "Alignment" button covers this title cell.
    if (GetPanel(0) && (sub == 0 || sub == 1 || sub == 2)) {
        if (CDNCell_Base* name = GetCellAt(0, 1, GetColIndex(PRICE_KIND)))
            name->SetText(GetItemInfo()->m_strText0, 1);
        InvalidatePanel(0);
    }
    static const char* const kAlertTexts[] = {"1", "2", "3"};
    // Event 150 carries the alert's number counted from 1, so index 0 sends "1". Several alerts
    // can be raised in one pass.
    for (int i = 0; i < 3; ++i)
        if (CheckAlert(i))
            RaiseEvent(150, QLatin1String(kAlertTexts[i]));
    CGridManBase::UpdateTotals();
}
