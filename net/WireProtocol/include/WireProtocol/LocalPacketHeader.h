#pragma once

#include "WireProtocol/WirePacket.h"

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The 568-byte header in front of every packet exchanged by WM_COPYDATA between the data
// sources, the LinkManager and the channel. Only the fields below have a meaning to the
// channel; on packets it delivers, every other byte is zero.
class LocalPacketHeader {
public:
    static constexpr int kSize = 568;

    static constexpr int kRealCopyOffset = 0;   // 2 bytes: copy of delivery bytes 568-569 (real-time)
    static constexpr int kRealMarkOffset = 32;  // 4 bytes: all bits set on real-time deliveries
    static constexpr int kCodeTextOffset = 37;  // 4 ASCII digits: the header's code byte, "%04d"
    static constexpr int kMarkerOffset = 560;   // little-endian int: 52 in a data source's request
    static constexpr int kSelectorOffset = 564; // little-endian int: socket selector / delivery kind

    static constexpr LONG kRequestMarker = 52;

    // Little-endian 32-bit fields of the header.
    static LONG readInt(const BYTE* header, int offset);
    static void writeInt(BYTE* header, int offset, LONG value);

    // The code byte as "0000" to "0255".
    static void writeCodeText(BYTE* header, BYTE codeByte);
    // The number at offset 37, or -1 when those are not four digits.
    static int readCodeText(const BYTE* header);
};

// The three sockets of a channel, numbered as their "Socket<n>.shm" counters.
enum SocketIndex : int {
    SOCKET_LOGIN = 0,
    SOCKET_REQUEST = 1,
    SOCKET_REALTIME = 2,
};

// The socket a request goes to: selector 1 the request socket, 2 the real-time socket,
// any other value the login socket.
SocketIndex socketForSelector(LONG selector);

// A request buffer: the local header, then the frame the channel sends as it stands.
class RequestBuffer {
public:
    // A buffer as a data source builds it: header zero but for the marker and the
    // selector; the frame's length filled in (total size - 568).
    static QByteArray build(LONG selector, const WireHeader& header, QByteArrayView body);

    // Reads a buffer handed over by a client; nothing when it is too short to hold the
    // local header and a frame prefix.
    static std::optional<RequestBuffer> parse(QByteArrayView buffer);

    LONG selector() const { return m_selector; }
    SocketIndex socket() const { return socketForSelector(m_selector); }
    const WireHeader& header() const { return m_header; }
    // The bytes the channel sends: everything from offset 568.
    QByteArrayView frame() const { return m_frame; }

private:
    LONG m_selector = 0;
    WireHeader m_header;
    QByteArrayView m_frame;
};

// WM_COPYDATA kinds (dwData) of the packets the channel delivers.
enum : DWORD {
    PKT_KIND_PLAIN = 120,         // responses; real-time pushes to order windows
    PKT_KIND_UNPACKED_REAL = 121, // real-time pushes to market windows
    PKT_KIND_FILE = 130,          // file-transfer packets
    LCD_REAL_NOTICE = 10000,      // notice of a push of real type 120, to the owner window
    LCD_DUP_CONNECT = 20000,      // duplicate connection notice, to the owner window
    LCD_FORCED_CLOSE = 20002,     // forced close, to the owner window
};

// cbData of a delivery. D is the body length the client receives, n the received frame
// length (at least 16). Some of these exceed the bytes actually written; DeliveryBuffer
// covers that with zeros.
namespace DeliverySize {
// A body deciphered or unpacked by the channel.
constexpr DWORD rebuilt(DWORD bodyLength) { return bodyLength + 584; }
// A body delivered as received (plain, or an LZO body that failed to unpack).
constexpr DWORD asReceived(DWORD frameLength) { return frameLength + 572; }
// A push of another real type on the request or login socket, to the order windows.
constexpr DWORD orderRealTime(DWORD frameLength) { return (frameLength - 4) + 572; }
// A push to the market windows (kind 121), and a notice (kind 10000): the whole record.
// (A count of (n - 4) + 569 would leave out its last 3 bytes, so a record sent at exactly
// its layout's length would reach its reader short.)
constexpr DWORD marketRealTime(DWORD frameLength) { return (frameLength - 4) + 572; }
} // namespace DeliverySize

// What the channel sends to a client window: the local header, 16 bytes at offset 568
// (the frame's length and header as received, or zeros), the body from offset 584 and a
// zero byte. The buffer is zero-filled and never shorter than cbData, so a receiver may
// read all cbData bytes.
class DeliveryBuffer {
public:
    static constexpr int kPrefixOffset = LocalPacketHeader::kSize;                   // 568
    static constexpr int kBodyOffset = kPrefixOffset + WirePacket::kPrefixSize;     // 584

    // framePrefix: the frame's first 16 bytes as received, or empty for zeros.
    DeliveryBuffer(DWORD kind, QByteArrayView framePrefix, QByteArrayView body, DWORD cbData);

    DWORD kind() const { return m_kind; }
    DWORD cbData() const { return m_cbData; }
    const QByteArray& bytes() const { return m_bytes; }
    BYTE* data() { return reinterpret_cast<BYTE*>(m_bytes.data()); }
    BYTE* body() { return data() + kBodyOffset; }
    qsizetype bodyLength() const { return m_bodyLength; }

    // The code byte as four digits at offset 37.
    void setCodeText(BYTE codeByte);
    // Marks a real-time delivery: bytes 568-569 copied to offset 0, all bits at 32, the
    // kind at 564.
    void markRealTime();

    // The message data; valid while this buffer lives and is not changed.
    COPYDATASTRUCT copyData() const;

    // Where the body of a delivered packet of cbData bytes ends. A body delivered as
    // received (cbData = frame length + 572) ends 4 bytes before cbData; a body the channel
    // deciphered or unpacked, and every other delivery, ends at cbData.
    static qsizetype bodyEnd(const BYTE* packet, qsizetype cbData);

private:
    DWORD m_kind;
    DWORD m_cbData;
    qsizetype m_bodyLength;
    QByteArray m_bytes;
};
