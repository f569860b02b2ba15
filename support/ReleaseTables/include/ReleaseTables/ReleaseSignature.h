#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

// The signature of a group table: beside each group table (at the release's root) the builder
// writes "<table>.sha256", the SHA-256 of every file the table names, and "<table>.sig", an
// Ed25519 signature over the table's exact bytes and the manifest's, by the release key.
// Updaters from before the release record check them with the installation's public key
// "Data\ReleaseKey.pem" before they read the table, so that a release with a record still
// installs through them; today's updater checks the release record instead. Neither name
// can be a row's: a row's NAME ends in ".bz", ".xml" or ".esx".
//
// Manifest: one line per file, "<64 lower-case hex digits>  <place>\n", in the order of the
// places; the place is the row's PATH with "/" between folders, "/" and its NAME (the NAME
// alone for an empty PATH), the digest that of the installed file (a ".bz" row's unpacked
// content). Signed message: "KAVRA RELEASE 1\n", the table's name, "\n", the table's length
// in decimal digits, "\n", the table's bytes, then the manifest's bytes: a table, manifest and
// signature of one group never pass as another group's; that they belong to one release
// is what the release record (ReleaseRecord.h) signs.
// Signature file: the 64 signature bytes in Base64 and a line end.

using ReleaseDigests = QMap<QString, QByteArray>; // place -> lower-case hexadecimal SHA-256

KAVRA_EXPORT QString ReleaseManifestName(const QString& tableName);
KAVRA_EXPORT QString ReleaseSignatureName(const QString& tableName);

// A row's place in the manifest.
KAVRA_EXPORT QString ReleaseManifestPlace(const QString& path, const QString& name);

// The digest of a file's content; empty when it cannot be read.
KAVRA_EXPORT QByteArray Sha256HexOfFile(const QString& path);
// The digest of bytes (lower-case hexadecimal SHA-256, OpenSSL).
KAVRA_EXPORT QByteArray Sha256HexOfBytes(QByteArrayView bytes);

KAVRA_EXPORT QByteArray WriteReleaseManifest(const ReleaseDigests& digests);
// Nothing, with the reason, for bytes that are no manifest (a line of another form, a place
// twice).
KAVRA_EXPORT std::optional<ReleaseDigests> ReadReleaseManifest(QByteArrayView bytes, QString* error = nullptr);

// The signature file's content for the table and manifest, signed with the Ed25519 private
// key in the PEM file (ReleaseKeys.h: its owner's alone, the passphrase when it has one);
// nothing, with the reason, when the key cannot be used.
KAVRA_EXPORT std::optional<QByteArray> SignRelease(const QString& privateKeyFile, const QString& tableName,
                                                   QByteArrayView table, QByteArrayView manifest,
                                                   QString* error = nullptr, const QByteArray& passphrase = {});
// True when the signature file's content is a signature of the table and manifest by the
// Ed25519 public key in the PEM file; false, with the reason, otherwise.
KAVRA_EXPORT bool VerifyRelease(const QString& publicKeyFile, const QString& tableName, QByteArrayView table,
                                QByteArrayView manifest, QByteArrayView signature, QString* error = nullptr);

// Writes the manifest of the digests and its signature beside the table "<folder>/<table>"
// (which must exist; its bytes are signed as they are). False, with the reason, when the
// table cannot be read, the key cannot sign or a file cannot be written.
KAVRA_EXPORT bool WriteReleaseSignature(const QString& folder, const QString& tableName, const ReleaseDigests& digests,
                                        const QString& privateKeyFile, QString* error = nullptr,
                                        const QByteArray& passphrase = {});
