// Decoding the body of a received frame (BodyCodec::DecodeReceived, as the socket's work
// thread does it) and the body forms of both directions. The input is a flags byte, a
// length byte and a body.
// Checked: the body as received, under each flags value the channel tells apart and under
// the input's own, is decoded or refused as the flags say (no body for 0x81; an enciphered
// body deciphers under the receive key or delivers nothing, and never without keys; a
// packed body unpacks to at most its announced length or arrives as sent; other flags
// deliver it as sent); what decodes, sent again by the server's encoder (the trading-server
// double's ServerCodec), decodes to the same bytes. The body as data, sent by the server in
// each form, decodes to itself, and so does the body repeated to up to 64 KB (the length
// byte in 256-byte steps) and packed. As a request, the body packed and enciphered by the
// channel's encoders opens at the server to the same bytes. A session-key block that opens
// holds at least the 96 key characters, and a block the application enciphers opens to its
// bytes.
// Seeds (made with Python): bodies as the server sends them (lzo.compress level 1 behind a
// 4-byte big-endian length and before a trailing byte; openssl enc -aes-256-cbc -base64
// under the receive key around the two bytes the channel strips, and a trailing byte), a
// packed body cut short, one that announces far more than it holds, a one-byte body
// repeated to 64 KB, plain text, and a session-key block (openssl enc -aes-128-ecb -base64
// under the block key of Ciphers.ini).
#include "FuzzSupport.h"

#include "BodyCodec.h"
#include "ServerCodec.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"
#include "LogService/Log.h"
#include "WireProtocol/WirePacket.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <cstdlib>

