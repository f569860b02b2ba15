#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The server's side of the body forms: what the channel sends is opened here, and what it
// receives is made here.
namespace ServerCodec {

// LZO1X-1 and LZO1X safe decompression (output bounded by maxLength).
std::optional<QByteArray> Pack(QByteArrayView plain);
std::optional<QByteArray> Unpack(QByteArrayView packed, qsizetype maxLength);

// AES-256-CBC through the cipher service's cipher 3 (Base64 text).
std::optional<QByteArray> Encipher(const QByteArray& key, const QByteArray& iv, QByteArrayView plain);
std::optional<QByteArray> Decipher(const QByteArray& key, const QByteArray& iv, QByteArrayView text);

// RSA with the server's private key (PEM file): the Base64 text of a PKCS #1 v1.5
// ciphertext to its plaintext.
std::optional<QByteArray> PrivateDecrypt(const QString& keyFile, QByteArrayView base64Text);

// Body of a frame to the client: 0x40 (AES with the client's receive key), 0x80 (LZO with
// the length prefix), 0x81 (none), else plain.
std::optional<QByteArray> ReplyBody(int flags, const QByteArray& body, const QByteArray& key, const QByteArray& iv);

} // namespace ServerCodec
