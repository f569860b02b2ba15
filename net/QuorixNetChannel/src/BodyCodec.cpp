/*
 * Turns request and response bodies into their wire form and back: LZO packing, AES text under
 * given keys, and RSA text for the server. The packing, unpacking and cipher functions return
 * nothing on failure instead of a partial result. The cipher functions fetch a shared cipher
 * object, set its key and use it under one process-wide lock, then hand its malloc buffer to
 * take(), which copies and frees it. DecodeReceived picks the step for a received frame from its
 * flags and reports the outcome.
 */
#include "BodyCodec.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"
#include "WireProtocol/WirePacket.h"

#include <lzo/lzo1x.h>

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

constexpr int kAesCipher = 3;
constexpr int kRsaCipher = 106;
constexpr quint32 kMaxUnpacked = 256000000;
// LZO1X cannot expand a block by more than this ratio (a run of zero bytes encodes at most
// 255 further bytes of match length per input byte).
constexpr quint32 kMaxExpansion = 256;

std::mutex& cipherLock()
{
    static std::mutex lock;
    return lock;
}

bool lzoReady()
{
    // lzo_init runs once, on the first call; its result stays for the life of the process, so
    // after a failure Pack and Unpack return nothing.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

struct FreeBuffer {
    void operator()(char* p) const { std::free(p); }
};

// Takes a cipher output buffer over (it was allocated with malloc by the service).
std::optional<QByteArray> take(int result, char* output, int length)
{
    // Ownership is taken before the checks, so a buffer that comes with a failed result or a zero
    // length is freed as well.
    std::unique_ptr<char, FreeBuffer> owner(output);
    if (!result || !output || length <= 0)
        return std::nullopt;
    return QByteArray(output, length);
}

} // namespace

namespace BodyCodec {

std::optional<QByteArray> Pack(QByteArrayView plain)
{
    if (!lzoReady())
        return std::nullopt;
    const qsizetype n = plain.size();
    // Room for the worst case, since LZO1X-1 can lengthen data it cannot compress: 1600 bytes get
    // 100 + 1600 + 67 = 1767.
    QByteArray packed(n / 16 + n + 67, Qt::Uninitialized);
    QByteArray work(LZO1X_1_MEM_COMPRESS, Qt::Uninitialized);
    lzo_uint packedLength = lzo_uint(packed.size());
    if (lzo1x_1_compress(reinterpret_cast<const unsigned char*>(plain.data()), lzo_uint(n),
                         reinterpret_cast<unsigned char*>(packed.data()), &packedLength, work.data())
        != LZO_E_OK)
        return std::nullopt;
    packed.truncate(qsizetype(packedLength));
    return packed;
}

quint32 UnpackLimit(qsizetype packedSize)
{
    // Computed in 64 bits so the product cannot wrap before the cap: 10 packed bytes allow 10 *
    // 256 + 64 = 2624, and 1000000 would allow 256000064 but are held to 256000000.
    const quint64 limit = quint64(packedSize) * kMaxExpansion + 64;
    return quint32(std::min<quint64>(limit, kMaxUnpacked));
}

std::optional<QByteArray> Unpack(QByteArrayView packed, quint32 maxLength)
{
    // An announced length of 0 is an empty body: its block holds only the end marker.
    if (!lzoReady() || packed.isEmpty() || maxLength > UnpackLimit(packed.size()))
        return std::nullopt;
    QByteArray plain(qsizetype(maxLength), Qt::Uninitialized);
    // Goes in as the room in the buffer and comes back as the bytes written, which may be fewer.
    lzo_uint plainLength = maxLength;
    if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.data()), lzo_uint(packed.size()),
                              reinterpret_cast<unsigned char*>(plain.data()), &plainLength, nullptr)
        != LZO_E_OK)
        return std::nullopt;
    plain.truncate(qsizetype(plainLength));
    return plain;
}

std::optional<QByteArray> Encipher(const QByteArray& key, const QByteArray& iv, QByteArrayView plain)
{
    // The cipher gets bare pointers without lengths, so a short key or IV has to be stopped here.
    if (key.size() != 32 || iv.size() != 16 || plain.isEmpty())
        return std::nullopt;
    // Held until take() has copied the output, so no other thread can set its own key between
    // SetKeyAndIV and the end of this use.
    std::lock_guard lock(cipherLock());
    ICrypt* aes = CCiphersImpl().GetCrypt(kAesCipher);
    if (!aes || !aes->SetKeyAndIV(key.constData(), iv.constData()))
        return std::nullopt;
    char* output = nullptr;
    int length = 0;
    const int result = aes->Encrypt(plain.data(), int(plain.size()), &output, &length);
    return take(result, output, length);
}

