// Chart TR answers of any bytes, read as the chart form control reads them
// (DecodeChartAnswer, FillPacketMemory) and handed to a real chart window's ReceiveQuery.
// The first byte sets the chart: bit 0 hands the page again as an older page after it,
// bits 1-4 the period type (modulo 9), bits 5-7 the period value (1, 2, 3, 5, 10, 15, 30,
// 60); the rest is the answer. An answer holds no row its bytes do not hold whole, read again it is the same,
// written and read back its numbers and rows (texts outside the code page come back as "?"),
// the records are its rows, and the chart's series never holds more bars than the pages
// gave it, each closing at a row's close; handed over twice from the same start, the frame
// holds the same series.
// Seeds: the trading-server double's answers (`--seed 1`, codes VIC traded at 42000 and
// 005930 not traded; tick, second, minute, hour, day, week, month, quarter and year pages,
// an older page by its next key, a derivative's page in hundredths, an empty page), the
// record after the 3-byte answer header, each behind the setup byte of its period; two cut
// answers; and, found by fuzzing, a next key with bytes outside the code page and a minute
// answer whose period value no chart has.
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

    // The pages handed over as the form control hands them to a chart of the period (the
    // frame's own, whatever the answer says); the main series' bars after.
    std::vector<tagPacketCoreData> Receive(const chartbox::ChartTrAnswer& answer, int periodType, int periodValue,
                                           bool olderPage)
    {
        CPacketMemory records;
        chartbox::FillPacketMemory(answer, records);
        wnd->SetPeriodTypeValue(periodType, periodValue);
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

// Two answers alike; `texts` false leaves the texts out (bytes outside the code page read
// as a replacement character, which goes back as "?").
bool SameAnswer(const chartbox::ChartTrAnswer& a, const chartbox::ChartTrAnswer& b, bool texts = true)
{
    if (texts && (a.error != b.error || a.code != b.code || a.name != b.name || a.nextKey != b.nextKey))
        return false;
    if (a.ok != b.ok || a.periodType != b.periodType || a.periodValue != b.periodValue || a.decimals != b.decimals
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
    // The frame's period as its request record holds it: a type and one of the values a
    // user picks.
    constexpr int kPeriodValues[] = {1, 2, 3, 5, 10, 15, 30, 60};
    const bool olderPage = data[0] & 1;
    const int periodType = (data[0] >> 1 & 0xF) % 9;
    const int periodValue = kPeriodValues[data[0] >> 5];
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    const chartbox::ChartTrAnswer answer = chartbox::DecodeChartAnswer(bytes.constData(), long(bytes.size()));
    FUZZ_CHECK(answer.rows.size() <= chartbox::kChartTrMaxRows);
    FUZZ_CHECK(answer.rows.size() * kRowBytes <= bytes.size());
    FUZZ_CHECK(answer.ok || (answer.rows.isEmpty() && !answer.error.isEmpty()));
    FUZZ_CHECK(SameAnswer(answer, chartbox::DecodeChartAnswer(bytes.constData(), long(bytes.size()))));
    if (answer.ok) {
        // What the reader took, written and read again, is what it took; written again, the
        // same bytes.
        const QByteArray written = chartbox::EncodeChartAnswer(answer);
        const chartbox::ChartTrAnswer again = chartbox::DecodeChartAnswer(written.constData(), long(written.size()));
        FUZZ_CHECK(SameAnswer(answer, again, false));
        FUZZ_CHECK(chartbox::EncodeChartAnswer(again) == written);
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
    const std::vector<tagPacketCoreData> first = run.Receive(answer, periodType, periodValue, olderPage);
    FUZZ_CHECK(first.size() <= size_t(answer.rows.size()) * (olderPage ? 2 : 1));
    // Every bar is one of the answer's rows: its close is a row's close.
    QSet<double> closes;
    for (const chartbox::ChartTrRow& row : answer.rows)
        closes.insert(row.close);
    for (const tagPacketCoreData& bar : first)
        FUZZ_CHECK(closes.contains(bar.dClose));
    FUZZ_CHECK(SameBars(first, run.Receive(answer, periodType, periodValue, olderPage)));
    return 0;
}
