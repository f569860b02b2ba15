#include "TradeServer.h"

#include "AnswerHeader.h"
#include "ChartService.h"
#include "ChartSideService.h"
#include "MarketMapService.h"
#include "FileService.h"
#include "PushRate.h"
#include "SeriesService.h"
#include "ServerCodec.h"

#include "WireProtocol/WirePacket.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr quint32 kLargestFrame = 64 * 1024 * 1024;
constexpr int kLoginKeyText = 48;

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

} // namespace

void Emit(const QString& line)
{
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

TradeServer::TradeServer(const Settings& settings, Fixtures fixtures)
    : m_settings(settings)
    , m_fixtures(std::move(fixtures))
    , m_live(settings.seed, settings.spareBytes)
    , m_desk(m_fixtures, settings.seed, DeskOutbox())
{
    m_desk.SetCrossFills(settings.crossFills);
    m_session.Set(settings.marketClock);
    m_desk.SetSessionClock(&m_session);
    for (const auto& [code, ms] : m_desk.MovingCodes()) {
        auto* timer = new QTimer(this);
        const QString moving = code;
        connect(timer, &QTimer::timeout, this, [this, moving] { m_desk.Move(moving); });
        timer->start(ms);
        m_marketTimers.append(timer);
    }
    if (settings.pushRate > 0) {
        const auto registered = [this] {
            QStringList codes;
            for (const QString& code : m_desk.TradedCodes()) {
                for (int realType : {17, 18, 40, 41}) {
                    if (m_live.Keys(realType).contains(code)) {
                        codes.append(code);
                        break;
                    }
                }
            }
            return codes;
        };
        const auto move = [this](const QString& code) {
            m_countPushes = true;
            m_counted = 0;
            m_desk.Move(code);
            m_countPushes = false;
            return m_counted;
        };
        m_pushRate = new PushRate(settings.pushRate, registered, move, this);
    }
    for (int kind : {Login, Request, RealTime})
        connect(&m_servers[kind], &QTcpServer::newConnection, this, [this, kind] { Accept(Kind(kind)); });
    connect(&m_bulkServer, &QTcpServer::newConnection, this, [this] { AcceptBulk(); });
}

TradeServer::~TradeServer()
{
    // The sockets go with the listening servers, after the list of connections: none of
    // them may call back into this object on its way out.
    for (Connection* connection : m_connections) {
        if (connection->socket)
            connection->socket->disconnect(this);
        qDeleteAll(connection->timers);
        delete connection;
    }
}

QString TradeServer::KindName(Kind kind)
{
    switch (kind) {
    case Login:
        return QStringLiteral("login");
    case Request:
        return QStringLiteral("request");
    default:
        return QStringLiteral("realtime");
    }
}

bool TradeServer::Listen(QString* error)
{
    QHostAddress address(m_settings.host);
    for (int kind : {Login, Request, RealTime}) {
        if (!m_servers[kind].listen(address, m_settings.ports[kind])) {
            *error = QStringLiteral("%1 port %2: %3")
                         .arg(KindName(Kind(kind)))
                         .arg(m_settings.ports[kind])
                         .arg(m_servers[kind].errorString());
            return false;
        }
    }
    if (!m_bulkServer.listen(address, m_settings.bulkPort)) {
        *error = QStringLiteral("bulk port %1: %2").arg(m_settings.bulkPort).arg(m_bulkServer.errorString());
        return false;
    }
    return true;
}

quint16 TradeServer::Port(Kind kind) const
{
    return m_servers[kind].serverPort();
}

TradeServer::Connection* TradeServer::Latest(Kind kind) const
{
    for (auto it = m_connections.crbegin(); it != m_connections.crend(); ++it) {
        if ((*it)->kind == kind && (*it)->socket)
            return *it;
    }
    return nullptr;
}

QByteArray TradeServer::ClientReceiveKey(const Connection* connection) const
{
    if (connection->kind == Login && !connection->replyKey.isEmpty())
        return connection->replyKey;
    return m_settings.sessionKeys.mid(48, 32);
}

QByteArray TradeServer::ClientReceiveIv(const Connection* connection) const
{
    if (connection->kind == Login && !connection->replyIv.isEmpty())
        return connection->replyIv;
    return m_settings.sessionKeys.mid(80, 16);
}

void TradeServer::Accept(Kind kind)
{
    while (QTcpSocket* socket = m_servers[kind].nextPendingConnection()) {
        auto* connection = new Connection;
        connection->socket = socket;
        connection->kind = kind;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { Read(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { Drop(connection); });
        Emit(QStringLiteral("CONNECTED %1").arg(KindName(kind)));
        for (const auto& [name, push] : m_fixtures.pushes) {
            if (push.socket != KindName(kind))
                continue;
            if (push.onConnect)
                Push(connection, name);
            if (push.everyMs > 0) {
                auto* timer = new QTimer;
                const QString pushName = name;
                connect(timer, &QTimer::timeout, this, [this, connection, pushName] { Push(connection, pushName); });
                timer->start(push.everyMs);
                connection->timers.append(timer);
            }
        }
    }
}

void TradeServer::Drop(Connection* connection)
{
    if (!m_connections.removeOne(connection))
        return;
    Emit(QStringLiteral("DISCONNECTED %1").arg(KindName(connection->kind)));
    qDeleteAll(connection->timers);
    if (connection->socket) {
        connection->socket->disconnect(this);
        connection->socket->deleteLater();
    }
    delete connection;
}

void TradeServer::Read(Connection* connection)
{
    if (!connection->socket)
        return;
    connection->pending += connection->socket->readAll();
    while (connection->pending.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(connection->pending.constData());
        if (length < quint32(WirePacket::kMinLength) || length > kLargestFrame) {
            Emit(QStringLiteral("ERROR %1 bad frame length %2").arg(KindName(connection->kind)).arg(length));
            connection->socket->abort();
            return;
        }
        if (connection->pending.size() < qsizetype(length))
            return;
        const QByteArray frame = connection->pending.left(length);
        connection->pending.remove(0, length);
        Frame(connection, frame);
        if (!m_connections.contains(connection))
            return;
    }
}

void TradeServer::Frame(Connection* connection, const QByteArray& frame)
{
    const QString kind = KindName(connection->kind);
    if (m_settings.echoRaw)
        Emit(QStringLiteral("FRAME %1 %2").arg(kind, hex(frame)));
    const QByteArray header = frame.mid(WirePacket::kLengthSize, WireHeader::kSize);
    const WireHeader h = WireHeader::read(reinterpret_cast<const BYTE*>(header.constData()));
    const QByteArrayView body = QByteArrayView(frame).sliced(WirePacket::kPrefixSize);

    if (h.messageCode == WIRE_MSG_HEARTBEAT) {
        Emit(QStringLiteral("HEARTBEAT %1").arg(kind));
        if (m_answerHeartbeats)
            connection->socket->write(WirePacket::heartbeat());
        return;
    }

    // The body as the client built it.
    std::optional<QByteArray> plain;
    if (h.flags == WIRE_FLAG_LZO) {
        plain = ServerCodec::Unpack(body, std::max<qsizetype>(body.size() * 256 + 64, 4096));
    } else if (h.flags == WIRE_FLAG_CIPHER && connection->kind == Login) {
        const std::optional<QByteArray> opened = ServerCodec::PrivateDecrypt(m_settings.privateKeyFile, body);
        if (opened && opened->size() >= kLoginKeyText) {
            connection->replyKey = opened->left(32);
            connection->replyIv = opened->mid(32, 16);
            plain = opened->mid(kLoginKeyText);
            if (plain->endsWith('\0'))
                plain->chop(1); // the zero the client's RSA cipher appends
        }
    } else if (h.flags == WIRE_FLAG_CIPHER) {
        if (body.size() > 4 && m_settings.sessionKeys.size() >= 48) {
            const quint32 plainLength = qFromBigEndian<quint32>(body.data());
            const auto opened =
                ServerCodec::Decipher(m_settings.sessionKeys.left(32), m_settings.sessionKeys.mid(32, 16), body.sliced(4));
            if (opened && quint32(opened->size()) == plainLength && plainLength >= 2)
                plain = opened->mid(1, opened->size() - 2);
        }
    } else {
        plain = body.toByteArray();
    }

    const QString tr = QStringLiteral("%1%2").arg(h.messageCode % 1000, 3, 10, QLatin1Char('0')).arg(h.secondWord % 1000, 3, 10, QLatin1Char('0'));
    if (!plain) {
        Emit(QStringLiteral("ERROR %1 tr=%2 flags=%3 body does not open").arg(kind, tr).arg(h.flags, 2, 16, QLatin1Char('0')));
        return;
    }
    if (h.messageCode == WIRE_MSG_REAL) {
        Registration(connection, *plain);
        return;
    }
    Emit(QStringLiteral("REQUEST %1 tr=%2 flags=%3 window=%4 seq=%5 body=%6")
             .arg(kind, tr)
             .arg(h.flags, 2, 16, QLatin1Char('0'))
             .arg(h.window)
             .arg(h.codeByte)
             .arg(hex(*plain)));
    // A held socket reads its requests and leaves them unanswered (requests in flight when
    // the connection is then cut).
    if (m_held.contains(connection->kind))
        return;
    if (!FileRequest(connection, header, *plain))
        Answer(connection, header, tr, *plain);
}

bool TradeServer::FileRequest(Connection* connection, const QByteArray& header, const QByteArray& body)
{
    const std::optional<FileService::FileRequest> request = FileService::Parse(body);
    if (!request)
        return false;
    if (request->upload) {
        if (request->error)
            Emit(QStringLiteral("PUTF %1 error=%2").arg(request->path, request->errorText));
        else
            Emit(QStringLiteral("PUTF %1 chunk=%2 total=%3 sent=%4 bytes=%5")
                     .arg(request->path)
                     .arg(request->chunk)
                     .arg(request->total)
                     .arg(request->sent)
                     .arg(request->data.size()));
        return true;
    }
    FixtureFrame packet;
    packet.messageCode = FileService::kFilePacketCode;
    const auto found = m_fixtures.files.find(request->path);
    QFile file(found == m_fixtures.files.end() ? QString() : found->second);
    if (!file.open(QIODevice::ReadOnly)) {
        Emit(QStringLiteral("GETF %1 missing").arg(request->path));
        packet.body = FileService::ErrorBody(request->path, QStringLiteral("No such file"));
        SendFrame(connection, header, packet);
        return true;
    }
    const QByteArray content = file.readAll();
    const QList<QByteArray> bodies =
        FileService::DownloadBodies(request->path, content, QFileInfo(file).lastModified());
    for (const QByteArray& body : bodies) {
        packet.body = body;
        if (!SendFrame(connection, header, packet))
            return true;
    }
    Emit(QStringLiteral("GETF %1 bytes=%2 chunks=%3").arg(request->path).arg(content.size()).arg(bodies.size()));
    return true;
}

void TradeServer::AcceptBulk()
{
    while (QTcpSocket* socket = m_bulkServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < FileService::kBulkRequestSize)
                return;
            const QByteArray request = socket->read(FileService::kBulkRequestSize);
            const std::optional<QString> path = FileService::BulkPath(request);
            const auto found = path ? m_fixtures.files.find(*path) : m_fixtures.files.end();
            QFile file(found == m_fixtures.files.end() ? QString() : found->second);
            if (!path) {
                Emit(QStringLiteral("ERROR bulk request %1").arg(hex(request)));
            } else if (!file.open(QIODevice::ReadOnly)) {
                Emit(QStringLiteral("ERROR bulk no file %1").arg(*path));
            } else {
                const QByteArray content = file.readAll();
                socket->write(content);
                Emit(QStringLiteral("BULK %1 bytes=%2").arg(*path).arg(content.size()));
            }
            socket->disconnectFromHost();
        });
    }
}

