/*
 * Enciphers a padded message block by block in place, then turns it into Base64 if that form is
 * on; deciphering runs the same steps backwards. Both directions use the round keys held in
 * m_seed, so the same key must be set for both.
 */
#include "CryptSeed.h"

#include "CryptOutput.h"

int CCryptSeed::Encrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength))
        return 0;
    QByteArray blocks = CryptOutput::padded(input, length);
    auto* data = reinterpret_cast<unsigned char*>(blocks.data());
    // Source and target may coincide because the cipher reads all four words of a block before it
    // writes any.
    for (int offset = 0; offset < blocks.size(); offset += SeedCipher::kBlockSize)
        m_seed.EncryptBlock(data + offset, data + offset);
    if (m_bBase64)
        blocks = CryptOutput::base64Text(blocks);
    return int(CryptOutput::give(blocks, output, outputLength));
}

int CCryptSeed::Decrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength))
        return 0;
    const std::optional<QByteArray> decoded =
        m_bBase64 ? CryptOutput::decodeInput(input, length) : QByteArray(input, length);
    // A message is whole blocks; anything else was not made by Encrypt.
    if (!decoded || decoded->isEmpty() || decoded->size() % SeedCipher::kBlockSize != 0)
        return 0;
    QByteArray blocks = *decoded;
    auto* data = reinterpret_cast<unsigned char*>(blocks.data());
    for (int offset = 0; offset < blocks.size(); offset += SeedCipher::kBlockSize)
        m_seed.DecryptBlock(data + offset, data + offset);
    // The padding stays in the buffer behind the text: after a 5-byte message come 11 bytes of
    // value 11, so callers must go by outputLength.
    return int(CryptOutput::giveUnpadded(blocks, false, output, outputLength));
}
