/*
 * Lays out and fills the overseas futures grid, with one body row per series under a one-line
 * header. SetSeriesRow writes a series and maps its codes to the row; list answers and real-time
 * records then look up that row by code and both pass through ShowQuote. The notation texts that
 * SetSeriesRow leaves on the price cell have to be there before a quote comes, because ShowQuote
 * converts the price with them.
 */
#include "LadderDeriv/GridManFutures.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace {

constexpr int kFutOSRowHeight = 23;

} // namespace

void CGridManJMFutOS::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    if (CGridPanelBase* header = BuildHeader(1, 21)) {
        SetHeaderText(0, COL_CODE, QStringLiteral("종목"));
        SetHeaderText(0, COL_NAME, QStringLiteral("종목명"));
        SetHeaderText(0, COL_CHANGE, QStringLiteral("대비"));
        SetHeaderText(0, COL_PRICE, QStringLiteral("현재가"));
        header->SetRowBackColor(0, 0, GetColCount() - 1, GetColor(CLR_HEADER_BACK));
    }
    BuildBody(CDNCell_Base::Class(), 10, true);
    if (CGridPanelBase* body = GetPanel(2))
        body->SetAllRowHeights(kFutOSRowHeight, 0);
}

void CGridManJMFutOS::ApplyPanelColors(int index, int)
{
    if (index == 5) {
        // Index 5 calls back once with 2 for the body, then colours the header line.
        ApplyPanelColors(2, 0);
        ColorHeaderRows(1);
        return;
    }
    CGridPanelBase* panel = GetPanel(index);
    if (!panel)
        return;
    panel->SetColumnAttr(COL_CODE, 2, 36);
    panel->SetColumnAttr(COL_NAME, 2, 36);
    panel->SetColumnAttr(COL_CHANGE, 2, 38);
    panel->SetColumnAttr(COL_PRICE, 2, 38);
    PaintPlainCells(panel);
    panel->SetAllRowHeights(kFutOSRowHeight, 0);
}

void CGridManJMFutOS::SetSeriesRow(const SeriesRowInfo* info)
{
    if (!info)
        return;
    SetBodyText(info->row, GetColIndex(COL_CODE), info->code);
    SetBodyText(info->row, GetColIndex(COL_NAME), info->name);
    SetBodyText(info->row, GetColIndex(COL_EXCHANGE), info->extra4);
    SetBodyText(info->row, GetColIndex(COL_REAL_CODE), info->realCode);
    for (int kind : {COL_PRICE, COL_CHANGE}) {
        if (CDNCell_Base* cell = GetCellAt(2, info->row, GetColIndex(kind))) {
            // ShowQuote reads these two back from the price cell. With an empty first one,
            // ConvertPrice returns the price unchanged.
            cell->SetSubText(0, info->extra1);
            cell->SetSubText(1, info->extra2);
        }
    }
    MapCode(info->code, info->realCode, info->row);
}

void CGridManJMFutOS::ShowQuote(int row, const QString& change, const QString& price)
{
    // The sign of the change colours both cells, so the price shows the direction as well.
    COLORREF color = GetSignColor(change);
    if (CDNCell_Base* cell = GetCellAt(2, row, GetColIndex(COL_CHANGE))) {
        cell->SetText(change, 1);
        cell->SetTextColor(color);
        cell->SetFontIndex(2);
    }
    if (CDNCell_Base* cell = GetCellAt(2, row, GetColIndex(COL_PRICE))) {
        cell->SetText(ConvertPrice(price, cell->GetSubText(0), cell->GetSubText(1)), 1);
        cell->SetTextColor(color);
    }
}

int CGridManJMFutOS::OnSeriesData(int kind, const char* data, int length)
{
    // The change starts at byte 80 and ends at byte 91, the last of the 92 bytes ReadSeriesList
    // steps by for kind 2.
    return ReadSeriesList(kind, 2, data, length, [this](const SeriesRecord& record) {
        ShowQuote(RowOfCode(record.Field(0, 20)), record.Field(80, 12), record.Field(42, 12));
    });
}

int CGridManJMFutOS::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the change, bytes 129 to 134).
    if (kind != 1 || !RecordReaches(kind, length, 135))
        return 0;
    // An unknown code shows nothing, yet the call still returns 1; 0 is kept for another kind or a
    // record that is too short.
    const int row = RowOfCode(FieldText(record, length, 2, 20));
    if (row >= 0)
        ShowQuote(row, FieldText(record, length, 129, 6), FieldText(record, length, 102, 12));
    InvalidateBody();
    return 1;
}
