#include "WireProtocol/LocalPacketHeader.h"
#include "BuildPaths.h"
#include "WireProtocol/SocketCounter.h"
#include "WireProtocol/WirePacket.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// The reference bytes written by wire_layouts.py with Python's struct.
const QMap<QByteArray, QByteArray>& reference()
{
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(SourceFile(QStringLiteral("wire_layouts.py")), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    return cases;
}

QByteArray expected(const char* name)
{
    EXPECT_TRUE(reference().contains(name)) << name;
    return reference().value(name);
}

QByteArray delivered(const DeliveryBuffer& buffer)
{
    const COPYDATASTRUCT cds = buffer.copyData();
    return QByteArray(static_cast<const char*>(cds.lpData), qsizetype(cds.cbData));
}

QByteArrayView prefixOf(const QByteArray& frame) { return QByteArrayView(frame).first(WirePacket::kPrefixSize); }
QByteArrayView bodyOf(const QByteArray& frame) { return *WirePacket::body(frame); }

} // namespace

TEST(WireFrame, BuildsFramesAndTheHeartbeatAsPythonStructDoes)
{
    const WireHeader header { 0x0123, 0x4567, 0x89ABCDEF, 7, WIRE_FLAG_LZO, 0x0102 };
    const QByteArray frame = WirePacket::build(header, "hello");
    EXPECT_EQ(frame, expected("frame"));
    EXPECT_EQ(WirePacket::build({ WIRE_MSG_REAL, 0, 0, 0, WIRE_FLAG_NO_BODY, 0 }, {}), expected("frame-empty-body"));

    const QByteArray heartbeat = WirePacket::heartbeat();
    EXPECT_EQ(heartbeat, expected("heartbeat"));
    ASSERT_EQ(heartbeat.size(), 20);
    EXPECT_EQ(BYTE(heartbeat[4 + WireHeader::kFlagsByte]), 0x20);
    EXPECT_TRUE(WirePacket::isHeartbeat(*WirePacket::readHeader(heartbeat)));

    // Reading gives back what was written.
    EXPECT_EQ(WirePacket::readLength(reinterpret_cast<const BYTE*>(frame.constData())), 21u);
    EXPECT_EQ(*WirePacket::readHeader(frame), header);
    EXPECT_EQ(bodyOf(frame), QByteArrayView("hello"));
}

TEST(WireFrame, RejectsFramesThatDoNotHoldWhatTheyAnnounce)
{
    const QByteArray frame = WirePacket::build({ 1, 2, 3, 4, 0, 5 }, "body bytes");
    QByteArray tooShortLength = frame;
    tooShortLength[3] = 15;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "empty", {} },
        { "shorter than the prefix", frame.left(15) },
        { "body cut off", frame.chopped(1) },
        { "length below 16", tooShortLength },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WirePacket::body(c.bytes).has_value());
    }
    EXPECT_FALSE(WirePacket::readHeader(frame.left(15)).has_value());
    // Bytes after the announced length belong to the next frame.
    EXPECT_EQ(*WirePacket::body(frame + "next"), QByteArrayView("body bytes"));
}

