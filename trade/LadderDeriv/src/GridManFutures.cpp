// The domestic futures row grid, and the layout, colour, width and selection steps the
// other futures grids share.
#include "LadderDeriv/GridManFutures.h"

#include "LadderDeriv/DNCellJM.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/SetOrder.h"

namespace {

// Right-aligned, vertically centred on one line.
constexpr int kAlignRight = 38;

} // namespace

// The header has two lines. Code and change cover both, while the order and position pairs share a
// title on the first line and are split into B and S on the second. The title of a joined cell is
// written to its first column.
void CGridManJMFut::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    const int n = GetColCount();
    if (CGridPanelBase* header = BuildHeader(2, 20)) {
        const auto text = [&](int row, int kind, const QString& t) { SetHeaderText(row, kind, t); };
        header->SpanRows(GetColIndex(COL_CODE), 0, 1, TRUE);
        header->SpanRows(GetColIndex(COL_CHANGE), 0, 1, TRUE);
        header->SpanCols(0, GetColIndex(COL_ORDER_BUY), GetColIndex(COL_ORDER_SELL), TRUE);
        header->SpanCols(0, GetColIndex(COL_POS_BUY), GetColIndex(COL_POS_SELL), TRUE);
        text(0, COL_CODE, QStringLiteral("종목"));
        text(0, COL_CHANGE, QStringLiteral("대비"));
        text(0, COL_ORDER_BUY, QStringLiteral("미체결"));
        text(0, COL_POS_BUY, QStringLiteral("잔고"));
        text(0, COL_PRICE, QStringLiteral("현재가"));
        text(1, COL_ORDER_BUY, QStringLiteral("B"));
        text(1, COL_ORDER_SELL, QStringLiteral("S"));
        text(1, COL_POS_BUY, QStringLiteral("B"));
        text(1, COL_POS_SELL, QStringLiteral("S"));
        for (int row = 0; row < 2; ++row)
            header->SetRowBackColor(row, 0, n - 1, GetColor(CLR_HEADER_BACK));
    }
    BuildBody(CDNCell_JM::Class(), 10, true);
}

// Panel 5 stands for the body and the header together; another number colours just that panel.
void CGridManJMFut::ApplyPanelColors(int panel, int)
{
    if (panel != 5) {
        ColorPanel(panel);
        return;
    }
    ColorPanel(2);
    ColorHeaderRows(2);
}

// Prepares the quantity cells first and colours afterwards, so a cell put in by ReplaceCell gets
// its colours in the same pass.
void CGridManJMFut::ColorPanel(int index)
{
    CGridPanelBase* panel = GetPanel(index);
    if (!panel)
        return;
    for (int kind : {COL_ORDER_BUY, COL_ORDER_SELL, COL_POS_BUY, COL_POS_SELL}) {
        // ResetSeriesRows fills the body with plain CDNCell_Base cells. They have to become
        // CDNCell_JM here, since QuantityCellOf finds its cell by a cast to that type and order
        // events are dropped when it fails.
        const int column = GetColIndex(kind);
        // A quantity cell already in place keeps its orders.
        for (int r = 0; r < panel->GetRowCount(); ++r)
            if (!dynamic_cast<CDNCell_JM*>(panel->GetCell(r, column)))
                panel->ReplaceCell(r, column, CDNCell_JM::Class());
    }
    for (int kind : {COL_CHANGE, COL_ORDER_BUY, COL_ORDER_SELL, COL_POS_BUY, COL_POS_SELL})
        panel->SetColumnAttr(kind, 2, kAlignRight);
    const int strike = GetColIndex(PRICE_KIND);
    // The theme's colours, looked up once for every cell.
    const COLORREF buyBack = GetColor(CLR_BUY_BACK);
    const COLORREF sellBack = GetColor(CLR_SELL_BACK);
    const COLORREF bodyBack = GetColor(CLR_BODY_BACK);
    const COLORREF normalText = GetColor(CLR_NORMAL_TEXT);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            // A cell whose text has the rise or fall colour is passed over whole, so a theme
            // change does not wipe the direction of a quote already shown. The PRICE_KIND column
            // is left alone too.
            if (!cell || c == strike || IsRiseOrFall(cell->GetTextColor()))
                continue;
            const int kind = GetColKindAt(c);
            if (kind == COL_ORDER_BUY || kind == COL_POS_BUY)
                cell->SetBackColor(buyBack);
            else if (kind == COL_ORDER_SELL || kind == COL_POS_SELL)
                cell->SetBackColor(sellBack);
            else
                cell->SetBackColor(bodyBack);
            cell->SetTextColor(normalText);
        }
    }
    panel->SetAllRowHeights(20, 0);
}

void CGridManJMFut::ApplyColumnWidths()
{
    FitSpareWidth(COL_CODE, true);
}

void CGridManJMFut::OnCellClick(const CCellXY& cell)
{
    // A click in another panel is ignored. In the body, the code is taken from the code column of
    // the clicked row, whichever column was hit.
    if (cell.m_nPanel != 2)
        return;
    if (const CDNCell_Base* code = GetCellAt(2, cell.m_nRow, GetColIndex(COL_CODE)))
        RaiseEvent(EVENT_SERIES_CLICK, code->GetText());
}

