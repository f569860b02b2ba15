/*
 * Pumps data between two devices through bzlib in 64 kB pieces, so memory use does not grow with
 * the file's size. Packing ends on an empty read, which switches bzlib from running to finishing.
 * Unpacking keeps the input that bzlib has not used yet at the front of one buffer, and that
 * buffer outlives the single stream, so the rest of a piece becomes the start of the next stream.
 * Early returns rely on BzStream to release bzlib's tables; dest may by then hold part of the
 * output, which the caller has to drop.
 */
#include "Bzip2Streams.h"

#include "Bzip2Tables.h"

#include <QIODevice>

#include <bzlib.h>

#include <cstring>
#include <vector>

namespace packcodec {

namespace {

constexpr int kPiece = 64 * 1024;

bool writeAll(QIODevice& dest, const char* data, qint64 size)
{
    return size == 0 || dest.write(data, size) == size;
}

// Ends a bz_stream with the end call that matches the init call that set it up.
struct BzStream {
    bz_stream stream {};
    // Stays null until init has succeeded, so a failed init is not followed by an end call.
    int (*end)(bz_stream*) = nullptr;

    // The allocator hooks must be in place before init, which already allocates through them.
    BzStream() { UseKeptTables(stream); }
    // bzlib's state points back at its bz_stream and refuses calls made through a copy, so the
    // object stays where it was set up.
    BzStream(const BzStream&) = delete;
    BzStream& operator=(const BzStream&) = delete;
    ~BzStream()
    {
        if (end)
            end(&stream);
    }
};

} // namespace

StreamResult compressStream(QIODevice& source, QIODevice& dest, int blockSize100k)
{
    BzStream stream;
    if (BZ2_bzCompressInit(&stream.stream, blockSize100k, 0, 0) != BZ_OK)
        return StreamResult::DataError;
    stream.end = BZ2_bzCompressEnd;
    bz_stream* bz = &stream.stream;
    std::vector<char> in(kPiece), out(kPiece);
    bool finished = false;
    while (!finished) {
        const qint64 got = source.read(in.data(), kPiece);
        if (got < 0)
            return StreamResult::ReadError;
        // An empty source gets here on the first read and still yields a complete, empty bzip2
        // stream.
        const bool last = got == 0;
        bz->next_in = in.data();
        bz->avail_in = unsigned(got);
        const int action = last ? BZ_FINISH : BZ_RUN;
        for (;;) {
            bz->next_out = out.data();
            bz->avail_out = kPiece;
            const int rc = BZ2_bzCompress(bz, action);
            if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK && rc != BZ_STREAM_END)
                return StreamResult::DataError;
            if (!writeAll(dest, out.data(), kPiece - bz->avail_out))
                return StreamResult::WriteError;
            if (rc == BZ_STREAM_END) {
                finished = true;
                break;
            }
            if (action == BZ_RUN && bz->avail_in == 0)
                break;
        }
    }
    return StreamResult::Ok;
}

StreamResult decompressStream(QIODevice& source, QIODevice& dest, std::uint64_t maxOutput)
{
    std::uint64_t written = 0;
    std::vector<char> in(kPiece), out(kPiece);
    unsigned pending = 0; // input bytes read but not yet consumed, at the start of `in`
    bool endOfInput = false;

    auto refill = [&]() -> bool {
        // With a full buffer the read would ask for 0 bytes, and its 0 would be mistaken for the
        // end of the input.
        if (endOfInput || pending == kPiece)
            return true;
        const qint64 got = source.read(in.data() + pending, kPiece - pending);
        if (got < 0)
            return false;
        if (got == 0)
            endOfInput = true;
        pending += unsigned(got);
        return true;
    };

    for (bool firstStream = true;; firstStream = false) {
        if (!refill())
            return StreamResult::ReadError;
        // After the first stream, another one follows only where its magic does.
        if (!firstStream && (pending < 3 || std::memcmp(in.data(), "BZh", 3) != 0))
            return StreamResult::Ok;

        BzStream stream;
        if (BZ2_bzDecompressInit(&stream.stream, 0, 0) != BZ_OK)
            return StreamResult::DataError;
        stream.end = BZ2_bzDecompressEnd;
        bz_stream* bz = &stream.stream;
        for (;;) {
            bz->next_in = in.data();
            bz->avail_in = pending;
            bz->next_out = out.data();
            bz->avail_out = kPiece;
            const int rc = BZ2_bzDecompress(bz);
            if (rc != BZ_OK && rc != BZ_STREAM_END)
                return StreamResult::DataError;
            const unsigned produced = kPiece - bz->avail_out;
            // written never exceeds maxOutput, so the subtraction cannot wrap. With a limit of
            // 100000 and 65536 written, 34464 remain, and a full second piece is refused whole.
            if (produced > maxOutput - written)
                return StreamResult::TooLarge;
            written += produced;
            if (!writeAll(dest, out.data(), produced))
                return StreamResult::WriteError;
            const unsigned consumed = pending - bz->avail_in;
            std::memmove(in.data(), in.data() + consumed, bz->avail_in);
            pending = bz->avail_in;
            if (rc == BZ_STREAM_END)
                break;
            const bool stalled = consumed == 0 && bz->avail_out == kPiece;
            if (stalled) {
                if (endOfInput)
                    return StreamResult::DataError; // the stream ends before its end marker
                if (!refill())
                    return StreamResult::ReadError;
            } else if (pending < kPiece / 2 && !refill()) {
                return StreamResult::ReadError;
            }
        }
    }
}

} // namespace packcodec
