#pragma once

#include <vector>

class CObjectElement;

// The bar of each of an element's pattern lines (its first point; -1 for a line without
// one), in the lines' order: a walk over many marks reads them once.
std::vector<int> PatternBars(const CObjectElement& element);

// The first of `bars` (the element's PatternBars) at or after index, with its line in signal;
// past the last line, the next bar of the element's series from the last line's bar on that
// holds a signal (signal -1); -1 when there is none.
int NextPatternBar(const CObjectElement& element, const std::vector<int>& bars, int index, int& signal);

// NextPatternBar, except that a bar before index found past the recorded lines gives way to
// the next signal bar from index on: an exit before an entry never closes it.
int NextSignalBar(const CObjectElement& element, const std::vector<int>& bars, int index, int& mark);
