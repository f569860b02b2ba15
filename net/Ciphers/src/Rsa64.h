#pragma once

#include "Ciphers/ICrypt.h"

#include <openssl/evp.h>

#include <memory>

// RSA public-key encryption with PKCS#1 v1.5 type-2 padding. The key comes from a PEM
// file holding an RSA public key in SubjectPublicKeyInfo form ("BEGIN PUBLIC KEY"), with
// LF or CR LF line ends. Encrypt enciphers the data followed by one zero byte and answers
// the Base64 text of the ciphertext, most significant byte first.
class RSA64 final : public ICrypt2
{
public:
    int Encrypt(const char* input, int length, char** output, int* outputLength) override;
    // On failure no key stays loaded.
    int LoadPublicKey(QByteArray path) override;

    // The OpenSSL error code of the last failure (0 when OpenSSL gave none).
    unsigned long LastError() const { return m_dwLastError; }

private:
    struct KeyFree {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };

    int fail();

    unsigned long m_dwLastError = 0;
    std::unique_ptr<EVP_PKEY, KeyFree> m_hPublicKey;
};
