#pragma once

#include <QByteArray>

// A symmetric cipher or a digest working on byte buffers.
//
// Every output buffer is allocated with malloc by the cipher; the caller owns it and
// releases it with free. Input buffers are never changed. Text outputs are zero-terminated
// and their length counts the characters without the terminator. Encrypt and Decrypt
// answer non-zero when the output length is greater than 0.
class ICrypt
{
public:
    virtual int Encrypt(const char* input, int length, char** output, int* outputLength) = 0;
    virtual int Decrypt(const char* input, int length, char** output, int* outputLength) = 0;
    virtual int SetKeyAndIV(const char* key, const char* iv) = 0;
    virtual int SetKey(const char* key) = 0;

protected:
    ~ICrypt() = default;
};

// Public-key encryption: load a public key from a PEM file, then encipher short data.
// Both operations answer 1 on success and 0 on failure.
class ICrypt2
{
public:
    virtual int Encrypt(const char* input, int length, char** output, int* outputLength) = 0;
    // The path is narrow text in the ANSI code page and may have Windows form
    // ("...\master\public.pem"); it is mapped to a local file by the platform.
    virtual int LoadPublicKey(QByteArray path) = 0;

protected:
    ~ICrypt2() = default;
};
