#include "PacketDump.h"

#include "WireProtocol/WirePacket.h"

#include "LogService/Log.h"

namespace {

void append(PacketDump::Direction direction, const QString& remote, const QString& text)
{
    CLog::MemoryDump(direction == PacketDump::Received ? QStringLiteral("c:/Temp/packet_recv.log")
                                                       : QStringLiteral("c:/Temp/packet_send.log"),
                     remote, text);
}

} // namespace

namespace PacketDump {

void Text(Direction direction, const QString& remote, const QString& text)
{
    append(direction, remote, text);
}

void Frame(Direction direction, const QString& remote, QByteArrayView frame, bool loginSocket)
{
    if (frame.size() < WirePacket::kPrefixSize) {
        append(direction, remote, QStringLiteral("short frame of %1 bytes").arg(frame.size()));
        return;
    }
    const QByteArrayView body = frame.sliced(WirePacket::kPrefixSize);
    const BYTE flags = BYTE(frame[WirePacket::kLengthSize + WireHeader::kFlagsByte]);
    QString text = QStringLiteral("len %1 head %2 body ")
                       .arg(QString::fromLatin1(frame.first(WirePacket::kLengthSize).toByteArray().toHex()),
                            QString::fromLatin1(frame.sliced(WirePacket::kLengthSize, WireHeader::kSize)
                                                    .toByteArray()
                                                    .toHex(' ')));
    if (flags == WIRE_FLAG_CIPHER || loginSocket)
        text += QStringLiteral("(%1 bytes withheld)").arg(body.size());
    else
        text += QString::fromLatin1(body.toByteArray().toHex(' '));
    append(direction, remote, text);
}

} // namespace PacketDump
