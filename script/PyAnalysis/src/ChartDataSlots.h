#pragma once

// The slots of the ChartData type, gathered from the files that implement them.

#include "ChartDataObject.h"

#include <vector>

namespace pyanalysis {

template <typename F>
PyType_Slot Slot(int id, F function)
{
    return {id, reinterpret_cast<void*>(function)};
}

// Everything but the deallocator: number, mapping, comparison, text, buffer, members.
std::vector<PyType_Slot> ChartDataSlots();
// The arithmetic, logic and comparison slots.
void AppendNumberSlots(std::vector<PyType_Slot>& slots);

// The series shifted by n bars (n > 0: n bars earlier; n < 0: later), as the function ref.
PyObject* ShiftSeries(const ChartDataObject* series, int n);
// A new series of the integer parts of the values (the truth rule's integer part).
PyObject* IntegerSeries(const ChartDataObject* series);

} // namespace pyanalysis
