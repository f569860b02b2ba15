#pragma once

class QIODevice;

// bzip2 streams between two open devices, read and written in pieces.
namespace packcodec {

enum class StreamResult { Ok, ReadError, WriteError, DataError };

// Compresses all of source into one bzip2 stream of the given block size.
StreamResult compressStream(QIODevice& source, QIODevice& dest, int blockSize100k);

// Decompresses source into dest. Streams that follow one another (as several bzip2
// runs appended to one file) are all read; bytes after the last stream that do not
// start another one are ignored.
StreamResult decompressStream(QIODevice& source, QIODevice& dest);

} // namespace packcodec
