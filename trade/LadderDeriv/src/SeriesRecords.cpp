/*
 * Cuts fixed-width text fields out of server answers: series lists by a layout chosen by kind,
 * single domestic quotes at fixed offsets. ReadSeriesList fetches the layout, limits the announced
 * count to the records present and reads each field through RecordText, which checks the bounds
 * and decodes. Nothing is kept between calls.
 */
#include "SeriesRecords.h"

#include "platform/CodePage.h"

namespace LadderDeriv {

bool SeriesListLayoutOf(int kind, SeriesListLayout* layout)
{
    if (kind == 2) {
        *layout = {44, 92, 20, {0, 20}, {20, 20}, {42, 12}, {67, 12}};
        return true;
    }
    if (kind == 3) {
        *layout = {23, 452, 8, {0, 12}, {12, 12}, {57, 8}, {66, 8}};
        return true;
    }
    return false;
}

QString RecordText(const QByteArray& data, int offset, int width)
{
    if (offset < 0 || width <= 0 || offset >= data.size())
        return QString();
    // A field that runs past the end is shortened to the bytes present.
    QByteArray field = data.mid(offset, width);
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return FromAnsi(field, CP_THREAD_ACP).trimmed();
}

SeriesList ReadSeriesList(int kind, const QByteArray& data, int count)
{
    SeriesList list;
    SeriesListLayout layout;
    if (!SeriesListLayoutOf(kind, &layout))
        return list;
    list.reference = RecordText(data, 4, layout.reference);
    // Only whole records count: for kind 3, 1000 bytes hold (1000 - 23) / 452 = 2 records, so an
    // announced count of 5 gives 2 entries and 3 missing.
    const qsizetype whole = data.size() > layout.first ? (data.size() - layout.first) / layout.size : 0;
    const int wanted = count > 0 ? count : 0;
    const int n = int(qMin<qsizetype>(wanted, whole));
    list.missing = wanted - n;
    for (int i = 0; i < n; ++i) {
        const QByteArray record = data.mid(layout.first + qsizetype(i) * layout.size, layout.size);
        list.entries.append({RecordText(record, layout.code[0], layout.code[1]),
                             RecordText(record, layout.realCode[0], layout.realCode[1]),
                             RecordText(record, layout.value1[0], layout.value1[1]),
                             RecordText(record, layout.value2[0], layout.value2[1])});
    }
    return list;
}

bool ReadRealQuote(const QByteArray& record, RealQuote* quote)
{
    // The last field ends at 63 + 9 = 72; a shorter record leaves the quote unchanged.
    if (record.size() < kRealQuoteMinLength)
        return false;
    quote->realCode = RecordText(record, 2, 12);
    quote->price = RecordText(record, 52, 9);
    quote->change = RecordText(record, 63, 9);
    return true;
}

} // namespace LadderDeriv
