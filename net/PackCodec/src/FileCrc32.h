#pragma once

#include <QString>

#include <cstdint>

namespace packcodec {

// The CRC-32 of zlib and PNG over the file's bytes; 0 when the file cannot be opened or
// read, and for an empty file.
std::uint32_t fileCrc32(const QString& path);

} // namespace packcodec
