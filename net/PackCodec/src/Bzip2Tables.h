#pragma once

#include <bzlib.h>

namespace packcodec {

// Gives a stream (before its BZ2_bz*Init) the work tables the codec keeps for the thread: a
// pack or unpack takes megabytes of tables (at block size 9 about 7.5 MB to pack, 3.6 MB to
// unpack), which the system's allocator would map, clear and unmap again for every buffer
// and file. The last freed tables (up to about 16 MB) stay for the next stream of the
// thread; what the codec writes and reads is the same.
void UseKeptTables(bz_stream& stream);

} // namespace packcodec