TEST(WireBodyForms, ResponseBodiesAndTheirDeliverySizes)
{
    // Flags 0x40: a deciphered text of k bytes reaches the client as k - 2 bytes with
    // cbData k + 582.
    const QByteArray deciphered("#the client's body$");
    const QByteArrayView stripped = *WireBody::strippedPlainText(deciphered);
    EXPECT_EQ(stripped, QByteArrayView("the client's body"));
    EXPECT_EQ(DeliverySize::rebuilt(DWORD(stripped.size())), DWORD(deciphered.size()) + 582);
    EXPECT_EQ(*WireBody::cipherText("QmFzZTY0\n"), QByteArrayView("QmFzZTY0"));

    // Flags 0x80: 00 00 01 00 announces 256 unpacked bytes, delivered with cbData 840.
    const QByteArray lzoBody = QByteArray::fromHex("00000100") + "packed" + "T";
    const WireBody::LzoBody lzo = *WireBody::lzo(lzoBody);
    EXPECT_EQ(lzo.unpackedLength, 256u);
    EXPECT_EQ(lzo.packed, QByteArrayView("packed"));
    EXPECT_EQ(DeliverySize::rebuilt(lzo.unpackedLength), 840u);

    // Truncated bodies give nothing rather than reading outside them.
    EXPECT_FALSE(WireBody::lzo(QByteArray::fromHex("00000100")).has_value());
    EXPECT_FALSE(WireBody::cipherText({}).has_value());
    EXPECT_FALSE(WireBody::strippedPlainText("x").has_value());

    // Flags 0x40 from the client: header byte 11, the body, one more byte; the sent body
    // is the plaintext length and the ciphertext, so the frame grows by 20.
    const WireHeader header { 0x0301, 0x0102, 0x1234, 1, WIRE_FLAG_CIPHER, 0x0141 };
    EXPECT_EQ(WireBody::cipherPlainText(header, "abc"), QByteArray("\x41" "abc\0", 5));
    const QByteArray sent = WirePacket::build(header, WireBody::cipherRequestBody(5, "0123456789abcdef"));
    EXPECT_EQ(sent.size(), 16 + 20);
    EXPECT_EQ(sent.mid(16, 4), QByteArray::fromHex("00000005"));
}

TEST(LocalHeader, RequestBufferAsPythonStructBuildsIt)
{
    const WireHeader header { 0x0301, 0x0102, 0x1234, 255, WIRE_FLAG_CIPHER, 321 };
    const QByteArray buffer = RequestBuffer::build(2, header, QByteArray("\0\1input record", 14));
    EXPECT_EQ(buffer, expected("request"));

    const RequestBuffer request = *RequestBuffer::parse(buffer);
    EXPECT_EQ(request.selector(), 2);
    EXPECT_EQ(request.socket(), SOCKET_REALTIME);
    EXPECT_EQ(request.header(), header);
    EXPECT_EQ(request.frame(), QByteArrayView(buffer).sliced(568));

    EXPECT_FALSE(RequestBuffer::parse(buffer.left(568 + 15)).has_value());
}

TEST(LocalHeader, SocketSelectorsAndCodeText)
{
    const struct {
        LONG selector;
        SocketIndex socket;
    } selectors[] = { { 0, SOCKET_LOGIN }, { 1, SOCKET_REQUEST }, { 2, SOCKET_REALTIME }, { 3, SOCKET_LOGIN }, { -1, SOCKET_LOGIN } };
    for (const auto& s : selectors)
        EXPECT_EQ(socketForSelector(s.selector), s.socket) << s.selector;

    BYTE header[LocalPacketHeader::kSize] = {};
    EXPECT_EQ(LocalPacketHeader::readCodeText(header), -1);
    const struct {
        BYTE code;
        const char* text;
    } codes[] = { { 0, "0000" }, { 7, "0007" }, { 128, "0128" }, { 255, "0255" } };
    for (const auto& c : codes) {
        LocalPacketHeader::writeCodeText(header, c.code);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(header) + 37, 4), QByteArray(c.text));
        EXPECT_EQ(LocalPacketHeader::readCodeText(header), c.code);
    }
}

