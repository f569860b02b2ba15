#include "Bzip2Buffers.h"

#include "Bzip2Tables.h"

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
        // As BZ2_bzBuffToBuffCompress packs, with the kept tables.
        bz_stream stream{};
        UseKeptTables(stream);
        if (BZ2_bzCompressInit(&stream, blockSize100k, 0, 0) != BZ_OK) {
            std::free(buffer);
            return false;
        }
        stream.next_in = source;
        stream.avail_in = n;
        stream.next_out = buffer;
        stream.avail_out = capacity;
        const int rc = BZ2_bzCompress(&stream, BZ_FINISH);
        const UINT length = capacity - stream.avail_out;
        BZ2_bzCompressEnd(&stream);
        if (rc == BZ_STREAM_END) {
            out.data = reinterpret_cast<BYTE*>(buffer);
            out.size = length;
            return true;
        }
        std::free(buffer);
        if (rc != BZ_FINISH_OK || capacity == UINT_MAX)
            return false;
        capacity = doubled(capacity, UINT_MAX);
    }
}

bool decompressBuffer(const BYTE* in, UINT n, UINT maxOutput, MallocBuffer& out)
{
    out = {};
    if (!in || n == 0 || maxOutput == 0)
        return false;
    // One pass over the stream: the output grows (doubling, up to the cap) while the
    // stream goes on, so that refusing an input that unpacks past the cap costs no more
    // than unpacking it once.
    bz_stream stream{};
    UseKeptTables(stream);
    if (BZ2_bzDecompressInit(&stream, 0, 1) != BZ_OK)
        return false;
    stream.next_in = reinterpret_cast<char*>(const_cast<BYTE*>(in));
    stream.avail_in = n;
    const std::uint64_t wanted = std::uint64_t(n) * 5;
    UINT capacity = UINT(std::clamp<std::uint64_t>(wanted, std::min(kMinCapacity, maxOutput), maxOutput));
    auto* buffer = static_cast<char*>(std::malloc(capacity));
    UINT length = 0;
    bool ended = false;
    while (buffer) {
        if (length == capacity) {
            if (capacity >= maxOutput)
                break; // the stream goes on past the cap
            capacity = doubled(capacity, maxOutput);
            auto* grown = static_cast<char*>(std::realloc(buffer, capacity));
            if (!grown)
                break;
            buffer = grown;
        }
        stream.next_out = buffer + length;
        stream.avail_out = capacity - length;
        const int rc = BZ2_bzDecompress(&stream);
        length = capacity - stream.avail_out;
        if (rc == BZ_STREAM_END) {
            ended = true;
            break;
        }
        // Input used up with room left over: the stream is cut short.
        if (rc != BZ_OK || (stream.avail_in == 0 && stream.avail_out > 0))
            break;
    }
    BZ2_bzDecompressEnd(&stream);
    if (!ended) {
        std::free(buffer);
        return false;
    }
    out.data = reinterpret_cast<BYTE*>(buffer);
    out.size = length;
    return true;
}

} // namespace packcodec
