/*
 * Takes frames out of the receive ring in two steps, first the length and then the rest, with
 * m_length carrying an awaited frame from one call to the next.
 */
#include "FrameReader.h"

#include "WireProtocol/WirePacket.h"

#include <QtEndian>

#include <utility>

bool CFrameReader::ReadFrame(QByteArray* frame, bool wait)
{
    if (m_length == 0) {
        quint32 length = 0;
        if (!m_ring.ReadLength(&length)) {
            // More than 3 bytes are the 4 of a length; after this one wait the caller has to call
            // again.
            if (wait)
                WaitForMore(3);
            return false;
        }
        LengthRead(length);
        // Nothing is allocated before the whole frame has arrived; a frame the ring can never
        // hold whole is refused.
        if (length < WirePacket::kMinLength || length > WirePacket::kMaxLength
            || qint64(length) - WirePacket::kLengthSize > qint64(m_ring.Capacity())) {
            LengthRefused(length, m_ring.Pending());
            m_ring.Clear();
            return false;
        }
        m_length = length;
    }
    const quint32 rest = m_length - WirePacket::kLengthSize;
    while (wait && !StopWaiting() && m_ring.Pending() < int(rest))
        WaitForMore(int(rest) - 1);
    if (m_ring.Pending() < int(rest))
        return false;

    // Cleared before the read, so the next call starts with a new length even when the ring hands
    // over too little.
    const quint32 length = std::exchange(m_length, 0);
    *frame = QByteArray(qsizetype(length), '\0');
    // The ring no longer holds the length, so it is written back to make the frame whole.
    qToBigEndian<quint32>(length, frame->data());
    const int taken = m_ring.Read(frame->data() + WirePacket::kLengthSize, int(rest));
    if (taken != int(rest)) {
        RestNotTaken(rest, taken);
        return false;
    }
    return true;
}

void CFrameReader::DropReceived()
{
    m_length = 0;
    m_ring.Clear();
}
