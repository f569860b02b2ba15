// A request frame goes out at most once: when the peer stops taking bytes part-way through a
// frame, the channel closes that connection instead of writing the frame again.
#include "ChannelFixture.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// A loopback peer with a small receive buffer that reads nothing until it is told to, then
// counts every byte until the channel closes the connection.
class StallingPeer {
public:
    StallingPeer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 1);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~StallingPeer()
    {
        m_release = true;
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
        ::close(m_listen);
    }
    int port() const { return m_port; }
    bool Accept()
    {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        m_fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_reader = std::thread([this] { ReadAll(); });
        return true;
    }
    // Starts reading after delayMs (measured from now, on the reader thread).
    void ReleaseAfter(int delayMs)
    {
        m_delayMs = delayMs;
        m_release = true;
    }
    bool Closed() const { return m_closed.load(); }
    qint64 Received() const { return m_received.load(); }

private:
    void ReadAll()
    {
        while (!m_release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs.load()));
        QElapsedTimer clock;
        clock.start();
        char buffer[65536];
        while (clock.elapsed() < 60000) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            m_received += n;
        }
        m_closed = true;
    }

    int m_listen = -1;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_reader;
    std::atomic<bool> m_release{false};
    std::atomic<int> m_delayMs{0};
    std::atomic<bool> m_closed{false};
    std::atomic<qint64> m_received{0};
};

} // namespace

TEST_F(ChannelTest, FrameCutShortClosesTheConnectionAndIsNeverWrittenAgain)
{
    StallingPeer peer;
    MakeChannel();
    ASSERT_EQ(ChangePorts(peer.port(), PORT_UNCHANGED), 1);
    ASSERT_TRUE(peer.Accept());

    // Far more than the two socket buffers hold: the send times out part-way through.
    const QByteArray body(16 * 1024 * 1024, 'o');
    const QByteArray request = RequestBytes(1, 100, 200, m_client.hwnd(), 3, 0, body);
    // The peer starts reading only after the channel gave the frame up (the request is sent
    // within the call); had the channel written the frame again, the peer would get more.
    SendRequest(request);
    peer.ReleaseAfter(0);

    ASSERT_TRUE(WaitUntil([&] { return peer.Closed(); }, 40000));
    const qint64 frameSize = body.size() + WirePacket::kPrefixSize;
    EXPECT_GT(peer.Received(), 0);
    EXPECT_LT(peer.Received(), frameSize);
    EXPECT_TRUE(m_host.HasState(CHANNEL_NET + 1, -104));
    EXPECT_TRUE(m_host.Texts().join('\n').contains(QStringLiteral("Request cut short")));
}
