// The mini chart's answer and record readers: the first byte picks the reader and the
// count, the rest is the record. Nothing is read past the record, the store never takes
// more rows than it holds, entries past the count keep their values, and the same bytes
// read twice give the same store.
#include "FuzzSupport.h"

#include "MiniChartRecords.h"

#include <QByteArray>

#include <algorithm>

namespace {

// The store's columns entry by entry: the target's check, outside the coverage tracing.
template <class Column>
FUZZ_NO_COVERAGE bool same(const Column& x, const Column& y)
{
    for (size_t i = 0; i < x.size(); ++i) {
        // NaN rates compare by their text.
        if (!(x[i] == y[i]) && QString::number(x[i]) != QString::number(y[i]))
            return false;
    }
    return true;
}

bool SameStore(const minichart::CandleStore& a, const minichart::CandleStore& b)
{
    return a.loaded == b.loaded && a.date == b.date && same(a.open, b.open) && same(a.high, b.high)
           && same(a.low, b.low) && same(a.close, b.close) && same(a.change, b.change) && same(a.rate, b.rate)
           && a.volume == b.volume;
}

void Read(minichart::CandleStore& store, int kind, int count, const QByteArray& record)
{
    const char* data = record.constData();
    const long length = long(record.size());
    switch (kind) {
    case 0:
        minichart::LoadDayCandles(store, data, length, count);
        break;
    case 1:
        minichart::LoadTicks(store, data, length, count, QStringLiteral("20261218"));
        break;
    case 2:
        minichart::ApplyRealRecord(store, QStringLiteral("17"), data, length, count % 2 == 1);
        break;
    default:
        minichart::ApplyRealRecord(store, QStringLiteral("40"), data, length, false);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] & 3;
    // Counts from -8 to 119: past the store at both ends.
    const int count = int(data[0] >> 1) - 8;
    const QByteArray record(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    minichart::CandleStore store;
    Read(store, kind, count, record);
    FUZZ_CHECK(store.loaded >= 0 && store.loaded <= minichart::kStoreCapacity);
    if (kind < 2) {
        const int rows = std::clamp(count, 0, minichart::kStoreCapacity);
        FUZZ_CHECK(store.loaded == rows);
        for (int i = rows; i < minichart::kStoreCapacity; ++i)
            FUZZ_CHECK(store.close[size_t(i)] == minichart::kUnsetValue && store.date[size_t(i)].isEmpty());
        // A date key is the row's number, after the day for ticks: never longer than 18.
        for (int i = 0; i < rows; ++i)
            FUZZ_CHECK(store.date[size_t(i)].size() <= 18);
    }
    minichart::CandleStore again;
    Read(again, kind, count, record);
    FUZZ_CHECK(SameStore(store, again));
    return 0;
}
