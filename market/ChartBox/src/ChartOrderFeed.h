#pragma once

#include "ChartPositions.h"

#include "ChartPaint/PaneRecords.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class IApplication;
class IChartCtrl;

namespace chartbox {

// The order notices of the chart's account on the chart: each notice's line records go to
// the control (DoOrderAcceptReal, which hands them to every frame of the code: an order
// line takes what its order did, a notice that matches no line adds one), a fill's trade
// mark goes to every frame of the code first, so that the redraw after the notice shows
// it. The day's fills are kept by code, so that a frame that loads its bars again (another
// period, the item again) gets their marks back. Another account's notices are left out;
// a new account takes the old one's lines and marks away. Every fill's position shows as
// a position line (ChartPositions).
class ChartOrderFeed {
public:
    using Today = std::function<QDate()>;

    explicit ChartOrderFeed(IChartCtrl& chart, Today today = {});

    void SetAccount(const QString& account);
    const QString& Account() const { return m_account; }

    // A notice of kind "A" or "M" as the data hub delivers it (the record after the kind).
    void OnNotice(const QString& kind, const char* bytes, int length);
    // A frame's bars are in: the day's fills of its item as its trade marks.
    void PlaceTradeMarks(int frameId, const QString& code);
    // The item's bars are in: its open positions as position lines (a line the frame has
    // already is kept).
    void PlacePositions(const QString& code);
    ChartPositions& Positions() { return m_positions; }

private:
    IChartCtrl& m_chart;
    Today m_today;
    QString m_account;
    QHash<QString, QList<CTradeItem>> m_fills;
    ChartPositions m_positions;
};

// The accounts of the login (the local account table, in its order) into the control's
// lists: each account's number in list 0, and its number without dashes and its name in
// list 1. Nothing without an application or when the table cannot be read.
void AddLoginAccounts(IChartCtrl& chart, IApplication* app);

} // namespace chartbox
