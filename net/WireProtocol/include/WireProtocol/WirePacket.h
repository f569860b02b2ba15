#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// A frame on the channel's connections: a 4-byte big-endian length that counts the whole
// frame, a 12-byte header and the body. Multi-byte integers are big-endian.

// Message codes (header bytes 0-1).
enum : WORD {
    WIRE_MSG_REAL = 0x7FF3,          // real-time push, or a registration request to the server
    WIRE_MSG_DUP_CONNECT = 0x7FFC,   // another connection logged in with the same user
    WIRE_MSG_FORCED_CLOSE = 0x7FFD,  // the server closes the session
    WIRE_MSG_HEARTBEAT = 0x7FFE,     // heartbeat and its answer
    WIRE_MSG_FILE = 0x00D2,          // file-transfer packet
};

// Flags (header byte 9); they are tested for these exact values.
enum : BYTE {
    WIRE_FLAG_CIPHER = 0x40,   // body enciphered
    WIRE_FLAG_LZO = 0x80,      // body compressed with LZO1X
    WIRE_FLAG_NO_BODY = 0x81,  // no body
};

// The 12-byte header that follows the length. The channel never changes it when it
// rebuilds a body.
struct WireHeader {
    static constexpr int kSize = 12;
    static constexpr int kFlagsByte = 9;

    WORD messageCode = 0;  // a data source's request: its ProcID
    WORD secondWord = 0;   // a data source's request: its SvcID
    HWND window = 0;       // the client window the response goes to
    BYTE codeByte = 0;     // a data source's request: its sequence number (255 when larger)
    BYTE flags = 0;
    WORD trailingWord = 0; // a data source's request: the number of the form's TR code

    static WireHeader read(const BYTE* p);
    void write(BYTE* p) const;

    friend bool operator==(const WireHeader&, const WireHeader&) = default;
};

class WirePacket {
public:
    static constexpr int kLengthSize = 4;
    static constexpr int kPrefixSize = kLengthSize + WireHeader::kSize; // where the body starts
    static constexpr DWORD kMinLength = kPrefixSize;                    // the smallest whole frame
    static constexpr DWORD kMaxLength = 256000000;                      // the largest a receiver accepts
    static constexpr int kHeartbeatSize = 20;

    // length + header + body.
    static QByteArray build(const WireHeader& header, QByteArrayView body);

    // The length field at the start of frame bytes.
    static DWORD readLength(const BYTE* p);
    // The header of a frame that has at least kPrefixSize bytes, else nothing.
    static std::optional<WireHeader> readHeader(QByteArrayView frame);
    // The body of a whole frame (from offset 16 to the frame's length), or nothing when the
    // bytes do not hold the length the frame announces or it is below 16.
    static std::optional<QByteArrayView> body(QByteArrayView frame);

    // The heartbeat: length 20, code 7F FE, then 14 spaces (so its flags byte is 0x20).
    static QByteArray heartbeat();
    static bool isHeartbeat(const WireHeader& header) { return header.messageCode == WIRE_MSG_HEARTBEAT; }
};

// Body forms of a server's response.
namespace WireBody {

// Flags 0x40: Base64 text followed by one terminating byte that is not part of it.
std::optional<QByteArrayView> cipherText(QByteArrayView body);
// The deciphered text carries one extra byte at each end; the client receives the rest.
std::optional<QByteArrayView> strippedPlainText(QByteArrayView deciphered);

// Flags 0x80: a 4-byte big-endian unpacked length, the LZO1X data, one trailing byte.
struct LzoBody {
    DWORD unpackedLength = 0;
    QByteArrayView packed;
};
std::optional<LzoBody> lzo(QByteArrayView body);

// Flags 0x40 from client to server: the plaintext that is enciphered is header byte 11,
// the client's body and one further byte (which the receiver drops with the first).
QByteArray cipherPlainText(const WireHeader& header, QByteArrayView body);
// ... and the sent body is that plaintext's length (big-endian) and the ciphertext.
QByteArray cipherRequestBody(DWORD plainTextLength, QByteArrayView cipherText);

} // namespace WireBody

// A real-time record (the body of a push). The channel reads only its real type.
namespace RealTimeRecord {

constexpr int kRealTypeOffset = 5;
constexpr int kDataOffset = 18; // where the real-time data sources start reading
constexpr BYTE kRealTypeNotice = 120;    // also sent to the owner window as a notice
constexpr BYTE kRealTypeMarket = 121;    // on the request and login sockets delivered as 123
constexpr BYTE kRealTypeRewritten = 123;

// The real type, or -1 when the body is too short to hold one.
int realType(QByteArrayView body);
bool setRealType(BYTE* body, qsizetype size, BYTE realType);

} // namespace RealTimeRecord