namespace {

using Received = BodyCodec::Received;

// The connection keys: send key, send IV, receive key, receive IV.
const QByteArray kSendKey = "SENDKEY-0123456789abcdefghijklmn";
const QByteArray kSendIv = "sendiv-ABCDEFGHI";
const QByteArray kReceiveKey = "RECVKEY-9876543210zyxwvutsrqponm";
const QByteArray kReceiveIv = "recviv-QRSTUVWXY";

constexpr quint8 kFormsOfTheChannel[] = {0x00, WIRE_FLAG_CIPHER, WIRE_FLAG_LZO, WIRE_FLAG_NO_BODY};

Received decode(quint8 flags, QByteArrayView body)
{
    return BodyCodec::DecodeReceived(flags, body, kReceiveKey, kReceiveIv);
}

// The server sends the body in the form of the flags; the channel decodes it back.
void checkServerRoundTrip(quint8 flags, const QByteArray& body)
{
    const std::optional<QByteArray> sent = ServerCodec::ReplyBody(flags, body, kReceiveKey, kReceiveIv);
    FUZZ_CHECK(sent);
    const Received received = decode(flags, *sent);
    if (flags == WIRE_FLAG_NO_BODY) {
        FUZZ_CHECK(received.outcome == Received::NoBody && !received.body);
        return;
    }
    FUZZ_CHECK(received.body && *received.body == body);
    FUZZ_CHECK(received.rebuilt() == (flags == WIRE_FLAG_CIPHER || flags == WIRE_FLAG_LZO));
}

// The body as it arrived, under the flags.
void checkReceived(quint8 flags, QByteArrayView body)
{
    const Received received = decode(flags, body);
    switch (flags) {
    case WIRE_FLAG_NO_BODY:
        FUZZ_CHECK(received.outcome == Received::NoBody && !received.body);
        break;
    case WIRE_FLAG_CIPHER:
        if (received.outcome == Received::Deciphered) {
            FUZZ_CHECK(received.body);
            checkServerRoundTrip(flags, *received.body);
        } else {
            FUZZ_CHECK(received.outcome == Received::NotDeciphered && !received.body);
        }
        // A socket without session keys delivers no enciphered body.
        FUZZ_CHECK(BodyCodec::DecodeReceived(flags, body, {}, {}).outcome == Received::NotDeciphered);
        break;
    case WIRE_FLAG_LZO:
        if (received.outcome == Received::Unpacked) {
            FUZZ_CHECK(received.body);
            FUZZ_CHECK(quint32(received.body->size()) <= qFromBigEndian<quint32>(body.data()));
            checkServerRoundTrip(flags, *received.body);
        } else {
            FUZZ_CHECK(received.outcome == Received::NotUnpacked && received.body && *received.body == body);
        }
        break;
    default:
        FUZZ_CHECK(received.outcome == Received::Plain && received.body && *received.body == body);
        break;
    }
}

// The request forms the socket sends: packed without a length, and enciphered under the
// send key after header byte 11 and before one more byte, behind the plaintext's length.
void checkRequestForms(quint8 headerByte11, const QByteArray& body)
{
    const std::optional<QByteArray> packed = BodyCodec::Pack(body);
    FUZZ_CHECK(packed);
    const std::optional<QByteArray> unpacked = ServerCodec::Unpack(*packed, body.size());
    FUZZ_CHECK(unpacked && *unpacked == body);

    WireHeader header;
    header.trailingWord = headerByte11;
    const QByteArray plain = WireBody::cipherPlainText(header, body);
    const std::optional<QByteArray> cipher = BodyCodec::Encipher(kSendKey, kSendIv, plain);
    FUZZ_CHECK(cipher);
    const QByteArray sent = WireBody::cipherRequestBody(DWORD(plain.size()), *cipher);
    FUZZ_CHECK(qFromBigEndian<quint32>(sent.constData()) == quint32(plain.size()));
    const std::optional<QByteArray> opened = ServerCodec::Decipher(kSendKey, kSendIv, sent.sliced(4));
    FUZZ_CHECK(opened && *opened == plain);
}

// The session-key block: what opens holds the four keys; keys the application enciphers
// under the block key open again.
void checkSessionBlock(const QByteArray& bytes)
{
    if (const std::optional<QByteArray> keys = BodyCodec::OpenSessionBlock(bytes))
        FUZZ_CHECK(keys->size() >= 96);
    if (bytes.size() < 96)
        return;
    ICrypt* aes = CCiphersImpl().GetCrypt(3);
    FUZZ_CHECK(aes && aes->SetKey(CipherSettings::sessionBlockKey().constData()));
    char* output = nullptr;
    int length = 0;
    FUZZ_CHECK(aes->Encrypt(bytes.constData(), int(bytes.size()), &output, &length));
    const QByteArray block(output, length);
    std::free(output);
    const std::optional<QByteArray> keys = BodyCodec::OpenSessionBlock(block);
    FUZZ_CHECK(keys && *keys == bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FUZZ_CHECK(CipherSettings::sessionBlockKey().size() > 0);
    // Bodies that do not decipher are reported by the cipher service and the channel.
    QLoggingCategory::setFilterRules(QStringLiteral("kavra.ciphers.*=false"));
    CLog::SetLoggingLevel(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const quint8 flags = data[0];
    const int longSize = data[1] * 256;
    const QByteArray body = FuzzBytes(data + 2, size - 2);

    for (quint8 form : kFormsOfTheChannel)
        checkReceived(form, body);
    checkReceived(flags, body);

    for (quint8 form : kFormsOfTheChannel)
        checkServerRoundTrip(form, body);
    checkServerRoundTrip(flags, body);
    if (longSize > 0 && !body.isEmpty()) {
        // Long repetitive bodies pack the tightest: they meet the limit the channel sets
        // on the announced length.
        const QByteArray longBody = body.repeated(longSize / body.size() + 1).first(longSize);
        checkServerRoundTrip(WIRE_FLAG_LZO, longBody);
        checkReceived(WIRE_FLAG_LZO, longBody);
    }

    checkRequestForms(flags, body);
    checkSessionBlock(body);
    return 0;
}
