#include "CryptAes.h"

#include "CryptOutput.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcAes, "kavra.ciphers.aes")

namespace {

const unsigned char* bytes(const char* data)
{
    return reinterpret_cast<const unsigned char*>(data);
}

unsigned char* bytes(char* data)
{
    return reinterpret_cast<unsigned char*>(data);
}

// Runs one operation; an exception becomes a log line and the result 0.
template<typename Operation>
int guarded(const char* what, Operation operation)
{
    try {
        return operation();
    } catch (const std::exception& error) {
        qCWarning(lcAes, "%s: %s", what, error.what());
    } catch (...) {
        qCWarning(lcAes, "%s: Unknown exception", what);
    }
    return 0;
}

} // namespace

int CCryptAes::SetKeyAndIV(const char* key, const char* iv)
{
    return guarded("SetKeyAndIV", [&] {
        m_rijndael.MakeKey(bytes(key), bytes(iv), 32);
        m_bCBC = true;
        return 1;
    });
}

int CCryptAes::SetKey(const char* key)
{
    return guarded("SetKey", [&] {
        const unsigned char zeroChain[CRijndael::kBlockSize] {};
        m_rijndael.MakeKey(bytes(key), zeroChain, 16);
        m_bCBC = false;
        return 1;
    });
}

int CCryptAes::Encrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength))
        return 0;
    return guarded("Encrypt", [&] {
        QByteArray block = CryptOutput::padded(input, length);
        unsigned char* blocks = bytes(block.data());
        m_rijndael.Encrypt(blocks, blocks, size_t(block.size()), m_bCBC ? CRijndael::CBC : CRijndael::ECB);
        if (m_bBase64)
            block = CryptOutput::base64Text(block);
        return int(CryptOutput::give(block, output, outputLength));
    });
}

int CCryptAes::Decrypt(const char* input, int length, char** output, int* outputLength)
{
    if (!CryptOutput::argumentsUsable(input, length, output, outputLength))
        return 0;
    return guarded("Decrypt", [&] {
        std::optional<QByteArray> decoded =
            m_bBase64 ? CryptOutput::decodeInput(input, length) : QByteArray(input, length);
        if (!decoded)
            return 0; // no Base64 text: nothing to decipher
        QByteArray& data = *decoded;
        unsigned char* blocks = bytes(data.data());
        m_rijndael.Decrypt(blocks, blocks, size_t(data.size()), m_bCBC ? CRijndael::CBC : CRijndael::ECB);
        return int(CryptOutput::giveUnpadded(data, true, output, outputLength));
    });
}
