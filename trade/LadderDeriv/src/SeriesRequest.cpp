/*
 * Packs series entries into the fixed-width records of the two list requests; the public builders
 * differ only in the field widths they hand to one shared packer.
 */
#include "SeriesRequest.h"

#include "DerivLadderBase.h"

namespace LadderDeriv {

namespace {

QByteArray buildListRequest(const QList<SeriesRequestEntry>& entries, const QList<int>& widths)
{
    int entrySize = 0;
    for (int width : widths)
        entrySize += width;
    // Two domestic entries take 4 + 2 * 15 = 34 bytes.
    QByteArray record(4 + entrySize * int(entries.size()), ' ');
    const QByteArray count = QByteArray::number(int(entries.size())).left(4);
    // A count of 12 is written as the digits 1 and 2 followed by two zero bytes.
    QByteArray head(4, '\0');
    head.replace(0, count.size(), count);
    record.replace(0, 4, head);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        int offset = 4 + entrySize * int(i);
        for (qsizetype f = 0; f < widths.size(); ++f) {
            // A field the entry lacks reads as empty text, so its blanks stay.
            const QByteArray text = ToMultiByte(entries[i].value(f), CP_THREAD_ACP).left(widths[f]);
            record.replace(offset, text.size(), text);
            offset += widths[f];
        }
    }
    return record;
}

} // namespace

QByteArray BuildDomesticListRequest(const QList<SeriesRequestEntry>& entries)
{
    return buildListRequest(entries, {3, 12});
}

QByteArray BuildOverseasListRequest(const QList<SeriesRequestEntry>& entries)
{
    return buildListRequest(entries, {8, 20, 20});
}

} // namespace LadderDeriv
