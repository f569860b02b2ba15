#pragma once

#include <openssl/evp.h>

#include <cstddef>
#include <memory>

// AES (Rijndael with a 16-byte block) with one chaining block per object.
//
// The block cipher is OpenSSL's; the modes are ours. In CBC the chaining block is shared
// by enciphering and deciphering and carries over from one call to the next; only
// MakeKey sets it back to the initial vector. Failures throw std::runtime_error, always
// before any block is processed, so a failed call leaves the object as it was.
class CRijndael
{
public:
    enum Mode { ECB, CBC };
    static constexpr int kBlockSize = 16;

    CRijndael();
    ~CRijndael();
    CRijndael(const CRijndael&) = delete;
    CRijndael& operator=(const CRijndael&) = delete;

    // keyLength 16, 24 or 32 bytes; chain is the 16-byte initial vector.
    void MakeKey(const unsigned char* key, const unsigned char* chain, int keyLength);

    // Whole blocks only; in and out may be the same buffer.
    void Encrypt(const unsigned char* in, unsigned char* out, size_t length, Mode mode);
    void Decrypt(const unsigned char* in, unsigned char* out, size_t length, Mode mode);

private:
    struct ContextFree {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

    void checkBlocks(size_t length) const;
    void runBlocks(EVP_CIPHER_CTX* context, const unsigned char* in, unsigned char* out, size_t length);

    bool m_bKeyInit = false;
    Context m_encrypt;
    Context m_decrypt;
    int m_keyLength = 0;
    unsigned char m_chain0[kBlockSize] {};
    unsigned char m_chain[kBlockSize] {};
};
