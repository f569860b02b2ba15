/*
 * Builds the chart's request records and turns answers and real-time records into entries of the
 * candle store. A request is packed by CPacketData and returned as bytes of its own. An answer is
 * decoded into a temporary structure, from which a limited number of rows is copied, newest first.
 * Real-time records then replace the newest close, high and low, and the pivot levels are worked
 * out from the loaded day candles.
 */
#include "MiniChartRecords.h"

#include "CommonKit/PacketData.h"
#include "LiveDataHub/OpenDataRecords.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace minichart {

namespace {

void AddCountedText(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text);
}

QByteArray Bytes(const CPacketData& packet)
{
    // QByteArray copies the data here, so the result outlives the packet.
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}

// A single-precision value with six decimal places, as the chart keeps rates and the
// prices of the second market.
double SixDecimals(float value)
{
    // Going through text drops the noise of widening a float: 0.1f widens to 0.10000000149 and
    // comes back as 0.1.
    return QString::number(double(value), 'f', 6).toDouble();
}

// The price columns of a numeric row (open, high, low, close, change), its rate and volume.
template <class Row>
void LoadRow(CandleStore& store, int i, const Row& row)
{
    store.open[size_t(i)] = row.values2to7[0];
    store.high[size_t(i)] = row.values2to7[1];
    store.low[size_t(i)] = row.values2to7[2];
    store.close[size_t(i)] = row.values2to7[3];
    store.change[size_t(i)] = row.values2to7[4];
    store.rate[size_t(i)] = SixDecimals(COpenDataRecords::ConvertFloat(LONG(row.values8to10[0])));
    store.volume[size_t(i)] = int(row.values8to10[1]);
}

int Rows(int count)
{
    // Keeps indexes inside the store's arrays: 120 gives 100 and -1 gives 0.
    return std::clamp(count, 0, kStoreCapacity);
}

} // namespace

void CandleStore::Reset()
{
    // With loaded at 0 the chart draws only its background, so the unset values of -1 never appear
    // as prices.
    loaded = 0;
    for (auto* column : {&open, &high, &low, &close, &change, &rate})
        column->fill(kUnsetValue);
    date.fill(QString());
    volume.fill(0);
}

QByteArray DayCandleRequest(const QString& marketCode, const QString& code, int today, int count)
{
    CPacketData packet;
    AddCountedText(packet, marketCode);
    AddCountedText(packet, code);
    for (const ULONG value : {ULONG(0), ULONG(today), ULONG(count), ULONG(0), ULONG(0)})
        packet.AddLong(value);
    return Bytes(packet);
}

QByteArray TickRequest(const QString& marketCode, const QString& code, int count)
{
    CPacketData packet;
    AddCountedText(packet, marketCode);
    AddCountedText(packet, code);
    for (const ULONG value : {ULONG(1), ULONG(23595999), ULONG(23595999), ULONG(count), ULONG(0), ULONG(0)})
        packet.AddLong(value);
    return Bytes(packet);
}

void LoadDayCandles(CandleStore& store, const char* record, long length, int count)
{
    // The decoded answer is large: it lives on the heap, cleared.
    auto out = std::make_unique<COpenDataRecords::dso_420001Output>();
    COpenDataRecords::Parsing420001(out.get(), record, length);
    const int rows = Rows(count);
    store.loaded = rows;
    // Entries past rows keep what an earlier load left there, so readers must stay within the
    // requested count.
    for (int i = 0; i < rows; ++i) {
        const auto& row = out->rec[i];
        store.date[size_t(i)] = QString::number(row.value1);
        LoadRow(store, i, row);
    }
}

void LoadTicks(CandleStore& store, const char* record, long length, int count, const QString& today)
{
    auto out = std::make_unique<COpenDataRecords::dso_420004Output>();
    COpenDataRecords::Parsing420004(out.get(), record, length);
    const int rows = Rows(count);
    store.loaded = rows;
    for (int i = 0; i < rows; ++i) {
        const auto& row = out->rec[i];
        // The time is appended without padding: 20240315 and 93000 give 2024031593000. The date
        // always fills the first eight characters.
        store.date[size_t(i)] = today + QString::number(row.value1);
        LoadRow(store, i, row);
    }
}

bool ApplyRealRecord(CandleStore& store, const QString& realType, const char* record, long length, bool shiftTicks)
{
    if (realType == u"17") {
        if (shiftTicks) {
            // Copied from the back because source and target overlap: 5, 4, 3 becomes 5, 5, 4 and
            // the oldest value drops out. Entry 0 is then overwritten with the new price.
            for (auto* column : {&store.close, &store.high, &store.low})
                std::copy_backward(column->begin(), column->end() - 1, column->end());
        }
        COpenDataRecords::SISE_17 sise{};
        COpenDataRecords::ParsingSISE17(&sise, record, length);
        store.close[0] = sise.last;
        store.high[0] = sise.high;
        store.low[0] = sise.low;
        return true;
    }
    if (realType == u"40") {
        COpenDataRecords::SISE_40 sise{};
        COpenDataRecords::ParsingSISE40(&sise, record, length);
        // Type "40" prices are single precision and get the same rounding as the rates.
        store.close[0] = SixDecimals(sise.last);
        store.high[0] = SixDecimals(sise.high);
        store.low[0] = SixDecimals(sise.low);
        return true;
    }
    return false;
}

// Reads entry 1, so at least two candles must be loaded. A high of 110, low of 100 and close of
// 105 give P = 105, R2 = 115, R1 = 110, S1 = 100 and S2 = 95. R2 - S2 is twice the day's span, so
// it is zero only when high equals low.
std::array<double, 5> PivotLevels(const CandleStore& store)
{
    const double high = store.high[1];
    const double low = store.low[1];
    const double close = store.close[1];
    const double p = (high + low + close) / 3;
    return {p + high - low, 2 * p - low, p, 2 * p - high, p - high + low};
}

} // namespace minichart
