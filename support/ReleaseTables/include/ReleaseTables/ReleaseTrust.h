#pragma once

#include "ReleaseTables/ReleaseKeys.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which keys may sign a release, and the installation's files that say so.
//
// An installation with a root key ("Data\ReleaseRoot.pem", the public half of a key held
// offline) takes the release keys the root's key list names in force: the list the server
// offers when it is signed by the root and newer (a higher serial) than the one installed,
// else the installed "Data\ReleaseKeys.txt" (with its ".sig"), which the updater replaces
// itself and no release row can reach. An installation without a root key takes releases of
// the one key in "Data\ReleaseKey.pem", as before key lists. The updater keeps the record of
// the release it installed last in "Data\ReleaseRecord.txt" (with its ".sig").
//
// None of these files, nor anything in the updater's work folder "Temp", is a place a
// release's row, the names it maps to, or an item of the delete list may write or delete.

KAVRA_EXPORT QString ReleaseKeyPath();       // Data\ReleaseKey.pem
KAVRA_EXPORT QString ReleaseRootKeyPath();   // Data\ReleaseRoot.pem
KAVRA_EXPORT QString InstalledKeyListPath(); // Data\ReleaseKeys.txt
KAVRA_EXPORT QString InstalledRecordPath();  // Data\ReleaseRecord.txt
// The trust files above and the signature files beside the list and the record.
KAVRA_EXPORT QStringList ReleaseTrustPaths();
// The updater's work folder below the installation.
KAVRA_EXPORT QString UpdaterWorkFolder(); // Temp

// Why the place of an installed relative path below root ("\" or "/" separated, a program's
// ".exe" and a module's ".dll" mapped as the updater installs them) is no place for a
// release to write or delete: it is a trust file, lies in the work folder or outside the
// installation. Empty for any other place.
KAVRA_EXPORT QString ProtectedReleasePlace(const QString& root, const QString& installedRelative);

// The keys a release's signature is checked with.
struct KAVRA_EXPORT CReleaseTrust {
    QByteArray rootKeyId;              // empty: no root, the single key below
    QByteArray singleKeyId;            // the one release key without a root
    std::optional<CReleaseKeyList> keys; // the root's list in force

    QList<QByteArray> InForce() const;
    QList<QByteArray> Revoked() const;
};

enum class RecordSignature { Valid, RevokedKey, Invalid };

// Checks a record's signature file against the keys in force; a signature by a revoked key
// says so. *keyId gets the key that signed it.
KAVRA_EXPORT RecordSignature CheckRecordSignature(const CReleaseTrust& trust, QByteArrayView record,
                                                  QByteArrayView signatureFile, QByteArray* keyId = nullptr);
// The signature file of a record's bytes by a release key.
KAVRA_EXPORT std::optional<QByteArray> SignReleaseRecord(const QString& privateKeyFile, const QByteArray& passphrase,
                                                         QByteArrayView record, QString* error = nullptr,
                                                         KeyProblem* problem = nullptr);

// Of the installed list and the one a server offers (each its bytes and signature file,
// empty when there is none), the one to use: the offered one when the root signed it and
// it is newer than the installed one (or none is installed), else the installed one when
// the root signed it. Nothing, with the reason, when neither is signed by the root.
// *offeredIsNewer tells the caller to install the offered one.
KAVRA_EXPORT std::optional<CReleaseKeyList> ChooseKeyList(QByteArrayView rootKeyId, QByteArrayView installed,
                                                          QByteArrayView installedSignature, QByteArrayView offered,
                                                          QByteArrayView offeredSignature, bool* offeredIsNewer,
                                                          QString* error = nullptr);
