#pragma once

#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseTrust.h"

#include <QByteArray>
#include <QString>

#include <optional>

class CBundleLog;

// What the release builder checks of a release it did not build itself: the record and key
// list beside the tables (in a work folder after a download, or in a release folder), with
// the same keys an installation takes releases of.

// The keys: with a root key file (its public half), the release keys in force of the root's
// key list in the folder ("ReleaseKeys.txt" and its ".sig"); without one, the signing key's
// public half alone. Nothing, with the reason, when they cannot be had.
std::optional<CReleaseTrust> BuilderTrust(const QString& folder, const QString& rootKeyFile, const QString& signingKey,
                                          const QByteArray& passphrase, QString* error);

// The folder's record ("ReleaseRecord.txt" and its ".sig") once it checks with the keys;
// nothing with an empty error when the folder has none, nothing with the reason when it does
// not check (signed by no key in force, or no record).
std::optional<CReleaseRecord> ReadCheckedRecord(const QString& folder, const CReleaseTrust& trust, QString* error);

// After a download into the work folder: the record is checked, then each group table
// against it. What does not check is removed from the work folder, so that nothing the
// server holds is carried into a build unchecked; a table the record does not name stays
// (its rows are built only when staged again). Lines at level 1 tell what was removed.
void CheckDownloadedRelease(const QString& workFolder, const QString& rootKeyFile, const QString& signingKey,
                            const QByteArray& passphrase, CBundleLog* log);
