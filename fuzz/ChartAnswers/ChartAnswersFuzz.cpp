// Chart TR answers of any bytes, read as the chart form control reads them
// (DecodeChartAnswer, FillPacketMemory) and handed to a real chart window's ReceiveQuery;
// the same bytes as a stock's and a derivative's trade record (real types 17 and 40) read
// into the chart's real-time record (RealRecordFromTrade), and as a chart side data answer
// (DecodeSideAnswer: rows within the bytes, read twice alike, written and read back alike)
// and as a market map answer (DecodeMarketMapAnswer likewise, its records one an item),
// and as order notices of kinds "A" and "M" (ReadOrderNotice): read twice alike, every line
// of the notice's code with a key of 19 digits, a side and no negative quantity, at most
// two lines, a fill's mark of the day with a side and a quantity, none for an acceptance;
// and as a page of the open-order list (ReadOpenOrderPage): read twice alike, at most 50
// lines, each of the item with a key of 19 digits, a side, a price and a quantity open, none
// and no key from a page cut short.
// The first byte sets the chart: bit 0 hands the page again as an older page after it,
// bits 1-4 the period type (modulo 9), bits 5-7 the period value (1, 2, 3, 5, 10, 15, 30,
// 60); the rest is the answer. An answer holds no row its bytes do not hold whole, read again it is the same,
// written and read back its numbers and rows (texts outside the code page come back as "?"),
// the records are its rows, and the chart's series never holds more bars than the pages
// gave it, each closing at a row's close; handed over twice from the same start, the frame
// holds the same series. An answer's day summary becomes a head record of 143 units with no
// zero in it, each number reading back as the summary's (or blank when its field cannot
// hold it), which the window takes. A trade record read is of the trading day, at a time of
// day, with a price and a code of the record's 12 bytes; one refused leaves the record
// untouched; read twice, the same.
// Seeds: the trading-server double's answers (`--seed 1`, codes VIC traded at 42000 and
// 005930 not traded; tick, second, minute, hour, day, week, month, quarter and year pages,
// an older page by its next key, a derivative's page in hundredths, an empty page), the
// record after the 3-byte answer header, each behind the setup byte of its period; two cut
// answers; and, found by fuzzing, a next key with bytes outside the code page and a minute
// answer whose period value no chart has; the day summaries the double writes for VIC,
// 005930 and VN30F2503, and its trade records of VIC (17) and VN30F2503 (40); its side data
// answers of VIC in the double's layout (market data, the second daily list, dollar rates), and
// a market map answer of three items in the double's layout; an acceptance and an
// execution notice of a VIC buy in the double's layouts; an open-order page of a VIC buy and
// a partly filled VIC sell in the double's layout, with a key for the next page.
#include "FuzzSupport.h"

#include "ChartHead.h"
#include "ChartOpenOrders.h"
#include "ChartOrderNotices.h"
#include "ChartRealFeed.h"
#include "ChartTr.h"

#include "ChartFrameFuzzSupport.h"

#include "ChartHost/HeadRecord.h"
#include "ChartHost/RealRecord.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QByteArray>
#include <QSet>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRowBytes = 28;
constexpr int kNewQuery = 0;
constexpr int kOlderPage = 1;

// The chart frame that takes the answers, made once.
struct ChartRun : FuzzChartFrame {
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

bool SameRows(const QList<chartbox::ChartTrRow>& a, const QList<chartbox::ChartTrRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const chartbox::ChartTrRow& x = a[i];
        const chartbox::ChartTrRow& y = b[i];
        if (x.dateTime != y.dateTime || x.open != y.open || x.high != y.high || x.low != y.low || x.close != y.close
            || x.volume != y.volume || x.amount != y.amount)
            return false;
    }
    return true;
}

