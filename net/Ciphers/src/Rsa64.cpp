/*
 * Loads an RSA public key from a PEM file and enciphers short data with it into Base64 text.
 * LoadPublicKey goes from file to PEM to DER to key object, and must have succeeded before Encrypt
 * can work. Both leave the outcome in m_dwLastError, and both empty OpenSSL's error queue before
 * their OpenSSL calls so that an older error is not reported as theirs.
 */
#include "Rsa64.h"

#include "CryptOutput.h"

#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QFile>
#include <QLoggingCategory>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdio>

Q_LOGGING_CATEGORY(lcRsa, "kavra.ciphers.rsa")

namespace {

// A key file shorter than this holds no key.
constexpr qint64 kMinimumKeyFileSize = 64;

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
// For the buffers PEM_read_bio allocates, which must go back through OpenSSL's own allocator.
struct OpenSslFree {
    void operator()(void* p) const { OPENSSL_free(p); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

unsigned long takeError()
{
    // The newest entry is kept as the code and the rest are discarded; an empty queue gives 0.
    const unsigned long error = ERR_peek_last_error();
    ERR_clear_error();
    return error;
}

} // namespace

int RSA64::fail()
{
    m_dwLastError = takeError();
    return 0;
}

int RSA64::LoadPublicKey(QByteArray path)
{
    // Dropped before anything can fail, so no error path below has to do it.
    m_hPublicKey.reset();
    ERR_clear_error();

    const QString fileName = ResolvePath(FromAnsi(path, GetACP()));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kMinimumKeyFileSize) {
        qCWarning(lcRsa, "cannot read the public-key file %s", qPrintable(fileName));
        // A file problem is not an OpenSSL error, so there is no code to report.
        m_dwLastError = 0;
        return 0;
    }
    const QByteArray text = file.readAll();

    // The PEM text to DER (OpenSSL's PEM reader takes LF and CR LF line ends alike).
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(text.constData(), int(text.size())));
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* der = nullptr;
    long derLength = 0;
    const bool converted = bio && PEM_read_bio(bio.get(), &name, &header, &der, &derLength) == 1;
    // The owners take the buffers before the result is checked, so every return below frees them.
    std::unique_ptr<char, OpenSslFree> nameOwner(name), headerOwner(header);
    std::unique_ptr<unsigned char, OpenSslFree> derOwner(der);
    if (!converted) {
        fail();
        std::printf("Failed to convert BASE64 public key. Error 0x%.8X\n", unsigned(m_dwLastError));
        std::fflush(stdout);
        return 0;
    }

    // The DER as a SubjectPublicKeyInfo that must hold an RSA key.
    const unsigned char* cursor = der;
    // PEM_read_bio accepts a block of any name, so a certificate is turned away here. That leaves
    // no OpenSSL error, and the message then shows code 0. Parsing advances cursor, while der
    // keeps the address to free.
    EVP_PKEY* key = qstrcmp(name, PEM_STRING_PUBLIC) == 0 ? d2i_PUBKEY(nullptr, &cursor, derLength) : nullptr;
    // An elliptic-curve key has the same outer form and parses too, but cannot serve the RSA
    // padding set in Encrypt.
    if (key != nullptr && EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    if (key == nullptr) {
        fail();
        std::printf("Failed to parse public key. Error 0x%.8X\n", unsigned(m_dwLastError));
        std::fflush(stdout);
        return 0;
    }
    m_hPublicKey.reset(key);
    m_dwLastError = 0;
    return 1;
}

int RSA64::Encrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength) || !m_hPublicKey)
        return fail();
    ERR_clear_error();

    // The data goes out followed by one zero byte, so the peer reads it as a text.
    QByteArray data(input, length);
    data.append('\0');

    std::unique_ptr<EVP_PKEY_CTX, ContextFree> context(EVP_PKEY_CTX_new(m_hPublicKey.get(), nullptr));
    size_t cipherLength = 0;
    // The last call in this chain has no output buffer and only asks how large the ciphertext can
    // become.
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1
        || EVP_PKEY_encrypt(context.get(), nullptr, &cipherLength, reinterpret_cast<const unsigned char*>(data.constData()),
                            size_t(data.size())) != 1)
        return fail();
    QByteArray cipher(qsizetype(cipherLength), '\0');
    // The padding takes at least 11 bytes and the added zero byte one more: a 2048-bit key has 256
    // bytes, which leaves 244 for the data.
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &cipherLength,
                         reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) != 1) {
        qCWarning(lcRsa, "the data (%d bytes) do not fit the public key", length);
        return fail();
    }
    // The second call sets cipherLength to the bytes really written, which may be fewer than the
    // first one announced.
    cipher.truncate(qsizetype(cipherLength));
    const QByteArray text = CryptOutput::base64Text(cipher);
    if (text.isEmpty() || !CryptOutput::give(text, output, outputLength))
        return fail();
    m_dwLastError = 0;
    return 1;
}
