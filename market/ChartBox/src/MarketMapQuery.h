#pragma once

#include "ChartTr.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"

#include <QMap>
#include <QString>

#include <functional>

class IChartCtrl;

namespace chartbox {

// A frame shown as a market map asks for the items of its item's market (host code 42 of the
// chart control's notification, with the frame's request record): one market map TR
// ("420012") request, whose answer becomes the frame's data, one record an item, with the
// items' keys as the value axis' texts and their names as the time axis' texts, from which
// the frame's market map takes its tiles. A newer request of a frame replaces the one on its
// way; a frame's release drops it; an answer refused (or for another item) gives the frame
// no items.
constexpr unsigned short kHostMarketMapItems = CHART_HOST_MARKET_MAP;

class MarketMapQuery {
public:
    using Send = std::function<int(const MarketMapRequest& request)>;

    MarketMapQuery(IChartCtrl& chart, Send send);

    void OnRequest(int frameId, const tagCommRequest& request, const QString& marketCode);
    // A market map TR answer: true when it was one of this query's.
    bool OnAnswer(int seq, const char* bytes, long length);
    void OnFrameRelease(int frameId);

private:
    struct Pending {
        int frameId = -1;
        QString code, name;
        int market = 0;
    };
    IChartCtrl& m_chart;
    Send m_send;
    QMap<int, Pending> m_pending; // by the request's sequence number
};

} // namespace chartbox
