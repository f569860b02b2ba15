#pragma once

#include "OrderDesk/OmsDataCtrl.h"
#include "OrderDesk/OmsFeed.h"
#include "OrderDesk/OmsStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Order notices and list pages as the server writes them, and a control that records
// what the store tells it.

struct SAcceptSpec {
    QString account = QStringLiteral("123456789001");
    QString orderNo;
    QString origOrderNo;
    QString series = QStringLiteral("VN30F2501");
    QString process = QStringLiteral("0");
    QString status = QStringLiteral("0");
    int qty = 0;
    QString price = QStringLiteral("1250.5");
    QString sideChar = QStringLiteral("4");
};

QByteArray AcceptNotice(const SAcceptSpec& spec);
QByteArray FillNotice(const QString& orderNo, int executed);

struct SListRowSpec {
    QString account;
    int orderNo = 0;
    QString series;
    QString side;
    int orderQty = 0;
    float price = 0;
    int unfilled = 0;
};
// A 660020 page; with a key, the continuation byte 1 and the key text and number follow.
QByteArray OpenOrderPage(const QList<SListRowSpec>& rows, int announced, const QString& key = QString(), int keyValue = 0);

// One callback: "data <update> <key> <quantity>" or "list <mode>".
class CRecordingCtrl : public COmsDataCtrl {
public:
    CRecordingCtrl(int dataType, const QStringList& accounts);
    void OnRcvList(int mode) override;
    void OnRcvData(COmsData* data, int index) override;

    QStringList events;
    QList<QThread*> threads;
    QString lastAvg;
    QString lastSide;
};

class CRecordingFeed : public IOmsFeed {
public:
    void RequestOpenOrders(const QString& account) override { requests.append(account); }
    QStringList requests;
};

// Each test starts with an empty store and no feed.
class OmsStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Hands a notice body of the real type to the store.
void Notice(const char* type, const QByteArray& body);
