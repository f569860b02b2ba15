/*
 * Runs AES on whole blocks through two OpenSSL contexts, one per direction, and does the CBC
 * chaining itself. MakeKey must succeed before Encrypt or Decrypt, which both check this first. In
 * CBC both directions advance the same m_chain, so deciphering on the same object what it has just
 * enciphered needs MakeKey again in between.
 */
#include "Rijndael.h"

#include <cstring>
#include <stdexcept>

namespace {

// ECB even for CBC messages: OpenSSL supplies the bare block operation, and a chaining mode here
// would chain a second time.
const EVP_CIPHER* blockCipher(int keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

} // namespace

CRijndael::CRijndael() = default;
CRijndael::~CRijndael() = default;

void CRijndael::MakeKey(const unsigned char* key, const unsigned char* chain, int keyLength)
{
    if (key == nullptr)
        throw std::runtime_error("Empty key");
    const EVP_CIPHER* cipher = blockCipher(keyLength);
    if (cipher == nullptr)
        throw std::runtime_error("Incorrect Key Length");
    if (chain == nullptr)
        throw std::runtime_error("Empty chain");

    // Built in locals and moved into the members only after every check, so a failed call keeps
    // the previous key and chain.
    Context encrypt(EVP_CIPHER_CTX_new());
    Context decrypt(EVP_CIPHER_CTX_new());
    if (!encrypt || !decrypt || EVP_EncryptInit_ex(encrypt.get(), cipher, nullptr, key, nullptr) != 1
        || EVP_DecryptInit_ex(decrypt.get(), cipher, nullptr, key, nullptr) != 1)
        throw std::runtime_error("Key setup failed");
    // The modes and the padding are done here, block by block.
    EVP_CIPHER_CTX_set_padding(encrypt.get(), 0);
    // With padding on, OpenSSL would hold back the last block when deciphering, and runBlocks
    // would see too few bytes written.
    EVP_CIPHER_CTX_set_padding(decrypt.get(), 0);

    m_encrypt = std::move(encrypt);
    m_decrypt = std::move(decrypt);
    m_keyLength = keyLength;
    std::memcpy(m_chain0, chain, kBlockSize);
    std::memcpy(m_chain, chain, kBlockSize);
    m_bKeyInit = true;
}

void CRijndael::checkBlocks(size_t length) const
{
    if (!m_bKeyInit)
        throw std::runtime_error("Object not Initialized");
    if (length == 0 || length % kBlockSize != 0)
        throw std::runtime_error("Data not multiple of Block Size");
}

void CRijndael::runBlocks(EVP_CIPHER_CTX* context, const unsigned char* in, unsigned char* out, size_t length)
{
    int written = 0;
    // The context knows its direction, so one call serves both. No final call follows, which lets
    // the context go on to the next message.
    if (EVP_CipherUpdate(context, out, &written, in, int(length)) != 1 || size_t(written) != length)
        throw std::runtime_error("Block cipher failed");
}

void CRijndael::Encrypt(const unsigned char* in, unsigned char* out, size_t length, Mode mode)
{
    checkBlocks(length);
    // ECB neither reads nor changes m_chain.
    if (mode == ECB) {
        runBlocks(m_encrypt.get(), in, out, length);
        return;
    }
    for (size_t offset = 0; offset < length; offset += kBlockSize) {
        // m_chain turns from previous ciphertext into the XOR with the plaintext, then into the
        // new ciphertext. Two calls of 16 bytes thus give the same result as one of 32.
        for (int i = 0; i < kBlockSize; ++i)
            m_chain[i] ^= in[offset + i];
        runBlocks(m_encrypt.get(), m_chain, m_chain, kBlockSize);
        std::memcpy(out + offset, m_chain, kBlockSize);
    }
}

void CRijndael::Decrypt(const unsigned char* in, unsigned char* out, size_t length, Mode mode)
{
    checkBlocks(length);
    if (mode == ECB) {
        runBlocks(m_decrypt.get(), in, out, length);
        return;
    }
    unsigned char block[kBlockSize];
    for (size_t offset = 0; offset < length; offset += kBlockSize) {
        unsigned char cipherBlock[kBlockSize];
        // Copied first because out may be the same buffer as in: writing the plaintext would
        // destroy the ciphertext that the next block needs as its chain.
        std::memcpy(cipherBlock, in + offset, kBlockSize);
        runBlocks(m_decrypt.get(), cipherBlock, block, kBlockSize);
        for (int i = 0; i < kBlockSize; ++i)
            out[offset + i] = block[i] ^ m_chain[i];
        std::memcpy(m_chain, cipherBlock, kBlockSize);
    }
}
