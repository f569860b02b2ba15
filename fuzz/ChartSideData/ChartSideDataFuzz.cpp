// The chart window's side data of any bytes. The bytes up to the first 0 byte are a
// roll-over gap file ("ChartGap_D.dat"): its table holds no zero rate, stays sorted by date,
// reads the same twice, and its lookups keep to their results (a next date after the date,
// a previous one before it). The bytes after it are answer records of 28 bytes (seven
// little-endian 32-bit numbers: date-time, then open, high, low, close, volume and extra in
// hundredths), newest first, handed to a real chart window as one answer of the type the
// first byte names: a comparison (2, 14), a market object by name (3, 15), market data
// (4, 5), daily reference (9, 21), tool tip (10) or currency rates (24, 25). No record is
// read past the bytes, and no series holds a record the bytes do not give it (market data
// is padded to the main series at most, a daily answer leaves one record at least, an
// object's dates are lined up with the main series').
// First byte: bits 0-3 the answer type (modulo the list), bit 4 the last block, bits 5-6
// the period (minute, day, one tick, week), bit 7 market 1193 (whose daily answers fill
// skipped days) instead of 1001.
// Seeds: the tests' gap file, and their daily reference, market-data, currency and
// comparison answers behind the byte of their type.
#include "FuzzSupport.h"

#include "ChartFrameFuzzSupport.h"

#include "ChartHost/AdjustGapTable.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <QApplication>

#include <cfloat>
#include <vector>

namespace {

constexpr int kSideRecordBytes = 28;
constexpr int kSideTypes[] = {2, 14, 3, 15, 4, 5, 9, 21, 10, 24, 25};
constexpr int kSidePeriods[][2] = {{PPT_MINUTE, 1}, {PPT_DAY, 1}, {PPT_TICK, 1}, {PPT_WEEK, 1}};
const QString kCompareCode = QStringLiteral("000660");
const QString kMarketName = QStringLiteral("KOSPI200");

FuzzChartFrame& SideDataRun()
{
    FuzzApplication<QApplication>();
    static FuzzChartFrame* run = new FuzzChartFrame;
    return *run;
}

qint32 SideInt32At(const char* bytes)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[i]);
    return qint32(value);
}

tagPacketCoreData SideRecord(const char* bytes)
{
    tagPacketCoreData record;
    record.dDateTime = SideInt32At(bytes);
    double* values[] = {&record.dOpen, &record.dHigh, &record.dLow, &record.dClose, &record.dVolume, &record.dExtra};
    for (int i = 0; i < 6; ++i)
        *values[i] = SideInt32At(bytes + 4 * (i + 1)) / 100.0;
    return record;
}

FUZZ_NO_COVERAGE void CheckSideGapTable(const QByteArray& text)
{
    CAdjustGapTable table, again;
    table.LoadText(text);
    again.LoadText(text);
    FUZZ_CHECK(table.GetSize() == again.GetSize());
    FUZZ_CHECK(table.GetSize() <= text.count('\n') + 1);
    for (int i = 0; i < table.GetSize(); ++i) {
        const tagRATEAdjustInfo& gap = table.GetAt(i);
        FUZZ_CHECK(gap.dRate != 0.0);
        FUZZ_CHECK(gap.strCode == again.GetAt(i).strCode && gap.dDate == again.GetAt(i).dDate);
        FUZZ_CHECK(i == 0 || table.GetAt(i - 1).dDate <= gap.dDate);
        const double next = table.GetAdjustNextDate(gap.strCode, gap.dDate);
        FUZZ_CHECK(next == DBL_MAX || next > gap.dDate);
        const double prev = table.GetAdjustPrevDate(gap.strCode, gap.dDate);
        FUZZ_CHECK(prev == DBL_MAX || prev < gap.dDate);
        FUZZ_CHECK(table.IsEnableAdjustGap(gap.strCode) == (table.GetAt(0).nFlag != 0 ? 1 : 0));
    }
}

