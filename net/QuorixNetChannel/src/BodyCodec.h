#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The body transformations of the wire protocol, around the primitives of liblzo2 and of
// the cipher service. The cipher objects of the service are shared by the whole process;
// every key-and-use sequence here runs under one lock, so the sockets' threads never
// interleave on them.
namespace BodyCodec {

// LZO1X-1 compression; nothing when the library fails.
std::optional<QByteArray> Pack(QByteArrayView plain);
// LZO1X safe decompression into at most maxLength bytes; nothing on any failure.
std::optional<QByteArray> Unpack(QByteArrayView packed, quint32 maxLength);
// The largest unpacked length a packed block of this size may announce: beyond it the
// announcement is not believed (no allocation follows a length off the wire alone).
quint32 UnpackLimit(qsizetype packedSize);

// AES (cipher 3, Base64 text) with a 32-character key and a 16-character IV.
std::optional<QByteArray> Encipher(const QByteArray& key, const QByteArray& iv, QByteArrayView plain);
std::optional<QByteArray> Decipher(const QByteArray& key, const QByteArray& iv, QByteArrayView text);

// A received body as the client gets it, by the flags of its frame: deciphered with the
// receive key (0x40), unpacked (0x80), none (0x81), else as received.
struct Received {
    enum Outcome { Plain, NoBody, Deciphered, NotDeciphered, Unpacked, NotUnpacked };
    Outcome outcome = Plain;
    // What is delivered: nothing without a body or when it does not decipher; a packed
    // body that does not unpack is delivered as received.
    std::optional<QByteArray> body;

    // The body is not the received one (the delivered sizes follow the new body).
    bool rebuilt() const { return outcome == Deciphered || outcome == Unpacked; }
};
Received DecodeReceived(quint8 flags, QByteArrayView body, const QByteArray& key, const QByteArray& iv);

// The session-key block: deciphered with cipher 3 under the session-block key (key only);
// nothing when it does not decipher to at least 96 characters.
std::optional<QByteArray> OpenSessionBlock(QByteArrayView block);

// RSA (cipher 106) with the public key of the file: the Base64 ciphertext of the text.
// Nothing when the key cannot be read or the text does not fit it.
std::optional<QByteArray> EncipherForServer(const QByteArray& publicKeyPath, QByteArrayView text);

// A new random text of length characters from the 79-character key alphabet, drawn from
// the system's cryptographic random source; empty when that source fails.
QByteArray RandomKeyText(int length);
// The alphabet: digits, lower- and upper-case letters and 17 punctuation characters.
QByteArrayView KeyAlphabet();

} // namespace BodyCodec
