#pragma once

#include <QString>

struct tagPacketCoreData;

// The preview's built-in sample data: price rows as text, one bar each ("date-time open
// high low close volume", numbers between single blanks; a number may carry a tab after
// it), in tables of 200 slots whose unused slots are null.
namespace preview_samples {

constexpr int kTableSlots = 200;

// The table of a period: daily (4 and longer, newest first), minute (1-3) or tick (0),
// both intraday tables oldest first.
const char16_t* const* PriceRows(int periodType);
// The two trading days before the intraday samples (no volume).
const char16_t* const* PreviousDayRows();
constexpr int kPreviousDays = 2;

// The graph samples' labels: "2007년" to "2016년", then an empty one that ends them.
const char16_t* YearLabel(int i);
constexpr int kYearLabels = 11;
// The default graph series of ten values.
double FixedValue(int i);
constexpr int kFixedValues = 10;

// The row's numbers into the first fields of bar (date-time, open, high, low, close,
// volume, extra); the fields the row does not give keep their values. Each piece between
// blanks is read as a number up to its first character that is not part of one (none: 0).
void ParseRow(const char16_t* row, tagPacketCoreData& bar);

} // namespace preview_samples
