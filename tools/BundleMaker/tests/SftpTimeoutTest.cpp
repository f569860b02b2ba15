#include "RecordingBundleLog.h"

#include "BundleMaker/SFtpMgr.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port that never says a word. With a full queue it does not even take the
// connection: the kernel then drops the connection request, and the caller's connect waits.
class SilentPort {
public:
    explicit SilentPort(bool fullQueue)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        if (fullQueue)
            m_ready = fillQueue(address);
        else
            m_ready = true;
    }
    ~SilentPort()
    {
        Close();
        for (const int fd : m_fillers)
            ::close(fd);
    }
    bool Ready() const { return m_ready; }
    int Port() const { return m_port; }
    // Resets every connection waiting on the port: a client blocked on it gives up.
    void Close()
    {
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
    }

private:
    // A queue of length 0 holds one connection not yet accepted.
    bool fillQueue(const sockaddr_in& address)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        m_fillers.push_back(fd);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return false;
        // A listening socket counts its queued connections in tcpi_unacked.
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            tcp_info info {};
            socklen_t length = sizeof info;
            if (::getsockopt(m_listener, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_unacked >= 1)
                return true;
            ::usleep(1000);
        }
        return false;
    }

    int m_listener = -1;
    int m_port = 0;
    bool m_ready = false;
    std::vector<int> m_fillers;
};

} // namespace

// A server that never answers ends the attempt after the time-out with a line that says so,
// both when it takes the TCP connection and stays silent and when it never takes it.
TEST(SftpTimeout, AServerThatNeverAnswersFailsTheConnectionInTime)
{
    const struct {
        const char* name;
        bool fullQueue;
    } cases[] = {
        {"takes the connection and stays silent", false},
        {"never takes the connection", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SilentPort port(c.fullQueue);
        ASSERT_TRUE(port.Ready());
        RecordingBundleLog log;
        CSFtpMgr sftp(&log);
        sftp.SetPort(port.Port());
        sftp.SetTimeout(300);
        auto attempt = std::async(std::launch::async, [&] {
            return sftp.Connect({QStringLiteral("127.0.0.1"), QStringLiteral("/"), QStringLiteral("user"),
                                 QStringLiteral("secret")});
        });
        // A connection without a time-out waits for ever: closing the port frees it.
        const bool inTime = attempt.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!inTime)
            port.Close();
        EXPECT_TRUE(inTime);
        EXPECT_FALSE(attempt.get());
        EXPECT_FALSE(sftp.IsConnected());
        EXPECT_EQ(log.lines, QStringList{QStringLiteral("1 Error: 127.0.0.1 did not answer within 0.3 seconds.")});
    }
}
