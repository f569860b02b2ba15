#pragma once

namespace sheethost {

// The Python text the helper runs once at its start: the analysis module PyAnalysis and
// its vector functions, the names of the strategy editor's catalogue (MA, MACD, RSI, OBV(),
// CrossUp, CrossDown, the candle patterns, the price series Open, High, Low, Close,
// Volume, Date) and the functions the helper calls: __sheet_bind(open, high, low, close,
// volume, date) gives the bars' series to the formulas, __sheet_eval(text) computes one
// formula or strategy text (statements, then an expression whose value is drawn) in a
// namespace of its own, and __sheet_report(error) writes an error as the interpreter
// prints it.
extern const char* const kSheetPrelude;

} // namespace sheethost
