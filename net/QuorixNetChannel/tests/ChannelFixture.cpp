#include "ChannelFixture.h"

#include "BuildPaths.h"
#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/SocketCounter.h"
#include "platform/SharedMemory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" IChannelPlugIn* CreatePlugIn(LPCWSTR typeId);
extern "C" void DestroyPlugIn(IChannelPlugIn* plugIn);

const QByteArray kSessionKeys = "SENDKEY-0123456789abcdefghijklmn"  // send key (32)
                                "sendiv-ABCDEFGHI"                  // send IV (16)
                                "RECVKEY-9876543210zyxwvutsrqponm"  // receive key (32)
                                "recviv-QRSTUVWXY";                 // receive IV (16)

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ProcessSentMessages();
        QThread::msleep(1);
    }
    return true;
}

// --- Recorder -------------------------------------------------------------------------------

Recorder::Recorder()
{
    m_window = std::make_unique<CMessageWindow>([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        Received r{message, wParam, lParam, 0, {}, {}};
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            r.code = data->dwData;
            r.data = QByteArray(static_cast<const char*>(data->lpData), qsizetype(data->cbData));
        } else if (message == WM_SETTEXT && lParam) {
            r.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        }
        received.push_back(r);
        return message == WM_COPYDATA || message == WM_SETTEXT ? 1 : 0;
    });
}

std::vector<Recorder::Received> Recorder::CopyData(ULONG_PTR code) const
{
    std::vector<Received> found;
    for (const Received& r : received) {
        if (r.message == WM_COPYDATA && r.code == code)
            found.push_back(r);
    }
    return found;
}

std::vector<Recorder::Received> Recorder::Of(UINT message) const
{
    std::vector<Received> found;
    for (const Received& r : received) {
        if (r.message == message)
            found.push_back(r);
    }
    return found;
}

QStringList Recorder::Texts() const
{
    QStringList texts;
    for (const Received& r : Of(WM_SETTEXT))
        texts << r.text;
    return texts;
}

bool Recorder::HasState(WPARAM socketId, LPARAM state) const
{
    for (const Received& r : Of(WM_LM_CONN_STATE)) {
        if (r.wParam == socketId && r.lParam == state)
            return true;
    }
    return false;
}

// --- bytes ----------------------------------------------------------------------------------

QByteArray SessionBlock(const QByteArray& keys)
{
    ICrypt* aes = CCiphersImpl().GetCrypt(3);
    const QByteArray blockKey = CipherSettings::sessionBlockKey();
    aes->SetKey(blockKey.constData());
    char* output = nullptr;
    int length = 0;
    aes->Encrypt(keys.constData(), int(keys.size()), &output, &length);
    const QByteArray block(output, length);
    std::free(output);
    return block;
}

QByteArray RequestBytes(LONG selector, WORD procId, WORD svcId, HWND window, BYTE seq, BYTE flags,
                        const QByteArray& body)
{
    WireHeader header;
    header.messageCode = procId;
    header.secondWord = svcId;
    header.window = window;
    header.codeByte = seq;
    header.flags = flags;
    header.trailingWord = 7;
    return RequestBuffer::build(selector, header, body);
}

QByteArray ServerFrame(WORD code, HWND window, BYTE seq, BYTE flags, const QByteArray& body)
{
    WireHeader header;
    header.messageCode = code;
    header.window = window;
    header.codeByte = seq;
    header.flags = flags;
    return WirePacket::build(header, body);
}

QByteArray DeliveredBody(const Recorder::Received& r, qsizetype length)
{
    return r.data.mid(DeliveryBuffer::kBodyOffset, length);
}

// --- RawPeer --------------------------------------------------------------------------------

RawPeer::RawPeer()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 4);
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

RawPeer::~RawPeer()
{
    CloseConnection();
    if (m_listen >= 0)
        ::close(m_listen);
}

bool RawPeer::Accept(int timeoutMs)
{
    pollfd p{m_listen, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return false;
    m_fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    return m_fd >= 0;
}

void RawPeer::Send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t moved = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (moved <= 0)
            return;
        sent += moved;
    }
}

bool RawPeer::ReadExactly(char* buffer, int size, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    int got = 0;
    while (got < size) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 5) > 0) {
            const ssize_t n = ::recv(m_fd, buffer + got, size_t(size - got), 0);
            if (n <= 0)
                return false;
            got += int(n);
        } else {
            // The channel's thread may be waiting for this one to handle a message.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            ProcessSentMessages();
        }
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

