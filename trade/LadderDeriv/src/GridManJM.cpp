/*
 * Holds what the series grids have in common: defaults that do nothing, layout and paint helpers,
 * order quantities and the reading of fixed-width records. ResetSeriesRows clears the cells and
 * the code map, and MapCode then ties each code to its place, which later quotes and orders look
 * up. An answer runs from ReadSeriesList through a callback of the grid to SetBodyText; an order
 * runs through GetOrderCell to a CDNCell_JM and on to NotifyQuantity. Panel 0 is the header and
 * panel 2 the body.
 */
#include "LadderDeriv/GridManJM.h"

#include "LadderDeriv/DNCellJM.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"
#include "LogService/Log.h"
#include "platform/CodePage.h"

#include <cmath>

IDerivPriceConverter::~IDerivPriceConverter() = default;

CGridManJM::CGridManJM(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManDerivBase(control, showerMan, hogaMan)
{
    m_mapCodeRow.reserve(10);
}

CGridManJM::~CGridManJM() = default;

// The code map goes together with the cells, since its rows would otherwise point at series that
// are gone. A negative count gives an empty body.
void CGridManJM::ResetSeriesRows(int rowCount)
{
    m_mapCodeRow.clear();
    m_arrRealCodes.clear();
    if (CGridPanelBase* body = GetPanel(2)) {
        body->CreateCells(CDNCell_Base::Class(), qMax(0, rowCount), GetColCount());
        body->SetAllRowHeights(17, 0);
    }
}

void CGridManJM::SetSeriesQuote(const QString&, const QString&, const QString&, int) {}

void CGridManJM::OnRealQuote(const QString& realCode, const QString& price, const QString& change)
{
    // The first character of the real code is dropped before the lookup, so "A101V9000" arrives as
    // "101V9000".
    SetSeriesQuote(realCode.mid(1), price, change, TRUE);
    InvalidateBody();
}

int CGridManJM::OnRealRecord(int, const char*, int)
{
    return 0;
}

int CGridManJM::OnSeriesData(int, const char*, int)
{
    return 0;
}

void CGridManJM::SetSeriesRow(const SeriesRowInfo*) {}

// With this default QuantityCellOf finds no cell, so a grid that does not override it ignores
// order events.
CDNCell_Base* CGridManJM::GetOrderCell(const CSet_Order*)
{
    return nullptr;
}

void CGridManJM::SelectSeries(const QString&) {}

QString CGridManJM::ShowNextValue()
{
    return QString();
}

int CGridManJM::FindSeriesRow(const QString&)
{
    return -1;
}

// Stands for a grid without value columns; a caller that divides by the count has to rule out
// values of 0 and below, as the month matrix does on a click.
int CGridManJM::GetValueColumnCount()
{
    return -1;
}

void CGridManJM::ApplyColumnWidths()
{
    ReapplyColumnWidths();
}

// Gives one column the width the others leave over. With a body 400 wide, columns of 340 in total
// and a scroll bar of 16, the spare is 44, so a column of 70 becomes 114. If the columns are too
// wide the spare is negative and the column shrinks.
void CGridManJM::FitSpareWidth(int kind, bool widenLast)
{
    ReapplyColumnWidths();
    CGridPanelBase* body = GetPanel(2);
    if (!body || body->GetRowCount() == 0 || !m_pGrid)
        return;
    const int total = body->GetTotalWidth();
    const int column = GetColIndex(kind);
    if (total > 0 && column >= 0) {
        const int spare = body->GetRect().Width() - total - body->GetScrollBarWidth();
        const CDNCell_Base* cell = body->GetCell(0, column);
        m_pGrid->SetGridColumnWidth(column, (cell ? cell->Width() : 0) + spare);
    }
    if (!widenLast)
        return;
    // These panels get SCROLL_WIDTH added to their last used column, to make up for the strip that
    // the scroll bar takes beside the body.
    for (int index : {0, 4}) {
        CGridPanelBase* panel = GetPanel(index);
        const int last = panel && panel->GetRowCount() > 0 ? panel->GetLastUsedColumn() : -1;
        if (const CDNCell_Base* cell = last >= 0 ? panel->GetCell(0, last) : nullptr)
            panel->SetColumnWidth(last, cell->Width() + SCROLL_WIDTH);
    }
}

void CGridManJM::ClearOrderCells()
{
    CGridPanelBase* body = GetPanel(2);
    if (!body)
        return;
    for (int r = 0; r < body->GetRowCount(); ++r)
        for (int c = 0; c < body->GetColCount(); ++c)
            if (auto* cell = dynamic_cast<CDNCell_JM*>(body->GetCell(r, c)))
                cell->RemoveAllOrders();
    body->Invalidate(0);
}

void CGridManJM::LoadProperties(CParseProperty* bag)
{
    if (!bag)
        return;
    const int showCode = int(ReadNumber(bag->GetValue(QStringLiteral("_KOFEXCODE_"), QStringLiteral("0"))));
    // The option is stored as well as applied, because rows loaded later have new cells and the
    // board sets their text mode from option 36 again. A missing entry counts as 0.
    SetOption(36, showCode);
    SetNameTextMode(showCode ? 0 : -1);
    SetOption(5, 0);
    if (CGridPanelBase* body = GetPanel(2))
        body->SetColumnAttr(PRICE_KIND, 4, 0);
}

// ---- quantities

CDNCell_JM* CGridManJM::QuantityCellOf(const CSet_Order* record)
{
    // Null covers three cases the order handlers treat alike: no record, no place for it on this
    // board, or a cell that cannot hold orders.
    return record ? dynamic_cast<CDNCell_JM*>(GetOrderCell(record)) : nullptr;
}

void CGridManJM::OnOrderAdded(CSet_Order* record)
{
    CDNCell_JM* cell = QuantityCellOf(record);
    if (!cell)
        return;
    // The order is entered before NotifyQuantity runs, so the reported sum already includes it.
    cell->AddOrder(record->m_strOrderNo, record->m_strAccount, record->m_strCode, record->m_nQty,
                   record->m_nRecordKind);
    InvalidateBody();
    NotifyQuantity(record, cell);
}

void CGridManJM::OnOrderChanged(CSet_Order* record)
{
    CDNCell_JM* cell = QuantityCellOf(record);
    if (!cell)
        return;
    // The cell is found again from the code, kind and side of the record, so these have to be the
    // same as when the order was added; the order number then finds the entry inside the cell.
    cell->SetOrderQty(record->m_strOrderNo, record->m_nQty);
    InvalidateBody();
    NotifyQuantity(record, cell);
}

void CGridManJM::OnOrderRemoved(CSet_Order* record)
{
    CDNCell_JM* cell = QuantityCellOf(record);
    if (!cell)
        return;
    cell->RemoveOrder(record->m_strOrderNo);
    InvalidateBody();
    // Reports what is left for the account once the order is out of the cell.
    NotifyQuantity(record, cell);
}

void CGridManJM::NotifyQuantity(const CSet_Order* record, CDNCell_JM* cell)
{
    CParseProperty bag;
    bag.SetValue(QStringLiteral("_ACCOUNT_"), record->m_strAccount);
    // The sum covers one account and one code, not everything in the cell.
    bag.SetValue(QStringLiteral("_QTY_"), cell->GetQtySum(record->m_strAccount, record->m_strCode));
    // Only the series the user is looking at (or any, before one was chosen) is reported.
    const QString& current = GetCurrentCode();
    if (!current.isEmpty() && record->m_strCode != current)
        return;
    // The record kind decides the event: 1 reports open orders and 2 positions, while other kinds
    // raise nothing.
    if (record->m_nRecordKind == 1)
        RaiseEvent(EVENT_ORDER_QTY, bag.GetJson());
    else if (record->m_nRecordKind == 2)
        RaiseEvent(EVENT_POSITION_QTY, bag.GetJson());
}

// ---- helpers of the boards

bool CGridManJM::RecordReaches(int kind, int length, int needed)
{
    if (length >= needed)
        return true;
    CLog::SetInfo(__LINE__, "LadderDeriv", CLog::LOG_ERROR);
    CLog::Log("Real-time record of kind %d has %d bytes, the board reads %d: skipped", kind, length, needed);
    return false;
}

QString SeriesRecord::Field(int offset, int width) const
{
    // The offset counts from the start of this record, but length is that of the whole answer.
    // Offset and width therefore have to stay within the record size, or the field runs on into
    // the next record.
    return CGridManJM::FieldText(data, length, at + offset, width);
}

int CGridManJM::ReadSeriesList(int kind, int wanted, const char* data, int length,
                               const std::function<void(const SeriesRecord&)>& fn)
{
    if (kind != wanted)
        return 0;
    // List kind 3 has a header of 23 bytes and records of 452; the other layout has 44 and 92.
    const int header = wanted == 3 ? 23 : 44;
    const int size = wanted == 3 ? 452 : 92;
    const int count = RecordCount(data, length);
    // Whole records that fit limit the loop, whatever the answer announces. For kind 3, 1000 bytes
    // hold (1000 - 23) / 452 = 2 records, at 23 and 475; if 5 are announced, 2 are read and 5 is
    // returned.
    const int fits = length >= header ? (length - header) / size : 0;
    for (int i = 0; i < qMin(count, fits); ++i)
        fn(SeriesRecord{data, length, header + size * i});
    return count;
}

CGridPanelBase* CGridManJM::BuildHeader(int rows, int height)
{
    CGridPanelBase* header = GetPanel(0);
    // Null tells BuildLayout to skip the header and go on with the body.
    if (!header)
        return nullptr;
    header->CreateCells(CDNCell_Base::Class(), rows, GetColCount());
    for (int row = 0; row < rows; ++row)
        header->SetRowHeight(row, height);
    return header;
}

void CGridManJM::SetHeaderText(int row, int kind, const QString& text)
{
    if (CDNCell_Base* cell = GetCellAt(0, row, GetColIndex(kind)))
        cell->SetText(text, 0);
}

void CGridManJM::ColorHeaderRows(int rows)
{
    CGridPanelBase* header = GetPanel(0);
    if (!header)
        return;
    // Stops at the rows the header really has, so it can be called before the header is built.
    for (int row = 0; row < rows && row < header->GetRowCount(); ++row) {
        header->SetRowBackColor(row, 0, header->GetColCount() - 1, GetColor(CLR_HEADER_BACK));
        header->SetRowTextColor(row, 0, header->GetColCount() - 1, GetColor(CLR_NORMAL_TEXT));
    }
}

void CGridManJM::BuildBody(const CDNCellClass* cls, int rows, bool scrollBar)
{
    CGridPanelBase* body = GetPanel(2);
    if (!body)
        return;
    body->CreateCells(cls, rows, GetColCount());
    body->SetBorders(CGridPanelBase::BorderTop);
    if (scrollBar)
        body->CreateScrollBar(TRUE);
    body->SetResizeLines(FALSE);
}

void CGridManJM::PaintPlainCells(CGridPanelBase* panel)
{
    if (!panel)
        return;
    const int strike = GetColIndex(PRICE_KIND);
    // The theme's colours, looked up once for every cell.
    const COLORREF bodyBack = GetColor(CLR_BODY_BACK);
    const COLORREF normalText = GetColor(CLR_NORMAL_TEXT);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            if (!cell || c == strike)
                continue;
            // The background is renewed even under a rising or falling quote; just the text colour
            // of such a cell is kept.
            cell->SetBackColor(bodyBack);
            if (!IsRiseOrFall(cell->GetTextColor()))
                cell->SetTextColor(normalText);
        }
    }
}

