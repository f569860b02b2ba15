#pragma once

#include "ChartTr.h"

#include "ChartHost/CommRequest.h"

#include <QMap>
#include <QString>

#include <functional>

class IChartCtrl;

namespace chartbox {

// The chart box's side of the chart control's data road: a frame's request (code 3 of the
// control's notification) goes to the server as chart TRs, one page of at most 500 rows
// each, older pages by the answer's next key, and every page comes back to the frame as
// one part of its answer:
//
//   DoQueryEventPrepare, ReceiveHeadQuery (the item's day summary of the first page),
//   ReceiveQuery per page (the last with more = 0, which finishes the answer),
//   SetMainQueryRecieved(1).
//
// The first page of a fresh query is a new answer (kind 0), every later page and every
// page the frame asks for to scroll further back a continuation (kind 1, or -1 when the
// server has nothing older). Only the main price data is answered; requests of other kinds
// are logged and left. A frame's release (code 8) drops what the box keeps for it: an
// answer still on its way is then ignored.
class ChartQuery {
public:
    // Sends one chart TR request; its sequence number, -1 when it could not be sent.
    using Send = std::function<int(const ChartTrRequest& request)>;

    ChartQuery(IChartCtrl& chart, Send send);

    // A frame asks for its data; marketCode is the item's market code on the wire.
    void OnFrameRequest(int frameId, const tagCommRequest& request, const QString& marketCode);
    void OnFrameRelease(int frameId);
    // A chart TR answer for the request of that sequence number.
    void OnAnswer(int seq, const char* bytes, long length);

    // The frames with a request on its way to the server.
    QList<int> PendingFrames() const;
    // Whether the frame's last page named older data and nothing of the frame is on its way.
    bool CanContinue(int frameId) const;
    // Told when a frame's main answer is complete (its item then takes real-time records).
    using Completed = std::function<void(int frameId, const QString& code, const QString& name, int market)>;
    void SetCompleted(Completed completed) { m_completed = std::move(completed); }

private:
    struct FrameQuery {
        int seq = -1;
        // The request as last sent: its next key names the page that follows.
        ChartTrRequest tr;
        // Rows still wanted, and pages already handed to the frame.
        int wanted = 0;
        int pages = 0;
        // A continuation starts with kind 1 instead of a new answer.
        bool continuation = false;
        QString code, name;
        int market = -1;
        // The next key of the last page handed: where the frame's next continuation starts.
        QString olderKey;
    };

    // Sends the page the query's tr names; false when it could not go.
    bool SendPage(FrameQuery& query);
    // Hands one page to the frame; the last ends the frame's query.
    void HandPage(int frameId, const FrameQuery& query, const ChartTrAnswer& answer, short kind, bool more);

    IChartCtrl& m_chart;
    Send m_send;
    Completed m_completed;
    QMap<int, FrameQuery> m_frames;
};

// The request's end date as the TR's YYYYMMDD: a date-time gives its day, no date or one
// out of range the newest data (99999999).
int TrEndDate(double endDate);

} // namespace chartbox
