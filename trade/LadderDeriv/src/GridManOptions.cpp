// The domestic option board, and the strike, side and selection steps the value boards
// share.
#include "LadderDeriv/GridManOptions.h"

#include "LadderDeriv/DNCellJM.h"
#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/SetOrder.h"

#include <cmath>

namespace {

// The order is fixed: an entry's index is also the offset of its column from COL_CALL_VALUE or
// COL_PUT_VALUE on the value boards. Entry 0 is the price, entry 1 the volume, and entries 5 to 9
// are the five sensitivities that live records fill from offset 5.
const char16_t* const kValueTitles[] = {u"현재가", u"거래량", u"내재가치", u"시간가치", u"IV",
                                        u"델타",   u"감마",   u"베가",     u"쎄타",     u"로우"};

constexpr COLORREF kWhite = 0xFFFFFF;

} // namespace

// An index outside 0 to 9 gives a null string instead of reading past the table. The literal 10
// has to follow the table when a title is added or removed.
QString CGridManJMOpt::ValueTitle(int index)
{
    return index >= 0 && index < 10 ? QString::fromUtf16(kValueTitles[index]) : QString();
}

// The first character alone decides the side: "201A" is a call, while "301A" and an empty code
// both count as a put. Callers that need to tell an unknown code apart check its row first.
int CGridManJMOpt::IsCallSeries(const QString& code)
{
    return !code.isEmpty() && code.at(0) == QLatin1Char('2') ? TRUE : FALSE;
}

// The base layout comes first because the column count and the strike's position are read from it.
// The strike column then divides the header: what lies left of it is the call side, what lies
// right is the put side.
void CGridManJMOpt::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    const int n = GetColCount();
    const int strike = GetColIndex(COL_STRIKE);
    if (CGridPanelBase* header = BuildHeader(2, 20)) {
        // The button has to be in place before the texts and colours below are set, so that they
        // land on the cell that stays. OnCellClick answers to this cell.
        header->ReplaceCell(0, strike, CDNCell_Button::Class());
        for (int c = 0; c < n; ++c) {
            if (c == strike)
                continue;
            if (CDNCell_Base* cell = header->GetCell(0, c)) {
                cell->SetBackColor(c < strike ? kRiseColor : kFallColor);
                cell->SetTextColor(kWhite);
            }
        }
        // Each pair names the first and last column of one joined header cell. The put order and
        // position pairs start with the sell side, the reverse of the call pairs, so their titles
        // below are set on the sell kinds. A title has to go to the kind that opens its span.
        const int spans[][2] = {{COL_CALL_ORDER_BUY, COL_CALL_ORDER_SELL}, {COL_CALL_POS_BUY, COL_CALL_POS_SELL},
                                {COL_PUT_ORDER_SELL, COL_PUT_ORDER_BUY},   {COL_PUT_POS_SELL, COL_PUT_POS_BUY},
                                {COL_CALL_VALUE, COL_CALL_CHANGE},         {COL_PUT_VALUE, COL_PUT_CHANGE}};
        for (const auto& span : spans)
            header->SpanCols(0, GetColIndex(span[0]), GetColIndex(span[1]), TRUE);
        const auto text = [&](int row, int kind, const QString& t) { SetHeaderText(row, kind, t); };
        text(0, COL_CALL_ORDER_BUY, QStringLiteral("미체결"));
        text(0, COL_CALL_POS_BUY, QStringLiteral("잔고"));
        text(0, COL_PUT_ORDER_SELL, QStringLiteral("미체결"));
        text(0, COL_PUT_POS_SELL, QStringLiteral("잔고"));
        text(0, COL_CALL_VALUE, QStringLiteral("콜옵션"));
        text(0, COL_PUT_VALUE, QStringLiteral("풋옵션"));
        text(0, COL_STRIKE, QStringLiteral("ATM"));
        for (int kind : {COL_CALL_VALUE, COL_PUT_VALUE})
            text(1, kind, QStringLiteral("현재가"));
        for (int kind : {COL_CALL_CHANGE, COL_PUT_CHANGE})
            text(1, kind, QStringLiteral("대비"));
        for (int kind : {COL_CALL_ORDER_BUY, COL_CALL_POS_BUY, COL_PUT_ORDER_BUY, COL_PUT_POS_BUY})
            text(1, kind, QStringLiteral("B"));
        for (int kind : {COL_CALL_ORDER_SELL, COL_CALL_POS_SELL, COL_PUT_ORDER_SELL, COL_PUT_POS_SELL})
            text(1, kind, QStringLiteral("S"));
        text(1, COL_STRIKE, QStringLiteral("행사가"));
        // The loop over the sides skipped the strike, so its upper cell gets its background here.
        if (CDNCell_Base* atm = header->GetCell(0, strike))
            atm->SetBackColor(GetColor(CLR_HEADER_BACK));
        header->SetRowBackColor(1, 0, n - 1, GetColor(CLR_HEADER_BACK));
    }
    BuildBody(CDNCell_JM::Class(), 10, true);
}

