/*
 * Sends framed requests and cuts the incoming byte stream back into whole frames. Fill collects
 * socket bytes in m_pending, ReadFrame takes one frame off its front and leaves the rest for the
 * next call, and Silent checks that nothing is waiting or arrives.
 */
#include "FrameClient.h"

#include <QDeadlineTimer>
#include <QtEndian>

bool FrameClient::Connect(quint16 port)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return m_socket.waitForConnected(5000);
}

void FrameClient::Send(const WireHeader& header, const QByteArray& body)
{
    m_socket.write(WirePacket::build(header, body));
    m_socket.waitForBytesWritten(1000);
}

bool FrameClient::Fill(qsizetype size, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_pending.size() < size) {
        if (deadline.hasExpired())
            return false;
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        m_pending += m_socket.readAll();
    }
    return true;
}

QByteArray FrameClient::ReadFrame(int timeoutMs)
{
    if (!Fill(4, timeoutMs))
        return {};
    const quint32 length = qFromBigEndian<quint32>(m_pending.constData());
    // The length includes its own four bytes, so less than 4 is no frame. After a timeout the
    // partial frame stays in m_pending. Each Fill gets the full time, so one call can take twice
    // timeoutMs.
    if (length < 4 || !Fill(length, timeoutMs))
        return {};
    const QByteArray frame = m_pending.left(length);
    m_pending.remove(0, length);
    return frame;
}

bool FrameClient::Silent(int timeoutMs)
{
    return m_pending.isEmpty() && !Fill(1, timeoutMs);
}

QByteArray RegistrationBody(bool on, int realType, const QStringList& keys, int width)
{
    QByteArray body;
    body += char(on ? 3 : 4);
    body += char(realType);
    char count[4];
    qToBigEndian<quint32>(quint32(keys.size()), count);
    body += QByteArray(count, 4);
    // Longer keys are cut to the width.
    for (const QString& key : keys)
        body += key.toLatin1().leftJustified(width, '\0', true);
    return body;
}
