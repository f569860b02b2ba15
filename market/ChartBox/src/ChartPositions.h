#pragma once

#include "ChartOrderNotices.h"

#include "ChartPaint/PaneRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace chartbox {

// The account's positions as the chart shows them: every fill opens a position, shown on
// the frames of its code as a position line (fill kind 1, side 4 buy or 5 sell, the fill's
// quantity at the fill's price, the filled order's number as its acceptance key), which the
// user cannot cancel but closes with the line's liquidation order; that order's fills take
// the position down, and it goes when nothing is left. A position line's key is "P", four
// digits of the position's sequence and the order number in 14 places, so that the line
// shows the order's number and no order's key (19 digits) is ever the same.
class ChartPositions {
public:
    // What the chart's lines are to do: a line added (DoOrderAddEvent with the code), or a
    // line gone (DoOrderAcceptReal with quantity 0).
    struct Change {
        bool add = false;
        tagOrderLinkInfo line;
    };

    void SetAccount(const QString& account) { m_account = account; }
    void Clear();

    // A fill of the code: the position it opens, or the position its liquidation closes.
    QList<Change> OnFill(const QString& code, const ChartOrderNotice::Fill& fill);
    // The code's open positions as lines.
    QList<tagOrderLinkInfo> Lines(const QString& code) const;

    // The liquidation order of the position line of that key went out; its relay answer
    // names its order (the order's line key, empty for a refusal). A fill that comes before
    // the answer is taken for it when it is on the other side of the position's item.
    void OnPayoffSent(const QString& positionKey);
    void OnPayoffAnswered(const QString& positionKey, const QString& orderKey);

private:
    struct Position {
        QString key;
        QString orderNumber;
        int side = 1; // 1 buy, 2 sell
        int quantity = 0;
        double price = 0;
    };
    tagOrderLinkInfo LineOf(const QString& code, const Position& position) const;
    // The position of the code the fill closes; empty when it opens one.
    QString ClosedBy(const QString& code, const ChartOrderNotice::Fill& fill);
    bool Has(const QString& positionKey) const;

    QString m_account;
    QHash<QString, QList<Position>> m_positions;
    // Liquidation orders' line keys and the positions they close; the positions whose
    // liquidation went out without an answer yet.
    QHash<QString, QString> m_payoffs;
    QStringList m_pending;
    int m_nCount = 0;
};

} // namespace chartbox