void TradeServer::Registration(Connection* connection, const QByteArray& body)
{
    QString error;
    const std::optional<LivePushes::Registration> registration = LivePushes::Parse(body, &error);
    if (!registration) {
        Emit(QStringLiteral("ERROR %1 %2: %3").arg(KindName(connection->kind), error, hex(body)));
        return;
    }
    m_live.Apply(*registration);
    Emit(QStringLiteral("%1 %2 type=%3 keys=%4")
             .arg(registration->on ? QStringLiteral("REGISTER") : QStringLiteral("RELEASE"), KindName(connection->kind))
             .arg(registration->realType)
             .arg(registration->keys.join(QLatin1Char(','))));
}

TradingDesk::Outbox TradeServer::DeskOutbox()
{
    return {[this](const QByteArray& body) { PushNotice(body); },
            [this](int realType, const QString& code, const QByteArray& record) { PushMarket(realType, code, record); },
            [](const QString& line) { Emit(line); }};
}

void TradeServer::PushNotice(const QByteArray& body)
{
    FixtureFrame frame;
    frame.messageCode = 0x7FF3;
    frame.body = body;
    if (SendFrame(Latest(Request), QByteArray(WireHeader::kSize, '\0'), frame))
        Emit(QStringLiteral("PUSHED notice %1").arg(QLatin1Char(body.at(LivePushes::kRecordOffset))));
}

