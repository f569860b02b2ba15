#include "ReleaseTables/ReleaseKeys.h"

#include "ReleaseKeyHandles.h"

#include <QFile>
#include <QSet>

#include <openssl/pem.h>

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace releasekeys {

QByteArray ReadFile(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

namespace {

constexpr size_t kRawKeySize = 32;
constexpr size_t kEd25519SignatureSize = 64;

void Say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

int GivePassphrase(char* buffer, int size, int, void* user)
{
    const auto* passphrase = static_cast<const QByteArray*>(user);
    if (!passphrase || passphrase->isEmpty() || passphrase->size() > size)
        return 0;
    memcpy(buffer, passphrase->constData(), size_t(passphrase->size()));
    return int(passphrase->size());
}

} // namespace

bool IsLowerHex(QByteArrayView text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

Key PrivateKey(const QString& path, const QByteArray& passphrase, QString* error, KeyProblem* problem)
{
    const auto fail = [&](KeyProblem kind, const QString& text) {
        if (problem)
            *problem = kind;
        Say(error, text);
        return Key();
    };
    if (problem)
        *problem = KeyProblem::None;
    if (!CheckPrivateKeyFile(path, error))
        return fail(KeyProblem::Other, error ? *error : QString());
    bool ok = false;
    const QByteArray pem = ReadFile(path, &ok);
    if (!ok)
        return fail(KeyProblem::Other, QStringLiteral("the key file %1 cannot be read").arg(path));
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    QByteArray given = passphrase;
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, GivePassphrase, &given) : nullptr);
    if (!key && pem.contains("ENCRYPTED")) {
        return fail(KeyProblem::NeedsPassphrase, passphrase.isEmpty()
                                                     ? QStringLiteral("%1 needs its passphrase").arg(path)
                                                     : QStringLiteral("the passphrase of %1 is not right").arg(path));
    }
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return fail(KeyProblem::Other, QStringLiteral("%1 holds no Ed25519 private key").arg(path));
    return key;
}

Key PublicKeyOfFile(const QString& path, QString* error)
{
    bool ok = false;
    const QByteArray pem = ReadFile(path, &ok);
    if (!ok) {
        Say(error, QStringLiteral("the key file %1 cannot be read").arg(path));
        return nullptr;
    }
    // The same bytes are decoded once: OpenSSL's decoding of a PEM key costs far more than
    // a check with it.
    static std::mutex keptMutex;
    static QByteArray keptPem;
    static EVP_PKEY* kept = nullptr;
    {
        std::lock_guard lock(keptMutex);
        if (kept && pem == keptPem && EVP_PKEY_up_ref(kept) == 1)
            return Key(kept);
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        Say(error, QStringLiteral("%1 holds no Ed25519 public key").arg(path));
        return nullptr;
    }
    if (EVP_PKEY_up_ref(key.get()) == 1) {
        std::lock_guard lock(keptMutex);
        EVP_PKEY_free(kept);
        kept = key.get();
        keptPem = pem;
    }
    return key;
}

Key PublicKeyOfId(QByteArrayView keyId)
{
    if (keyId.size() != qsizetype(2 * kRawKeySize) || !IsLowerHex(keyId))
        return nullptr;
    const QByteArray raw = QByteArray::fromHex(keyId.toByteArray());
    return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw.constData()),
                                           size_t(raw.size())));
}

QByteArray IdOf(EVP_PKEY* key)
{
    unsigned char raw[kRawKeySize];
    size_t size = sizeof raw;
    if (!key || EVP_PKEY_get_raw_public_key(key, raw, &size) != 1 || size != kRawKeySize)
        return {};
    return QByteArray(reinterpret_cast<const char*>(raw), int(size)).toHex();
}

std::optional<QByteArray> Sign(EVP_PKEY* key, QByteArrayView message)
{
    Context context(EVP_MD_CTX_new());
    unsigned char signature[kEd25519SignatureSize];
    size_t size = sizeof signature;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1
        || EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(message.data()),
                          size_t(message.size()))
               != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(signature), int(size)).toBase64() + '\n';
}

bool Verify(EVP_PKEY* key, QByteArrayView message, QByteArrayView signatureFile)
{
    QByteArrayView text = signatureFile;
    if (!key || !text.endsWith('\n'))
        return false;
    text.chop(1);
    const auto decoded = QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != qsizetype(kEd25519SignatureSize) || decoded.decoded.toBase64() != text)
        return false;
    Context context(EVP_MD_CTX_new());
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1
           && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                               kEd25519SignatureSize, reinterpret_cast<const unsigned char*>(message.data()), size_t(message.size()))
                  == 1;
}

bool IsKeyId(QByteArrayView text)
{
    return text.size() == qsizetype(2 * kRawKeySize) && IsLowerHex(text);
}

} // namespace releasekeys

namespace {

using releasekeys::Key;

void Tell(QString* error, const QString& text)
{
    if (error)
        *error = text;
}


const QByteArray kListHeader = QByteArrayLiteral("KAVRA RELEASE KEYS 1");
const QByteArray kListSignature = QByteArrayLiteral("KAVRA RELEASE KEYS SIGNATURE 1\n");
constexpr qsizetype kMostKeys = 1000;

} // namespace

QByteArray PublicKeyIdOfFile(const QString& publicKeyFile, QString* error)
{
    const Key key = releasekeys::PublicKeyOfFile(publicKeyFile, error);
    return key ? releasekeys::IdOf(key.get()) : QByteArray();
}

