#pragma once

#include "ChartTr.h"

#include "ChartHost/CommRequest.h"

#include <QMap>
#include <QString>

#include <functional>

class IChartCtrl;

namespace chartbox {

// The host codes of the chart control's notification (0x827) for a frame's follow-up
// requests and for more data.
// A request its control merged from a frame's record (data events 3 and 4): the period
// detail (query kind 10) and the daily reference lists (kinds 9 and 21).
constexpr unsigned short kHostSideRequest = 5;
// Request kind 23, sent after every main answer with the frame's record.
constexpr unsigned short kHostRequestKind23 = 40;
// The market data of an industry's daily chart (query kind 4).
constexpr unsigned short kHostIndustryData = 39;
// The currency rates of a chart shown in a currency (kind 24, or 25 for the older ones).
constexpr unsigned short kHostCurrencyRates = 46;
// Posted without a frame id: the user asked for more (older) data.
constexpr unsigned short kHostMoreData = 48;

// The requests a frame sends once its main answer is in, each answered as one whole answer
// of its kind (ReceiveQuery, finish 0; no rows, or rows of another item or period, hand the
// frame an empty answer):
// - the daily reference records of an intraday chart (kind 9: the day bars that cover its
//   loaded range, ending on the day it names): one chart TR page of day bars;
// - the period detail of the bar the data tool tip shows (kind 10: the bars of the period it
//   names between its start and end dates): one chart TR page up to the end date, the bars
//   before the start left out;
// - the FX market's second daily list (kind 21), an industry's market data (kind 4, host
//   code 39) and the currency rates (kinds 24 and 25, host code 46): one page of the chart
//   side data TR "420011";
// - request kind 23 waits for no answer and the TRs have nothing more for it.
// A newer follow-up of a frame replaces the one of the same kind on its way; a frame's
// release drops its follow-ups.
class ChartFollowUps {
public:
    using Send = std::function<int(const ChartTrRequest& request)>;
    using SendSide = std::function<int(const ChartSideRequest& request)>;

    ChartFollowUps(IChartCtrl& chart, Send send, SendSide sendSide);

    // A frame's request of host code 5, 39, 40 or 46; marketCode is the item's market code
    // on the wire.
    void OnRequest(int frameId, unsigned short hostCode, const tagCommRequest& request, const QString& marketCode);
    // A chart TR answer: true when it was one of the follow-ups' (then handed to its frame).
    bool OnAnswer(int seq, const char* bytes, long length);
    // A chart side data TR answer, likewise.
    bool OnSideAnswer(int seq, const char* bytes, long length);
    void OnFrameRelease(int frameId);

private:
    struct FollowUp {
        int frameId = -1;
        int kind = 0;
        bool side = false;  // asked with the side data TR
        ChartTrRequest tr;
        ChartSideRequest sideTr;
        // Kind 10: the first day the answer keeps (YYYYMMDD; 0 all).
        int fromDay = 0;
        QString code, name;
        int market = -1;
    };
    void Ask(FollowUp followUp);

    IChartCtrl& m_chart;
    Send m_send;
    SendSide m_sendSide;
    // By the sequence number of the request.
    QMap<int, FollowUp> m_pending;
};

// An answer of another item or period than asked for is refused (ok false with the reason):
// it would fill the chart with a series nobody asked for.
void RefuseOtherSeries(ChartTrAnswer& answer, const ChartTrRequest& asked);

// Drops the requests on their way that the test names (a frame let go, a newer request).
template <class Pending, class Test> void DropPending(QMap<int, Pending>& pending, Test test)
{
    for (auto it = pending.begin(); it != pending.end();) {
        if (test(*it))
            it = pending.erase(it);
        else
            ++it;
    }
}

// One page of a frame's side data (daily reference bars, a comparison item, a market object)
// handed to the frame as one whole answer of that kind; an answer the codec refuses or of
// another series than asked hands no rows. The reason it was refused, empty when taken.
// fromDay (YYYYMMDD) leaves out the rows of the days before it. withAdjustments hands the
// page's price adjustments along with its records (a compared item's own ex-rights days).
QString HandSidePage(IChartCtrl& chart, int frameId, short kind, const QString& code, const QString& name, int market,
                     const ChartTrRequest& asked, const char* bytes, long length, int fromDay = 0,
                     bool withAdjustments = false);

} // namespace chartbox
