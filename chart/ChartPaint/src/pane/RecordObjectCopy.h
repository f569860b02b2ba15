#pragma once

#include "ChartDialogs/PropertyINDICA.h"

#include <QList>

class CObjectElement;
class CObjectIndex;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_VOLUME;

// Copying a property record's settings into a chart-object descriptor: what a block's adders
// and its change operations share. Counts never pass the descriptor's room.

// A hidden line is drawn with no pen.
constexpr int HIDDEN_LINE_STYLE = 5;

// An output line's pen, draw type and sub-infos 1-5.
void StyleIndicaLine(CObjectElement& element, const CProperty_INDICA::CProperty_INDICA_SubDB& line);
// An output line's pen, draw type, sub-infos 1-5, the two base types and the last-value flag.
void StyleIndicaElement(CObjectElement& element, const CProperty_INDICA::CProperty_INDICA_SubDB& line);
// The signal line's settings (sub-info 5 only with withSubInfo5).
void StyleIndicaSignal(CObjectElement& signal, const CProperty_INDICA& record, bool withSubInfo5);
// The record's base lines become the descriptor's (count and lines).
void CopyIndicaBaseLines(CObjectIndex& object, const QList<CProperty_INDICA::CProperty_INDICA_Basis>& lines);
// An indicator record's item and frequency: compare code, logic name, compare market and
// task, frequency and its value.
void CopyIndicaIdentity(CObjectIndex& object, const CProperty_INDICA& record);
// An indicator record's calculation type and values, and its base lines.
void CopyIndicaCalculation(CObjectIndex& object, const CProperty_INDICA& record);
// The display settings of an indicator record: decimals, title, the cloud and its colours, the
// volume-band and moving-average switches.
void CopyIndicaDisplay(CObjectIndex& object, const CProperty_INDICA& record);
// The descriptor's data bindings replaced by the record's, one by one.
void CopyDataBindings(CObjectIndex& object, const QList<CProperty_DATA_Binding>& bindings);

// A strategy of trade side 0 hides its short lines (2 and 3), of side 1 its long lines.
bool IsHiddenByTradeSide(int side, int line);
// A strategy record's payoff entries as the descriptor's base lines: a value chosen of two by
// the selector; line 2 repeats line 1's index, colour and style; lines 4 and 5 keep their own
// weight and later lines repeat line 5's.
void CopyStrategyBaseLines(CObjectIndex& object, const CProperty_OPTIMIZE& record);
// A strategy record's entry and exit lines display.
void CopyStrategyDisplay(CObjectIndex& object, const CProperty_OPTIMIZE& record);
// A strategy record's trade side and the rest of its settings (scales, calculation values,
// times, item texts).
void CopyStrategySettings(CObjectIndex& object, const CProperty_OPTIMIZE& record);
// The strategy's four lines: colour and two mark settings each, a line the trade side leaves
// out hidden first.
void CopyStrategyLines(CObjectIndex& object, const CProperty_OPTIMIZE& record);
// A pattern record's candle patterns (count and patterns).
void CopyCandlePatterns(CObjectIndex& object, const CProperty_PATTERN& record);
// The volume record's items: its volume and bar types, the up, down and unchanged colour
// sets, the line, the gradient, the markers, the title and the last-value label.
void ApplyVolumeRecord(CObjectIndex& volume, const CProperty_VOLUME& r);
