#pragma once

#include "OrderDesk/OmsData.h"
#include "OrderDesk/OmsStore.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

class COmsDataCtrl;

// Accounts are compared without their "-".
QString OmsAccountKey(const QString& account);

struct SOmsOpenOrder {
    QString account;
    QString series;
    QString side;
    QString priceType;
    QString price;
    QString orderNo;
    QString origOrderNo;
    QString time;
    int orderQty = 0;
    int executed = 0;
    int Unfilled() const { return orderQty - executed; }
    std::unique_ptr<COmsData> ToData(OMSUPDATE_TYPE update) const;
};

// A net position: positive quantities on side "2", negative on side "1".
struct SOmsPosition {
    QString account;
    QString series;
    int net = 0;
    double avg = 0.0;
    // The part of the position whose fills had a price: the average is theirs.
    int pricedQty = 0;
    int decimals = 0;
    // The side the position is (or was, once closed) on.
    QString side;
    QString Key() const;
    std::unique_ptr<COmsData> ToData(OMSUPDATE_TYPE update) const;
    // Adds a fill of qty at price on side; the update kind the position then reports.
    OMSUPDATE_TYPE AddFill(const QString& fillSide, int qty, const QString& price);
};

struct COmsStore::Private {
    QList<COmsDataCtrl*> controls;
    QMap<QString, QString> settings;
    IOmsFeed* feed = nullptr;
    QSet<QString> listed;
    QList<SOmsOpenOrder> orders;
    QList<SOmsPosition> positions;
    // Order numbers each account's list named so far, while its pages arrive.
    QHash<QString, QSet<QString>> listing;

    int FindOrder(const QString& orderNo) const;
    int FindPosition(const QString& account, const QString& series) const;
    // Hands the record to every control of its type that follows its account.
    void Deliver(COmsData& data);
    void RequestLists(const QStringList& accounts);
};
