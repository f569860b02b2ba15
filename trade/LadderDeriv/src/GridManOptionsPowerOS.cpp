/*
 * Fills the overseas option value board with price and volume from series lists and live records.
 * Both paths convert the price with PriceInNotation and let SetSideValues find the row and side.
 * The conversion reads sub texts stored on the price cell, so the rows must be set up before data
 * arrives.
 */
#include "LadderDeriv/GridManOptions.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

int CGridManJMOpt_PowerOS::IsCallSeries(const QString& code)
{
    const int underscore = int(code.indexOf(QLatin1Char('_')));
    // The letter after the first underscore decides: "AB_C100" is a call, "AB_P100" is not. An
    // underscore at the start or end gives FALSE.
    return underscore >= 1 && underscore + 1 < code.size() && code.at(underscore + 1) == QLatin1Char('C') ? TRUE : FALSE;
}

void CGridManJMOpt_PowerOS::ApplyPanelColors(int panel, int)
{
    ColorValueBoard(panel, false);
}

// Here the reference is a series code, matched exactly instead of by nearest strike.
int CGridManJMOpt_PowerOS::FindSeriesRow(const QString& text)
{
    m_strAtmKey = text;
    return RowOfCode(text);
}

int CGridManJMOpt_PowerOS::OnSeriesData(int kind, const char* data, int length)
{
    const int count = ReadSeriesList(kind, 2, data, length, [this](const SeriesRecord& record) {
        const QString code = record.Field(0, 20);
        const COLORREF color = GetSignColor(record.Field(55, 12));
        SetSideValues(code, 0, {PriceInNotation(code, record.Field(42, 12)), record.Field(67, 12)}, &color);
    });
    // One repaint covers the whole list.
    if (kind == 2)
        InvalidateBody();
    return count;
}

int CGridManJMOpt_PowerOS::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the volume, bytes 143 to 154).
    if (kind != 1 || !RecordReaches(kind, length, 155))
        return 1;
    const auto field = [r = SeriesRecord{record, length, 0}](int offset, int width) { return r.Field(offset, width); };
    const QString code = field(2, 20);
    const COLORREF color = GetSignColor(field(116, 12));
    SetSideValues(code, 0, {PriceInNotation(code, field(102, 12)), field(143, 12)}, &color);
    InvalidateBody();
    return 1;
}

QString CGridManJMOpt_PowerOS::PriceInNotation(const QString& code, const QString& price)
{
    const int row = RowOfCode(code);
    const CDNCell_Base* cell =
        row >= 0 ? GetCellAt(2, row, GetColIndex(IsCallSeries(code) ? COL_CALL_VALUE : COL_PUT_VALUE))
                 : nullptr;
    // Without a cell there is no notation to apply, so the price is returned unchanged.
    return cell ? ConvertPrice(price, cell->GetSubText(0), cell->GetSubText(1)) : price;
}
