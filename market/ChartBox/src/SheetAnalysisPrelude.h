#pragma once

namespace chartbox {

// The Python text a sheet's analysis engine runs once when it is made: the analysis module
// PyAnalysis and its vector functions, the names of the strategy editor's catalogue (MA,
// MACD, RSI, OBV(), CrossUp, CrossDown, the price series Open, High, Low, Close, Volume) and
// two functions the chart calls: __sheet_bind(open, high, low, close, volume, date) gives
// the bars' series to the engine, and __sheet_eval(text) computes one formula or strategy
// text (statements, then an expression whose value is drawn) in a namespace of its own.
extern const char* const kSheetPrelude;

} // namespace chartbox
