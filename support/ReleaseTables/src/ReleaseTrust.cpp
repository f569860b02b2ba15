/*
 * Decides which keys an installation believes, which of its places an update must not touch, and
 * which key list applies. With a root key id, the keys come from a key list; without one, a single
 * key stands alone. ChooseKeyList picks between the installed and the offered list, and
 * CheckRecordSignature tries a record against the keys of the resulting CReleaseTrust.
 */
#include "ReleaseTables/ReleaseTrust.h"

#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"

#include <QFileInfo>

namespace {

// The path a place resolves to, in one form for comparing: the real file where it exists.
QString Comparable(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
    // Lower case makes "Data/RELEASEKEY.pem" match the trust file even on a file system that tells
    // the two apart.
    return (canonical.isEmpty() ? path : canonical).toLower();
}

} // namespace

QString ReleaseKeyPath()
{
    return QStringLiteral("Data\\ReleaseKey.pem");
}

QString ReleaseRootKeyPath()
{
    return QStringLiteral("Data\\ReleaseRoot.pem");
}

QString InstalledKeyListPath()
{
    return QStringLiteral("Data\\") + ReleaseKeyListName();
}

QString InstalledRecordPath()
{
    return QStringLiteral("Data\\") + ReleaseRecordName();
}

QStringList ReleaseTrustPaths()
{
    return {ReleaseKeyPath(),
            ReleaseRootKeyPath(),
            InstalledKeyListPath(),
            ReleaseSignatureName(InstalledKeyListPath()),
            InstalledRecordPath(),
            ReleaseSignatureName(InstalledRecordPath())};
}

QString UpdaterWorkFolder()
{
    return QStringLiteral("Temp");
}

// An empty result means the place is free to use; any text is the reason why it is not. A caller
// must not take the empty string for a failure.
QString ProtectedReleasePlace(const QString& root, const QString& installedRelative)
{
    const QString place = InstalledFilePath(root, installedRelative);
    if (place.isEmpty())
        return QStringLiteral("no place inside the installation");
    const QString target = Comparable(place);
    for (const QString& trust : ReleaseTrustPaths()) {
        // The trust paths take the same way through InstalledFilePath as the place itself, so
        // separators and renamed suffixes are treated alike on both sides.
        if (target == Comparable(InstalledFilePath(root, trust)))
            return QStringLiteral("the installation's release trust file %1").arg(trust);
    }
    const QString work = Comparable(InstalledFilePath(root, UpdaterWorkFolder()));
    // The slash limits the match to the folder's content: "Temp/x" is protected, "Temp2/x" is not.
    if (target == work || target.startsWith(work + QLatin1Char('/')))
        return QStringLiteral("the updater's work folder %1").arg(UpdaterWorkFolder());
    return {};
}

// Once a root key id is set, the single key no longer counts. With a root but no key list the
// result is empty, and no record can be Valid.
QList<QByteArray> CReleaseTrust::InForce() const
{
    if (rootKeyId.isEmpty())
        return singleKeyId.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{singleKeyId};
    return keys ? keys->inForce : QList<QByteArray>();
}

QList<QByteArray> CReleaseTrust::Revoked() const
{
    return !rootKeyId.isEmpty() && keys ? keys->revoked : QList<QByteArray>();
}

RecordSignature CheckRecordSignature(const CReleaseTrust& trust, QByteArrayView record, QByteArrayView signatureFile,
                                     QByteArray* keyId)
{
    const QByteArray message = ReleaseRecordMessage(record);
    // Keys in force are tried first, so a key that stood in both lists would count as Valid.
    for (const QByteArray& key : trust.InForce()) {
        if (VerifyMessage(key, message, signatureFile)) {
            if (keyId)
                *keyId = key;
            return RecordSignature::Valid;
        }
    }
    // This second pass lets the caller tell a record signed with a revoked key from one whose
    // signature fits no known key.
    for (const QByteArray& key : trust.Revoked()) {
        if (VerifyMessage(key, message, signatureFile)) {
            if (keyId)
                *keyId = key;
            return RecordSignature::RevokedKey;
        }
    }
    return RecordSignature::Invalid;
}

std::optional<QByteArray> SignReleaseRecord(const QString& privateKeyFile, const QByteArray& passphrase,
                                            QByteArrayView record, QString* error, KeyProblem* problem)
{
    return SignMessage(privateKeyFile, passphrase, ReleaseRecordMessage(record), error, problem);
}

// Each list must verify under the root key before its serial counts. With serial 7 installed, an
// offered 8 is taken, while an offered 7 or 6 leaves the installed list in use without an error.
// offeredIsNewer must not be null; error is written only when neither list holds.
std::optional<CReleaseKeyList> ChooseKeyList(QByteArrayView rootKeyId, QByteArrayView installed,
                                             QByteArrayView installedSignature, QByteArrayView offered,
                                             QByteArrayView offeredSignature, bool* offeredIsNewer, QString* error)
{
    *offeredIsNewer = false;
    QString installedWhy;
    QString offeredWhy;
    const std::optional<CReleaseKeyList> mine =
        installed.isEmpty() ? std::nullopt : VerifyReleaseKeyList(rootKeyId, installed, installedSignature, &installedWhy);
    const std::optional<CReleaseKeyList> theirs =
        offered.isEmpty() ? std::nullopt : VerifyReleaseKeyList(rootKeyId, offered, offeredSignature, &offeredWhy);
    if (theirs && (!mine || theirs->serial > mine->serial)) {
        *offeredIsNewer = true;
        return theirs;
    }
    if (mine)
        return mine;
    // The offered list's reason goes first when both fail; the installed one's is reported only if
    // nothing was offered.
    if (error) {
        *error = !offered.isEmpty() ? QStringLiteral("the server's key list: %1").arg(offeredWhy)
                 : !installed.isEmpty() ? QStringLiteral("the installed key list: %1").arg(installedWhy)
                                        : QStringLiteral("there is no key list of the root key");
    }
    return std::nullopt;
}