void CGridManJMOpt::ApplyColumnWidths()
{
    FitSpareWidth(COL_STRIKE, true);
}

// Index 5 stands for the body and the header together: the method calls itself with 2 for the
// body, then colours panel 0 and stops. For another index the code below works on that panel as a
// body, exchanging cells and setting backgrounds by column kind.
void CGridManJMOpt::ApplyPanelColors(int index, int)
{
    if (index == 5) {
        ApplyPanelColors(2, 0);
        CGridPanelBase* header = GetPanel(0);
        if (!header)
            return;
        const int last = header->GetColCount() - 1;
        if (CDNCell_Base* atm = header->GetCell(0, GetColIndex(COL_STRIKE)))
            atm->SetBackColor(GetColor(CLR_HEADER_BACK));
        header->SetRowBackColor(1, 0, last, GetColor(CLR_HEADER_BACK));
        // Both rows take the theme's text colour, which replaces the white BuildLayout gave the
        // upper row. The rise and fall backgrounds of the two sides are not touched.
        for (int row = 0; row < 2; ++row)
            header->SetRowTextColor(row, 0, last, GetColor(CLR_NORMAL_TEXT));
        return;
    }
    CGridPanelBase* panel = GetPanel(index);
    if (!panel)
        return;
    // The two lists serve twice: first to find the columns that must hold CDNCell_JM cells, then
    // to choose between the buy and sell backgrounds. A new quantity column has to be added to the
    // matching list.
    const int buy[] = {COL_CALL_ORDER_BUY, COL_CALL_POS_BUY, COL_PUT_ORDER_BUY, COL_PUT_POS_BUY};
    const int sell[] = {COL_CALL_ORDER_SELL, COL_CALL_POS_SELL, COL_PUT_ORDER_SELL, COL_PUT_POS_SELL};
    for (const int* kinds : {buy, sell}) {
        for (int i = 0; i < 4; ++i) {
            const int column = GetColIndex(kinds[i]);
            // A quantity cell already in place keeps its orders.
            for (int r = 0; r < panel->GetRowCount(); ++r)
                if (!dynamic_cast<CDNCell_JM*>(panel->GetCell(r, column)))
                    panel->ReplaceCell(r, column, CDNCell_JM::Class());
        }
    }
    for (int kind = COL_CALL_ORDER_BUY; kind <= COL_CALL_VALUE; ++kind)
        panel->SetColumnAttr(kind, 2, 38);
    for (int kind = COL_PUT_ORDER_BUY; kind <= COL_PUT_VALUE; ++kind)
        panel->SetColumnAttr(kind, 2, 38);
    const int strike = GetColIndex(COL_STRIKE);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            // A cell whose text is in the rise or fall colour is passed over, so that a theme
            // change does not wipe out the direction a quote has shown. The strike column is left
            // alone too.
            if (!cell || c == strike || IsRiseOrFall(cell->GetTextColor()))
                continue;
            // The background follows the column's kind, not its position, so it stays right if the
            // columns are arranged differently.
            const int kind = GetColKindAt(c);
            if (std::find(std::begin(buy), std::end(buy), kind) != std::end(buy))
                cell->SetBackColor(GetColor(CLR_BUY_BACK));
            else if (std::find(std::begin(sell), std::end(sell), kind) != std::end(sell))
                cell->SetBackColor(GetColor(CLR_SELL_BACK));
            else
                cell->SetBackColor(GetColor(CLR_BODY_BACK));
            cell->SetTextColor(GetColor(CLR_NORMAL_TEXT));
        }
    }
    panel->SetAllRowHeights(20, 0);
}

