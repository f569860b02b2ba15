#pragma once

#include "ReleaseTables/ReleaseKeys.h"

#include <openssl/evp.h>

#include <memory>

// OpenSSL's key handles as the release files' signers and checkers share them.
namespace releasekeys {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

QByteArray ReadFile(const QString& path, bool* ok);
// An Ed25519 private key of a PEM file its owner alone may read (see CheckPrivateKeyFile).
Key PrivateKey(const QString& path, const QByteArray& passphrase, QString* error, KeyProblem* problem);
// An Ed25519 public key of a PEM file.
Key PublicKeyOfFile(const QString& path, QString* error);
// The public key of a key id; empty for text that is no key id.
Key PublicKeyOfId(QByteArrayView keyId);
QByteArray IdOf(EVP_PKEY* key);
// True when every character is a lower-case hexadecimal digit.
bool IsLowerHex(QByteArrayView text);
bool IsKeyId(QByteArrayView text);
// A signature file of the message (Base64 and a line end).
std::optional<QByteArray> Sign(EVP_PKEY* key, QByteArrayView message);
// True when the signature file's content (canonical Base64 and a line end) is the key's
// signature of the message.
bool Verify(EVP_PKEY* key, QByteArrayView message, QByteArrayView signatureFile);

} // namespace releasekeys
