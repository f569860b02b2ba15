#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>

class CItem;

namespace watchlist {

// The records of a quote snapshot response: TR "100012" (stocks, integer prices) or
// "100015" (futures, single-precision prices). A record whose fields run past the end of
// the response ends the list; the records read before it are kept.
struct SnapshotRecords {
    QList<CItem> records;
    // The response was cut inside a record.
    bool truncated = false;
};

KAVRA_EXPORT SnapshotRecords ReadSnapshot(const QByteArray& response, bool futures);

} // namespace watchlist