// Two answers alike; `texts` false leaves the texts out (bytes outside the code page read
// as a replacement character, which goes back as "?").
bool SameAnswer(const chartbox::ChartTrAnswer& a, const chartbox::ChartTrAnswer& b, bool texts = true)
{
    if (texts
        && (a.error != b.error || a.code != b.code || a.name != b.name || a.nextKey != b.nextKey
            || a.head.priceFormat != b.head.priceFormat))
        return false;
    const chartbox::ChartTrHead& x = a.head;
    const chartbox::ChartTrHead& y = b.head;
    if (x.todayOpen != y.todayOpen || x.todayHigh != y.todayHigh || x.todayLow != y.todayLow || x.prevOpen != y.prevOpen
        || x.prevHigh != y.prevHigh || x.prevLow != y.prevLow || x.prevClose != y.prevClose || x.ratio != y.ratio
        || x.upperLimit != y.upperLimit || x.lowerLimit != y.lowerLimit)
        return false;
    return a.ok == b.ok && a.periodType == b.periodType && a.periodValue == b.periodValue && a.decimals == b.decimals
        && SameRows(a.rows, b.rows);
}

// The summary's numbers field by field, as the head record holds them.
FUZZ_NO_COVERAGE void CheckHeadRecord(const chartbox::ChartTrAnswer& answer, CChartWnd* wnd)
{
    const std::u16string record = chartbox::HeadRecordFromAnswer(answer);
    FUZZ_CHECK(record.size() == size_t(HEAD_RECORD_UNITS));
    FUZZ_CHECK(record.find(u'\0') == std::u16string::npos);
    const chartbox::ChartTrHead& h = answer.head;
    const std::pair<ENHeadField, double> numbers[] = {
        {HEAD_TODAY_OPEN, h.todayOpen}, {HEAD_TODAY_HIGH, h.todayHigh}, {HEAD_TODAY_LOW, h.todayLow},
        {HEAD_PREV_OPEN, h.prevOpen},   {HEAD_PREV_HIGH, h.prevHigh},   {HEAD_PREV_LOW, h.prevLow},
        {HEAD_PREV_CLOSE, h.prevClose}, {HEAD_RATIO, h.ratio},          {HEAD_UPPER_LIMIT, h.upperLimit},
        {HEAD_LOWER_LIMIT, h.lowerLimit},
    };
    for (const auto& [field, value] : numbers) {
        const tagHeadField f = kHeadRecordFields[field];
        const QString text = QString::fromUtf16(record.data() + f.offset, f.width).trimmed();
        FUZZ_CHECK(text.isEmpty() || RealTextNumber(record.data() + f.offset, f.width) == value);
    }
    const QString whole = QString::fromUtf16(record.data(), qsizetype(record.size()));
    FUZZ_CHECK(wnd->ReceiveHeadQuery(answer.code, 1001, whole) == (answer.code.isEmpty() ? 0 : 1));
}

FUZZ_NO_COVERAGE bool SameRecord(const tagRealRecvData_NUM& a, const tagRealRecvData_NUM& b)
{
    const auto sameText = [](const char16_t* x, const char16_t* y, int room) {
        return std::memcmp(x, y, size_t(room) * sizeof(char16_t)) == 0;
    };
    return sameText(a.szDate, b.szDate, 9) && sameText(a.szTradeDate, b.szTradeDate, 9) && sameText(a.szTime, b.szTime, 11)
        && Same(a.dOpen, b.dOpen) && Same(a.dHigh, b.dHigh) && Same(a.dLow, b.dLow) && Same(a.dPrice, b.dPrice)
        && Same(a.dVolume, b.dVolume) && Same(a.dAccVolume, b.dAccVolume) && Same(a.dAmount, b.dAmount)
        && a.nOpenInterest == b.nOpenInterest;
}

