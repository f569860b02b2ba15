/*
 * Turns cipher results into buffers the caller must release with free, and prepares messages on
 * the way in and out. Enciphering goes from padded through an optional text form to give;
 * deciphering starts at decodeInput and ends in giveUnpadded, which also allocates through give.
 * No state is kept between calls.
 */
#include "CryptOutput.h"

#include "Base64.h"

#include <cstdlib>
#include <cstring>

namespace CryptOutput {

namespace {
constexpr int kBlockSize = 16;
}

bool argumentsUsable(const char* input, int length, char** output, int* outputLength)
{
    return output != nullptr && outputLength != nullptr && length >= 0 && (input != nullptr || length == 0);
}

bool give(const QByteArray& bytes, char** output, int* outputLength, int reportedLength)
{
    // The extra byte holds the terminating zero and keeps the request above zero for an empty
    // result.
    char* buffer = static_cast<char*>(std::malloc(size_t(bytes.size()) + 1));
    if (buffer == nullptr)
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
    *output = buffer;
    *outputLength = reportedLength < 0 ? int(bytes.size()) : reportedLength;
    // The answer concerns the length, not the allocation: with length 0 it is false, yet the
    // caller owns a buffer.
    return *outputLength > 0;
}

QByteArray padded(const char* input, int length)
{
    // 5 bytes get 11 bytes of value 11; 16 bytes get a whole extra block, so the last byte is
    // always a padding count.
    const int padding = kBlockSize - length % kBlockSize;
    QByteArray blocks(length + padding, char(padding));
    if (length > 0)
        std::memcpy(blocks.data(), input, size_t(length));
    return blocks;
}

QByteArray base64Text(const QByteArray& binary)
{
    // 16 bytes give 24 characters under a capacity of 32, but a single byte needs 4 against 2 and
    // yields an empty result.
    const int capacity = int(binary.size()) * 2;
    QByteArray text(capacity + 1, '\0');
    if (!CBase64::Encode(reinterpret_cast<const unsigned char*>(binary.constData()), int(binary.size()),
                         text.data(), capacity))
        return {};
    text.truncate(int(std::strlen(text.constData())));
    return text;
}

std::optional<QByteArray> decodeInput(const char* input, int length)
{
    if (!CBase64::IsText(input, length))
        return std::nullopt;
    QByteArray bytes(length, '\0');
    int capacity = length;
    if (!CBase64::Decode(input, length, reinterpret_cast<unsigned char*>(bytes.data()), capacity))
        return QByteArray(input, length);
    bytes.truncate(capacity);
    return bytes;
}

QByteArray hexText(const QByteArray& bytes)
{
    return bytes.toHex().toUpper();
}

bool giveUnpadded(QByteArray plain, bool clearPadding, char** output, int* outputLength)
{
    const int size = int(plain.size());
    const int padding = size > 0 ? static_cast<unsigned char>(plain.back()) : 0;
    const auto padded = [&] {
        for (int i = size - padding; i < size; ++i) {
            if (static_cast<unsigned char>(plain[i]) != padding)
                return false;
        }
        return true;
    };
    // The range is tested first, so the loop in padded() cannot start before the first byte. A
    // block ending in 3, 3, 3 passes with length 13.
    if (padding < 1 || padding > kBlockSize || padding > size || !padded()) {
        plain.fill('\0');
        return give(plain, output, outputLength, 0);
    }
    if (clearPadding)
        std::memset(plain.data() + size - padding, 0, size_t(padding));
    return give(plain, output, outputLength, size - padding);
}

} // namespace CryptOutput
