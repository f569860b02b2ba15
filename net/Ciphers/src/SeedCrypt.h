#pragma once

#include "SeedCipher.h"
#include "TextFormCrypt.h"

// The key handling the two SEED ciphers share: SetKey takes the first 16 bytes at key,
// SetKeyAndIV ignores both arguments (every block is enciphered on its own).
class SeedCrypt : public TextFormCrypt
{
public:
    int SetKeyAndIV(const char* key, const char* iv) override;
    int SetKey(const char* key) override;

protected:
    ~SeedCrypt() = default;

    SeedCipher m_seed;
    bool m_bKeySet = false;
};