// The mode is the index of the alternate text a cell shows; SetSeriesRow fills index 0. New cells
// do not inherit it, so it has to be applied again once rows have been recreated.
void CGridManJMFut::SetNameTextMode(int mode)
{
    CGridPanelBase* body = GetPanel(2);
    if (!body)
        return;
    const int column = GetColIndex(COL_CODE);
    for (int r = 0; r < body->GetRowCount(); ++r)
        if (CDNCell_Base* cell = body->GetCell(r, column))
            cell->SetAltTextIndex(mode);
    body->SetAllRowHeights(20, 0);
    body->Invalidate(0);
}

// Shows the change alone; the price argument is not used. A code without a row ends the call with
// nothing written.
void CGridManJMFut::SetSeriesQuote(const QString& code, const QString&, const QString& change, int bFlash)
{
    const int row = RowOfCode(code);
    const int column = GetColIndex(COL_CHANGE);
    CDNCell_Base* cell = row >= 0 ? GetCellAt(2, row, column) : nullptr;
    if (!cell)
        return;
    cell->SetText(change, 1);
    const double value = ReadNumber(change);
    // A change of 0.35 gives the rise colour, -0.35 the fall colour, and 0 gives black.
    cell->SetTextColor(value > 0 ? kRiseColor : value < 0 ? kFallColor : COLORREF(0));
    // Without bFlash nothing is repainted here, so the caller has to invalidate the body itself.
    if (bFlash)
        if (CGridPanelBase* body = GetPanel(2))
            body->RepaintCell(row, column);
}

int CGridManJMFut::OnSeriesData(int kind, const char* data, int length)
{
    SetRowHeights(16);
    // In a record the code takes bytes 0 to 11 and the change bytes 66 to 73. A code that is not
    // on the board yields a negative row, which SetBodyText ignores. The result is the count the
    // answer announces, not the number of rows written.
    return ReadSeriesList(kind, 3, data, length, [this](const SeriesRecord& record) {
        const QString change = record.Field(66, 8);
        COLORREF color = GetSignColor(change);
        SetBodyText(RowOfCode(record.Field(0, 12)), GetColIndex(COL_CHANGE), change, &color);
    });
}

void CGridManJMFut::SetSeriesRow(const SeriesRowInfo* info)
{
    if (!info)
        return;
    if (CDNCell_Base* cell = GetCellAt(2, info->row, GetColIndex(COL_CODE))) {
        cell->SetText(info->code, 1);
        // The code is stored as normal text and as alternate text 0, so SetNameTextMode has
        // something to show when it picks index 0.
        cell->SetAltText(0, info->code);
    }
    SetBodyText(info->row, GetColIndex(COL_REAL_CODE), info->realCode);
    // Both codes lead to the same row, so a quote or an order finds it under either one.
    MapCode(info->code, info->realCode, info->row);
}

// Picks the column from two numbers: record kind 1 means open orders and 2 positions, side 1 means
// buy and 2 sell. Kind 2 with side 1 thus lands in COL_POS_BUY. Other combinations, a null record
// or an unknown code give null, and the order handlers of CGridManJM then do nothing.
CDNCell_Base* CGridManJMFut::GetOrderCell(const CSet_Order* record)
{
    const int row = record ? RowOfCode(record->m_strCode) : -1;
    if (row < 0)
        return nullptr;
    int kind = -1;
    if (record->m_nRecordKind == 1)
        kind = record->m_nSide == 1 ? COL_ORDER_BUY : record->m_nSide == 2 ? COL_ORDER_SELL : -1;
    else if (record->m_nRecordKind == 2)
        kind = record->m_nSide == 1 ? COL_POS_BUY : record->m_nSide == 2 ? COL_POS_SELL : -1;
    return kind < 0 ? nullptr : GetCellAt(2, row, GetColIndex(kind));
}

void CGridManJMFut::SelectSeries(const QString& code)
{
    // The old row is looked up and cleared before the new code is stored. Choosing the same series
    // again clears its row and paints it once more, so it ends up highlighted.
    const int old = RowOfCode(GetCurrentCode());
    if (old >= 0) {
        PaintSelection(old, GetColor(CLR_BODY_BACK));
        InvalidateBody();
    }
    const int row = RowOfCode(code);
    if (row >= 0) {
        PaintSelection(row, kSelectColor);
        InvalidateBody();
    }
    // The code is stored even when it has no row; the board then shows no highlight.
    m_itemInfo.m_strCode = code;
}

void CGridManJMFut::PaintSelection(int row, COLORREF color)
{
    CGridPanelBase* body = GetPanel(2);
    // The highlight runs from column 0 through the change column, and the columns to its right
    // keep their colours. Without a change column nothing is painted.
    if (body && GetColIndex(COL_CHANGE) >= 0)
        body->SetRowBackColor(row, 0, GetColIndex(COL_CHANGE), color);
}
