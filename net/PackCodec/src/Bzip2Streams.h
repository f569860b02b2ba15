#pragma once

#include <cstdint>
#include <limits>

class QIODevice;

// bzip2 streams between two open devices, read and written in pieces.
namespace packcodec {

// TooLarge: the stream unpacks to more than the caller's limit; nothing past the limit is
// written.
enum class StreamResult { Ok, ReadError, WriteError, DataError, TooLarge };

// Compresses all of source into one bzip2 stream of the given block size.
StreamResult compressStream(QIODevice& source, QIODevice& dest, int blockSize100k);

// Decompresses source into dest, at most maxOutput bytes: a stream that unpacks to more is
// stopped there (TooLarge), so that a few bytes that unpack to gigabytes cannot fill a
// disk. Streams that follow one another (as several bzip2 runs appended to one file) are
// all read; bytes after the last stream that do not start another one are ignored.
StreamResult decompressStream(QIODevice& source, QIODevice& dest,
                              std::uint64_t maxOutput = std::numeric_limits<std::uint64_t>::max());

} // namespace packcodec
