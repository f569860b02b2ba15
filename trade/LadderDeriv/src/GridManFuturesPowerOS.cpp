/*
 * Adapts the month matrix to overseas contracts, with a price and a volume per month. SetSeriesRow
 * leaves the notation texts on the first cell of a group, and list answers and real-time records
 * read them from there to convert the price, so a group has to be placed before its quotes can be
 * shown.
 */
#include "LadderDeriv/GridManFutures.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

QString CGridManJMFut_PowerOS::MonthLabel(const QString& code)
{
    if (code.size() < 4)
        return QString();
    static const char kLetters[] = "FGHJKMNQUVXZ";
    // The month letter is the third character from the end. In "CLZ24" that is Z, at index 11 of
    // the letters, which gives "12월물". An unlisted letter gives an empty label.
    const QChar letter = code.at(code.size() - 3);
    for (int month = 0; month < 12; ++month)
        if (letter == QLatin1Char(kLetters[month]))
            return QStringLiteral("%1월물").arg(month + 1);
    return QString();
}

void CGridManJMFut_PowerOS::SetSeriesRow(const SeriesRowInfo* info)
{
    // PlaceGroup has to succeed first: it checks the group number that the sub-texts below rely
    // on.
    if (!info || !PlaceGroup(info, MonthLabel(info->code)))
        return;
    if (CDNCell_Base* cell = GetCellAt(2, 0, GroupFirstColumn(info->row))) {
        cell->SetSubText(0, info->extra1);
        cell->SetSubText(1, info->extra2);
    }
}

int CGridManJMFut_PowerOS::OnSeriesData(int kind, const char* data, int length)
{
    const int count = ReadSeriesList(kind, 2, data, length, [this](const SeriesRecord& r) {
        const int first = RowOfCode(r.Field(0, 20));
        const CDNCell_Base* price = first >= 0 ? GetCellAt(2, 0, first) : nullptr;
        if (!price)
            return;
        COLORREF color = GetSignColor(r.Field(55, 12));
        const QString text = ConvertPrice(r.Field(42, 12), price->GetSubText(0), price->GetSubText(1));
        SetGroupValues(first, {text, r.Field(67, 12)}, &color);
    });
    // The body is repainted once, after all records have been written.
    if (kind == 2)
        InvalidateBody();
    return count;
}

int CGridManJMFut_PowerOS::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the volume, bytes 143 to 154).
    if (kind != 1 || !RecordReaches(kind, length, 155))
        return 1;
    const int first = RowOfCode(FieldText(record, length, 2, 20));
    if (CDNCell_Base* price = first >= 0 ? GetCellAt(2, 0, first) : nullptr) {
        const QString text = ConvertPrice(FieldText(record, length, 102, 12), price->GetSubText(0), price->GetSubText(1));
        // No colour is passed, so the new values keep the text colour of the cells.
        SetGroupValues(first, {text, FieldText(record, length, 143, 12)}, nullptr);
    }
    InvalidateBody();
    return 1;
}
