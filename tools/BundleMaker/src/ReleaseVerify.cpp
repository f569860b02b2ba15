/*
 * Decides which keys the builder accepts and checks the release record and tables in the work
 * folder against them. BuilderTrust yields the accepted keys, ReadCheckedRecord uses them to check
 * and read the record, and CheckDownloadedRelease runs both after a download and removes what
 * fails. The build calls the first two itself, so a record is checked again before it is carried
 * on.
 */
#include "BundleMaker/ReleaseVerify.h"

#include "BundleMaker/BundleLog.h"

#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseSignature.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray ReadAll(const QString& path, bool* found = nullptr)
{
    QFile file(path);
    // found tells a file that cannot be opened from an empty one, as both give empty bytes.
    const bool open = file.open(QIODevice::ReadOnly);
    if (found)
        *found = open;
    return open ? file.readAll() : QByteArray();
}

QString In(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

} // namespace

std::optional<CReleaseTrust> BuilderTrust(const QString& folder, const QString& rootKeyFile, const QString& signingKey,
                                          const QByteArray& passphrase, QString* error)
{
    CReleaseTrust trust;
    // Without a root key file the signing key's own id is the single one accepted, and no key list
    // is read. With one, the key list must verify against the root key, and failing that there is
    // no trust at all.
    if (rootKeyFile.isEmpty()) {
        trust.singleKeyId = PublicKeyIdOfPrivateKey(signingKey, passphrase, error);
        if (trust.singleKeyId.isEmpty())
            return std::nullopt;
        return trust;
    }
    trust.rootKeyId = PublicKeyIdOfFile(rootKeyFile, error);
    if (trust.rootKeyId.isEmpty())
        return std::nullopt;
    // A missing list or signature arrives here as empty bytes, so the verification decides about
    // it and supplies the error text.
    trust.keys = VerifyReleaseKeyList(trust.rootKeyId, ReadAll(In(folder, ReleaseKeyListName())),
                                      ReadAll(In(folder, ReleaseSignatureName(ReleaseKeyListName()))), error);
    if (!trust.keys)
        return std::nullopt;
    return trust;
}

std::optional<CReleaseRecord> ReadCheckedRecord(const QString& folder, const CReleaseTrust& trust, QString* error)
{
    // Callers tell two kinds of empty result apart by this text: left empty, there is no record
    // file; filled in, there is one that failed. Clearing it first keeps an older message from
    // turning the first case into the second.
    if (error)
        error->clear();
    bool found = false;
    const QByteArray bytes = ReadAll(In(folder, ReleaseRecordName()), &found);
    if (!found)
        return std::nullopt;
    QByteArray signer;
    // The signature is checked over the raw bytes before they are parsed, so the content of a
    // record that fails is not read.
    switch (CheckRecordSignature(trust, bytes, ReadAll(In(folder, ReleaseSignatureName(ReleaseRecordName()))), &signer)) {
    case RecordSignature::Valid:
        break;
    case RecordSignature::RevokedKey:
        if (error)
            *error = QStringLiteral("it is signed by the revoked key %1").arg(QString::fromLatin1(signer.left(16)));
        return std::nullopt;
    case RecordSignature::Invalid:
        if (error)
            *error = QStringLiteral("it is not signed by a release key in force");
        return std::nullopt;
    }
    QString why;
    std::optional<CReleaseRecord> record = ReadReleaseRecord(bytes, &why);
    if (!record && error)
        *error = why;
    return record;
}

void CheckDownloadedRelease(const QString& workFolder, const QString& rootKeyFile, const QString& signingKey,
                            const QByteArray& passphrase, CBundleLog* log)
{
    const auto say = [log](int level, const QString& text) {
        if (log)
            log->AddLog(level, text);
    };
    const auto remove = [&workFolder](const QStringList& names) {
        for (const QString& name : names)
            QFile::remove(In(workFolder, name));
    };
    // The record and its signature are removed together, since either one is useless without the
    // other.
    const QStringList recordFiles{ReleaseRecordName(), ReleaseSignatureName(ReleaseRecordName())};
    QString why;
    const std::optional<CReleaseTrust> trust = BuilderTrust(workFolder, rootKeyFile, signingKey, passphrase, &why);
    std::optional<CReleaseRecord> record;
    if (!trust) {
        // Kept: the build checks it again once it has the keys, and refuses it till then.
        say(1, QStringLiteral("Error: the release record cannot be checked: %1").arg(why));
        return;
    } else {
        // After this call an empty why means the server had no record. That is reported, but the
        // tables are kept.
        record = ReadCheckedRecord(workFolder, *trust, &why);
        if (!record && !why.isEmpty()) {
            say(1, QStringLiteral("Error: %1 does not check (%2); it is removed.").arg(ReleaseRecordName(), why));
            remove(recordFiles);
        } else if (!record) {
            say(1, QStringLiteral("The server holds no release record: a build signs only the files it builds."));
        } else {
            say(3, QStringLiteral("Release %1 checked, valid until %2 UTC.")
                       .arg(record->release)
                       .arg(record->expires.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        }
    }
    for (const QString& table : ReleaseGroupTables()) {
        bool found = false;
        const QByteArray bytes = ReadAll(In(workFolder, table), &found);
        if (!found)
            continue;
        // Without a record there is nothing to compare with, so the tables stay as downloaded.
        // With one, a table it does not name stays too, but SetVersion will refuse its unsigned
        // rows unless their files are staged again.
        const CReleaseTableEntry* entry = record ? record->Table(table) : nullptr;
        if (record && !entry) {
            say(1, QStringLiteral("%1 is in no release record: only its files staged again are built.").arg(table));
        } else if (entry && (bytes.size() != entry->size || Sha256HexOfBytes(bytes) != entry->sha256)) {
            // Size or hash differs from the signed entry, so the table's rows cannot be relied on.
            // The size is compared first, which saves hashing when it already differs.
            say(1, QStringLiteral("Error: %1 is not the table release %2 signed; it is removed.").arg(table).arg(record->release));
            remove({table});
        }
    }
}
