#pragma once

#include "FormulaCalc/OptimizeRecords.h"

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Readers of the result files the optimizer appends to in a run's folder:
// "OptimizeSummary.ors" (488-byte blocks) and "OptimizeHistory.oth" (groups of a key, the
// long trades and the short trades). Keys are the results' labels, found without regard to
// case. The files are opened read-only (a regular file only, as large as it is then) and
// walked to their end, however many results a run wrote; a count that the rest of the file
// cannot hold ends the walk, so a cut or damaged file never makes a reader allocate or read
// past its end.
namespace optimize_files {

// The 100 UTF-16 units of a block's key, up to the first zero.
KAVRA_EXPORT QString KeyOf(const char* units);

// A summary block's file image; false when it is shorter than 488 bytes.
KAVRA_EXPORT bool ParseSummaryBlock(const QByteArray& block, QString* key, tagOptimizeSummary* summary);
// A trade record's file image (128 bytes; false when shorter).
KAVRA_EXPORT bool ParseHistoryRecord(const QByteArray& record, tagOptResultSubHistory* trade);

// The first summary of the key; false when the file is missing or holds none.
KAVRA_EXPORT bool ReadSummary(const QString& path, const QString& key, tagOptimizeSummary* summary);

// The trades of one result.
struct HistoryGroup {
    bool found = false;
    QList<tagOptResultSubHistory> longTrades;
    QList<tagOptResultSubHistory> shortTrades;
};
// The first group of the key that holds trades on either side, both sides read; an empty
// key in the file ends the walk.
KAVRA_EXPORT HistoryGroup ReadHistory(const QString& path, const QString& key);

// Whether a trade's code is one of the short side: 2, 3 or an exit rule's code above 200.
KAVRA_EXPORT bool IsShortTrade(int code);

} // namespace optimize_files
