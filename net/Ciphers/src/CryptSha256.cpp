/*
 * Computes a one-way digest of the text joined with a configured key and hands it out through
 * CryptOutput. The key comes from the settings, so the key setters and Decrypt merely answer 0.
 */
#include "CryptSha256.h"

#include "Ciphers/CipherSettings.h"
#include "CryptOutput.h"

#include <QLoggingCategory>

#include <openssl/evp.h>

Q_LOGGING_CATEGORY(lcDigest, "kavra.ciphers.digest")

int CCryptSha256::Encrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength))
        return 0;
    const QByteArray key = CipherSettings::digestKey();
    // Without this refusal the result would be the plain SHA-256 of the text, which anyone can
    // compute without the key.
    if (key.isEmpty()) {
        qCWarning(lcDigest, "the setting DigestKey is missing in %s", qPrintable(CipherSettings::settingsFilePath()));
        return 0;
    }
    const QByteArray message = QByteArray(input, length) + key;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(message.constData(), size_t(message.size()), digest, &digestLength, EVP_sha256(), nullptr) != 1)
        return 0;
    const QByteArray hex = CryptOutput::hexText(QByteArray(reinterpret_cast<const char*>(digest), int(digestLength)));
    // Base64 is applied to the 64 hexadecimal digits, not to the 32 digest bytes.
    return int(CryptOutput::give(m_bBase64 ? CryptOutput::base64Text(hex) : hex, output, outputLength));
}

int CCryptSha256::Decrypt(const char*, int, char**, int*)
{
    return 0;
}

int CCryptSha256::SetKeyAndIV(const char*, const char*)
{
    return 0;
}

int CCryptSha256::SetKey(const char*)
{
    return 0;
}