void TradeServer::PushMarket(int realType, const QString& code, const QByteArray& record)
{
    if (!m_live.Keys(realType).contains(code))
        return;
    FixtureFrame frame;
    frame.messageCode = 0x7FF3;
    frame.body = QByteArray(LivePushes::kRealTypeOffset, '\0') + char(realType)
        + code.toLatin1().leftJustified(LivePushes::kKeyWidth, ' ', true) + record
        + QByteArray(m_settings.spareBytes, '\0');
    if (!SendFrame(Latest(RealTime), QByteArray(WireHeader::kSize, '\0'), frame))
        return;
    if (m_countPushes)
        ++m_counted;
    else
        Emit(QStringLiteral("PUSHED market-%1 %2").arg(realType).arg(code));
}

void TradeServer::Answer(Connection* connection, const QByteArray& header, const QString& tr, const QByteArray& body)
{
    const auto send = [&](const FixtureFrame& f) { return SendFrame(connection, header, f); };
    if (SeriesService::Answer(tr, body, send))
        return;
    const auto book = [this](const QString& code) { return m_desk.Book(code); };
    const auto log = [](const QString& line) { Emit(line); };
    if (ChartService::Answer(KindName(connection->kind), tr, body, book, m_settings.seed, m_session, send, log))
        return;
    if (ChartSideService::Answer(KindName(connection->kind), tr, body, book, m_settings.seed, m_session, send, log))
        return;
    if (MarketMapService::Answer(KindName(connection->kind), tr, body, m_settings.seed, m_session, send, log))
        return;
    if (const std::optional<QByteArray> answer = m_desk.Answer(KindName(connection->kind), tr, body)) {
        FixtureFrame reply;
        reply.body = AnswerHeader::Wrap(*answer);
        SendFrame(connection, header, reply);
        m_desk.Flush();
        return;
    }
    auto found = m_fixtures.trs.find(tr);
    if (found == m_fixtures.trs.end())
        found = m_fixtures.trs.find(QStringLiteral("*"));
    if (found == m_fixtures.trs.end()) {
        Emit(QStringLiteral("UNKNOWN %1 tr=%2").arg(KindName(connection->kind), tr));
        return;
    }
    const FixtureTr& script = found->second;
    if (script.sessionKeyOffset) {
        QByteArray text = body.mid(*script.sessionKeyOffset);
        text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
        const std::optional<QByteArray> keys = ServerCodec::PrivateDecrypt(m_settings.privateKeyFile, text);
        if (keys && keys->size() >= 96 + 1) {
            m_settings.sessionKeys = keys->left(96);
            Emit(QStringLiteral("SESSION-KEYS set"));
        } else {
            Emit(QStringLiteral("ERROR session keys do not open"));
        }
    }
    for (const FixtureFrame& reply : script.replies) {
        if (!SendFrame(connection, header, reply))
            return;
    }
    for (const QString& push : script.pushesAfter)
        Push(nullptr, push);
    if (script.closeAfter)
        ForcedClose(connection);
}

