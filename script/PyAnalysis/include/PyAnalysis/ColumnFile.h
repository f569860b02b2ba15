#pragma once

// The binary column file: a header (record count R, field count N, N descriptors of 20
// bytes), then R records oldest first, each a date key (YYYYMMDD) and N values, all
// little-endian 32-bit signed integers.

#include <cstdio>
#include <vector>

namespace pyanalysis {

enum class ColumnFileError {
    None,
    HeaderCutShort, // R, N or the descriptors cannot be read
    TooFewFields, // N below 2
    BadColumn, // the column is not one of 0..N-1
    SizeMismatch, // R records of N fields do not fit the file
};

// Aligns one column of the file to the dates (element 0 the newest, YYYYMMDD numbers):
// each date that has a record receives the column's value times the scale, every other
// date 0. The file is read from its current position to its end; a short read in the
// records ends the walk with what was aligned so far.
ColumnFileError AlignColumn(std::FILE* file, const std::vector<double>& dates, double scale, int column,
                            std::vector<double>& values);

} // namespace pyanalysis