int SideSeriesSize(CBasicBlock* pane, int kind)
{
    const CPacketMemory* packet = pane->GetPacket(ENPacketMemoryType(kind));
    return packet ? packet->GetPacketSize() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int type = kSideTypes[(data[0] & 0xF) % std::size(kSideTypes)];
    const int finish = data[0] >> 4 & 1;
    const int* period = kSidePeriods[data[0] >> 5 & 3];
    const int market = data[0] & 0x80 ? 1193 : 1001;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    const qsizetype end = bytes.indexOf('\0');
    CheckSideGapTable(end < 0 ? bytes : bytes.left(end));
    if (end < 0)
        return 0;

    const QByteArray rest = bytes.mid(end + 1);
    const int n = int(qMin<qsizetype>(rest.size() / kSideRecordBytes, 500));
    CPacketMemory records;
    records.ResetPacket(PST_OHLCV_EXTRA);
    for (int i = 0; i < n; ++i)
        records.AddBasic(SideRecord(rest.constData() + i * kSideRecordBytes));
    FUZZ_CHECK(records.GetPacketSize(PDT_CLOSE) == n);

    FuzzChartFrame& run = SideDataRun();
    CChartWnd* wnd = run.wnd;
    wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("Samsung"), QString::number(market), QStringLiteral("0"));
    wnd->SetPeriodTypeValue(period[0], period[1]);
    // A main series of three bars, a compared item and a market object to take the answer.
    CPacketMemory main;
    main.ResetPacket(PST_OHLCV_EXTRA);
    const bool intraday = period[0] < PPT_DAY;
    for (int day : {20240105, 20240104, 20240103}) {
        tagPacketCoreData bar;
        bar.dDateTime = intraday ? day * 1000000.0 + 100000 : day;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        bar.dVolume = 10;
        bar.dExtra = 1;
        main.AddBasic(bar);
    }
    wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QStringLiteral("005930"), market, &main,
                      nullptr, nullptr, nullptr, 0, 0, 0);
    CBasicBlock* pane = wnd->GetBasicBlock();
    int b = -1, o = -1;
    if (pane->FindChartObj(kCompareCode, 0, b, o) == -1)
        wnd->AddChartCompareObject(kCompareCode, QStringLiteral("Hynix"), QStringLiteral("1"), QString(), QString(), 0,
                                   -1);
    if (pane->FindFmChartObj(kMarketName, b, o) == -1)
        wnd->AddMKChartObj(ENObjectYScaleType(6), kMarketName, 0, 1);
    const int mainCount = SideSeriesSize(pane, 0);
    const int before[] = {SideSeriesSize(pane, 3), SideSeriesSize(pane, 9)};

    const QString code = type == 2 || type == 14 ? kCompareCode : QStringLiteral("005930");
    const int taken = wnd->ReceiveQuery(code, kMarketName, code, market, &records, nullptr, nullptr, nullptr, type,
                                        finish ? 0 : 1, 0);
    // A currency answer says it was taken (1), whatever it held; the others count what they took.
    FUZZ_CHECK(type == 24 || type == 25 ? taken == 1 : taken <= n);
    switch (type) {
    case 4:
    case 5:
        FUZZ_CHECK(SideSeriesSize(pane, 3) <= qMax(before[0] + taken, mainCount));
        break;
    case 9:
    case 21: {
        const int held = SideSeriesSize(pane, type == 9 ? 6 : 8);
        FUZZ_CHECK(held >= 1);
        FUZZ_CHECK(held <= qMax(n, 1) + (market == 1193 ? n : 0));
        break;
    }
    case 24:
    case 25:
        FUZZ_CHECK(SideSeriesSize(pane, 9) <= before[1] + n);
        break;
    default:
        break;
    }
    if (type == 2 || type == 3) {
        const int found = type == 2 ? int(pane->FindChartObj(kCompareCode, 0, b, o)) : int(pane->FindFmChartObj(kMarketName, b, o));
        // The object's dates are lined up with the main series': empty slots at main dates.
        if (found != -1 && b >= 0 && o >= 0)
            FUZZ_CHECK(pane->GetObjPacketTotSize(b, o, 0, PDT_CLOSE) <= n + mainCount);
    }
    // Clear the side series for the next input.
    for (int kind : {3, 6, 8, 9})
        pane->ClearBasicData(ENPacketMemoryType(kind), 0);
    return 0;
}
