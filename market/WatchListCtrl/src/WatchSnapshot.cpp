#include "WatchListCtrl/WatchSnapshot.h"

#include "WatchListCtrl/WatchItem.h"
#include "CommonKit/PacketData.h"

#include <cmath>
#include <cstring>

namespace {

// Reads the fields of one snapshot record in the order of its layout.
class SnapshotFieldReader {
public:
    SnapshotFieldReader(CPacketData& packet, bool futures) : m_packet(packet), m_futures(futures) {}

    QString Text()
    {
        const int length = m_packet.GetWord();
        return m_packet.GetString(length);
    }
    // The sign byte as its hexadecimal digit, then the price.
    void Value(WatchValueSlot& slot)
    {
        const QString sign = m_packet.GetString(1);
        const unsigned code = sign.isEmpty() ? 0u : unsigned(sign.at(0).unicode());
        slot.sign = QString::asprintf("%X", code).at(0);
        slot.value = m_futures ? double(Float()) : double(m_packet.GetLong());
    }
    long long Long() { return m_packet.GetLong(); }
    float Float()
    {
        const quint32 bits = quint32(m_packet.GetULong());
        float value = 0;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }
    void Levels(CItem& item)
    {
        for (int i = 0; i < 3; ++i) {
            Value(item.bidPrice[i]);
            item.bidQty[i].value = Long();
            Value(item.offerPrice[i]);
            item.offerQty[i].value = Long();
        }
    }
    void Counts(CItem& item)
    {
        item.foreignBuy.value = Long();
        item.foreignSell.value = Long();
        for (WatchCountSlot& status : item.orderStatus)
            status.value = Long();
    }

private:
    CPacketData& m_packet;
    bool m_futures;
};

// The last price with its change (kept without sign), rate, volume and amount.
void ReadLastPrice(SnapshotFieldReader& in, CItem& item)
{
    in.Value(item.last);
    in.Value(item.change);
    item.change.value = std::fabs(item.change.value);
    item.rate = in.Float();
    item.volume.value = in.Long();
    item.amount.value = in.Long();
}

// Open, high, low, the six counts and the three levels that end both layouts.
void ReadRecordTail(SnapshotFieldReader& in, CItem& item)
{
    in.Value(item.open);
    in.Value(item.high);
    in.Value(item.low);
    in.Counts(item);
    in.Levels(item);
}

void ReadStockRecord(SnapshotFieldReader& in, CItem& item)
{
    in.Value(item.further[0]);
    in.Value(item.further[1]);
    in.Long();
    in.Value(item.further[3]);
    ReadLastPrice(in, item);
    for (int i = 0; i < 4; ++i)
        in.Long();
    ReadRecordTail(in, item);
}

void ReadFuturesRecord(SnapshotFieldReader& in, CItem& item)
{
    ReadLastPrice(in, item);
    WatchValueSlot skipped;
    in.Value(skipped);
    in.Long();
    in.Value(skipped);
    in.Long();
    ReadRecordTail(in, item);
}

} // namespace

namespace watchlist {

SnapshotRecords ReadSnapshot(const QByteArray& response, bool futures)
{
    SnapshotRecords result;
    CPacketData packet;
    packet.SetReadBuffer(response.constData(), long(response.size()));
    const int count = packet.GetWord();
    SnapshotFieldReader in(packet, futures);
    for (int i = 0; i < count && !packet.ReadPastEnd(); ++i) {
        const QString code = in.Text().trimmed();
        CItem record(code);
        record.SetName(in.Text());
        if (futures)
            ReadFuturesRecord(in, record);
        else
            ReadStockRecord(in, record);
        // Every record is read to its end, so a record of a code the list does not hold
        // leaves the next one where the response places it.
        if (packet.ReadPastEnd())
            break;
        result.records.append(record);
    }
    result.truncated = packet.ReadPastEnd();
    return result;
}

} // namespace watchlist
