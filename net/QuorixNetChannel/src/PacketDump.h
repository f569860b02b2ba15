#pragma once

#include <QByteArrayView>
#include <QString>

// The packet log of the channel (switched by the log-state command): text lines appended
// to "packet_recv.log" and "packet_send.log" in the user-private dump folder. Bodies that
// travel enciphered, and every body of the login socket, are never written: the dump
// says only how long they were.
namespace PacketDump {

enum Direction { Received, Sent };

// A line of text.
void Text(Direction direction, const QString& remote, const QString& text);
// A frame (length, header and body as they are known at that point); flags and the socket
// decide whether the body may be shown.
void Frame(Direction direction, const QString& remote, QByteArrayView frame, bool loginSocket);

} // namespace PacketDump