bool TradeServer::SendFrame(Connection* connection, const QByteArray& header, const FixtureFrame& frame)
{
    if (!connection || !connection->socket)
        return false;
    WireHeader h = WireHeader::read(reinterpret_cast<const BYTE*>(header.constData()));
    if (frame.messageCode)
        h.messageCode = WORD(*frame.messageCode);
    h.flags = BYTE(frame.flags);
    QByteArray plain = frame.body;
    // The market clock's moment where the frame asks for it: the server's day and time.
    const QByteArray moment = m_session.Now().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    for (const int at : frame.clockTextAt)
        if (moment.size() == kClockTextBytes && at >= 0 && at + kClockTextBytes <= plain.size())
            plain.replace(at, kClockTextBytes, moment);
    if (frame.bulkPath) {
        if (!frame.messageCode)
            h.messageCode = FileService::kBulkAnnouncementCode;
        plain = FileService::BulkAnnouncement(m_settings.host, BulkPort(), *frame.bulkPath);
    }
    const std::optional<QByteArray> body =
        ServerCodec::ReplyBody(frame.flags, plain, ClientReceiveKey(connection), ClientReceiveIv(connection));
    if (!body) {
        Emit(QStringLiteral("ERROR %1 reply flags=%2 cannot be made (no keys?)")
                 .arg(KindName(connection->kind))
                 .arg(frame.flags, 2, 16, QLatin1Char('0')));
        return false;
    }
    connection->socket->write(WirePacket::build(h, *body));
    return true;
}