QString CGridManJM::FieldText(const char* data, int length, int offset, int width)
{
    if (!data || offset < 0 || width <= 0 || offset >= length)
        return QString();
    // A field that crosses the end is cut short: offset 95 and width 12 in 100 bytes give 5 bytes.
    // The cut is made in bytes before decoding, so offsets count bytes and not characters.
    const int n = qMin(width, length - offset);
    return FromAnsi(QByteArray(data + offset, n)).trimmed();
}

int CGridManJM::RecordCount(const char* data, int length)
{
    // Four bytes of any text: "2e60" or "nan" name no count of records an answer can hold.
    const double count = ReadNumber(FieldText(data, length, 0, 4));
    // Converting a double outside the range of int is undefined, so such a number becomes 0
    // records before the cast. "0012" gives 12.
    return std::isfinite(count) && std::abs(count) < 1e9 ? int(count) : 0;
}

QString CGridManJM::ConvertPrice(const QString& price, const QString& notation1, const QString& notation2) const
{
    // Without a first notation there is nothing to convert to, and the price passes through as
    // received. The same happens when the control does not implement IDerivPriceConverter.
    if (notation1.isEmpty())
        return price;
    auto* converter = dynamic_cast<IDerivPriceConverter*>(GetControl());
    return converter ? converter->ConvertPriceNotation(price, notation1, notation2) : price;
}

bool CGridManJM::SetBodyText(int row, int column, const QString& text, COLORREF* color)
{
    // Callers may pass the result of RowOfCode straight in: a negative row, meaning an unknown
    // code, writes nothing and returns false.
    CDNCell_Base* cell = row >= 0 ? GetCellAt(2, row, column) : nullptr;
    if (!cell)
        return false;
    cell->SetText(text, 1);
    if (color)
        cell->SetTextColor(*color);
    return true;
}

void CGridManJM::InvalidateBody()
{
    if (CGridPanelBase* body = GetPanel(2))
        body->Invalidate(0);
}

// The value is a row in the row grids and the first column of a group in the month matrix. Mapping
// a code again replaces its value in the map, while the list of real codes gets a further entry.
void CGridManJM::MapCode(const QString& code, const QString& realCode, int value)
{
    m_mapCodeRow.insert(code, value);
    m_mapCodeRow.insert(realCode, value);
    m_arrRealCodes.append(realCode);
}

int CGridManJM::IsRiseOrFall(COLORREF color)
{
    // The text colour itself marks a cell as carrying a direction, so this exact match is how the
    // paint steps recognise a quote they must not recolour.
    return color == kRiseColor || color == kFallColor ? 1 : 0;
}
