// Cutting frames out of a socket's receive ring (CFrameReader over CReceiveRing): the input
// describes a stream of frames, built with WirePacket::build from headers and bodies it
// gives, with bad frame lengths between them (too short, too long, or more than the ring
// can ever hold) and maybe a last frame the peer cuts short by closing; the stream arrives
// in pieces of sizes the input chooses, through the receive thread's write or the
// injection write. The reader runs as the socket's work thread does (waiting, each wait
// letting more pieces arrive, then taking what arrived whole once the peer has closed),
// or without waiting, cutting what has arrived after each arrival.
// Checked: every whole frame comes out byte for byte, once and in order, never before all
// of its bytes arrived; a bad length is refused and drops exactly what waits, and nothing
// else is ever refused; nothing is cut out of a frame that never arrived whole; a write
// that does not fit changes nothing.
// Seeds: streams written with Python in this input form (below): small frames in single
// bytes, a frame that fills the ring exactly, bad lengths of each kind between frames, and
// a stream whose last frame is cut short.
//
// Input: a settings byte (bits 0-1: ring kilobytes - 1; bit 2: no waiting; bit 3: pieces
// through the injection write; bit 4: the last frame cut short), a cut byte (the share of
// that frame that arrives, in 256ths), the schedule's length and bytes (used in turn: per
// wait, pieces in bits 6-7; per piece, its size in bits 0-5: below 48 that many bytes + 1,
// else 512-byte steps), then items until the input ends, each a kind byte (3 modulo 4: a
// bad length, else a frame) and for a frame 12 header bytes, a size byte (below 192 the
// body size, else up to the largest body the ring holds) and the body (filled up with a
// pattern when the input ends), for a bad length a kind byte, a dword, a junk size byte and
// the junk.
#include "FuzzSupport.h"

#include "FrameReader.h"
#include "ReceiveRing.h"

#include "LogService/Log.h"
#include "WireProtocol/WirePacket.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxItems = 64;
constexpr int kMaxWaits = 2000000; // far more than any input needs: beyond it the reader waits forever

struct Item {
    QByteArray bytes;
    bool frame = false; // a frame that must come out; else a bad length and its junk
    qsizetype start = 0; // where it starts in the stream
};

bool lengthRefusable(quint32 length, int capacity)
{
    return length < WirePacket::kMinLength || length > WirePacket::kMaxLength
        || length - WirePacket::kLengthSize > quint32(capacity);
}

// A frame length the reader must refuse: too short, too long, or more than the ring holds.
quint32 badLength(quint8 kind, quint32 value, int capacity)
{
    switch (kind % 3) {
    case 0:
        return value % WirePacket::kMinLength;
    case 1:
        return WirePacket::kMaxLength + 1 + value % (0xFFFFFFFFu - WirePacket::kMaxLength);
    default: {
        const quint32 first = quint32(capacity) + WirePacket::kLengthSize + 1;
        return first + value % (WirePacket::kMaxLength - first + 1);
    }
    }
}

// The stream, its arrival, and the reader run as the socket runs it.
class Channel final : public CFrameReader {
public:
    Channel(CReceiveRing& ring, std::vector<Item> items, QByteArray tail, QByteArray schedule, bool injected)
        : CFrameReader(ring)
        , m_ring(ring)
        , m_items(std::move(items))
        , m_schedule(std::move(schedule))
        , m_injected(injected)
        , m_tail(tail.size())
    {
        for (Item& item : m_items) {
            item.start = m_stream.size();
            m_stream += item.bytes;
            if (item.frame)
                m_frames.push_back(&item);
            else
                ++m_badItems;
        }
        m_stream += tail;
    }

    // As the socket's work thread: waiting for frames until the peer closes, then taking
    // the frames that arrived whole.
    void runWaiting()
    {
        QByteArray frame;
        while (!m_closed) {
            if (ReadFrame(&frame, true))
                take(frame);
        }
        while (ReadFrame(&frame, false))
            take(frame);
        checkEnd();
    }

