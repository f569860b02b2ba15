#pragma once

#include "LinearRows.h"

// The per-point work of an indicator line's column-by-column walk (DenseLineWalk.h): what
// each pixel column's points make of the column, worked out for all of a line's columns in one
// pass. It is built for the baseline processor and, where the processor has it, for AVX2 (four
// values an instruction instead of two or one); both builds give the same answers.
namespace dense_line {

// What is the same for every column of one line.
struct LineSetup {
    LinearRows::Scale scale; // the rows' scale, prepared
    bool empty = true; // no rows (LinearRows::empty)
    bool sparse = false; // every step that moves is drawn
    double stillStep = 0.0; // a change of value under 0.99 rows' worth
};

// A column's answer: the rows low..high its drawn steps light, the row `last` the pen ends
// on in it and the row `next` of the point after its last (where the step on to the next
// column goes). walk: the column is walked point by point instead (the line breaks, begins
// or ends in it, a point lies on row -1, a value is NaN or infinite).
struct ColumnRows {
    int low = 0, high = 0, last = 0, next = -1;
    bool walk = true;
};

// The answers of columns 0..count - 1 of a line over points 0..n (values[0..n]), column i
// holding the points from ends[i - 1] + 1 (0 for the first) to ends[i].
using ColumnsKernel = void (*)(const double* values, int n, const int* ends, int count, const LineSetup& line,
                               ColumnRows* out);

// The build this processor runs now: AVX2 where it has it, unless FormulaCalc's kernels were
// told to take their baseline builds.
ColumnsKernel ChosenColumnsKernel();

} // namespace dense_line
