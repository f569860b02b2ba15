#include "LadderDeriv/GridManFutures.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace {

constexpr int kFutOSRowHeight = 23;

} // namespace

void CGridManJMFutOS::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    const int n = GetColCount();
    if (CGridPanelBase* header = GetPanel(0)) {
        header->CreateCells(CDNCell_Base::Class(), 1, n);
        header->SetRowHeight(0, 21);
        const QPair<int, QString> titles[] = {{COL_CODE, QStringLiteral("종목")},
                                              {COL_NAME, QStringLiteral("종목명")},
                                              {COL_CHANGE, QStringLiteral("대비")},
                                              {COL_PRICE, QStringLiteral("현재가")}};
        for (const auto& [kind, title] : titles)
            if (CDNCell_Base* cell = header->GetCell(0, GetColIndex(kind)))
                cell->SetText(title, 0);
        header->SetRowBackColor(0, 0, n - 1, GetColor(CLR_HEADER_BACK));
    }
    if (CGridPanelBase* body = GetPanel(2)) {
        body->CreateCells(CDNCell_Base::Class(), 10, n);
        body->SetBorders(CGridPanelBase::BorderTop);
        body->SetAllRowHeights(kFutOSRowHeight, 0);
        body->CreateScrollBar(TRUE);
        body->SetResizeLines(FALSE);
    }
}

void CGridManJMFutOS::ApplyPanelColors(int index, int)
{
    if (index == 5) {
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
    const int strike = GetColIndex(PRICE_KIND);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            if (!cell || c == strike)
                continue;
            cell->SetBackColor(GetColor(CLR_BODY_BACK));
            if (!IsRiseOrFall(cell->GetTextColor()))
                cell->SetTextColor(GetColor(CLR_NORMAL_TEXT));
        }
    }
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
            cell->SetSubText(0, info->extra1);
            cell->SetSubText(1, info->extra2);
        }
    }
    MapCode(info->code, info->realCode, info->row);
}

void CGridManJMFutOS::ShowQuote(int row, const QString& change, const QString& price)
{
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
    if (kind != 2)
        return 0;
    const int count = RecordCount(data, length);
    const int fits = length >= 44 ? (length - 44) / 92 : 0;
    for (int i = 0; i < qMin(count, fits); ++i) {
        const int at = 44 + 92 * i;
        const int row = RowOfCode(FieldText(data, length, at, 20));
        if (row >= 0)
            ShowQuote(row, FieldText(data, length, at + 80, 12), FieldText(data, length, at + 42, 12));
    }
    return count;
}

int CGridManJMFutOS::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the change, bytes 129 to 134).
    if (kind != 1 || length < 135)
        return 0;
    const int row = RowOfCode(FieldText(record, length, 2, 20));
    if (row >= 0)
        ShowQuote(row, FieldText(record, length, 129, 6), FieldText(record, length, 102, 12));
    InvalidateBody();
    return 1;
}