// A trade record of the real type: read twice alike; refused, the record untouched.
FUZZ_NO_COVERAGE void CheckTrade(const char* type, const QByteArray& bytes)
{
    const QDate day(2026, 12, 18);
    tagRealRecvData_NUM first;
    first.dPrice = -1;
    tagRealRecvData_NUM second = first;
    QString code, again;
    const bool read = chartbox::RealRecordFromTrade(QLatin1String(type), bytes.constData(), long(bytes.size()), day,
                                                    first, code);
    FUZZ_CHECK(read == chartbox::RealRecordFromTrade(QLatin1String(type), bytes.constData(), long(bytes.size()), day,
                                                     second, again));
    FUZZ_CHECK(SameRecord(first, second));
    if (!read) {
        FUZZ_CHECK(first.dPrice == -1);
        return;
    }
    FUZZ_CHECK(code == again && !code.isEmpty() && code.size() <= 12);
    FUZZ_CHECK(QString::fromUtf16(first.szDate) == u"20261218");
    const QString time = QString::fromUtf16(first.szTime);
    const int hhmmss = time.toInt();
    FUZZ_CHECK(time.size() == 6 && hhmmss / 10000 < 24 && hhmmss / 100 % 100 < 60 && hhmmss % 100 < 60);
    FUZZ_CHECK(first.dPrice != 0 && std::isfinite(first.dPrice));
}

FUZZ_NO_COVERAGE bool SameLines(const QList<tagOrderLinkInfo>& a, const QList<tagOrderLinkInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].strOrderKey != b[i].strOrderKey || a[i].strOrgOrderKey != b[i].strOrgOrderKey || a[i].nSide != b[i].nSide
            || a[i].nQuantity != b[i].nQuantity || !Same(a[i].dPrice, b[i].dPrice))
            return false;
    return true;
}

// The same bytes as an order notice of the kind: read twice alike; every line the chart
// gets names the notice's item and an order of 19 digits, a side and what is left open.
FUZZ_NO_COVERAGE void CheckOrderNotice(const char* kind, const QByteArray& bytes)
{
    const QDate day(2026, 12, 18);
    const auto notice = chartbox::ReadOrderNotice(QLatin1String(kind), bytes.constData(), int(bytes.size()), day);
    const auto again = chartbox::ReadOrderNotice(QLatin1String(kind), bytes.constData(), int(bytes.size()), day);
    FUZZ_CHECK(notice.has_value() == again.has_value());
    if (!notice)
        return;
    FUZZ_CHECK(SameLines(notice->lines, again->lines) && notice->account == again->account);
    FUZZ_CHECK(!notice->code.isEmpty() && notice->code.size() <= 20 && notice->lines.size() <= 2);
    for (const tagOrderLinkInfo& line : notice->lines) {
        FUZZ_CHECK(line.strItemCode == notice->code && line.strOrderKey.size() == 19);
        FUZZ_CHECK(line.nSide == 1 || line.nSide == 2 || line.nSide == 4 || line.nSide == 5);
        FUZZ_CHECK(line.nQuantity >= 0);
    }
    FUZZ_CHECK(notice->trade.has_value() == (kind[0] == 'M'));
    if (notice->trade) {
        FUZZ_CHECK(notice->lines.size() == 1 && notice->trade->nFlag > 0);
        FUZZ_CHECK(notice->trade->nSide == 1 || notice->trade->nSide == -1);
        FUZZ_CHECK(qint64(notice->trade->dDateTime / 1e6) == 20261218);
    }
}

// The same bytes as a page of the open-order list of VIC: read twice alike; every line the
// chart gets is of the item, with an order of 19 digits, a side, a price and what is open.
FUZZ_NO_COVERAGE void CheckOpenOrderPage(const QByteArray& bytes)
{
    const QString code = QStringLiteral("VIC");
    const auto read = [&] {
        return chartbox::ReadOpenOrderPage(bytes.constData(), long(bytes.size()), QStringLiteral("000198765401"), code);
    };
    const chartbox::OpenOrderPage page = read();
    const chartbox::OpenOrderPage again = read();
    FUZZ_CHECK(page.whole == again.whole && page.more == again.more && page.next == again.next);
    FUZZ_CHECK(SameLines(page.lines, again.lines));
    FUZZ_CHECK(page.lines.size() <= 50);
    FUZZ_CHECK(page.whole || (page.lines.isEmpty() && !page.more));
    FUZZ_CHECK(page.more || page.next.isEmpty());
    for (const tagOrderLinkInfo& line : page.lines) {
        FUZZ_CHECK(line.strItemCode == code && line.strOrderKey.size() == 19);
        FUZZ_CHECK(line.nSide == 1 || line.nSide == 2);
        FUZZ_CHECK(line.nQuantity > 0 && line.dPrice > 0);
    }
}