// Two panels react: the strike button in the header, and the body, where a click on a row reports
// the series of the clicked side. Clicks in other panels are dropped.
void CGridManJMOpt::OnCellClick(const CCellXY& cell)
{
    if (cell.m_nPanel == 0) {
        // The strike's header button (the upper row of a two-row header) centres the row
        // nearest the last reference.
        if (cell.m_nCol != GetColIndex(COL_STRIKE) || cell.m_nRow != 0)
            return;
        // The row is searched anew on each click, so it fits the strikes now on the board.
        // FindSeriesRow stores the key it is given, and here that is the same key, so the
        // reference does not change.
        const int row = FindSeriesRow(m_strAtmKey);
        if (row >= 0) {
            CenterRow(row);
            Redraw();
        }
        return;
    }
    if (cell.m_nPanel != 2)
        return;
    const CDNCell_Base* clicked = GetCellAt(2, cell.m_nRow, cell.m_nCol);
    if (!clicked)
        return;
    // The side is asked of the clicked cell, and the code is then read from that side's code
    // column in the same row. A click on a price therefore raises the event with the series code,
    // not with the price.
    const int codeKind = clicked->IsRightSide() ? COL_PUT_CODE : COL_CALL_CODE;
    if (const CDNCell_Base* code = GetCellAt(2, cell.m_nRow, GetColIndex(codeKind)))
        RaiseEvent(EVENT_SERIES_CLICK, code->GetText());
}

// Updates one series' price and change. A code without a row, or a missing cell, ends the call
// before anything is written, so the two cells cannot show values from different quotes.
void CGridManJMOpt::SetSeriesQuote(const QString& code, const QString& price, const QString& change, int bFlash)
{
    const int row = RowOfCode(code);
    if (row < 0)
        return;
    const bool call = IsCallSeries(code);
    const int priceColumn = GetColIndex(call ? COL_CALL_VALUE : COL_PUT_VALUE);
    const int changeColumn = GetColIndex(call ? COL_CALL_CHANGE : COL_PUT_CHANGE);
    CDNCell_Base* priceCell = GetCellAt(2, row, priceColumn);
    CDNCell_Base* changeCell = GetCellAt(2, row, changeColumn);
    if (!priceCell || !changeCell)
        return;
    const double value = ReadNumber(change);
    // Price and change share one colour, taken from the sign of the change: 0.15 gives the rise
    // colour, -0.15 the fall colour, and 0 gives colour value 0, which is black.
    const COLORREF color = value > 0 ? kRiseColor : value < 0 ? kFallColor : COLORREF(0);
    priceCell->SetTextColor(color);
    changeCell->SetTextColor(color);
    priceCell->SetText(price, 1);
    changeCell->SetText(change, 1);
    // The flag decides only whether the two cells are repainted at once. Their texts and colours
    // are already set at this point.
    if (!bFlash)
        return;
    if (CGridPanelBase* body = GetPanel(2)) {
        body->RepaintCell(row, priceColumn);
        body->RepaintCell(row, changeColumn);
    }
}

// Passes the list to ReadSeriesList with 3 as the expected kind and writes each record straight
// into the cells. The offsets are positions in the record: code at 0 to 11, price at 57 to 64,
// change at 66 to 73.
int CGridManJMOpt::OnSeriesData(int kind, const char* data, int length)
{
    return ReadSeriesList(kind, 3, data, length, [this](const SeriesRecord& record) {
        const QString code = record.Field(0, 12);
        const int row = RowOfCode(code);
        const bool call = IsCallSeries(code);
        const QString change = record.Field(66, 8);
        // The price is coloured by the sign of the change, since the price itself does not tell
        // the direction.
        COLORREF color = GetSignColor(change);
        SetBodyText(row, GetColIndex(call ? COL_CALL_VALUE : COL_PUT_VALUE), record.Field(57, 8), &color);
        SetBodyText(row, GetColIndex(call ? COL_CALL_CHANGE : COL_PUT_CHANGE), change);
    });
}

// One info describes one series, so a row with both a call and a put takes two calls, and each
// writes the strike text. The codes and the row also go to MapCode, besides being placed in the
// cells.
void CGridManJMOpt::SetSeriesRow(const SeriesRowInfo* info)
{
    if (!info)
        return;
    SetBodyText(info->row, GetColIndex(COL_STRIKE), info->extra3);
    PlaceCodes(info, IsCallSeries(info->code));
    MapCode(info->code, info->realCode, info->row);
}

