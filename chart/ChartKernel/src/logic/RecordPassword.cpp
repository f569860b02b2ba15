/*
 * Turns an item password into a salted PBKDF2 text for saving and checks an entered password
 * against such a text. Both directions go through the same derivation, and the saved text carries
 * its own iteration count and salt, so checking needs nothing else.
 */
#include "logic/RecordPassword.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace chart_records {

namespace {

const QString kScheme = QStringLiteral("$pbkdf2-sha256$");
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(kHashBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(hash.data()));
    // An empty array reports failure; both callers test for it through the content or the size.
    return ok == 1 ? hash : QByteArray();
}

bool isHashed(const QString& stored)
{
    return stored.startsWith(kScheme);
}

} // namespace

QString StoredPassword(const QString& password)
{
    // Returning a hash unchanged lets a record be saved again without hashing its hash.
    if (password.isEmpty() || isHashed(password))
        return password;
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    const QByteArray hash = RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) == 1
        ? derive(password, salt, kIterations)
        : QByteArray();
    // Without a random source or a hash no password is saved in its place: an unreadable
    // marker that no entry matches keeps the item locked.
    if (hash.isEmpty())
        return kScheme + QStringLiteral("0$$");
    return kScheme + QString::number(kIterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(hash.toBase64());
}

bool PasswordMatches(const QString& stored, const QString& entered)
{
    if (!isHashed(stored))
        return stored == entered;
    const QStringList parts = stored.mid(kScheme.size()).split(u'$');
    if (parts.size() != 3)
        return false;
    bool ok = false;
    // The count comes from the text, not from kIterations, so texts saved with another count still
    // verify.
    const int iterations = parts[0].toInt(&ok);
    // The marker "0$$" splits into "0", "" and "", and stops here because its count is below 1.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray actual = derive(entered, salt, iterations);
    // Both sizes are checked first because CRYPTO_memcmp reads kHashBytes from each side.
    return expected.size() == kHashBytes && actual.size() == kHashBytes
        && CRYPTO_memcmp(expected.constData(), actual.constData(), kHashBytes) == 0;
}

} // namespace chart_records
