/*
 * Computes SHA-256 digests, reads and writes the manifest that lists them by place, and signs or
 * verifies a table together with its manifest. SignRelease and VerifyRelease both build their
 * message through SignedMessage, so the two sides agree on every byte. WriteReleaseSignature is
 * the publishing path: it reads the table from a folder, builds the manifest, signs both and
 * writes two files beside the table. Failures come back as an empty value or false, with the
 * reason in error where a method takes one.
 */
#include "ReleaseTables/ReleaseSignature.h"

#include "ReleaseKeyHandles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <openssl/evp.h>

namespace {

using releasekeys::Context;
using releasekeys::Key;
using releasekeys::ReadFile;

constexpr qsizetype kDigestHexSize = 64;
constexpr size_t kTableSignatureSize = 64;

// The table's size marks where the table ends and the manifest begins. Without it, table "ab" with
// manifest "c" and table "a" with manifest "bc" would give the same message; with it they carry 2
// and 1. The name ties the signature to one table, so a signature cannot serve for a table of
// another name.
QByteArray SignedMessage(const QString& tableName, QByteArrayView table, QByteArrayView manifest)
{
    QByteArray message = QByteArrayLiteral("KAVRA RELEASE 1\n");
    message += tableName.toUtf8() + '\n' + QByteArray::number(table.size()) + '\n';
    message += table;
    message += manifest;
    return message;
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

// Builds the key under which a manifest lists a file, always with forward slashes in the folder
// part: path "Data\\Maps" and name "a.map" give "Data/Maps/a.map". An empty path adds no leading
// slash.
QString ReleaseManifestPlace(const QString& path, const QString& name)
{
    if (path.isEmpty())
        return name;
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + name;
}

// Reads in blocks of 65536 bytes, so memory use does not grow with the file. An empty result means
// failure and cannot be mistaken for an empty file, whose digest also has 64 characters.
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
        // A read error must not pass for the end of the file, or the digest of a part would be
        // returned as that of the whole.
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

QByteArray Sha256HexOfBytes(QByteArrayView bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), size_t(bytes.size()), digest, &size, EVP_sha256(), nullptr) != 1)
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

// Empty input yields an empty manifest, not an error. The order of the lines is not checked, while
// a place listed twice is refused.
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
        // The last line needs its line end as well, so a manifest cut off in the middle of a line
        // is noticed.
        if (end < 0)
            return refuse(QStringLiteral("line %1 has no line end").arg(line));
        const QByteArrayView text = bytes.sliced(start, end - start);
        start = end + 1;
        // 64 digits, two blanks and at least one byte of place make 67. The length is tested
        // first, which keeps first() and sliced() within the text.
        if (text.size() < kDigestHexSize + 3 || !releasekeys::IsLowerHex(text.first(kDigestHexSize))
            || text.sliced(kDigestHexSize, 2) != "  ")
            return refuse(QStringLiteral("line %1 is no digest and place").arg(line));
        const QByteArrayView placeBytes = text.sliced(kDigestHexSize + 2);
        const QString place = QString::fromUtf8(placeBytes);
        // Malformed UTF-8 does not survive the round trip. A carriage return is refused, so a
        // manifest with CRLF line ends fails.
        if (place.toUtf8() != placeBytes || place.contains(QLatin1Char('\0')) || place.contains(QLatin1Char('\r')))
            return refuse(QStringLiteral("line %1 names no place").arg(line));
        if (digests.contains(place))
            return refuse(QStringLiteral("%1 is listed twice").arg(place));
        digests.insert(place, text.first(kDigestHexSize).toByteArray());
    }
    return digests;
}

std::optional<QByteArray> SignRelease(const QString& privateKeyFile, const QString& tableName, QByteArrayView table,
                                      QByteArrayView manifest, QString* error, const QByteArray& passphrase)
{
    return SignMessage(privateKeyFile, passphrase, SignedMessage(tableName, table, manifest), error);
}

bool VerifyRelease(const QString& publicKeyFile, const QString& tableName, QByteArrayView table, QByteArrayView manifest,
                   QByteArrayView signature, QString* error)
{
    const Key key = releasekeys::PublicKeyOfFile(publicKeyFile, error);
    if (!key)
        return false;
    // One line feed at the end is tolerated. Other stray characters, such as the "\r" of a CRLF,
    // make the strict decoding below fail.
    QByteArrayView text = signature;
    if (text.endsWith('\n'))
        text.chop(1);
    const auto decoded = QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    // The size has to be checked here, because EVP_DigestVerify is told 64 bytes and would read
    // past a shorter buffer.
    if (!decoded || decoded.decoded.size() != qsizetype(kTableSignatureSize)) {
        if (error)
            *error = QStringLiteral("the signature is no Ed25519 signature");
        return false;
    }
    const QByteArray message = SignedMessage(tableName, table, manifest);
    Context context(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, hence the null digest type, and needs the whole message in
    // a single call. Only a result of 1 is a match; 0 and negative values count as failure.
    const bool valid = context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
                       && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                                           kTableSignatureSize, reinterpret_cast<const unsigned char*>(message.constData()),
                                           size_t(message.size()))
                              == 1;
    if (!valid && error)
        *error = QStringLiteral("the signature does not match the table and its manifest");
    return valid;
}

bool WriteReleaseSignature(const QString& folder, const QString& tableName, const ReleaseDigests& digests,
                           const QString& privateKeyFile, QString* error, const QByteArray& passphrase)
{
    bool ok = false;
    // The ok flag decides, not the bytes, so a table that cannot be read is told apart from an
    // empty one.
    const QByteArray table = ReadFile(folder + QLatin1Char('/') + tableName, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("%1 cannot be read").arg(tableName);
        return false;
    }
    const QByteArray manifest = WriteReleaseManifest(digests);
    // Signing comes before the first write, so a wrong key or passphrase leaves the existing files
    // as they were.
    const std::optional<QByteArray> signature = SignRelease(privateKeyFile, tableName, table, manifest, error, passphrase);
    if (!signature)
        return false;
    for (const auto& [name, bytes] : {std::pair{ReleaseManifestName(tableName), manifest},
                                      std::pair{ReleaseSignatureName(tableName), *signature}}) {
        // QSaveFile puts the new content in place only at commit(), so a failed write does not
        // leave half a file under the final name.
        QSaveFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(name);
            return false;
        }
    }
    return true;
}
