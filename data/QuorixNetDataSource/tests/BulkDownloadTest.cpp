// Bulk downloads against a real loopback peer: the announcement's server gets the 277-byte
// request, its gzip data comes back as an answer decoded into the records (or is written
// to BulkFile), and a server that is not there, stays silent or names a long path is
// refused without hanging the terminal.
#include "NetSource.h"
#include "TestSupport.h"

#include "LogCapture.h"
#include "TestInstall.h"
#include "WireProtocol/LocalPacketHeader.h"

#include "TestMain/KilledWrite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// A bulk server on a free loopback port: takes one connection, reads the request (up to
// 277 bytes or a pause), waits, sends its data and closes.
class BulkPeer {
public:
    explicit BulkPeer(QByteArray data, int silenceMs = 0)
        : m_data(std::move(data))
        , m_silenceMs(silenceMs)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~BulkPeer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    int port = 0;
    QByteArray request;
    std::atomic<bool> accepted = false;

private:
    void Serve()
    {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) <= 0)
            return;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            return;
        accepted = true;
        char piece[512];
        pollfd reading{fd, POLLIN, 0};
        while (request.size() < 277 && ::poll(&reading, 1, 2000) > 0) {
            const ssize_t got = ::recv(fd, piece, sizeof piece, 0);
            if (got <= 0)
                break;
            request.append(piece, got);
        }
        if (m_silenceMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_silenceMs));
        ::send(fd, m_data.constData(), size_t(m_data.size()), MSG_NOSIGNAL);
        ::close(fd);
    }

    QByteArray m_data;
    int m_silenceMs;
    int m_listener = -1;
    std::thread m_thread;
};

QByteArray counted(const QByteArray& text)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(text.size()), bytes.data());
    return bytes + text;
}

// The body of a bulk announcement: four bytes, then host, port, path, receive-buffer size
// and flag as counted texts.
QByteArray announcement(int port, const QByteArray& path)
{
    return QByteArray(4, '\0') + counted("127.0.0.1") + counted(QByteArray::number(port)) + counted(path)
        + counted("65536") + counted("0");
}

// The request the bulk server expects for the path.
QByteArray expectedRequest(const QByteArray& path)
{
    return QByteArray::fromHex("00000114D37F0000") + "1000" + QByteArray(4, '\0') + path.leftJustified(256, '\0')
        + QByteArray(5, '\0');
}

// A data source with short bulk time-outs under a running form.
class BulkSource : public NetSource {
public:
    BulkSource()
    {
        m_nBulkReceiveTimeoutMs = 300;
        m_nBulkConnectTimeoutMs = 1000;
    }
};

