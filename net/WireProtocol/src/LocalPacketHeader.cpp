#include "WireProtocol/LocalPacketHeader.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

LONG LocalPacketHeader::readInt(const BYTE* header, int offset)
{
    return qFromLittleEndian<qint32>(header + offset);
}

void LocalPacketHeader::writeInt(BYTE* header, int offset, LONG value)
{
    qToLittleEndian<qint32>(value, header + offset);
}

void LocalPacketHeader::writeCodeText(BYTE* header, BYTE codeByte)
{
    BYTE* text = header + kCodeTextOffset;
    int value = codeByte;
    for (int i = 3; i >= 0; --i, value /= 10)
        text[i] = BYTE('0' + value % 10);
}

int LocalPacketHeader::readCodeText(const BYTE* header)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const BYTE c = header[kCodeTextOffset + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

SocketIndex socketForSelector(LONG selector)
{
    switch (selector) {
    case SOCKET_REQUEST:
        return SOCKET_REQUEST;
    case SOCKET_REALTIME:
        return SOCKET_REALTIME;
    default:
        return SOCKET_LOGIN;
    }
}

QByteArray RequestBuffer::build(LONG selector, const WireHeader& header, QByteArrayView body)
{
    QByteArray buffer(LocalPacketHeader::kSize, '\0');
    auto* p = reinterpret_cast<BYTE*>(buffer.data());
    LocalPacketHeader::writeInt(p, LocalPacketHeader::kMarkerOffset, LocalPacketHeader::kRequestMarker);
    LocalPacketHeader::writeInt(p, LocalPacketHeader::kSelectorOffset, selector);
    buffer.append(WirePacket::build(header, body));
    return buffer;
}

std::optional<RequestBuffer> RequestBuffer::parse(QByteArrayView buffer)
{
    if (buffer.size() < LocalPacketHeader::kSize + WirePacket::kPrefixSize)
        return std::nullopt;
    const auto* p = reinterpret_cast<const BYTE*>(buffer.data());
    RequestBuffer request;
    request.m_selector = LocalPacketHeader::readInt(p, LocalPacketHeader::kSelectorOffset);
    request.m_frame = buffer.sliced(LocalPacketHeader::kSize);
    request.m_header = WireHeader::read(p + LocalPacketHeader::kSize + WirePacket::kLengthSize);
    return request;
}

DeliveryBuffer::DeliveryBuffer(DWORD kind, QByteArrayView framePrefix, QByteArrayView body, DWORD cbData)
    : m_kind(kind)
    , m_cbData(cbData)
    , m_bodyLength(body.size())
{
    // The natural size ends with one zero byte after the body; cbData may ask for more.
    const qsizetype natural = kBodyOffset + body.size() + 1;
    m_bytes = QByteArray(std::max<qsizetype>(natural, qsizetype(cbData)), '\0');
    char* p = m_bytes.data();
    if (!framePrefix.isEmpty())
        std::memcpy(p + kPrefixOffset, framePrefix.data(), size_t(std::min<qsizetype>(framePrefix.size(), WirePacket::kPrefixSize)));
    if (!body.isEmpty())
        std::memcpy(p + kBodyOffset, body.data(), size_t(body.size()));
}

void DeliveryBuffer::setCodeText(BYTE codeByte)
{
    LocalPacketHeader::writeCodeText(data(), codeByte);
}

void DeliveryBuffer::markRealTime()
{
    BYTE* p = data();
    p[LocalPacketHeader::kRealCopyOffset] = p[kPrefixOffset];
    p[LocalPacketHeader::kRealCopyOffset + 1] = p[kPrefixOffset + 1];
    LocalPacketHeader::writeInt(p, LocalPacketHeader::kRealMarkOffset, -1);
    LocalPacketHeader::writeInt(p, LocalPacketHeader::kSelectorOffset, LONG(m_kind));
}

COPYDATASTRUCT DeliveryBuffer::copyData() const
{
    COPYDATASTRUCT cds;
    cds.dwData = m_kind;
    cds.cbData = m_cbData;
    cds.lpData = const_cast<char*>(m_bytes.constData());
    return cds;
}

qsizetype DeliveryBuffer::bodyEnd(const BYTE* packet, qsizetype cbData)
{
    if (!packet || cbData < kBodyOffset)
        return cbData;
    const quint32 frameLength = qFromBigEndian<quint32>(packet + kPrefixOffset);
    const BYTE flags = packet[kPrefixOffset + WirePacket::kLengthSize + WireHeader::kFlagsByte];
    const bool rebuilt = flags == WIRE_FLAG_CIPHER || flags == WIRE_FLAG_LZO;
    // As received, cbData = frame length + 572: 4 more than the body's end.
    const qsizetype asReceivedEnd = kBodyOffset + qsizetype(frameLength) - WirePacket::kPrefixSize;
    if (!rebuilt && asReceivedEnd + 4 == cbData)
        return asReceivedEnd;
    return cbData;
}
