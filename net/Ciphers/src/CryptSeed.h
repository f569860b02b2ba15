#pragma once

#include "SeedCrypt.h"

// The SEED message cipher: the message padded with p bytes of value p (1 to 16), every
// 16-byte block enciphered on its own. The round keys are all zero until SetKey.
class CCryptSeed final : public SeedCrypt
{
public:
    int Encrypt(const char* input, int length, char** output, int* outputLength) override;
    int Decrypt(const char* input, int length, char** output, int* outputLength) override;
};
