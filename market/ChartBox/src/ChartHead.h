#pragma once

#include "ChartTr.h"

#include <string>

namespace chartbox {

// The answer's day summary as the chart control's head record (143 UTF-16 units, the
// fields of ChartHost/HeadRecord.h): the price format's text in the first field (the
// answer's decimals as a digit when it is empty), every number right-aligned in its field
// with the answer's decimals (the ratio with two). A number its field cannot hold leaves
// the field blank, which the chart reads as 0 (a limit then stays as it was) rather than
// as a cut number; a control character of the price format goes as a blank.
std::u16string HeadRecordFromAnswer(const ChartTrAnswer& answer);

} // namespace chartbox
