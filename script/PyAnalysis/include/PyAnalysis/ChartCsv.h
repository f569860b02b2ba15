#pragma once

// Chart rows of a comma-separated text file: date, open, high, low, close and volume.

#include <array>
#include <cstdio>
#include <vector>

namespace pyanalysis {

using ChartRow = std::array<double, 6>;

// Reads the file from its current position: each line (at most 511 characters; a longer
// line is read as several) that yields at least one field is one row, fields taken as
// numbers in file order, fields the line does not have 0.
std::vector<ChartRow> ReadChartCsv(std::FILE* file);

} // namespace pyanalysis
