#pragma once

#include "Memory/NameSpace.h"

#include <QString>

// The XML file of a set of namespaces: the root element (any name) holds one element per
// namespace, which holds one element per key with the value as its text. Comments are
// skipped. A name that cannot be an XML element name is written as an element "_" with
// the name in its attribute "name", and read back the same way.
namespace kavra::memory {

enum class ReadResult { Ok, Missing, Broken };

// Reads the file into the map (namespaces made as needed, values set, other keys kept);
// only the namespace given when one is. On Broken, *error tells where.
ReadResult ReadNameSpaceFile(const QString& path, CNameSpaceMap& into, QString* error,
                             const QString& onlyNameSpace = QString());
// Writes the map as UTF-16 with byte-order mark and CR LF lines, namespaces and keys in
// sorted order; the old file is replaced only when the new one is complete.
bool WriteNameSpaceFile(const QString& path, const CNameSpaceMap& map, QString* error);

} // namespace kavra::memory