    // Without waiting: whatever has arrived is cut, then more arrives.
    void runPolling()
    {
        QByteArray frame;
        while (true) {
            while (ReadFrame(&frame, false))
                take(frame);
            if (m_written == m_stream.size())
                break;
            arrive();
        }
        checkEnd();
    }

protected:
    bool StopWaiting() const override { return m_closed; }

    // Each wait lets the next pieces of the schedule arrive; once all have, the peer closes.
    void WaitForMore(int count) override
    {
        if (m_written == m_stream.size()) {
            checkDropped();
            m_closed = true;
            return;
        }
        arrive();
    }

    void LengthRead(quint32) override {}

    void LengthRefused(quint32 length, int dropped) override
    {
        // Only the bad lengths of the stream are refused, once each, and what waits then
        // is the rest of that bad item.
        FUZZ_CHECK(lengthRefusable(length, m_ring.Capacity()));
        FUZZ_CHECK(m_refused < m_badWritten);
        FUZZ_CHECK(dropped == m_lastBadSize - WirePacket::kLengthSize);
        ++m_refused;
    }

    void RestNotTaken(quint32, int) override { FUZZ_CHECK(false); }

private:
    // Everything arrived; every whole frame and every refusal happened; of a frame cut
    // short by the close, nothing was taken but its length.
    void checkEnd()
    {
        FUZZ_CHECK(m_written == m_stream.size());
        FUZZ_CHECK(m_taken == m_frames.size());
        FUZZ_CHECK(m_refused == m_badItems);
        FUZZ_CHECK(m_ring.Pending() == (m_tail < WirePacket::kLengthSize ? m_tail : m_tail - WirePacket::kLengthSize));
    }

    // The next pieces of the schedule arrive.
    void arrive()
    {
        FUZZ_CHECK(++m_waits < kMaxWaits);
        checkDropped();
        int pieces = nextScheduled() >> 6;
        if (pieces == 0 && m_idleWait)
            pieces = 1; // two waits in a row without bytes would be a poll timeout only
        m_idleWait = pieces == 0;
        for (int i = 0; i < pieces && deliverPiece(); ++i) {
        }
    }

    quint8 nextScheduled()
    {
        if (m_schedule.isEmpty())
            return 0x40; // one piece a wait, each the whole rest of the stream
        return quint8(m_schedule[m_scheduled++ % m_schedule.size()]);
    }

    // Once a bad item was written, the reader has refused its length and dropped its bytes
    // before it waits again.
    void checkDropped()
    {
        if (!m_awaitingDrop)
            return;
        FUZZ_CHECK(m_refused == m_badWritten);
        FUZZ_CHECK(m_ring.Pending() == 0);
        m_awaitingDrop = false;
    }

    const Item* itemAt(qsizetype offset)
    {
        while (m_item < m_items.size() && m_items[m_item].start + m_items[m_item].bytes.size() <= offset)
            ++m_item;
        return m_item < m_items.size() ? &m_items[m_item] : nullptr;
    }

    // Lets the next piece arrive; false when nothing more arrives during this wait.
    bool deliverPiece()
    {
        const Item* item = itemAt(m_written);
        if (item && !item->frame) {
            // A bad item arrives whole, after the frames before it.
            FUZZ_CHECK(item->start == m_written);
            if (!write(item->bytes.constData(), int(item->bytes.size())))
                return false;
            m_written += item->bytes.size();
            m_lastBadSize = int(item->bytes.size());
            ++m_badWritten;
            m_awaitingDrop = true;
            return false;
        }
        // Pieces of frames never run into the next bad item.
        qsizetype limit = m_stream.size();
        for (std::size_t i = m_item; i < m_items.size(); ++i) {
            if (!m_items[i].frame) {
                limit = m_items[i].start;
                break;
            }
        }
        qsizetype size = limit - m_written;
        if (!m_schedule.isEmpty()) {
            const int code = nextScheduled() & 0x3F;
            size = std::min<qsizetype>(size, code < 48 ? code + 1 : (code - 47) * 512);
        }
        const char* piece = m_stream.constData() + m_written;
        if (m_injected) {
            // The injection write takes the whole piece or nothing; what fits then goes.
            if (!write(piece, int(size))) {
                size = std::min<qsizetype>(size, m_ring.Capacity() - m_ring.Pending());
                if (size == 0)
                    return false;
                FUZZ_CHECK(write(piece, int(size)));
            }
            m_written += size;
            return true;
        }
        const int got = m_ring.ReceiveInto(int(size), [&](char* position, int room) {
            FUZZ_CHECK(room > 0 && room <= size);
            const int n = std::min(room, int(size));
            std::memcpy(position, piece, size_t(n));
            return n;
        });
        if (got == CReceiveRing::kRingFull)
            return false;
        FUZZ_CHECK(got > 0);
        m_written += got;
        return true;
    }

