#pragma once

#include "SeedCrypt.h"

// The SEED single-block cipher for short texts (identifiers, passwords): at most 16 bytes,
// zero-filled to one block, as 32 hexadecimal digits or 24 Base64 characters. Its first
// key is the installation's "DigestKey" setting, taken on first use; SetKey replaces it.
class CCryptSeedECB final : public SeedCrypt
{
public:
    int Encrypt(const char* input, int length, char** output, int* outputLength) override;
    int Decrypt(const char* input, int length, char** output, int* outputLength) override;

private:
    bool ensureKey();
};
