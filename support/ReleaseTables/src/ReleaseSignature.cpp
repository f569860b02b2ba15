#include "ReleaseTables/ReleaseSignature.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <mutex>

namespace {

constexpr qsizetype kDigestHexSize = 64;
constexpr size_t kSignatureSize = 64;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

QByteArray ReadFile(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// An Ed25519 key of a PEM file, private or public.
Key ReadKey(const QString& path, bool isPrivate, QString* error)
{
    bool ok = false;
    const QByteArray pem = ReadFile(path, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("the key file %1 cannot be read").arg(path);
        return nullptr;
    }
    // The public key is read from the file each time, but the same bytes are decoded once:
    // OpenSSL's decoding of a PEM key costs far more than a check with it.
    static std::mutex keptMutex;
    static QByteArray keptPem;
    static EVP_PKEY* kept = nullptr;
    if (!isPrivate) {
        std::lock_guard lock(keptMutex);
        if (kept && pem == keptPem && EVP_PKEY_up_ref(kept) == 1)
            return Key(kept);
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    Key key(bio ? (isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                             : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr))
                : nullptr);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        if (error)
            *error = QStringLiteral("%1 holds no Ed25519 %2 key").arg(path, isPrivate ? QStringLiteral("private")
                                                                                       : QStringLiteral("public"));
        return nullptr;
    }
    if (!isPrivate && EVP_PKEY_up_ref(key.get()) == 1) {
        std::lock_guard lock(keptMutex);
        EVP_PKEY_free(kept);
        kept = key.get();
        keptPem = pem;
    }
    return key;
}

QByteArray SignedMessage(const QString& tableName, QByteArrayView table, QByteArrayView manifest)
{
    QByteArray message = QByteArrayLiteral("KAVRA RELEASE 1\n");
    message += tableName.toUtf8() + '\n' + QByteArray::number(table.size()) + '\n';
    message += table;
    message += manifest;
    return message;
}

bool IsLowerHex(QByteArrayView text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

QString ReleaseManifestName(const QString& tableName)
{
    return tableName + QStringLiteral(".sha256");
}

QString ReleaseSignatureName(const QString& tableName)
{
    return tableName + QStringLiteral(".sig");
}

QString ReleaseKeyPath()
{
    return QStringLiteral("Data\\ReleaseKey.pem");
}

bool IsReleaseKeyPath(const QString& relative)
{
    QString place = QDir::cleanPath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'))).toLower();
    while (place.startsWith(QLatin1Char('/')))
        place.remove(0, 1);
    if (place.endsWith(QLatin1String(".bz")))
        place.chop(3);
    return place == QString(ReleaseKeyPath()).replace(QLatin1Char('\\'), QLatin1Char('/')).toLower();
}

QString ReleaseManifestPlace(const QString& path, const QString& name)
{
    if (path.isEmpty())
        return name;
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + name;
}

QByteArray Sha256HexOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Context context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return {};
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return {};
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context.get(), block.constData(), size_t(got)) != 1)
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &size) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex();
}

QByteArray WriteReleaseManifest(const ReleaseDigests& digests)
{
    QByteArray bytes;
    for (auto it = digests.cbegin(); it != digests.cend(); ++it)
        bytes += it.value() + "  " + it.key().toUtf8() + '\n';
    return bytes;
}

std::optional<ReleaseDigests> ReadReleaseManifest(QByteArrayView bytes, QString* error)
{
    const auto refuse = [&](const QString& why) -> std::optional<ReleaseDigests> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    ReleaseDigests digests;
    qsizetype start = 0;
    int line = 0;
    while (start < bytes.size()) {
        ++line;
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            return refuse(QStringLiteral("line %1 has no line end").arg(line));
        const QByteArrayView text = bytes.sliced(start, end - start);
        start = end + 1;
        if (text.size() < kDigestHexSize + 3 || !IsLowerHex(text.first(kDigestHexSize))
            || text.sliced(kDigestHexSize, 2) != "  ")
            return refuse(QStringLiteral("line %1 is no digest and place").arg(line));
        const QByteArrayView placeBytes = text.sliced(kDigestHexSize + 2);
        const QString place = QString::fromUtf8(placeBytes);
        if (place.toUtf8() != placeBytes || place.contains(QLatin1Char('\0')) || place.contains(QLatin1Char('\r')))
            return refuse(QStringLiteral("line %1 names no place").arg(line));
        if (digests.contains(place))
            return refuse(QStringLiteral("%1 is listed twice").arg(place));
        digests.insert(place, text.first(kDigestHexSize).toByteArray());
    }
    return digests;
}

std::optional<QByteArray> SignRelease(const QString& privateKeyFile, const QString& tableName, QByteArrayView table,
                                      QByteArrayView manifest, QString* error)
{
    const Key key = ReadKey(privateKeyFile, true, error);
    if (!key)
        return std::nullopt;
    const QByteArray message = SignedMessage(tableName, table, manifest);
    Context context(EVP_MD_CTX_new());
    unsigned char signature[kSignatureSize];
    size_t size = sizeof signature;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(message.constData()),
                          size_t(message.size()))
               != 1) {
        if (error)
            *error = QStringLiteral("the key in %1 cannot sign").arg(privateKeyFile);
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(signature), int(size)).toBase64() + '\n';
}

bool VerifyRelease(const QString& publicKeyFile, const QString& tableName, QByteArrayView table, QByteArrayView manifest,
                   QByteArrayView signature, QString* error)
{
    const Key key = ReadKey(publicKeyFile, false, error);
    if (!key)
        return false;
    QByteArrayView text = signature;
    if (text.endsWith('\n'))
        text.chop(1);
    const auto decoded = QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != qsizetype(kSignatureSize)) {
        if (error)
            *error = QStringLiteral("the signature is no Ed25519 signature");
        return false;
    }
    const QByteArray message = SignedMessage(tableName, table, manifest);
    Context context(EVP_MD_CTX_new());
    const bool valid = context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
                       && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                                           kSignatureSize, reinterpret_cast<const unsigned char*>(message.constData()),
                                           size_t(message.size()))
                              == 1;
    if (!valid && error)
        *error = QStringLiteral("the signature does not match the table and its manifest");
    return valid;
}

bool WriteReleaseSignature(const QString& folder, const QString& tableName, const ReleaseDigests& digests,
                           const QString& privateKeyFile, QString* error)
{
    bool ok = false;
    const QByteArray table = ReadFile(folder + QLatin1Char('/') + tableName, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("%1 cannot be read").arg(tableName);
        return false;
    }
    const QByteArray manifest = WriteReleaseManifest(digests);
    const std::optional<QByteArray> signature = SignRelease(privateKeyFile, tableName, table, manifest, error);
    if (!signature)
        return false;
    for (const auto& [name, bytes] : {std::pair{ReleaseManifestName(tableName), manifest},
                                      std::pair{ReleaseSignatureName(tableName), *signature}}) {
        QSaveFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(name);
            return false;
        }
    }
    return true;
}