QByteArray PublicKeyIdOfPrivateKey(const QString& privateKeyFile, const QByteArray& passphrase, QString* error,
                                   KeyProblem* problem)
{
    const Key key = releasekeys::PrivateKey(privateKeyFile, passphrase, error, problem);
    return key ? releasekeys::IdOf(key.get()) : QByteArray();
}

bool PrivateKeyNeedsPassphrase(const QString& privateKeyFile)
{
    bool ok = false;
    return releasekeys::ReadFile(privateKeyFile, &ok).contains("-----BEGIN ENCRYPTED PRIVATE KEY-----");
}

bool CheckPrivateKeyFile(const QString& privateKeyFile, QString* error)
{
    struct stat info {};
    if (::stat(QFile::encodeName(privateKeyFile).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Tell(error, QStringLiteral("the key file %1 cannot be read").arg(privateKeyFile));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        Tell(error, QStringLiteral("the key file %1 belongs to another user").arg(privateKeyFile));
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        Tell(error, QStringLiteral("other users may read or change the key file %1 (mode %2): only its owner may (chmod 600)")
                       .arg(privateKeyFile)
                       .arg(info.st_mode & 0777, 4, 8, QLatin1Char('0')));
        return false;
    }
    return true;
}

std::optional<QByteArray> SignMessage(const QString& privateKeyFile, const QByteArray& passphrase, QByteArrayView message,
                                      QString* error, KeyProblem* problem)
{
    const Key key = releasekeys::PrivateKey(privateKeyFile, passphrase, error, problem);
    if (!key)
        return std::nullopt;
    std::optional<QByteArray> signature = releasekeys::Sign(key.get(), message);
    if (!signature) {
        if (problem)
            *problem = KeyProblem::Other;
        Tell(error, QStringLiteral("the key in %1 cannot sign").arg(privateKeyFile));
    }
    return signature;
}

bool VerifyMessage(QByteArrayView keyId, QByteArrayView message, QByteArrayView signatureFile)
{
    const Key key = releasekeys::PublicKeyOfId(keyId);
    return key && releasekeys::Verify(key.get(), message, signatureFile);
}

QString ReleaseKeyListName()
{
    return QStringLiteral("ReleaseKeys.txt");
}

QByteArray WriteReleaseKeyList(const CReleaseKeyList& list)
{
    QByteArray bytes = kListHeader + '\n';
    bytes += "serial " + QByteArray::number(list.serial) + '\n';
    for (const QByteArray& key : list.inForce)
        bytes += "key " + key + '\n';
    for (const QByteArray& key : list.revoked)
        bytes += "revoked " + key + '\n';
    return bytes;
}

std::optional<CReleaseKeyList> ReadReleaseKeyList(QByteArrayView bytes, QString* error)
{
    const auto refuse = [&](const QString& why) -> std::optional<CReleaseKeyList> {
        Tell(error, why);
        return std::nullopt;
    };
    if (!bytes.endsWith('\n'))
        return refuse(QStringLiteral("the key list does not end with a line end"));
    const QList<QByteArray> lines = bytes.chopped(1).toByteArray().split('\n');
    if (lines.size() < 2 || lines[0] != kListHeader)
        return refuse(QStringLiteral("the bytes are no key list"));
    if (!lines[1].startsWith("serial "))
        return refuse(QStringLiteral("the key list has no serial number"));
    const QByteArray serialText = lines[1].sliced(7);
    bool ok = false;
    CReleaseKeyList list;
    list.serial = serialText.toULongLong(&ok);
    if (!ok || list.serial == 0 || QByteArray::number(list.serial) != serialText)
        return refuse(QStringLiteral("the key list's serial number is no number from 1"));
    QSet<QByteArray> seen;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const bool inForce = line.startsWith("key ");
        const bool revoked = line.startsWith("revoked ");
        const QByteArray id = inForce ? line.sliced(4) : revoked ? line.sliced(8) : QByteArray();
        if (!releasekeys::IsKeyId(id))
            return refuse(QStringLiteral("line %1 of the key list names no key").arg(i + 1));
        if (inForce && !list.revoked.isEmpty())
            return refuse(QStringLiteral("line %1 of the key list: keys in force come before the revoked ones").arg(i + 1));
        if (seen.contains(id))
            return refuse(QStringLiteral("the key list names a key twice"));
        if (seen.size() >= kMostKeys)
            return refuse(QStringLiteral("the key list names more than %1 keys").arg(kMostKeys));
        seen.insert(id);
        (inForce ? list.inForce : list.revoked).append(id);
    }
    return list;
}

std::optional<QByteArray> SignReleaseKeyList(const QString& rootPrivateKeyFile, const QByteArray& passphrase,
                                             QByteArrayView list, QString* error)
{
    return SignMessage(rootPrivateKeyFile, passphrase, kListSignature + list.toByteArray(), error);
}

std::optional<CReleaseKeyList> VerifyReleaseKeyList(QByteArrayView rootKeyId, QByteArrayView list, QByteArrayView signatureFile,
                                                    QString* error)
{
    if (!VerifyMessage(rootKeyId, kListSignature + list.toByteArray(), signatureFile)) {
        Tell(error, QStringLiteral("the key list is not signed by the root key"));
        return std::nullopt;
    }
    return ReadReleaseKeyList(list, error);
}
