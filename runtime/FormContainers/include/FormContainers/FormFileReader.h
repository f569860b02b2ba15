#pragma once

#include "platform/Export.h"

#include <QString>

class CXmlParser;
class ICompress;

// Reading a form file (and a keep-value file, which is stored the same way) into a parser.
//
// Two forms are told apart by the first 8 bytes. A packed file starts with "kelvaXML" and
// two bytes nobody reads, standing in for the first 10 bytes of a bzip2 stream
// ("BZh11AY&SY"); the rest is that stream, which unpacks to UTF-16 little-endian text
// with a byte-order mark. Any other file is XML the parser reads from the path.
namespace formcontainers {

enum class FormFileRead {
    // The file could not be opened; the parser holds nothing.
    NotOpened,
    // A packed file too short to hold the head, a failed decompression or a plain file
    // that does not parse; the reason is in `error`.
    Failed,
    // A packed file was unpacked and handed to the parser, or a plain file parsed. An
    // unpacked text that does not parse leaves the parser without a document.
    Read,
};

// The path may be in Windows form. `compress` unpacks packed files; without one a packed
// file fails.
KAVRA_EXPORT FormFileRead ReadFormFile(const QString& path, ICompress* compress, CXmlParser& parser, QString* error = nullptr);

} // namespace formcontainers
