#pragma once

#include "WireProtocol/WirePacket.h"

#include <QByteArray>
#include <QStringList>
#include <QTcpSocket>

// A plain client connection to one of the double's ports.
class FrameClient {
public:
    bool Connect(quint16 port);
    void Send(const WireHeader& header, const QByteArray& body);
    // One whole frame, or empty when none comes within the time.
    QByteArray ReadFrame(int timeoutMs = 5000);
    // True when no byte arrives within the time.
    bool Silent(int timeoutMs = 300);

private:
    bool Fill(qsizetype size, int timeoutMs);
    QTcpSocket m_socket;
    QByteArray m_pending;
};

// A registration body as the terminal sends it: 3 or 4, the real type, the count, the
// keys padded with zero bytes to the width.
QByteArray RegistrationBody(bool on, int realType, const QStringList& keys, int width = 12);
