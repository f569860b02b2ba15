// Panels 1 and 3 of the unfilled-orders layout: the own orders whose prices lie above or
// below the visible price rows, one row per price, rebuilt on every notice and moved in
// and out as the price panel scrolls.
#include "LadderOrder/GridManMiche.h"

#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"

namespace {

// A null cell or one of another type counts as empty, because the cast then gives null.
bool holdsOrders(const CDNCell_Base* cell)
{
    const auto* order = dynamic_cast<const CDNCell_Order*>(cell);
    return order && order->GetOrderValue(1, 0) > 0;
}

// Asks whether markers are present, whatever their order value. RemoveOrdersFromPanel uses this
// stricter test before it deletes a row.
bool holdsMarkers(const CDNCell_Base* cell)
{
    const auto* order = dynamic_cast<const CDNCell_Order*>(cell);
    return order && !order->Markers().isEmpty();
}

} // namespace

// Rows are matched by price text, not by number. This works because CopyOrdersToPanel takes the
// text unchanged from the price panel. Returns -1 if the panel or the price is not there.
int CGridManMiche::FindPanelRow(int panelIndex, const QString& priceText) const
{
    const CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return -1;
    for (int row = 0; row < panel->GetRowCount(); ++row) {
        const CDNCell_Base* price = panel->CellOf(row, GetColIndex(PRICE_KIND));
        if (price && price->GetText() == priceText)
            return row;
    }
    return -1;
}

void CGridManMiche::CopyCellMarkers(const CCellXY& source, const CCellXY& target)
{
    const auto* from = dynamic_cast<CDNCell_Order*>(GetCellAt(source.m_nPanel, source.m_nRow, source.m_nCol));
    auto* to = dynamic_cast<CDNCell_Order*>(GetCellAt(target.m_nPanel, target.m_nRow, target.m_nCol));
    if (from && to)
        from->CopyMarkersTo(to);
}

// Walks from fromRow towards toRow in either direction and stops before toRow: 10 to 13 visits 10,
// 11 and 12, while 49 to 46 visits 49, 48 and 47. Equal bounds copy nothing.
void CGridManMiche::CopyOrdersToPanel(int kind, int fromRow, int toRow, int panelIndex)
{
    CGridPanelBase* target = GetPanel(panelIndex);
    const int column = GetColIndex(kind);
    const int step = fromRow <= toRow ? 1 : -1;
    for (int r = fromRow; r != toRow; r += step) {
        CDNCell_Base* source = GetCellAt(2, r, column);
        if (!holdsOrders(source) || !target)
            continue;
        const CDNCell_Base* price = GetCellAt(2, r, GetColIndex(PRICE_KIND));
        if (!price)
            continue;
        const QString text = price->GetText();
        // Looking for the price first lets the sell and buy orders of one price share a row.
        int row = FindPanelRow(panelIndex, text);
        if (row < 0) {
            row = target->AddRow();
            // ApplyColors puts order cells into the new row. It must run before CopyCellMarkers,
            // which copies nothing unless its target is an order cell.
            ApplyColors(panelIndex, 1);
            ApplyColumns();
        }
        CopyCellMarkers(source->GetAddress(), CCellXY{row, column, panelIndex});
        if (CDNCell_Base* rowPrice = target->CellOf(row, GetColIndex(PRICE_KIND)))
            rowPrice->SetText(text, 1);
        target->InvalidatePanel(0);
    }
}

// Clears one side of the panel rows whose prices come into view, with the same half-open walk as
// CopyOrdersToPanel.
void CGridManMiche::RemoveOrdersFromPanel(int kind, int otherKind, int fromRow, int toRow, int panelIndex)
{
    CGridPanelBase* target = GetPanel(panelIndex);
    const int step = fromRow <= toRow ? 1 : -1;
    for (int r = fromRow; r != toRow; r += step) {
        const CDNCell_Base* price = GetCellAt(2, r, GetColIndex(PRICE_KIND));
        if (!holdsOrders(GetCellAt(2, r, GetColIndex(kind))) || !target || !price)
            continue;
        const int row = FindPanelRow(panelIndex, price->GetText());
        auto* own = dynamic_cast<CDNCell_Order*>(target->CellOf(row, GetColIndex(kind)));
        const CDNCell_Base* other = target->CellOf(row, GetColIndex(otherKind));
        if (!own || !other)
            continue;
        own->RemoveAllMarkers();
        // The row stays while the other side still has markers. The second call, with the kinds
        // swapped, then clears that side and deletes the row.
        if (!holdsMarkers(own) && !holdsMarkers(other)) {
            target->DeleteRow(row);
            target->InvalidatePanel(0);
        }
    }
}

void CGridManMiche::OnPanelScrolled(int panel, int oldFirst, int newFirst, int oldLast, int newLast)
{
    // When the view moves from rows 10-29 to 13-32, rows 10 to 12 are copied to panel 1 and rows
    // 32 to 30 are taken out of panel 3. Moving back does the reverse.
    if (panel != 2 || newFirst == oldFirst)
        return;
    if (newFirst > oldFirst) {
        // Rows that left the view at the top go up; rows that came in at the bottom leave
        // the lower panel.
        CopyOrdersToPanel(5, oldFirst, newFirst, 1);
        CopyOrdersToPanel(6, oldFirst, newFirst, 1);
        RemoveOrdersFromPanel(5, 6, newLast, oldLast, 3);
        RemoveOrdersFromPanel(6, 5, newLast, oldLast, 3);
    } else {
        RemoveOrdersFromPanel(5, 6, newFirst, oldFirst, 1);
        RemoveOrdersFromPanel(6, 5, newFirst, oldFirst, 1);
        CopyOrdersToPanel(5, oldLast, newLast, 3);
        CopyOrdersToPanel(6, oldLast, newLast, 3);
    }
}

void CGridManMiche::OnOrdersChanged()
{
    for (const int index : {1, 3}) {
        if (CGridPanelBase* panel = GetPanel(index)) {
            // Clearing comes before the test of option 16, so both panels end up empty when the
            // option is off.
            panel->ClearRows();
            panel->InvalidatePanel(0);
        }
    }
    CGridPanelBase* prices = GetPanel(2);
    if (!GetOption(16) || !prices)
        return;
    const int n = prices->GetRowCount();
    const int first = qMax(0, prices->GetFirstRow());
    const int last = qMin(n - 1, prices->GetLastRow());
    // With 50 rows and rows 20 to 39 in view, panel 1 takes rows 0 to 19 and panel 3 takes rows 49
    // down to 40. The end bounds are exclusive, which keeps the visible rows out of both panels.
    CopyOrdersToPanel(5, 0, first, 1);
    CopyOrdersToPanel(6, 0, first, 1);
    CopyOrdersToPanel(5, n - 1, last, 3);
    CopyOrdersToPanel(6, n - 1, last, 3);
}

void CGridManMiche::OnOrderAdded(CSet_Order* notice)
{
    // The base handles the notice first, because the rebuild reads the orders from the cells of
    // the price panel. The two handlers below keep the same order.
    CGridManBase::OnOrderAdded(notice);
    OnOrdersChanged();
}

void CGridManMiche::OnOrderChanged(CSet_Order* notice)
{
    CGridManBase::OnOrderChanged(notice);
    OnOrdersChanged();
}

void CGridManMiche::OnOrderRemoved(CSet_Order* notice)
{
    CGridManBase::OnOrderRemoved(notice);
    OnOrdersChanged();
}
