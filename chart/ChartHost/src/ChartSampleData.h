#pragma once

// Sample data a chart shows while its screen is designed: sample files of one stock item in
// the user's chart folder and tables built into the program.

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace chart_sample {

// A sample file holds at most this many records after its header line; a line is read up
// to this many characters and gives at most this many values.
constexpr int kMaxSampleLines = 100000;
constexpr int kMaxSampleLineChars = 298;
constexpr int kMaxSampleValues = 7;

// The file name (no extension) of the sample file for a period type: "n05930day" (4),
// "n05930min5" (2), "n05930min1" (0); empty for the other types.
KAVRA_EXPORT QString SampleFileName(int periodType);

// The numbers of one line split at ",", at most kMaxSampleValues of them (pieces beyond are
// dropped, a piece that is no number reads 0).
KAVRA_EXPORT QList<double> SplitSampleLine(QStringView line);

// A file line's record: date-time, close, open, high, low, volume in the file's order; the
// extra value is the close's direction against the previous close (1 up, -1 down, 0 the
// same or no previous line). Values the line lacks stay empty.
KAVRA_EXPORT tagPacketCoreData SampleLineRecord(const QList<double>& values, const tagPacketCoreData* previous);

// The records of a sample file's bytes: the first line (the header) is skipped, then at most
// kMaxSampleLines lines, each cut to kMaxSampleLineChars characters.
KAVRA_EXPORT QList<tagPacketCoreData> ParseSampleFile(const QByteArray& bytes);

// The records of the file; -1 when it cannot be opened, else the lines read.
KAVRA_EXPORT int ReadSampleFile(const QString& path, QList<tagPacketCoreData>& records);

// The built-in tables: period types 1-3 the intraday table (170 entries, oldest first), 0
// the tick table (170, oldest first), 4 and longer the daily table (152, newest first).
// Each entry is a text "date-time open high low close volume" with single blanks; an index
// outside the table gives an empty text.
KAVRA_EXPORT int BuiltInTableSize(int periodType);
KAVRA_EXPORT QString BuiltInEntry(int periodType, int index);
// The two daily reference texts ("date open high low close") of intraday charts.
KAVRA_EXPORT QStringList DailyReferenceEntries();
// An entry's values filled into the record in order (date-time, open, high, low, close,
// volume); values the text lacks keep the record's.
KAVRA_EXPORT void FillBuiltInRecord(const QString& entry, tagPacketCoreData& record);

} // namespace chart_sample