struct Bulk {
    Bulk()
    {
        source.Create(0, &setup.form, 1);
        source.AddOnReceiveCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Bulk*>(user)->received; },
                                    reinterpret_cast<LPARAM>(this));
        source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Bulk*>(user)->errors; },
                                  reinterpret_cast<LPARAM>(this));
        // As after the request numbered 0.
        source.SetSeqNo(1);
    }
    // The announcement as the channel delivers a 00 D2 frame: a file packet.
    void Announce(const QByteArray& body)
    {
        WireHeader header;
        header.messageCode = WIRE_MSG_FILE;
        const QByteArray frame = WirePacket::build(header, body);
        DeliveryBuffer delivery(PKT_KIND_FILE, QByteArrayView(frame).first(WirePacket::kPrefixSize), body,
                                DeliverySize::asReceived(DWORD(frame.size())));
        delivery.setCodeText(0);
        deliver(source.m_hWnd, delivery.kind(), delivery.bytes().left(delivery.cbData()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    TestInstall install;
    FormSetup setup;
    BulkSource source;
    int received = 0;
    int errors = 0;
};

// Name "Samsung ", price 71000: one row of the data source's output.
const QByteArray kQuoteRow = QByteArray("Samsung ") + QByteArray("\x00\x01\x15\x58", 4);

} // namespace

TEST(BulkFile, DataComesBackAsAnAnswer)
{
    Bulk b;
    BulkPeer peer(Gzip(kQuoteRow));
    b.Announce(announcement(peer.port, "bulk/quotes.dat"));
    EXPECT_EQ(peer.request, expectedRequest("bulk/quotes.dat")) << peer.request.toHex().toStdString();
    EXPECT_EQ(b.received, 1);
    EXPECT_EQ(b.errors, 0);
    EXPECT_EQ(b.source.Values(QStringLiteral("Out.name")), QStringList{QStringLiteral("Samsung ")});
    EXPECT_EQ(b.source.Values(QStringLiteral("Out.price")), QStringList{QStringLiteral("71000")});
    EXPECT_FALSE(b.source.IsBulkRunning());
    EXPECT_TRUE(QDir(b.install.path(QStringLiteral("Temp"))).entryList(QDir::Files).isEmpty())
        << "the temporary file is removed";
}

TEST(BulkFile, DataGoesToTheBulkFileWhenOneIsSet)
{
    Bulk b;
    setProperty(b.source, "BulkFile", QStringLiteral("data\\bulk\\quotes.txt"));
    BulkPeer peer(Gzip("line one\nline two\n"));
    b.Announce(announcement(peer.port, "bulk/quotes.txt"));
    QFile file(b.install.path(QStringLiteral("data/bulk/quotes.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("line one\nline two\n"));
    EXPECT_EQ(b.received, 0);
    EXPECT_EQ(b.errors, 1) << "the end of the download is reported";
    EXPECT_EQ(b.source.GetMsgType(), 'U');
    EXPECT_EQ(b.source.GetErrCode(), 0);
}

// The bulk file lands whole or not at all: killed once it is complete beside the file there
// and before it replaces it, the file there stays byte for byte.
TEST(BulkFile, ABulkFileKilledBeforeTheRenameLeavesTheFileThere)
{
    Bulk b;
    setProperty(b.source, "BulkFile", QStringLiteral("data\\bulk\\quotes.txt"));
    const QString there = b.install.path(QStringLiteral("data/bulk/quotes.txt"));
    QDir().mkpath(QFileInfo(there).path());
    QFile file(there);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("yesterday's quotes");
    file.close();
    {
        BulkPeer peer(Gzip("line one\nline two\n"));
        const KilledWrite result = RunKilledBeforeTheRename(
            [&] { b.Announce(announcement(peer.port, "bulk/quotes.txt")); }, there);
        EXPECT_EQ(result, KilledWrite::KilledBeforeTheRename) << KilledWriteText(result);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("yesterday's quotes"));
    file.close();
    BulkPeer peer(Gzip("line one\nline two\n"));
    b.Announce(announcement(peer.port, "bulk/quotes.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("line one\nline two\n"));
}

TEST(BulkFile, RefusedAndFailedSessions)
{
    {
        // A path longer than its 256-byte field: no connection is made.
        Bulk b;
        LogCapture log;
        BulkPeer peer(Gzip(kQuoteRow));
        b.Announce(announcement(peer.port, QByteArray(257, 'p')));
        EXPECT_FALSE(peer.accepted);
        EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet")).contains(QStringLiteral("A bulk path of 257 bytes is refused.")));
    }
    {
        // No one listens.
        Bulk b;
        LogCapture log;
        // A port bound and let go again: nothing listens there.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        const int port = ntohs(address.sin_port);
        ::close(probe);
        b.Announce(announcement(port, "bulk/a.dat"));
        EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet"))
                        .contains(QStringLiteral("Connection to server failed for bulk session.(127.0.0.1: %1)").arg(port)));
        EXPECT_EQ(b.received, 0);
    }
    {
        // A server that stays silent past the receive time-out.
        Bulk b;
        LogCapture log;
        BulkPeer peer(Gzip(kQuoteRow), 1500);
        b.Announce(announcement(peer.port, "bulk/slow.dat"));
        EXPECT_EQ(peer.request.size(), 277);
        EXPECT_EQ(b.received, 0);
        EXPECT_FALSE(log.Texts(QStringLiteral("DataSourceQuorixNet")).filter(QStringLiteral("ended before")).isEmpty());
    }
    {
        // An announcement cut short, and data that is no gzip file.
        Bulk b;
        b.Announce(announcement(1, "x").left(12));
        BulkPeer peer("not packed at all");
        b.Announce(announcement(peer.port, "bulk/plain.dat"));
        EXPECT_EQ(peer.request.size(), 277);
        EXPECT_LE(b.received + b.errors, 1);
    }
}