QByteArray RawPeer::ReadFrame(int timeoutMs)
{
    char prefix[4];
    if (m_fd < 0 || !ReadExactly(prefix, 4, timeoutMs))
        return {};
    const quint32 length = qFromBigEndian<quint32>(prefix);
    if (length < 4 || length > (1u << 24))
        return {};
    QByteArray frame(qsizetype(length), '\0');
    std::memcpy(frame.data(), prefix, 4);
    if (!ReadExactly(frame.data() + 4, int(length) - 4, timeoutMs))
        return {};
    return frame;
}

void RawPeer::CloseConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// --- ServerDouble ---------------------------------------------------------------------------

ServerDouble::ServerDouble()
    : DoubleProcess([] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ProcessSentMessages();
        QThread::msleep(1);
    })
{
}

bool ServerDouble::Start(const QStringList& arguments)
{
    return DoubleProcess::Start(QStringList{QStringLiteral("--fixtures"), SourceFile(QStringLiteral("data/channel-fixtures.txt"))}
                                + arguments);
}

// --- ChannelEnvironment ---------------------------------------------------------------------

ChannelEnvironment::ChannelEnvironment()
    : m_previousConfig(qgetenv("KAVRA_CONFIG_DIR"))
{
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(m_config.path()));
    QFile settings(m_config.filePath(QStringLiteral("settings.ini")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QStringLiteral("[Paths]\r\nDump=%1\r\n").arg(DumpFolder()).toUtf8());
    QFile key(RootFile(QStringLiteral("testing/TradeServerDouble/keys/test-public.pem")));
    if (key.open(QIODevice::ReadOnly))
        m_install.writeFile(QStringLiteral("Data/master/public.pem"), key.readAll());
    // Every server on this machine; the login port is the tests' to set.
    WriteLoginSettings(QStringLiteral("127.0.0.1"), 1);
    CMemoryImpl::Reset();
}

ChannelEnvironment::~ChannelEnvironment()
{
    if (m_previousConfig.isEmpty())
        qunsetenv("KAVRA_CONFIG_DIR");
    else
        qputenv("KAVRA_CONFIG_DIR", m_previousConfig);
    CMemoryImpl::Reset();
}

bool ChannelEnvironment::Valid() const
{
    return m_install.isValid() && m_config.isValid();
}

void ChannelEnvironment::WriteLoginSettings(const QString& host, int port)
{
    m_install.writeFile(QStringLiteral("UserData/qvxlogin.xml"),
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                       "<IPconfig><SERVER_INFO><CONNECT>%1</CONNECT>"
                                       "<CONNECTPORT>%2</CONNECTPORT></SERVER_INFO></IPconfig>\n")
                            .arg(host)
                            .arg(port)
                            .toUtf8());
}

// --- ChannelTest ----------------------------------------------------------------------------

void ChannelTest::SetUp()
{
    m_environment = std::make_unique<ChannelEnvironment>();
    ASSERT_TRUE(m_environment->Valid());
}

void ChannelTest::MakeChannel()
{
    m_channel = CreatePlugIn(u"Channel.QuorixNet.1");
    ASSERT_NE(m_channel, nullptr);
    ASSERT_TRUE(m_channel->Create(m_host.hwnd(), CHANNEL_NET));
}

void ChannelTest::TearDown()
{
    if (m_channel)
        DestroyPlugIn(m_channel);
    m_channel = nullptr;
    m_environment.reset();
}

LRESULT ChannelTest::Command(LPARAM code, WPARAM wParam)
{
    return SendMessage(m_channel->GetWnd(), WM_CHANNEL_REQUEST, wParam, code);
}

LRESULT ChannelTest::ChangePorts(LONG request, LONG realTime)
{
    PortChange ports{request, realTime};
    return Command(DEF_PORTINFO_CHANGE, WPARAM(&ports));
}

LRESULT ChannelTest::SendRequest(const QByteArray& bytes)
{
    ChannelRequest* request = NewChannelRequest(m_client.hwnd(), bytes.constData(), LONG(bytes.size()));
    return Command(CHANNEL_REQUEST_PACKET, WPARAM(request));
}

void ChannelTest::SetKeys(const QByteArray& keys)
{
    const QByteArray block = SessionBlock(keys);
    Command(LCD_SESSION_KEY, WPARAM(block.constData()));
}

void ChannelTest::ConnectRawRequestSocket(RawPeer& peer)
{
    ASSERT_EQ(ChangePorts(peer.port(), PORT_UNCHANGED), 1);
    ASSERT_TRUE(peer.Accept());
}

int ChannelTest::SharedCount(int socketIndex)
{
    CSharedMemory counter;
    if (!counter.Open(SocketCounter::name(socketIndex)))
        return -1;
    qint32 count = 0;
    std::memcpy(&count, counter.Data(), sizeof count);
    return count;
}