TEST(LocalHeader, DeliveryBuffersAsPythonStructBuildsThem)
{
    {
        SCOPED_TRACE("response deciphered by the channel");
        const QByteArray received = WirePacket::build({ 0x0301, 0x0102, 0x1234, 7, WIRE_FLAG_CIPHER, 321 }, "ciphertext.");
        DeliveryBuffer buffer(PKT_KIND_PLAIN, prefixOf(received), "plain text!", DeliverySize::rebuilt(11));
        buffer.setCodeText(7);
        EXPECT_EQ(delivered(buffer), expected("delivery-rebuilt"));
        EXPECT_EQ(buffer.copyData().dwData, ULONG_PTR(PKT_KIND_PLAIN));
        // One zero byte follows the body.
        EXPECT_EQ(buffer.bytes().size(), 584 + 11 + 1);
        EXPECT_EQ(buffer.bytes().back(), '\0');
    }
    {
        SCOPED_TRACE("response delivered as received: cbData beyond the written bytes");
        const QByteArray received = WirePacket::build({ 0x0301, 0x0102, 0x1234, 200, 0, 321 }, "plain body");
        const DWORD n = DWORD(received.size());
        DeliveryBuffer buffer(PKT_KIND_PLAIN, prefixOf(received), bodyOf(received), DeliverySize::asReceived(n));
        buffer.setCodeText(200);
        EXPECT_EQ(buffer.cbData(), n + 572);
        EXPECT_GE(buffer.bytes().size(), qsizetype(buffer.cbData()));
        EXPECT_EQ(delivered(buffer), expected("delivery-as-received"));
    }
    const QByteArray body = QByteArray("\1\2\3\4\5", 5) + char(121) + "record bytes follow";
    const QByteArray push = WirePacket::build({ WIRE_MSG_REAL, 0, 0, 3, 0, 0 }, body);
    const DWORD n = DWORD(push.size());
    {
        SCOPED_TRACE("push of real type 121 on the request socket");
        DeliveryBuffer buffer(PKT_KIND_UNPACKED_REAL, prefixOf(push), body, DeliverySize::marketRealTime(n));
        EXPECT_EQ(RealTimeRecord::realType(body), 121);
        ASSERT_TRUE(RealTimeRecord::setRealType(buffer.body(), buffer.bodyLength(), RealTimeRecord::kRealTypeRewritten));
        buffer.setCodeText(3);
        buffer.markRealTime();
        EXPECT_EQ(delivered(buffer), expected("delivery-market-real"));
    }
    {
        SCOPED_TRACE("push on the real-time socket keeps its type and zero prefix");
        DeliveryBuffer buffer(PKT_KIND_UNPACKED_REAL, {}, body, DeliverySize::marketRealTime(n));
        buffer.setCodeText(3);
        buffer.markRealTime();
        EXPECT_EQ(delivered(buffer), expected("delivery-realtime-socket"));
        EXPECT_EQ(RealTimeRecord::realType(QByteArrayView(buffer.body(), buffer.bodyLength())), 121);
    }
    {
        SCOPED_TRACE("push of another real type to the order windows");
        const QByteArray orderBody = QByteArray(5, '\0') + char(50) + "order notice";
        const QByteArray orderPush = WirePacket::build({ WIRE_MSG_REAL, 0, 0, 0, 0, 0 }, orderBody);
        DeliveryBuffer buffer(PKT_KIND_PLAIN, prefixOf(orderPush), orderBody,
                              DeliverySize::orderRealTime(DWORD(orderPush.size())));
        buffer.setCodeText(0);
        buffer.markRealTime();
        EXPECT_EQ(delivered(buffer), expected("delivery-order-real"));
    }
}

TEST(RealTime, TypeByteOfShortRecords)
{
    EXPECT_EQ(RealTimeRecord::realType("12345"), -1);
    EXPECT_EQ(RealTimeRecord::realType(QByteArray(5, '\0') + char(200)), 200);
    BYTE shortBody[5] = {};
    EXPECT_FALSE(RealTimeRecord::setRealType(shortBody, 5, 123));
}

TEST(SocketCounterLayout, NamesAndSize)
{
    EXPECT_EQ(SocketCounter::name(SOCKET_LOGIN), QStringLiteral("Socket0.shm"));
    EXPECT_EQ(SocketCounter::name(SOCKET_REQUEST), QStringLiteral("Socket1.shm"));
    EXPECT_EQ(SocketCounter::name(SOCKET_REALTIME), QStringLiteral("Socket2.shm"));
    EXPECT_EQ(SocketCounter::kMappingSize, 256);
}
