// Chart TR answers of any bytes, read as the chart form control reads them
// (DecodeChartAnswer, FillPacketMemory) and handed to a real chart window's ReceiveQuery:
// the first byte's bit 0 hands the page again as an older page after it, the rest is the
// answer. An answer holds no row its bytes do not hold whole, read again it is the same,
// the records are its rows, and the chart's series never holds more bars than the pages
// gave it, each closing at a row's close; handed over twice from the same start, the frame holds the same series.
// Seeds: the trading-server double's answers (`--seed 1`, codes VIC traded at 42000 and
// 005930 not traded; tick, second, minute, hour, day, week, month, quarter and year pages,
// an older page by its next key, a derivative's page in hundredths, an empty page), the
// record after the 3-byte answer header, each behind a setup byte; and two cut answers.
#include "FuzzSupport.h"

#include "ChartTr.h"

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QByteArray>
#include <QSet>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kRowBytes = 28;
constexpr int kNewQuery = 0;
constexpr int kOlderPage = 1;

// A chart frame (id 101) and its window inside a control stand-in of a host, made once.
struct ChartRun {
    ChartRun()
        : control(&host)
    {
        host.resize(400, 300);
        control.resize(400, 300);
        frame = std::make_unique<CChartManager>();
        frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 101, ChartFrameOwner::Chart);
        frame->SetShowBars(1, 1);
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager({}, {}, QStringLiteral("0501"), -1);
        frame->resize(400, 300);
        wnd = frame->GetChartWindow();
    }

    // The pages handed over as the form control hands them; the main series' bars after.
    std::vector<tagPacketCoreData> Receive(const chartbox::ChartTrAnswer& answer, bool olderPage)
    {
        CPacketMemory records;
        chartbox::FillPacketMemory(answer, records);
        if (answer.ok)
            wnd->SetPeriodTypeValue(answer.periodType, answer.periodValue);
        const auto hand = [&](int type, int finish) {
            wnd->ReceiveQuery(answer.code, answer.name, answer.code, 1, &records, nullptr, nullptr, nullptr, type, finish, 0);
        };
        hand(kNewQuery, olderPage ? 1 : 0);
        if (olderPage)
            hand(kOlderPage, 0);
        // The host's messages are not kept from one input to the next.
        host.messages.clear();
        control.messages.clear();
        std::vector<tagPacketCoreData> bars;
        const CPacketMemory* series = wnd->GetBasicBlock() ? wnd->GetBasicBlock()->GetPacket(ENPacketMemoryType(0)) : nullptr;
        for (int i = 0; series && i < series->GetPacketSize(); ++i)
            bars.push_back(series->GetBasic(i));
        return bars;
    }

    RecordingWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
};

ChartRun& Run()
{
    FuzzApplication<QApplication>();
    static ChartRun* run = new ChartRun;
    return *run;
}

// Two values alike, empty values and NaN included.
bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

FUZZ_NO_COVERAGE bool SameBars(const std::vector<tagPacketCoreData>& a, const std::vector<tagPacketCoreData>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int column = 0; column < PACKET_BASIC_COLUMN_COUNT; ++column)
            if (!Same(a[i].field(column), b[i].field(column)))
                return false;
    return true;
}

bool SameAnswer(const chartbox::ChartTrAnswer& a, const chartbox::ChartTrAnswer& b)
{
    if (a.ok != b.ok || a.error != b.error || a.code != b.code || a.name != b.name || a.periodType != b.periodType
        || a.periodValue != b.periodValue || a.decimals != b.decimals || a.nextKey != b.nextKey
        || a.rows.size() != b.rows.size())
        return false;
    for (qsizetype i = 0; i < a.rows.size(); ++i) {
        const chartbox::ChartTrRow& x = a.rows[i];
        const chartbox::ChartTrRow& y = b.rows[i];
        if (x.dateTime != y.dateTime || x.open != y.open || x.high != y.high || x.low != y.low || x.close != y.close
            || x.volume != y.volume)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool olderPage = data[0] & 1;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    const chartbox::ChartTrAnswer answer = chartbox::DecodeChartAnswer(bytes.constData(), long(bytes.size()));
    FUZZ_CHECK(answer.rows.size() <= chartbox::kChartTrMaxRows);
    FUZZ_CHECK(answer.rows.size() * kRowBytes <= bytes.size());
    FUZZ_CHECK(answer.ok || (answer.rows.isEmpty() && !answer.error.isEmpty()));
    FUZZ_CHECK(SameAnswer(answer, chartbox::DecodeChartAnswer(bytes.constData(), long(bytes.size()))));
    if (answer.ok) {
        // What the reader took, written and read again, is what it took.
        const QByteArray written = chartbox::EncodeChartAnswer(answer);
        FUZZ_CHECK(SameAnswer(answer, chartbox::DecodeChartAnswer(written.constData(), long(written.size()))));
    }

    CPacketMemory records;
    chartbox::FillPacketMemory(answer, records);
    FUZZ_CHECK(records.GetPacketSize(PDT_CLOSE) == answer.rows.size());
    for (int i = 0; i < records.GetPacketSize(); ++i) {
        const tagPacketCoreData record = records.GetBasic(i);
        const chartbox::ChartTrRow& row = answer.rows[i];
        FUZZ_CHECK(record.dDateTime == row.dateTime && record.dClose == row.close && record.dVolume == row.volume);
    }

    ChartRun& run = Run();
    const std::vector<tagPacketCoreData> first = run.Receive(answer, olderPage);
    FUZZ_CHECK(first.size() <= size_t(answer.rows.size()) * (olderPage ? 2 : 1));
    // Every bar is one of the answer's rows: its close is a row's close.
    QSet<double> closes;
    for (const chartbox::ChartTrRow& row : answer.rows)
        closes.insert(row.close);
    for (const tagPacketCoreData& bar : first)
        FUZZ_CHECK(closes.contains(bar.dClose));
    FUZZ_CHECK(SameBars(first, run.Receive(answer, olderPage)));
    return 0;
}
