#include "CryptSeedEcb.h"

#include "Ciphers/CipherSettings.h"
#include "CryptOutput.h"

#include <QLoggingCategory>

#include <cctype>
#include <cstring>

Q_LOGGING_CATEGORY(lcSeedEcb, "kavra.ciphers.seed")

namespace {

// Hexadecimal digits, two per byte; empty when any other character stands among them.
QByteArray fromHex(const char* text, int length)
{
    QByteArray bytes;
    bytes.reserve(length / 2);
    for (int i = 0; i + 1 < length; i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return {};
        bytes += QByteArray::fromHex(QByteArray(text + i, 2));
    }
    return bytes;
}

} // namespace

bool CCryptSeedECB::ensureKey()
{
    if (m_bKeySet)
        return true;
    const QByteArray key = CipherSettings::digestKey();
    if (key.size() != SeedCipher::kBlockSize) {
        qCWarning(lcSeedEcb, "the setting DigestKey in %s must hold 16 characters",
                  qPrintable(CipherSettings::settingsFilePath()));
        return false;
    }
    m_seed.SetKey(reinterpret_cast<const unsigned char*>(key.constData()));
    m_bKeySet = true;
    return true;
}

int CCryptSeedECB::Encrypt(const char* input, int length, char** output, int* outputLength)
{
    // A longer text would lose its end: refused rather than cut.
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength) || length > SeedCipher::kBlockSize
        || !ensureKey())
        return 0;
    unsigned char block[SeedCipher::kBlockSize] {};
    if (length > 0)
        std::memcpy(block, input, size_t(length));
    m_seed.EncryptBlock(block, block);
    const QByteArray binary(reinterpret_cast<const char*>(block), SeedCipher::kBlockSize);
    return int(CryptOutput::give(m_bBase64 ? CryptOutput::base64Text(binary) : CryptOutput::hexText(binary),
                                 output, outputLength));
}

int CCryptSeedECB::Decrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength) || !ensureKey())
        return 0;
    QByteArray block = m_bBase64 ? CryptOutput::decodeInput(input, length).value_or(QByteArray())
                                 : fromHex(input, length);
    // Fewer than 16 bytes (or digits that are no hexadecimal digits) hold no block.
    if (block.size() < SeedCipher::kBlockSize)
        return 0;
    block.truncate(SeedCipher::kBlockSize);
    auto* data = reinterpret_cast<unsigned char*>(block.data());
    m_seed.DecryptBlock(data, data);
    // The text comes back followed by the zero bytes it was filled with; its length is that
    // of the zero-terminated text.
    char* buffer = nullptr;
    int textLength = 0;
    CryptOutput::give(block, &buffer, &textLength, int(qstrnlen(block.constData(), SeedCipher::kBlockSize)));
    if (buffer == nullptr)
        return 0;
    *output = buffer;
    *outputLength = textLength;
    return 1;
}
