#pragma once

#include "ChartTr.h"

#include "ChartHost/CommRequest.h"

#include <QMap>
#include <QString>

#include <functional>

class IChartCtrl;
struct tagMarketObjInfo;

namespace chartbox {

// The data of the objects a frame shows beside its main item, through the same chart TR:
// - a comparison item (the control's request, host code 3, of query kind 2, or 14 for the
//   bars before the ones it holds): the compared item's bars of the frame's period,
//   handed back under the compared item's code as one answer of that kind;
// - a market object (host code 37 with the object's record): the bars of the object's
//   name in the frame's current period, handed back by the object's name as one answer of
//   kind 3 (15 when the record names the older bars).
// One page each, of at most 500 rows. A newer request of the same frame and object
// replaces the one on its way; a frame's release drops its requests.
class ChartObjectQuery {
public:
    using Send = std::function<int(const ChartTrRequest& request)>;

    ChartObjectQuery(IChartCtrl& chart, Send send);

    // True when the request is a comparison's (then sent or logged).
    bool OnCompareRequest(int frameId, const tagCommRequest& request, const QString& marketCode);
    void OnMarketObject(int frameId, const tagMarketObjInfo& object, const QString& marketCode);
    // A chart TR answer: true when it was one of these requests' (then handed to its frame).
    bool OnAnswer(int seq, const char* bytes, long length);
    void OnFrameRelease(int frameId);
    // Told once a comparison item's first bars (kind 2) reached its frame, so that the host
    // follows the item's trades.
    using CompareAnswered = std::function<void(int frameId, const QString& code, const QString& name, int market)>;
    void SetCompareAnswered(CompareAnswered answered) { m_compareAnswered = std::move(answered); }

private:
    struct Pending {
        int frameId = -1;
        short kind = 2;
        ChartTrRequest tr;
        QString code, name;
        int market = -1;
    };
    void SendPending(Pending pending);

    IChartCtrl& m_chart;
    Send m_send;
    QMap<int, Pending> m_pending;
    CompareAnswered m_compareAnswered;
};

} // namespace chartbox