bool SameSideAnswer(const chartbox::ChartSideAnswer& a, const chartbox::ChartSideAnswer& b)
{
    return a.ok == b.ok && a.kind == b.kind && a.periodType == b.periodType && a.decimals == b.decimals
        && SameRows(a.rows, b.rows);
}

// The same bytes as a side data answer: no row the bytes do not hold, read twice alike, and
// what was read written and read again the same.
FUZZ_NO_COVERAGE void CheckSideAnswer(const QByteArray& bytes)
{
    const chartbox::ChartSideAnswer side = chartbox::DecodeSideAnswer(bytes.constData(), long(bytes.size()));
    FUZZ_CHECK(side.rows.size() <= chartbox::kChartTrMaxRows);
    FUZZ_CHECK(side.rows.size() * kRowBytes <= bytes.size());
    FUZZ_CHECK(side.ok || (side.rows.isEmpty() && !side.error.isEmpty()));
    FUZZ_CHECK(SameSideAnswer(side, chartbox::DecodeSideAnswer(bytes.constData(), long(bytes.size()))));
    if (!side.ok)
        return;
    const QByteArray written = chartbox::EncodeSideAnswer(side);
    const chartbox::ChartSideAnswer again = chartbox::DecodeSideAnswer(written.constData(), long(written.size()));
    FUZZ_CHECK(SameSideAnswer(side, again));
    FUZZ_CHECK(chartbox::EncodeSideAnswer(again) == written);
}

// A market map answer of the bytes: no more items than they hold, each with a key and a
// weight not below 0, read twice alike, written and read back alike, one record an item.
FUZZ_NO_COVERAGE void CheckMarketMapAnswer(const QByteArray& bytes)
{
    const auto decode = [](const QByteArray& b) { return chartbox::DecodeMarketMapAnswer(b.constData(), long(b.size())); };
    const chartbox::MarketMapAnswer map = decode(bytes);
    FUZZ_CHECK(map.items.size() <= chartbox::kMarketMapMaxItems);
    FUZZ_CHECK(map.items.size() * 24 <= bytes.size());
    FUZZ_CHECK(map.ok || (map.items.isEmpty() && !map.error.isEmpty()));
    for (const chartbox::MarketMapItem& item : map.items)
        FUZZ_CHECK(!item.key.isEmpty() && item.weight >= 0);
    const QByteArray written = chartbox::EncodeMarketMapAnswer(map);
    FUZZ_CHECK(chartbox::EncodeMarketMapAnswer(decode(bytes)) == written);
    if (!map.ok)
        return;
    FUZZ_CHECK(chartbox::EncodeMarketMapAnswer(decode(written)) == written);
    CPacketMemory records;
    chartbox::FillPacketMemory(map, records);
    FUZZ_CHECK(records.GetPacketSize() == map.items.size());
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

    CheckSideAnswer(bytes);
    CheckMarketMapAnswer(bytes);
    CheckTrade(chartbox::kStockTradeType, bytes);
    CheckTrade(chartbox::kDerivativeTradeType, bytes);
    CheckOrderNotice("A", bytes);
    CheckOrderNotice("M", bytes);
    CheckOpenOrderPage(bytes);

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
    if (answer.ok)
        CheckHeadRecord(answer, run.wnd);
    return 0;
}
