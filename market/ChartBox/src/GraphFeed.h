#pragma once

#include "ChartQuery.h"

#include <QString>

class IGraphCtrl;

namespace chartbox {

// The chart box's data road to a graph control: the graph control asks its host for
// nothing, the host feeds it. The box asks the server for the item's bars as one chart TR
// page and hands the answer to the frame as a new answer with its records oldest first
// (the graph control's order).
class GraphFeed {
public:
    GraphFeed(IGraphCtrl& graph, ChartQuery::Send send);

    // Asks for count bars (at most one page) of the item for the frame; false when the
    // request could not be sent. A newer start replaces one on its way.
    bool Start(int frameId, const QString& code, const QString& name, const QString& marketCode, int periodType,
               int periodValue, int count);
    // A chart TR answer: true when it was the answer this feed waits for (then handed to the
    // frame, or logged when the codec refuses it).
    bool OnAnswer(int seq, const char* bytes, long length);

private:
    IGraphCtrl& m_graph;
    ChartQuery::Send m_send;
    int m_seq = -1;
    int m_frameId = -1;
    QString m_code, m_name;
};

} // namespace chartbox
