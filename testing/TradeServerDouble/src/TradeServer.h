#pragma once

#include "Fixtures.h"
#include "LivePushes.h"
#include "SessionClock.h"
#include "TradingDesk.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class QTimer;

// The double's listening ports, connections and scripted answers. Events go to standard
// output, one line each (format in README.md).
class PushRate;

class TradeServer : public QObject {
public:
    enum Kind { Login = 0, Request = 1, RealTime = 2 };

    struct Settings {
        QString host = QStringLiteral("127.0.0.1");
        quint16 ports[3] = {0, 0, 0};
        QString privateKeyFile;
        QByteArray sessionKeys; // 96 characters, or empty
        bool echoRaw = false;   // also print every received frame as hex
        quint32 seed = 1;       // of the steps that walking pushes take
        quint16 bulkPort = 0;   // where bulk downloads are served
        // The zero bytes after every market record (a server sending each record at its
        // layout's length sends none).
        int spareBytes = LivePushes::kSpareBytes;
        bool crossFills = false; // resting orders fill when the market's walk reaches them
        int pushRate = 0;       // records a second of a busy market over the traded codes
        QString marketClock = QStringLiteral("wall"); // as the command "market-clock" takes it
    };

    TradeServer(const Settings& settings, Fixtures fixtures);
    ~TradeServer() override;

    // Opens the three ports; false with the reason when one cannot be opened.
    bool Listen(QString* error);
    quint16 Port(Kind kind) const;
    quint16 BulkPort() const { return m_bulkServer.serverPort(); }

    // A command line from standard input (see README.md); false for "quit".
    bool Command(const QString& line);

    static QString KindName(Kind kind);

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        Kind kind = Request;
        QByteArray pending;
        QByteArray replyKey, replyIv; // login socket: from the key exchange
        QList<QTimer*> timers;
    };

    void Accept(Kind kind);
    void Read(Connection* connection);
    void Frame(Connection* connection, const QByteArray& frame);
    // A registration frame from the terminal: logged and kept, never answered.
    void Registration(Connection* connection, const QByteArray& body);
    void Answer(Connection* connection, const QByteArray& header, const QString& tr, const QByteArray& body);
    // A request whose body is a file block: a download answered with file packets, or an
    // upload's chunk, logged. False for other bodies.
    bool FileRequest(Connection* connection, const QByteArray& header, const QByteArray& body);
    // A bulk connection: its request read, the file sent, the connection closed.
    void AcceptBulk();
    bool SendFrame(Connection* connection, const QByteArray& header, const FixtureFrame& frame);
    void Push(Connection* connection, const QString& name);
    void ForcedClose(Connection* connection);
    void Drop(Connection* connection);
    Connection* Latest(Kind kind) const;
    // The trading desk's notices (request connection) and market records (real-time
    // connection, only for codes registered for the record's real type).
    TradingDesk::Outbox DeskOutbox();
    void PushNotice(const QByteArray& body);
    void PushMarket(int realType, const QString& code, const QByteArray& record);
    // The keys the client deciphers with on this connection, and those it enciphers with.
    QByteArray ClientReceiveKey(const Connection* connection) const;
    QByteArray ClientReceiveIv(const Connection* connection) const;

    Settings m_settings;
    Fixtures m_fixtures;
    LivePushes m_live;
    TradingDesk m_desk;
    SessionClock m_session;
    QList<QTimer*> m_marketTimers;
    PushRate* m_pushRate = nullptr;
    // The records of the busy market's moves are counted, not printed one by one.
    bool m_countPushes = false;
    int m_counted = 0;
    QTcpServer m_servers[3];
    QTcpServer m_bulkServer;
    QList<Connection*> m_connections;
    bool m_answerHeartbeats = true;
    QSet<Kind> m_held; // sockets whose requests are read and not answered
};

// One line to standard output, flushed at once.
void Emit(const QString& line);
