#pragma once

#include "LadderOrder/OrderFieldTables.h"
#include "LadderOrder/OrderSplitQueue.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class IDataSource;
class IFormCtrl;

// What the ladder keeps for sending: the queue of split orders, and which order each data
// source sent last, so that an error reported later names it. The data sources report
// errors through a callback that outlives no sender: it finds its sender by a number, and
// a sender that is gone is simply not found.
class LadderOrderSender {
public:
    explicit LadderOrderSender(QWidget* ladder);
    ~LadderOrderSender();
    LadderOrderSender(const LadderOrderSender&) = delete;
    LadderOrderSender& operator=(const LadderOrderSender&) = delete;

    COrderSplitQueue& Splits() { return m_splits; }

    // Installs the error callback on the data source (once).
    void Watch(IDataSource* source);
    // Writes the fields (after the options) and submits them once; on a refusal of the data
    // source the user is told which order did not go out. False then.
    bool Submit(IDataSource* source, const OrderFieldList& fields, const QString& description);
    // Tells the user that a record is not sent as a plain order.
    void RefuseConditional(const QString& description, const QString& kind);
    // The parts of a split order that will not go out.
    void ReportDropped(const QString& description, const QList<int>& quantities);

    // The data source still belongs to the form under its name (it may have gone with a
    // screen change while parts were waiting).
    static bool DataSourceAlive(IFormCtrl* form, const QString& name, IDataSource* source);

private:
    static void OnSourceError(IDataSource* source, LPARAM id);
    void ReportError(IDataSource* source);
    int ShowBox(const QString& text);

    QPointer<QWidget> m_ladder;
    LPARAM m_id;
    COrderSplitQueue m_splits;
    QSet<IDataSource*> m_watched;
    QHash<IDataSource*, QString> m_lastOrder;
};

// The texts of the sender's boxes.
QString OrderNotSentText(const QString& description, const QString& error);
QString OrderOutcomeUnknownText(const QString& description);
