#pragma once

#include "Memory/NameSpace.h"

#include <QByteArray>
#include <QString>

// The environment store's log source and its files.
inline constexpr const char* kLocalImplLogSource = "LocalImpl";

namespace formcontainers {

// The real path of `name` inside `folder`, or empty when the name is empty, absolute
// (a leading separator or a drive), holds a NUL (the platform's PathHoldsNul: no file's
// name does) or climbs out of the folder with "..". Both kinds of
// separator are taken; components are matched without regard to case, as in every path
// of the installation. Symbolic links are followed before the comparison: a name whose
// real place lies outside the folder is refused as well, and so is one through a link
// that leads nowhere.
QString EnvironmentPath(const QString& folder, const QString& name);

// The bytes of an environment file holding the group (none: an empty "<Config>"): UTF-16
// little-endian after its byte-order mark, CR LF lines, the declaration line ending in
// CR CR LF, one tab before each namespace and two before each key, namespaces and keys in
// sorted order. Names that cannot be XML names and values that XML cannot carry are
// left out, each with a log line.
QByteArray NamespaceFileBytes(const CNameSpaceMap* group);

} // namespace formcontainers
