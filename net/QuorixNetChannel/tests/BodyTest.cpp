// Packed and enciphered bodies in both directions, checked against independent tools:
// Python's lzo module (liblzo2 through another binding) and the openssl command.
#include "ChannelFixture.h"

#include "ExternalTool.h"

#include <QtEndian>

namespace {

QByteArray pythonLzo(const QString& script, const QByteArray& input)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script}, input);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

QByteArray lzoPack(const QByteArray& plain)
{
    return pythonLzo(QStringLiteral("import sys, lzo; sys.stdout.buffer.write(lzo.compress(sys.stdin.buffer.read(), 1, False))"),
                     plain);
}

QByteArray lzoUnpack(const QByteArray& packed, int length)
{
    return pythonLzo(
        QStringLiteral("import sys, lzo; sys.stdout.buffer.write(lzo.decompress(sys.stdin.buffer.read(), False, %1))").arg(length),
        packed);
}

QByteArray openSslAes(bool encipher, const QByteArray& key, const QByteArray& iv, const QByteArray& input)
{
    QStringList args{QStringLiteral("enc"), encipher ? QStringLiteral("-e") : QStringLiteral("-d"),
                     QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"), QString::fromLatin1(key.toHex()),
                     QStringLiteral("-iv"), QString::fromLatin1(iv.toHex()), QStringLiteral("-base64"),
                     QStringLiteral("-A")};
    const ToolRun run = runExternalTool(QStringLiteral("openssl"), args, input);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return encipher ? run.out.trimmed() : run.out;
}

QByteArray receiveKey() { return kSessionKeys.mid(48, 32); }
QByteArray receiveIv() { return kSessionKeys.mid(80, 16); }
QByteArray sendKey() { return kSessionKeys.mid(0, 32); }
QByteArray sendIv() { return kSessionKeys.mid(32, 16); }

} // namespace

TEST_F(ChannelTest, PackedResponsesUnpackOrArriveAsSent)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    QByteArray plain;
    for (int i = 0; i < 256; ++i)
        plain.append(char(i % 7 == 0 ? i : 'q'));
    QByteArray body(4, '\0');
    qToBigEndian<quint32>(quint32(plain.size()), body.data());
    body += lzoPack(plain) + QByteArray(1, '\0');
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 3, 0x80, body));

    // Broken packed data, and an announced length far beyond what the data can hold.
    QByteArray broken = body.left(10) + QByteArray(1, '\0'); // the packed data cut short
    QByteArray boastful = body;
    qToBigEndian<quint32>(0xF0000000u, boastful.data());
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 4, 0x80, broken));
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 5, 0x80, boastful));

    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 3; }));
    const auto delivered = m_client.CopyData(PKT_KIND_PLAIN);
    EXPECT_EQ(delivered[0].data.size(), 256 + 584);
    EXPECT_EQ(DeliveredBody(delivered[0], 256), plain);
    for (int i : {1, 2}) {
        const QByteArray& sent = i == 1 ? broken : boastful;
        EXPECT_EQ(delivered[i].data.size(), sent.size() + 16 + 572) << i;
        EXPECT_EQ(DeliveredBody(delivered[i], sent.size()), sent) << i;
    }
}

TEST_F(ChannelTest, EncipheredResponsesDecipherWithTheReceiveKey)
{
    RawPeer peer;
    MakeChannel();
    SetKeys();
    ConnectRawRequestSocket(peer);
    const QByteArray answer = "enciphered answer text";
    const QByteArray text = openSslAes(true, receiveKey(), receiveIv(), "<" + answer + ">");
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 1, 0x40, text + QByteArray(1, '\0')));
    // Under another key the body does not decipher: nothing is delivered.
    const QByteArray wrong = openSslAes(true, sendKey(), sendIv(), "<" + answer + ">");
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 2, 0x40, wrong + QByteArray(1, '\0')));
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 3, 0, "after"));

    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 2; }));
    WaitUntil([] { return false; }, 50);
    const auto delivered = m_client.CopyData(PKT_KIND_PLAIN);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].data.size(), answer.size() + 584);
    EXPECT_EQ(DeliveredBody(delivered[0], answer.size()), answer);
    EXPECT_EQ(DeliveredBody(delivered[1], 5), QByteArray("after"));
}

TEST_F(ChannelTest, PackedRequestIsSentWithoutLengthPrefix)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    QByteArray body;
    for (int i = 0; i < 100; ++i)
        body.append(char('a' + i % 5));
    ASSERT_EQ(SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 9, 0x80, body)), 1);
    const QByteArray frame = peer.ReadFrame();
    ASSERT_GE(frame.size(), 16);
    EXPECT_EQ(qFromBigEndian<quint32>(frame.constData()), quint32(frame.size()));
    const WireHeader header = *WirePacket::readHeader(frame);
    EXPECT_EQ(header.flags, 0x80);
    EXPECT_EQ(header.window, m_client.hwnd());
    EXPECT_EQ(lzoUnpack(frame.mid(16), 100), body);
}

TEST_F(ChannelTest, EncipheredRequestCarriesPlainLengthAndNeverLeavesInTheClear)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    const QByteArray body = "ORDER 005930 BUY 10";
    // Before the keys: dropped and reported, nothing on the wire.
    EXPECT_EQ(SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 1, 0x40, body)), 1);
    EXPECT_TRUE(m_host.Texts().join('\n').contains(QStringLiteral("Request dropped")));
    EXPECT_TRUE(peer.ReadFrame(300).isEmpty());

    SetKeys();
    ASSERT_EQ(SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 2, 0x40, body)), 1);
    const QByteArray frame = peer.ReadFrame();
    ASSERT_GT(frame.size(), 20);
    EXPECT_EQ(qFromBigEndian<quint32>(frame.constData()), quint32(frame.size()));
    EXPECT_FALSE(frame.contains(body));
    const quint32 plainLength = qFromBigEndian<quint32>(frame.constData() + 16);
    EXPECT_EQ(plainLength, quint32(body.size() + 2));
    const QByteArray plain = openSslAes(false, sendKey(), sendIv(), frame.mid(20));
    ASSERT_EQ(plain.size(), body.size() + 2);
    EXPECT_EQ(plain[0], char(7)); // header byte 11: the trailing word's low byte
    EXPECT_EQ(plain.mid(1, body.size()), body);
}
