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
// Posted without a frame id: the user asked for more (older) data.
constexpr unsigned short kHostMoreData = 48;

// The requests a frame sends once its main answer is in. The daily reference records of
// an intraday chart (query kind 9: the day bars that cover its loaded range, ending today)
// go out as one chart TR page of day bars and come back to the frame as one answer of
// kind 9 (ReceiveQuery, finish 0). Request kind 23 waits for no answer: the frame sends it
// after each main answer, and the chart TR has nothing more for it. Period detail
// (kind 10) and the second daily list of the FX market (kind 21, its classification 1) are not
// carried by the chart TR: they are logged and not sent. A newer follow-up of a frame
// replaces the one of the same kind on its way; a frame's release drops its follow-ups.
class ChartFollowUps {
public:
    using Send = std::function<int(const ChartTrRequest& request)>;

    ChartFollowUps(IChartCtrl& chart, Send send);

    // A frame's request of host code 5 or 40; marketCode is the item's market code on the wire.
    void OnRequest(int frameId, unsigned short hostCode, const tagCommRequest& request, const QString& marketCode);
    // A chart TR answer: true when it was one of the follow-ups' (then handed to its frame).
    bool OnAnswer(int seq, const char* bytes, long length);
    void OnFrameRelease(int frameId);

private:
    struct FollowUp {
        int frameId = -1;
        int kind = 0;
        ChartTrRequest tr;
        QString code, name;
        int market = -1;
    };

    IChartCtrl& m_chart;
    Send m_send;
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
QString HandSidePage(IChartCtrl& chart, int frameId, short kind, const QString& code, const QString& name, int market,
                     const ChartTrRequest& asked, const char* bytes, long length);

} // namespace chartbox
