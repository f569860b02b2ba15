#pragma once

// A quote board control on a form with a real window, an installation in a temporary folder
// (Data/boarddefault.cfg, UserData/<user>/board.cfg), and a data link that records what the
// board sends and delivers answers and records as the data hub would.
#include "QuoteBoard/BoardDataLink.h"
#include "QuoteBoard/DisplayboardWrapper.h"
#include "QuoteBoard/QuoteBoardBase.h"
#include "CommonKit/PacketData.h"
#include "CommonKit/TypeInfo.h"
#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <memory>

// What the board sent through its data window.
struct BoardTraffic {
    struct Request {
        QString tr;
        QByteArray body;
        QString next;
    };
    QList<Request> requests;
    QStringList registrations; // "type code flush"
    int dropAll = 0;
    QString currentTr;
    QString currentType;
};

class RecordingBoardLink : public IBoardDataLink {
public:
    explicit RecordingBoardLink(BoardTraffic* traffic) : m_traffic(traffic) {}
    void SetOwnerWindow(HWND) override {}
    int DoRequest(const QString& trCode, const QByteArray& body, const QString& next) override
    {
        m_traffic->requests.append({trCode, body, next});
        return 1;
    }
    void DoRegister(const QString& realType, const QString& code, int flush) override
    {
        m_traffic->registrations << QStringLiteral("%1 %2 %3").arg(realType, code).arg(flush);
    }
    void DoUnRegisterAll() override { ++m_traffic->dropAll; }
    QString GetReceiveRQTrCode() override { return m_traffic->currentTr; }
    QString GetReceiveRTTrCode() override { return m_traffic->currentType; }

private:
    BoardTraffic* m_traffic;
};

// One row of a board answer; prices in the board's units, signs as their sign byte.
struct BoardRow {
    QString code;
    int last = 0;
    int lastSign = 3;
    int change = 0;
    int reference = 0;
    int ceiling = 0;
    int floor = 0;
    int matchVolume = 0;
    int totalVolume = 0;
    int bid1 = 0;
    int bid1Volume = 0;
    int offer1 = 0;
    int offer1Volume = 0;
    QByteArray session;
};

// The answers of TR 110011 (the stock list layout, or the index list layout with a key) and
// the real-time records the board reads, written field by field in the wire layout.
QByteArray StockListAnswer(const QList<BoardRow>& rows);
QByteArray IndexListAnswer(const QList<BoardRow>& rows, const QByteArray& key);
// TR 110020: one futures row (prices in hundredths, maturity YYYYMMDD) and no next page.
QByteArray FuturesListAnswer(const QString& code, int maturity, int reference, int last, const QByteArray& session);
// Real type 40: a futures trade with decimal prices.
QByteArray FuturesTradeRecord(const QString& code, float last, float change, int matchVolume, int totalVolume);
QByteArray TradeRecord(const QString& code, int last, int lastSign, int matchVolume, int totalVolume);
QByteArray QuoteRecord(const QString& code, int bid1, int bid1Volume, int offer1, int offer1Volume);
// The code list of a TR 110011 request, "" for none.
QString RequestedCodes(const QByteArray& body);

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the board of the type; false when SetControlType failed.
    bool MakeBoard(int type, int subType = 0);
    int Call(const char* method, const QVariantList& args = {});
    void Respond(const char* tr, const QByteArray& bytes);
    void Push(const char* type, const QByteArray& bytes);
    CQuoteBoardCommon* Board() const { return wrapper->GetBoard(); }
    CQuoteBoardGrid* Grid() const { return wrapper->GetBoard()->GetGrid(); }
    QString Text(int col, long row) const { return Grid()->QuickGetText(col, row); }
    int BackColourId(int col, long row) const;
    int TextColourId(int col, long row) const;
    QString UserConfigPath() const;
    void WriteDefaultConfig(const QByteArray& text);
    void WriteUserConfig(const QByteArray& text);
    QStringList CodesShown() const;

    TestInstall install;
    BoardTraffic traffic;
    RecordingWindow holder;
    FakeApplication application;
    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    CDisplayboardWrapper* wrapper = nullptr;
    QVariant value;
    qint64 now = 1000000;
};
