#pragma once

#include "TextFormCrypt.h"

// The keyed digest: SHA-256 over the text followed by the installation's "DigestKey"
// setting, as 64 upper-case hexadecimal digits or the Base64 text of those digits.
// One-way: only Encrypt does anything.
class CCryptSha256 final : public TextFormCrypt
{
public:
    int Encrypt(const char* input, int length, char** output, int* outputLength) override;
    // Do nothing, answer 0 and leave the output receivers untouched.
    int Decrypt(const char* input, int length, char** output, int* outputLength) override;
    int SetKeyAndIV(const char* key, const char* iv) override;
    int SetKey(const char* key) override;
};
