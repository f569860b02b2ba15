#pragma once

#include <cstdint>

// The SEED block cipher (128-bit key, 16-byte block) as published in RFC 4269. Blocks and
// keys are read as four big-endian 32-bit words. The round keys are all zero until SetKey.
class SeedCipher
{
public:
    static constexpr int kBlockSize = 16;

    void SetKey(const unsigned char* key);
    void EncryptBlock(const unsigned char* in, unsigned char* out) const;
    void DecryptBlock(const unsigned char* in, unsigned char* out) const;

private:
    void crypt(const unsigned char* in, unsigned char* out, bool decrypt) const;

    uint32_t m_roundKeys[32] {};
};
