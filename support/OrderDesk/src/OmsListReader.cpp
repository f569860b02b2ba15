/*
 * Turns one page of the open-order list into rows and the key for the next request. A single
 * reader walks the bytes front to back, so a read whose result is dropped still matters: it moves
 * the position the next read starts from. Overruns are tested after a whole row or group of reads,
 * and a page that fails keeps its complete rows with more left false.
 */
#include "OrderDesk/OmsRecords.h"

#include "CommonKit/PacketData.h"

#include <bit>

namespace {

QString LengthText(CPacketData& reader)
{
    return reader.GetString(reader.GetWord()).trimmed();
}

float FloatOf(CPacketData& reader)
{
    // Reinterprets the 32 bits instead of converting the number; bit_cast needs equal sizes, hence
    // the quint32.
    return std::bit_cast<float>(quint32(reader.GetULong()));
}

// One row in wire order; skipped items are read and dropped.
SOmsListRow ReadRow(CPacketData& reader)
{
    SOmsListRow row;
    row.account = LengthText(reader);
    LengthText(reader);
    row.orderNo = NormalizeOrderNo(QString::number(reader.GetLong()));
    LengthText(reader);
    LengthText(reader);
    row.priceTypeCode = LengthText(reader);
    row.series = LengthText(reader);
    row.side = LengthText(reader);
    row.orderQty = reader.GetLong();
    row.price = QString::asprintf("%.2f", double(FloatOf(reader)));
    reader.GetLong();
    row.unfilledQty = reader.GetLong();
    LengthText(reader);
    LengthText(reader);
    for (int i = 0; i < 3; ++i)
        reader.GetLong();
    return row;
}

} // namespace

SOmsListPage ReadOpenOrderPage(const char* data, int length)
{
    SOmsListPage page;
    if (!data || length <= 0)
        return page;
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    reader.GetLong();
    const int count = reader.GetWord();
    for (int i = 0; i < count; ++i) {
        SOmsListRow row = ReadRow(reader);
        if (reader.ReadPastEnd()) {
            // With a count of 5 and bytes that end inside the third row, i is 2 and dropped
            // becomes 3.
            page.dropped = count - i;
            return page;
        }
        page.rows.append(row);
    }
    const QByteArray flag = reader.GetString(1).toLatin1();
    // The flag is the byte value 1, not the character "1".
    if (reader.ReadPastEnd() || flag.size() != 1 || flag[0] != 1)
        return page;
    const WORD keyLength = reader.GetWord();
    const QString key = reader.GetString(keyLength);
    const LONG value = reader.GetLong();
    if (reader.ReadPastEnd())
        return page;
    CPacketData next;
    next.AddWord(keyLength);
    next.AddString(key, -1, 0);
    next.AddLong(ULONG(value));
    page.nextKey = QByteArray(next.GetData(), qsizetype(next.GetLength()));
    page.more = true;
    return page;
}
