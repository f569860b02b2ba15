// A release record and a root's key list of any bytes, with a signature after them, as a
// hostile server or network may hand them to the updater or the release builder: each is
// refused with a reason, or read into what, written back, gives the very same bytes (so no
// two byte strings read as one record or one list); a record never names a file of a table
// it does not list, nor one place twice; bytes from outside never check as a signature of the
// process's own keys (made with OpenSSL at the first input), and an offered list the root did
// not sign never replaces the installed one. The input is the record or the list up to its
// first zero byte, then the signature; the bytes' sum picks which. Seeds: a record and a list
// as the builder writes them (digests from Python's hashlib) and lines of each kind broken.
#include "FuzzSupport.h"

#include "ReleaseTables/ReleaseKeys.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseTrust.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// A root key and a release key of the process, their private halves in PEM files only their
// owner reads, and the root's signed list of the release key.
struct RecordFuzzKeys {
    RecordFuzzKeys()
    {
        FUZZ_CHECK(folder.isValid());
        for (const QString& name : {QStringLiteral("root"), QStringLiteral("release")}) {
            EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
            FUZZ_CHECK(key);
            BIO* bio = BIO_new(BIO_s_mem());
            FUZZ_CHECK(PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1);
            char* bytes = nullptr;
            const long length = BIO_get_mem_data(bio, &bytes);
            QFile file(folder.filePath(name + QStringLiteral(".pem")));
            FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes, length) == length);
            file.close();
            FUZZ_CHECK(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            BIO_free(bio);
            EVP_PKEY_free(key);
        }
        rootId = PublicKeyIdOfPrivateKey(RootKey(), {});
        releaseId = PublicKeyIdOfPrivateKey(ReleaseKey(), {});
        FUZZ_CHECK(rootId.size() == 64 && releaseId.size() == 64);
        list = WriteReleaseKeyList({1, {releaseId}, {}});
        listSignature = SignReleaseKeyList(RootKey(), {}, list).value_or(QByteArray());
        FUZZ_CHECK(!listSignature.isEmpty());
    }
    QString RootKey() const { return folder.filePath(QStringLiteral("root.pem")); }
    QString ReleaseKey() const { return folder.filePath(QStringLiteral("release.pem")); }

    QTemporaryDir folder;
    QByteArray rootId;
    QByteArray releaseId;
    QByteArray list;
    QByteArray listSignature;
};

void CheckReleaseRecordInput(const RecordFuzzKeys& keys, const QByteArray& bytes, const QByteArray& signature)
{
    QString error;
    if (const std::optional<CReleaseRecord> record = ReadReleaseRecord(bytes, &error)) {
        FUZZ_CHECK(error.isEmpty());
        FUZZ_CHECK(WriteReleaseRecord(*record) == bytes);
        FUZZ_CHECK(record->release > 0 && record->expires.isValid());
        QSet<QString> places;
        for (const CReleaseFileEntry& file : record->files) {
            FUZZ_CHECK(record->Table(file.table));
            FUZZ_CHECK(!file.place.isEmpty() && file.size >= 0 && file.installedSize >= 0);
            const QString key = file.table + QLatin1Char('\n') + file.place;
            FUZZ_CHECK(!places.contains(key));
            places.insert(key);
            FUZZ_CHECK(record->File(file.table, file.place) != nullptr);
        }
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    const CReleaseTrust trust{keys.rootId, {}, CReleaseKeyList{1, {keys.releaseId}, {keys.rootId}}};
    FUZZ_CHECK(CheckRecordSignature(trust, bytes, signature) == RecordSignature::Invalid);
}

void CheckReleaseKeyListInput(const RecordFuzzKeys& keys, const QByteArray& bytes, const QByteArray& signature)
{
    QString error;
    if (const std::optional<CReleaseKeyList> list = ReadReleaseKeyList(bytes, &error)) {
        FUZZ_CHECK(error.isEmpty());
        FUZZ_CHECK(WriteReleaseKeyList(*list) == bytes);
        FUZZ_CHECK(list->serial > 0);
        QSet<QByteArray> seen;
        for (const QByteArray& key : list->inForce + list->revoked) {
            FUZZ_CHECK(key.size() == 64 && !seen.contains(key));
            seen.insert(key);
        }
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    FUZZ_CHECK(!VerifyReleaseKeyList(keys.rootId, bytes, signature));
    // Offered beside the installed list, it never takes its place.
    bool offeredIsNewer = true;
    const std::optional<CReleaseKeyList> chosen =
        ChooseKeyList(keys.rootId, keys.list, keys.listSignature, bytes, signature, &offeredIsNewer);
    FUZZ_CHECK(chosen && !offeredIsNewer && chosen->inForce == QList<QByteArray>{keys.releaseId});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const RecordFuzzKeys keys;
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype zero = input.indexOf('\0');
    const QByteArray bytes = zero < 0 ? input : input.left(zero);
    const QByteArray signature = zero < 0 ? QByteArray() : input.mid(zero + 1);
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    if (sum % 2 == 0)
        CheckReleaseRecordInput(keys, bytes, signature);
    else
        CheckReleaseKeyListInput(keys, bytes, signature);
    return 0;
}
