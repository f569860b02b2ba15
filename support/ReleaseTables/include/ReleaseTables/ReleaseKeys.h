#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The Ed25519 keys that sign releases (OpenSSL), and the key list by which a root key names
// the release keys in force and those revoked.
//
// A key's id is its raw 32-byte public key in 64 lower-case hexadecimal digits. Private keys
// are PEM files on the signer's machine, plain or protected by a passphrase; a private key
// file that another user may read or write, or that belongs to another user, is refused.
//
// Key list "ReleaseKeys.txt" (beside the group tables; installed as "Data\ReleaseKeys.txt"):
// lines ending in "\n":
//   KAVRA RELEASE KEYS 1
//   serial <n>            a number from 1 that grows with every new list
//   key <key id>          a release key in force (any number of lines)
//   revoked <key id>      a revoked key (any number of lines, after the keys in force)
// No key is listed twice. "ReleaseKeys.txt.sig" holds the root key's signature of
// "KAVRA RELEASE KEYS SIGNATURE 1\n" followed by the list's bytes.
//
// Signature files: the 64 signature bytes in Base64 and a line end.

// Why a key cannot be used: a passphrase is missing or wrong, or something else is wrong.
enum class KeyProblem { None, NeedsPassphrase, Other };

// The key id of a public key PEM file; empty, with the reason, when it holds no Ed25519 key.
KAVRA_EXPORT QByteArray PublicKeyIdOfFile(const QString& publicKeyFile, QString* error = nullptr);
// The key id of a private key's public half.
KAVRA_EXPORT QByteArray PublicKeyIdOfPrivateKey(const QString& privateKeyFile, const QByteArray& passphrase,
                                                QString* error = nullptr, KeyProblem* problem = nullptr);
// True when the private key file is protected by a passphrase.
KAVRA_EXPORT bool PrivateKeyNeedsPassphrase(const QString& privateKeyFile);
// True when the file is a regular file of this user that no other user may read or write.
KAVRA_EXPORT bool CheckPrivateKeyFile(const QString& privateKeyFile, QString* error = nullptr);

// The signature file of the message, signed with the private key; nothing, with the reason,
// when the key cannot be used.
KAVRA_EXPORT std::optional<QByteArray> SignMessage(const QString& privateKeyFile, const QByteArray& passphrase,
                                                   QByteArrayView message, QString* error = nullptr,
                                                   KeyProblem* problem = nullptr);
// True when the signature file's content is the key's signature of the message.
KAVRA_EXPORT bool VerifyMessage(QByteArrayView keyId, QByteArrayView message, QByteArrayView signatureFile);

struct CReleaseKeyList {
    quint64 serial = 0;
    QList<QByteArray> inForce; // key ids
    QList<QByteArray> revoked; // key ids

    bool operator==(const CReleaseKeyList&) const = default;
};

KAVRA_EXPORT QString ReleaseKeyListName();

KAVRA_EXPORT QByteArray WriteReleaseKeyList(const CReleaseKeyList& list);
// Nothing, with the reason, for bytes that are no key list.
KAVRA_EXPORT std::optional<CReleaseKeyList> ReadReleaseKeyList(QByteArrayView bytes, QString* error = nullptr);
// The signature file of the list's bytes by the root's private key.
KAVRA_EXPORT std::optional<QByteArray> SignReleaseKeyList(const QString& rootPrivateKeyFile, const QByteArray& passphrase,
                                                          QByteArrayView list, QString* error = nullptr);
// The list, when the root key (a key id) signed its bytes and they read as a list.
KAVRA_EXPORT std::optional<CReleaseKeyList> VerifyReleaseKeyList(QByteArrayView rootKeyId, QByteArrayView list,
                                                                 QByteArrayView signatureFile, QString* error = nullptr);