    // The injection write: all or nothing, and nothing changes when it does not fit.
    bool write(const char* bytes, int size)
    {
        const int before = m_ring.Pending();
        if (m_ring.Write(bytes, size) == 1) {
            FUZZ_CHECK(m_ring.Pending() == before + size);
            return true;
        }
        FUZZ_CHECK(m_ring.Pending() == before);
        FUZZ_CHECK(before + size > m_ring.Capacity());
        return false;
    }

    void take(const QByteArray& frame)
    {
        FUZZ_CHECK(m_taken < m_frames.size());
        const Item& expected = *m_frames[m_taken++];
        FUZZ_CHECK(frame == expected.bytes);
        FUZZ_CHECK(expected.start + expected.bytes.size() <= m_written);
    }

    CReceiveRing& m_ring;
    std::vector<Item> m_items;
    std::vector<const Item*> m_frames;
    QByteArray m_stream;
    QByteArray m_schedule;
    const bool m_injected;
    const qsizetype m_tail;
    std::size_t m_badItems = 0;

    qsizetype m_written = 0;
    std::size_t m_item = 0;
    int m_scheduled = 0;
    bool m_idleWait = false;
    int m_waits = 0;
    bool m_closed = false;
    std::size_t m_taken = 0;
    std::size_t m_badWritten = 0;
    std::size_t m_refused = 0;
    int m_lastBadSize = 0;
    bool m_awaitingDrop = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CLog::SetLoggingLevel(0); // the ring's overflow warnings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 settings = input.byte();
    const quint8 cut = input.byte();
    const QByteArray schedule = input.take(input.byte());

    CReceiveRing ring;
    FUZZ_CHECK(ring.Resize(1 + (settings & 3)));
    const int capacity = ring.Capacity();
    const int maxBody = capacity - WireHeader::kSize; // the frame then fills the ring exactly

    std::vector<Item> items;
    while (!input.atEnd() && int(items.size()) < kMaxItems) {
        const quint8 kind = input.byte();
        Item item;
        if (kind % 4 != 3) {
            char headerBytes[WireHeader::kSize] = {};
            const QByteArray given = input.take(WireHeader::kSize);
            std::memcpy(headerBytes, given.constData(), size_t(given.size()));
            const quint8 sizeCode = input.byte();
            const int bodySize = sizeCode < 192 ? sizeCode : maxBody - (255 - sizeCode);
            QByteArray body = input.take(bodySize);
            for (qsizetype i = body.size(); i < bodySize; ++i)
                body.append(char(i * 7 + items.size()));
            item.bytes = WirePacket::build(WireHeader::read(reinterpret_cast<const BYTE*>(headerBytes)), body);
            item.frame = true;
        } else {
            const quint32 length = badLength(input.byte(), input.dword(), capacity);
            item.bytes = QByteArray(WirePacket::kLengthSize, Qt::Uninitialized);
            qToBigEndian<quint32>(length, item.bytes.data());
            item.bytes += input.take(input.byte() % 33);
        }
        items.push_back(std::move(item));
    }

    // The peer may close in the middle of the last frame.
    QByteArray tail;
    if ((settings & 0x10) && !items.empty() && items.back().frame) {
        tail = items.back().bytes.first(items.back().bytes.size() * cut / 256);
        items.pop_back();
    }

    Channel channel(ring, std::move(items), tail, schedule, settings & 0x08);
    if (settings & 0x04)
        channel.runPolling();
    else
        channel.runWaiting();
    return 0;
}
