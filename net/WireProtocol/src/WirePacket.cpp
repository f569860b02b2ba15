#include "WireProtocol/WirePacket.h"

#include <QtEndian>

#include <cstring>

WireHeader WireHeader::read(const BYTE* p)
{
    WireHeader h;
    h.messageCode = qFromBigEndian<quint16>(p);
    h.secondWord = qFromBigEndian<quint16>(p + 2);
    h.window = qFromBigEndian<quint32>(p + 4);
    h.codeByte = p[8];
    h.flags = p[9];
    h.trailingWord = qFromBigEndian<quint16>(p + 10);
    return h;
}

void WireHeader::write(BYTE* p) const
{
    qToBigEndian<quint16>(messageCode, p);
    qToBigEndian<quint16>(secondWord, p + 2);
    qToBigEndian<quint32>(window, p + 4);
    p[8] = codeByte;
    p[9] = flags;
    qToBigEndian<quint16>(trailingWord, p + 10);
}

QByteArray WirePacket::build(const WireHeader& header, QByteArrayView body)
{
    QByteArray frame(kPrefixSize + body.size(), Qt::Uninitialized);
    auto* p = reinterpret_cast<BYTE*>(frame.data());
    qToBigEndian<quint32>(quint32(frame.size()), p);
    header.write(p + kLengthSize);
    if (!body.isEmpty())
        std::memcpy(p + kPrefixSize, body.data(), size_t(body.size()));
    return frame;
}

DWORD WirePacket::readLength(const BYTE* p)
{
    return qFromBigEndian<quint32>(p);
}

std::optional<WireHeader> WirePacket::readHeader(QByteArrayView frame)
{
    if (frame.size() < kPrefixSize)
        return std::nullopt;
    return WireHeader::read(reinterpret_cast<const BYTE*>(frame.data()) + kLengthSize);
}

std::optional<QByteArrayView> WirePacket::body(QByteArrayView frame)
{
    if (frame.size() < kPrefixSize)
        return std::nullopt;
    const DWORD length = readLength(reinterpret_cast<const BYTE*>(frame.data()));
    if (length < kMinLength || qint64(length) > frame.size())
        return std::nullopt;
    return frame.sliced(kPrefixSize, qsizetype(length) - kPrefixSize);
}

QByteArray WirePacket::heartbeat()
{
    QByteArray frame(kHeartbeatSize, ' ');
    auto* p = reinterpret_cast<BYTE*>(frame.data());
    qToBigEndian<quint32>(kHeartbeatSize, p);
    qToBigEndian<quint16>(WIRE_MSG_HEARTBEAT, p + kLengthSize);
    return frame;
}

namespace WireBody {

std::optional<QByteArrayView> cipherText(QByteArrayView body)
{
    if (body.isEmpty())
        return std::nullopt;
    return body.chopped(1);
}

std::optional<QByteArrayView> strippedPlainText(QByteArrayView deciphered)
{
    if (deciphered.size() < 2)
        return std::nullopt;
    return deciphered.sliced(1, deciphered.size() - 2);
}

std::optional<LzoBody> lzo(QByteArrayView body)
{
    constexpr qsizetype kLengthField = 4;
    if (body.size() < kLengthField + 1)
        return std::nullopt;
    LzoBody lzoBody;
    lzoBody.unpackedLength = qFromBigEndian<quint32>(body.data());
    lzoBody.packed = body.sliced(kLengthField, body.size() - kLengthField - 1);
    return lzoBody;
}

QByteArray cipherPlainText(const WireHeader& header, QByteArrayView body)
{
    QByteArray plain;
    plain.reserve(body.size() + 2);
    plain.append(char(header.trailingWord & 0xFF)); // header byte 11
    plain.append(body);
    plain.append('\0');
    return plain;
}

QByteArray cipherRequestBody(DWORD plainTextLength, QByteArrayView cipherText)
{
    QByteArray sent(4, Qt::Uninitialized);
    qToBigEndian<quint32>(plainTextLength, sent.data());
    sent.append(cipherText);
    return sent;
}

} // namespace WireBody

namespace RealTimeRecord {

int realType(QByteArrayView body)
{
    return body.size() > kRealTypeOffset ? int(BYTE(body[kRealTypeOffset])) : -1;
}

bool setRealType(BYTE* body, qsizetype size, BYTE type)
{
    if (!body || size <= kRealTypeOffset)
        return false;
    body[kRealTypeOffset] = type;
    return true;
}

} // namespace RealTimeRecord