void TradeServer::Push(Connection* connection, const QString& name)
{
    const auto found = m_fixtures.pushes.find(name);
    if (found == m_fixtures.pushes.end()) {
        Emit(QStringLiteral("ERROR no push %1").arg(name));
        return;
    }
    const FixturePush& push = found->second;
    if (!connection) {
        const Kind kind = push.socket == QLatin1String("login") ? Login
            : push.socket == QLatin1String("request")           ? Request
                                                                : RealTime;
        connection = Latest(kind);
    }
    if (!connection) {
        Emit(QStringLiteral("ERROR push %1: no %2 connection").arg(name, push.socket));
        return;
    }
    FixtureFrame frame = push.frame;
    for (const auto& [key, body] : m_live.Bodies(name, push)) {
        // The codes the desk trades have their own records.
        if (!key.isNull() && m_desk.Trades(key))
            continue;
        frame.body = body;
        if (!SendFrame(connection, QByteArray(WireHeader::kSize, '\0'), frame))
            return;
        Emit(key.isNull() ? QStringLiteral("PUSHED %1").arg(name) : QStringLiteral("PUSHED %1 %2").arg(name, key));
    }
}

void TradeServer::ForcedClose(Connection* connection)
{
    if (!connection || !connection->socket)
        return;
    WireHeader h;
    h.messageCode = WIRE_MSG_FORCED_CLOSE;
    Emit(QStringLiteral("FORCED-CLOSE %1").arg(KindName(connection->kind)));
    connection->socket->write(WirePacket::build(h, {}));
    connection->socket->flush();
    // Last: the socket may close at once, and the connection go with it.
    connection->socket->disconnectFromHost();
}

