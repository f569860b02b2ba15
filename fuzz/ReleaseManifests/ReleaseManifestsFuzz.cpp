// A release's manifest and signature of any bytes, as a hostile server or network may hand
// them to the updater: the manifest is refused, or read into digests that, written back,
// read as the same digests; a signature of any bytes never checks for the table and manifest it
// did not sign (the key pair is the process's own, made with OpenSSL at the first input),
// and the signature made here always does. The input is the manifest up to its first zero
// byte, then the signature. Seeds: manifests as the release builder writes them (Python's
// hashlib digests) and a signature file's shape.
#include "FuzzSupport.h"

#include "ReleaseTables/ReleaseSignature.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// A fresh Ed25519 key pair in two PEM files of a folder kept for the process.
struct ReleaseKeyPair {
    ReleaseKeyPair()
    {
        FUZZ_CHECK(folder.isValid());
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        FUZZ_CHECK(key);
        for (const bool isPrivate : {true, false}) {
            BIO* bio = BIO_new(BIO_s_mem());
            FUZZ_CHECK(isPrivate ? PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                                 : PEM_write_bio_PUBKEY(bio, key) == 1);
            char* bytes = nullptr;
            const long length = BIO_get_mem_data(bio, &bytes);
            QFile file(isPrivate ? privateKey() : publicKey());
            FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes, length) == length);
            file.close();
            // A private key other users may read is refused by the signer.
            FUZZ_CHECK(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            BIO_free(bio);
        }
        EVP_PKEY_free(key);
    }
    QString privateKey() const { return folder.filePath(QStringLiteral("private.pem")); }
    QString publicKey() const { return folder.filePath(QStringLiteral("public.pem")); }
    QTemporaryDir folder;
};

const QByteArray kSignedTable = QByteArrayLiteral("\xff\xfe<\0M\0A\0I\0N\0");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ReleaseKeyPair keys;
    const QByteArray bytes = FuzzBytes(data, size);
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray manifest = zero < 0 ? bytes : bytes.left(zero);
    const QByteArray signature = zero < 0 ? QByteArray() : bytes.mid(zero + 1);

    QString error;
    if (const std::optional<ReleaseDigests> digests = ReadReleaseManifest(manifest, &error)) {
        FUZZ_CHECK(error.isEmpty());
        // Written back in the order of the places, it reads as the same digests.
        FUZZ_CHECK(ReadReleaseManifest(WriteReleaseManifest(*digests)) == digests);
        for (auto it = digests->cbegin(); it != digests->cend(); ++it)
            FUZZ_CHECK(it.value().size() == 64 && !it.key().isEmpty());
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }

    // Bytes that came from outside never check as a signature of this key.
    FUZZ_CHECK(!VerifyRelease(keys.publicKey(), QStringLiteral("System.xml"), kSignedTable, manifest, signature));
    // The key's own signature does, and only for what it signed (for one input in sixteen:
    // signing is most of an input's time, and the manifest hardly changes what it proves).
    if (size % 16 != 0)
        return 0;
    const std::optional<QByteArray> own = SignRelease(keys.privateKey(), QStringLiteral("System.xml"), kSignedTable, manifest);
    FUZZ_CHECK(own);
    FUZZ_CHECK(VerifyRelease(keys.publicKey(), QStringLiteral("System.xml"), kSignedTable, manifest, *own));
    FUZZ_CHECK(!VerifyRelease(keys.publicKey(), QStringLiteral("Map.xml"), kSignedTable, manifest, *own));
    FUZZ_CHECK(!VerifyRelease(keys.publicKey(), QStringLiteral("System.xml"), kSignedTable, manifest + '\n', *own));
    return 0;
}
