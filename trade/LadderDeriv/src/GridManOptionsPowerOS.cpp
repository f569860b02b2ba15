#include "LadderDeriv/GridManOptions.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

int CGridManJMOpt_PowerOS::IsCallSeries(const QString& code)
{
    const int underscore = int(code.indexOf(QLatin1Char('_')));
    return underscore >= 1 && underscore + 1 < code.size() && code.at(underscore + 1) == QLatin1Char('C') ? TRUE : FALSE;
}

void CGridManJMOpt_PowerOS::ApplyPanelColors(int panel, int)
{
    ColorValueBoard(panel, false);
}

int CGridManJMOpt_PowerOS::FindSeriesRow(const QString& text)
{
    m_strAtmKey = text;
    return RowOfCode(text);
}

int CGridManJMOpt_PowerOS::OnSeriesData(int kind, const char* data, int length)
{
    if (kind != 2)
        return 0;
    const int count = RecordCount(data, length);
    const int fits = length >= 44 ? (length - 44) / 92 : 0;
    for (int i = 0; i < qMin(count, fits); ++i) {
        const int at = 44 + 92 * i;
        const auto field = [&](int offset, int width) { return FieldText(data, length, at + offset, width); };
        const QString code = field(0, 20);
        const COLORREF color = GetSignColor(field(55, 12));
        SetSideValues(code, 0, {PriceInNotation(code, field(42, 12)), field(67, 12)}, &color);
    }
    InvalidateBody();
    return count;
}

int CGridManJMOpt_PowerOS::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the volume, bytes 143 to 154).
    if (kind != 1 || length < 155)
        return 1;
    const auto field = [&](int offset, int width) { return FieldText(record, length, offset, width); };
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
    return cell ? ConvertPrice(price, cell->GetSubText(0), cell->GetSubText(1)) : price;
}
