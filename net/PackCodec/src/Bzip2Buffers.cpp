#include "Bzip2Buffers.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace packcodec {

namespace {

// An empty input would otherwise start from a zero-sized buffer, which doubling never
// grows; even an empty bzip2 stream needs 14 bytes.
constexpr UINT kMinCapacity = 64;

UINT doubled(UINT capacity, UINT limit)
{
    return capacity > limit / 2 ? limit : capacity * 2;
}

} // namespace

bool compressBuffer(const BYTE* in, UINT n, int blockSize100k, MallocBuffer& out)
{
    out = {};
    if (!in && n != 0)
        return false;
    static const char empty = 0;
    char* source = in ? reinterpret_cast<char*>(const_cast<BYTE*>(in)) : const_cast<char*>(&empty);
    UINT capacity = std::max(n, kMinCapacity);
    for (;;) {
        auto* buffer = static_cast<char*>(std::malloc(capacity));
        if (!buffer)
            return false;
        unsigned int length = capacity;
        const int rc = BZ2_bzBuffToBuffCompress(buffer, &length, source, n, blockSize100k, 0, 0);
        if (rc == BZ_OK) {
            out.data = reinterpret_cast<BYTE*>(buffer);
            out.size = length;
            return true;
        }
        std::free(buffer);
        if (rc != BZ_OUTBUFF_FULL || capacity == UINT_MAX)
            return false;
        capacity = doubled(capacity, UINT_MAX);
    }
}

bool decompressBuffer(const BYTE* in, UINT n, UINT maxOutput, MallocBuffer& out)
{
    out = {};
    if (!in || n == 0 || maxOutput == 0)
        return false;
    char* source = reinterpret_cast<char*>(const_cast<BYTE*>(in));
    const std::uint64_t wanted = std::uint64_t(n) * 5;
    UINT capacity = UINT(std::clamp<std::uint64_t>(wanted, std::min(kMinCapacity, maxOutput), maxOutput));
    for (;;) {
        auto* buffer = static_cast<char*>(std::malloc(capacity));
        if (!buffer)
            return false;
        unsigned int length = capacity;
        const int rc = BZ2_bzBuffToBuffDecompress(buffer, &length, source, n, 1, 0);
        if (rc == BZ_OK) {
            out.data = reinterpret_cast<BYTE*>(buffer);
            out.size = length;
            return true;
        }
        std::free(buffer);
        if (rc != BZ_OUTBUFF_FULL || capacity >= maxOutput)
            return false;
        capacity = doubled(capacity, maxOutput);
    }
}

} // namespace packcodec