std::optional<QByteArray> Decipher(const QByteArray& key, const QByteArray& iv, QByteArrayView text)
{
    if (key.size() != 32 || iv.size() != 16 || text.isEmpty())
        return std::nullopt;
    std::lock_guard lock(cipherLock());
    ICrypt* aes = CCiphersImpl().GetCrypt(kAesCipher);
    if (!aes || !aes->SetKeyAndIV(key.constData(), iv.constData()))
        return std::nullopt;
    char* output = nullptr;
    int length = 0;
    const int result = aes->Decrypt(text.data(), int(text.size()), &output, &length);
    return take(result, output, length);
}

Received DecodeReceived(quint8 flags, QByteArrayView body, const QByteArray& key, const QByteArray& iv)
{
    Received received;
    switch (flags) {
    case WIRE_FLAG_CIPHER:
        // Set first, so a failure in any of the three nested steps leaves this outcome and no
        // body.
        received.outcome = Received::NotDeciphered;
        if (const auto text = WireBody::cipherText(body)) {
            if (const auto plain = Decipher(key, iv, *text)) {
                if (const auto stripped = WireBody::strippedPlainText(*plain)) {
                    received.body = stripped->toByteArray();
                    received.outcome = Received::Deciphered;
                }
            }
        }
        break;
    case WIRE_FLAG_LZO:
        if (const auto lzo = WireBody::lzo(body)) {
            if (const auto plain = Unpack(lzo->packed, lzo->unpackedLength)) {
                received.body = *plain;
                received.outcome = Received::Unpacked;
                // Leaves the switch; a body that is malformed or does not unpack goes on to the
                // lines below.
                break;
            }
        }
        received.body = body.toByteArray();
        received.outcome = Received::NotUnpacked;
        break;
    case WIRE_FLAG_NO_BODY:
        received.outcome = Received::NoBody;
        break;
    default:
        received.body = body.toByteArray();
        break;
    }
    return received;
}

std::optional<QByteArray> OpenSessionBlock(QByteArrayView block)
{
    const QByteArray blockKey = CipherSettings::sessionBlockKey();
    if (blockKey.isEmpty() || block.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> plain;
    {
        std::lock_guard lock(cipherLock());
        ICrypt* aes = CCiphersImpl().GetCrypt(kAesCipher);
        if (!aes || !aes->SetKey(blockKey.constData()))
            return std::nullopt;
        char* output = nullptr;
        int length = 0;
        const int result = aes->Decrypt(block.data(), int(block.size()), &output, &length);
        plain = take(result, output, length);
    }
    // SetSessionKeys cuts two 32-character keys and two 16-character IVs out of this text: 2 * (32
    // + 16) = 96.
    if (!plain || plain->size() < 96)
        return std::nullopt;
    return plain;
}

std::optional<QByteArray> EncipherForServer(const QByteArray& publicKeyPath, QByteArrayView text)
{
    std::lock_guard lock(cipherLock());
    ICrypt2* rsa = CCiphersImpl().GetCrypt2(kRsaCipher);
    if (!rsa || !rsa->LoadPublicKey(publicKeyPath))
        return std::nullopt;
    char* output = nullptr;
    int length = 0;
    const int result = rsa->Encrypt(text.data(), int(text.size()), &output, &length);
    return take(result, output, length);
}

QByteArrayView KeyAlphabet()
{
    static constexpr char kAlphabet[] = "0123456789"
                                        "abcdefghijklmnopqrstuvwxyz"
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "!#$%&()*+-./:;<=>";
    // 10 digits, 26 + 26 letters and 17 signs make 79; the - 1 leaves out the terminating zero.
    static_assert(sizeof kAlphabet - 1 == 79);
    return QByteArrayView(kAlphabet, sizeof kAlphabet - 1);
}

QByteArray RandomKeyText(int length)
{
    const QByteArrayView alphabet = KeyAlphabet();
    // Bytes at or above the largest multiple of the alphabet size are drawn again, so
    // every character is equally likely.
    const unsigned limit = 256 - 256 % unsigned(alphabet.size());
    QByteArray text;
    text.reserve(length);
    unsigned char pool[64];
    while (text.size() < length) {
        ssize_t got = getrandom(pool, sizeof pool, 0);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            return {}; // no random source: a predictable key must never be used
        }
        for (ssize_t i = 0; i < got && text.size() < length; ++i) {
            // For 79 characters the limit is 256 - 19 = 237: byte 236 gives index 78, the last
            // one, and byte 237 is skipped.
            if (pool[i] < limit)
                text.append(alphabet[pool[i] % alphabet.size()]);
        }
    }
    return text;
}

} // namespace BodyCodec
