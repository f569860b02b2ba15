#pragma once

#include "names/NameTable.h"

// The fixed name lists of the formula language.
namespace formula {

const NameTable& MathFunctionNames();
const NameTable& TimeFunctionNames();   // the compression functions
const NameTable& BaseFunctionNames();
const NameTable& MovingAverageFunctionNames();
// The public list's names (FormulaCalc/NameLists.h), numbered by ENMovingAvgCalcType.
const NameTable& MovingAverageKindTable();

// Data variables: the column of a price, breadth, open-interest or amount name.
const NameTable& PriceColumnNames();
const NameTable& BreadthColumnNames();
const NameTable& OpenInterestNames();
const NameTable& AmountNames();

} // namespace formula