// Both cells must exist before either is written, so a row does not end up with only one of its
// two codes. The info is not checked for null here; SetSeriesRow has done that.
void CGridManJMOpt::PlaceCodes(const SeriesRowInfo* info, int isCall)
{
    CDNCell_Base* code = GetCellAt(2, info->row, GetColIndex(isCall ? COL_CALL_CODE : COL_PUT_CODE));
    CDNCell_Base* real = GetCellAt(2, info->row, GetColIndex(isCall ? COL_CALL_REAL_CODE : COL_PUT_REAL_CODE));
    if (!code || !real)
        return;
    code->SetText(info->code, 1);
    real->SetText(info->realCode, 1);
}

// Finds the quantity cell for an order record from three facts: the side from the code, buy when
// m_nSide is 1 and sell otherwise, and the column group from m_nRecordKind. Kind 1 means the order
// columns and kind 2 the position columns; another kind gives null. For example, a code starting
// with '3', side 1 and kind 2 lead to COL_PUT_POS_BUY.
CDNCell_Base* CGridManJMOpt::GetOrderCell(const CSet_Order* record)
{
    // A null record turns into row -1, so the return below also protects the later reads of the
    // record.
    const int row = record ? RowOfCode(record->m_strCode) : -1;
    if (row < 0)
        return nullptr;
    const bool call = IsCallSeries(record->m_strCode);
    const bool buy = record->m_nSide == 1;
    int kind = -1;
    if (record->m_nRecordKind == 1)
        kind = call ? (buy ? COL_CALL_ORDER_BUY : COL_CALL_ORDER_SELL) : (buy ? COL_PUT_ORDER_BUY : COL_PUT_ORDER_SELL);
    else if (record->m_nRecordKind == 2)
        kind = call ? (buy ? COL_CALL_POS_BUY : COL_CALL_POS_SELL) : (buy ? COL_PUT_POS_BUY : COL_PUT_POS_SELL);
    return kind < 0 ? nullptr : GetCellAt(2, row, GetColIndex(kind));
}

// The list holds column kinds, not positions; PaintSelection turns them into positions.
QVector<int> CGridManJMOpt::SelectionColumns(int isCall) const
{
    return isCall ? QVector<int>{COL_CALL_VALUE, COL_CALL_CHANGE} : QVector<int>{COL_PUT_VALUE, COL_PUT_CHANGE};
}

// Serves both to mark and to unmark a series, depending on the colour passed. A code without a row
// changes nothing and causes no repaint.
void CGridManJMOpt::PaintSelection(const QString& code, COLORREF color)
{
    const int row = RowOfCode(code);
    if (row < 0)
        return;
    for (int kind : SelectionColumns(IsCallSeries(code)))
        if (CDNCell_Base* cell = GetCellAt(2, row, GetColIndex(kind)))
            cell->SetBackColor(color);
    InvalidateBody();
}

// The old series is cleared before the new one is marked. In the other order, selecting the same
// series again would leave it unmarked. The new code is stored even when it has no row on the
// board.
void CGridManJMOpt::SelectSeries(const QString& code)
{
    PaintSelection(GetCurrentCode(), GetColor(CLR_BODY_BACK));
    PaintSelection(code, kSelectColor);
    m_itemInfo.m_strCode = code;
}

// Finds the row whose strike is nearest to the price in the text, or -1 when there is no body or
// no usable row. The text is stored before that check, so the header button can use it later even
// if this search fails.
int CGridManJMOpt::FindSeriesRow(const QString& text)
{
    m_strAtmKey = text;
    CGridPanelBase* body = GetPanel(2);
    if (!body)
        return -1;
    const double price = ReadNumber(text);
    const int strike = GetColIndex(COL_STRIKE);
    int nearest = -1;
    double best = 1e9;
    for (int r = 0; r < body->GetRowCount(); ++r) {
        const CDNCell_Base* cell = body->GetCell(r, strike);
        if (!cell)
            continue;
        const double difference = std::fabs(ReadNumber(cell->GetRawText()) - price);
        // The strict comparison keeps the upper row on a tie. With strikes 350 and 345 from top to
        // bottom and a price of 347.5, both differ by 2.5, so the row of 350 stays.
        if (difference < best) {
            best = difference;
            nearest = r;
        }
    }
    return nearest;
}
