#pragma once

#include "Rijndael.h"
#include "TextFormCrypt.h"

// AES behind ICrypt. SetKeyAndIV selects AES-256 in CBC (the chaining carries over between
// calls), SetKey AES-128 in ECB; messages are padded with p bytes of value p (1 to 16).
// Failures of the block cipher come back as result 0 with a log line: nothing is thrown
// to the caller.
class CCryptAes final : public TextFormCrypt
{
public:
    int Encrypt(const char* input, int length, char** output, int* outputLength) override;
    int Decrypt(const char* input, int length, char** output, int* outputLength) override;
    int SetKeyAndIV(const char* key, const char* iv) override;
    int SetKey(const char* key) override;

private:
    CRijndael m_rijndael;
    bool m_bCBC = true;
};
