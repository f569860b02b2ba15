#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The boards' quote requests for their listed series: the count as decimal text in bytes
// 0-3 (zero bytes after it), then one blank-filled entry per series, every field
// left-aligned and cut to its width.
namespace LadderDeriv {

// One entry: the fields in their order ("pibo1001d": market key, series code;
// "pibo7011a": exchange, series code, real-time code). A missing entry is all blanks.
using SeriesRequestEntry = QList<QString>;

// "pibo1001d": 15-byte entries (3 + 12).
KAVRA_EXPORT QByteArray BuildDomesticListRequest(const QList<SeriesRequestEntry>& entries);
// "pibo7011a": 48-byte entries (8 + 20 + 20).
KAVRA_EXPORT QByteArray BuildOverseasListRequest(const QList<SeriesRequestEntry>& entries);

} // namespace LadderDeriv
