#pragma once

#include "platform/WinTypes.h"

// bzip2 of whole memory buffers. Output buffers come from malloc; on failure nothing is
// handed out.
namespace packcodec {

struct MallocBuffer {
    BYTE* data = nullptr;
    UINT size = 0;
};

// Compresses with the given block size (1..9, in units of 100 kB). The output buffer
// starts at the input's size and doubles until the stream fits.
bool compressBuffer(const BYTE* in, UINT n, int blockSize100k, MallocBuffer& out);

// Decompresses one bzip2 stream in one pass. The output buffer starts at five times the
// input's size and doubles while the stream goes on, up to maxOutput bytes; a stream that
// unpacks to more fails (and nothing is handed out).
bool decompressBuffer(const BYTE* in, UINT n, UINT maxOutput, MallocBuffer& out);

} // namespace packcodec
