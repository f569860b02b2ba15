#include "ServerCodec.h"

#include "Ciphers/CiphersImpl.h"

#include <QFile>
#include <QtEndian>

#include <lzo/lzo1x.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeBuffer {
    void operator()(char* p) const { std::free(p); }
};

std::optional<QByteArray> aes(bool encipher, const QByteArray& key, const QByteArray& iv, QByteArrayView input)
{
    if (key.size() != 32 || iv.size() != 16 || input.isEmpty())
        return std::nullopt;
    ICrypt* cipher = CCiphersImpl().GetCrypt(3);
    if (!cipher || !cipher->SetKeyAndIV(key.constData(), iv.constData()))
        return std::nullopt;
    char* output = nullptr;
    int length = 0;
    const int result = encipher ? cipher->Encrypt(input.data(), int(input.size()), &output, &length)
                                : cipher->Decrypt(input.data(), int(input.size()), &output, &length);
    std::unique_ptr<char, FreeBuffer> owner(output);
    if (!result || length <= 0)
        return std::nullopt;
    return QByteArray(output, length);
}

} // namespace

namespace ServerCodec {

std::optional<QByteArray> Pack(QByteArrayView plain)
{
    if (lzo_init() != LZO_E_OK)
        return std::nullopt;
    QByteArray packed(plain.size() + plain.size() / 16 + 67, Qt::Uninitialized);
    QByteArray work(LZO1X_1_MEM_COMPRESS, Qt::Uninitialized);
    lzo_uint length = lzo_uint(packed.size());
    if (lzo1x_1_compress(reinterpret_cast<const unsigned char*>(plain.data()), lzo_uint(plain.size()),
                         reinterpret_cast<unsigned char*>(packed.data()), &length, work.data())
        != LZO_E_OK)
        return std::nullopt;
    packed.truncate(qsizetype(length));
    return packed;
}

std::optional<QByteArray> Unpack(QByteArrayView packed, qsizetype maxLength)
{
    if (lzo_init() != LZO_E_OK || packed.isEmpty())
        return std::nullopt;
    QByteArray plain(maxLength, Qt::Uninitialized);
    lzo_uint length = lzo_uint(maxLength);
    if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.data()), lzo_uint(packed.size()),
                              reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr)
        != LZO_E_OK)
        return std::nullopt;
    plain.truncate(qsizetype(length));
    return plain;
}

std::optional<QByteArray> Encipher(const QByteArray& key, const QByteArray& iv, QByteArrayView plain)
{
    return aes(true, key, iv, plain);
}

std::optional<QByteArray> Decipher(const QByteArray& key, const QByteArray& iv, QByteArrayView text)
{
    return aes(false, key, iv, text);
}

std::optional<QByteArray> PrivateDecrypt(const QString& keyFile, QByteArrayView base64Text)
{
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray pem = file.readAll();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key)
        return std::nullopt;
    const QByteArray cipher = QByteArray::fromBase64(base64Text.toByteArray());
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                        EVP_PKEY_CTX_free);
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.constData());
    if (!context || EVP_PKEY_decrypt_init(context.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1
        || EVP_PKEY_decrypt(context.get(), nullptr, &length, in, size_t(cipher.size())) != 1)
        return std::nullopt;
    QByteArray plain(qsizetype(length), '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, in,
                         size_t(cipher.size()))
        != 1)
        return std::nullopt;
    plain.truncate(qsizetype(length));
    return plain;
}

std::optional<QByteArray> ReplyBody(int flags, const QByteArray& body, const QByteArray& key, const QByteArray& iv)
{
    switch (flags) {
    case 0x40: {
        // One byte before and one after the body; the client drops both.
        const std::optional<QByteArray> text = Encipher(key, iv, QByteArray(1, '\x02') + body + QByteArray(1, '\x03'));
        if (!text)
            return std::nullopt;
        return *text + QByteArray(1, '\0');
    }
    case 0x80: {
        const std::optional<QByteArray> packed = Pack(body);
        if (!packed)
            return std::nullopt;
        QByteArray out(4, Qt::Uninitialized);
        qToBigEndian<quint32>(quint32(body.size()), out.data());
        return out + *packed + QByteArray(1, '\0');
    }
    case 0x81:
        return QByteArray();
    default:
        return body;
    }
}

} // namespace ServerCodec