bool TradeServer::Command(const QString& line)
{
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& command = words[0];
    auto kindOf = [&](int at, Kind* kind) {
        if (words.size() <= at)
            return false;
        for (Kind k : {Login, Request, RealTime}) {
            if (words[at] == KindName(k)) {
                *kind = k;
                return true;
            }
        }
        return false;
    };
    Kind kind = Request;
    if (command == QLatin1String("quit"))
        return false;
    if (command == QLatin1String("push") && words.size() == 2) {
        Push(nullptr, words[1]);
    } else if (command == QLatin1String("heartbeat") && words.size() == 2) {
        m_answerHeartbeats = words[1] == QLatin1String("on");
        Emit(QStringLiteral("OK heartbeat %1").arg(m_answerHeartbeats ? QStringLiteral("on") : QStringLiteral("off")));
    } else if (command == QLatin1String("session-keys") && words.size() == 2 && words[1].size() == 96) {
        m_settings.sessionKeys = words[1].toLatin1();
        Emit(QStringLiteral("OK session-keys"));
    } else if (command == QLatin1String("forced-close") && kindOf(1, &kind)) {
        ForcedClose(Latest(kind));
    } else if (command == QLatin1String("hold") && words.size() == 3 && kindOf(1, &kind)
               && (words[2] == QLatin1String("on") || words[2] == QLatin1String("off"))) {
        if (words[2] == QLatin1String("on"))
            m_held.insert(kind);
        else
            m_held.remove(kind);
        Emit(QStringLiteral("OK ") + words.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("cut") && kindOf(1, &kind)) {
        // The connection goes without a word, as when a network fails.
        if (Connection* latest = Latest(kind); latest && latest->socket) {
            Emit(QStringLiteral("CUT %1").arg(KindName(kind)));
            latest->socket->abort();
        } else {
            Emit(QStringLiteral("ERROR no %1 connection to cut").arg(KindName(kind)));
        }
    } else if (command == QLatin1String("dup-connect") && kindOf(1, &kind) && Latest(kind)) {
        FixtureFrame notice;
        notice.messageCode = WIRE_MSG_DUP_CONNECT;
        notice.body = "duplicate connection";
        // With "MODE N1 N2 ADDRESS" the body is the login notice's record: 15 unused bytes,
        // the mode, the two numbers in 4 and the other connection's address in 15.
        if (words.size() == 6) {
            notice.body = QByteArray(15, ' ') + words[2].left(1).toLatin1()
                + words[3].rightJustified(4, QLatin1Char('0'), true).toLatin1()
                + words[4].rightJustified(4, QLatin1Char('0'), true).toLatin1()
                + words[5].leftJustified(15, QLatin1Char(' '), true).toLatin1();
        }
        SendFrame(Latest(kind), QByteArray(WireHeader::kSize, '\0'), notice);
        Emit(QStringLiteral("OK dup-connect"));
    } else if (command == QLatin1String("fill") && words.size() == 3) {
        Emit(m_desk.Fill(words[1].toInt(), words[2].toInt()));
    } else if (command == QLatin1String("move") && words.size() == 2 && m_desk.Trades(words[1])) {
        m_desk.Move(words[1]);
        Emit(QStringLiteral("OK move %1").arg(words[1]));
    } else if (command == QLatin1String("trade") && words.size() == 3 && m_desk.TradeAt(words[1], words[2])) {
        Emit(QStringLiteral("OK trade %1 %2").arg(words[1], words[2]));
    } else if (command == QLatin1String("market") && words.size() == 2
               && (words[1] == QLatin1String("still") || words[1] == QLatin1String("moving"))) {
        const bool still = words[1] == QLatin1String("still");
        for (QTimer* timer : std::as_const(m_marketTimers))
            still ? timer->stop() : timer->start();
        if (m_pushRate)
            m_pushRate->SetHeld(still);
        // Where every traded code stands: the last records it sent say the same.
        if (still) {
            for (const QString& code : m_desk.TradedCodes()) {
                const MarketBook& book = *m_desk.Book(code);
                const BookRecords::Levels shown = m_desk.Shown(code);
                Emit(QStringLiteral("BOOK %1 last=%2 ask=%3 bid=%4 volume=%5")
                         .arg(code, book.PriceText(book.Last()), book.PriceText(shown.asks[0].price),
                              book.PriceText(shown.bids[0].price))
                         .arg(book.Volume()));
            }
        }
        Emit(QStringLiteral("OK ") + words.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("auction") && (words.size() == 3 || words.size() == 4)
               && m_desk.Auction(words[1], words[2], words.value(3, QStringLiteral("open")))) {
        Emit(QStringLiteral("OK ") + words.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("clock") && (words.size() == 3 || words.size() == 4)
               && m_desk.SetClock(words[1], words[2], words.value(3))) {
        Emit(QStringLiteral("OK ") + words.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("market-clock") && words.size() == 2 && m_session.Set(words[1])) {
        // The moment it was set to, so that a script knows the session day without a clock of its own.
        Emit(QStringLiteral("OK market-clock %1").arg(m_session.Describe()));
    } else if (command == QLatin1String("raw") && words.size() == 3 && kindOf(1, &kind) && Latest(kind)) {
        Latest(kind)->socket->write(QByteArray::fromHex(words[2].toLatin1()));
        Latest(kind)->socket->flush();
        Emit(QStringLiteral("OK raw"));
    } else {
        Emit(QStringLiteral("ERROR unknown command: %1").arg(line.trimmed()));
    }
    return true;
}
