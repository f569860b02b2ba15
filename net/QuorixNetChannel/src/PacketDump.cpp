#include "PacketDump.h"

#include "WireProtocol/WirePacket.h"

#include "platform/Paths.h"

#include <QDateTime>
#include <QFile>

#include <mutex>

namespace {

std::mutex& dumpLock()
{
    static std::mutex lock;
    return lock;
}

void append(PacketDump::Direction direction, const QString& remote, const QString& text)
{
    const QString name = direction == PacketDump::Received ? QStringLiteral("packet_recv.log")
                                                           : QStringLiteral("packet_send.log");
    std::lock_guard lock(dumpLock());
    QFile file(DumpFolder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString line = QStringLiteral("[%1][%2] %3\r\n")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")), remote, text);
    file.write(line.toUtf8());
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
