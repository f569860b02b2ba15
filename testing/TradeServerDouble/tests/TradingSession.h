#pragma once

#include "DoubleProcess.h"
#include "FrameClient.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

// The double trading with the ladder's sample setup: clients on its request and real-time
// ports, TR requests as the terminal's data sources send them, and the order notices and
// market records that come back.
class TradingSession {
public:
    static constexpr const char* kStockAccount = "000198765401";
    static constexpr const char* kFuturesAccount = "0001987654";

    // Starts the double with the sample's markets and accounts, and these further options.
    bool Start(const QStringList& options = {});
    // A second request connection after the first was closed.
    bool Reconnect();

    // The record of the answer to a TR (wire code DDDDDD), after the answer header (a test
    // failure when the header is missing); notices that come first are kept.
    QByteArray Ask(const QString& tr, const QByteArray& body);
    void Post(const QString& tr, const QByteArray& body);
    // The next notice on the request connection: its kind and record (empty when none).
    std::pair<char, QByteArray> Notice(int timeoutMs = 5000);
    bool NoNotice();
    // The next market record on the real-time connection: real type and record.
    std::pair<int, QByteArray> Market(int timeoutMs = 5000);
    void Register(int realType, const QString& code);

    struct StockOrder {
        QString tab = QStringLiteral("0"); // "0" buy, "1" sell, "2" amend, "3" cancel
        QString account = QString::fromLatin1(kStockAccount);
        QString password = QStringLiteral("1234");
        QString code = QStringLiteral("MWG");
        QString priceType = QStringLiteral("01");
        int qty = 10;
        QString price;
        int refNumber = 0;
        QString stopPrice = QStringLiteral("0"); // a stop order's trigger
    };
    static QByteArray StockBody(const StockOrder& order);
    // The relay text of the answer to an order.
    QString Order(const StockOrder& order);
    static QString RelayText(const QByteArray& answer);

    static QByteArray Text(const QString& text);

    QTemporaryDir m_folder;
    DoubleProcess m_double;
    std::unique_ptr<FrameClient> m_request = std::make_unique<FrameClient>();
    FrameClient m_realTime;
    QList<QByteArray> m_notices; // bodies of notices read while waiting for answers
    int m_spareBytes = 3;        // after each market record, as the double's options say
};
