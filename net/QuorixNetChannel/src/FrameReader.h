#pragma once

#include "ReceiveRing.h"

#include <QByteArray>

// Cuts whole frames out of a receive ring: the 4-byte big-endian length of the next frame
// is taken as soon as it has arrived, the rest of the frame once all of it has. A length
// that cannot be a frame, or a frame the ring can never hold whole, drops every waiting
// byte: what waits can no longer be cut into frames. The owner supplies the waiting, the
// stop flag and the reports. One thread reads frames.
class CFrameReader {
public:
    explicit CFrameReader(CReceiveRing& ring)
        : m_ring(ring)
    {
    }
    CFrameReader(const CFrameReader&) = delete;
    CFrameReader& operator=(const CFrameReader&) = delete;

    // Cuts the next frame out of the ring; with wait, waits for the rest of it until the
    // frame is whole or StopWaiting(). A frame whose rest has not all arrived keeps its
    // length, and the next call goes on with it: its bytes are never read as a frame of
    // their own.
    bool ReadFrame(QByteArray* frame, bool wait);
    // Drops every waiting byte and the length of a frame still awaited (a new connection);
    // only while no frame is being read.
    void DropReceived();

protected:
    ~CFrameReader() = default;

    virtual bool StopWaiting() const = 0;
    // Waits until more than count bytes wait, or a short while passes.
    virtual void WaitForMore(int count) = 0;
    // A frame length was taken out of the ring.
    virtual void LengthRead(quint32 length) = 0;
    // The length was refused; the dropped bytes waited after it.
    virtual void LengthRefused(quint32 length, int dropped) = 0;
    // The rest of a whole frame could not be taken (the ring changed under the reader).
    virtual void RestNotTaken(quint32 rest, int taken) = 0;

private:
    CReceiveRing& m_ring;
    quint32 m_length = 0; // of the frame whose rest is awaited; 0 when none is
};
