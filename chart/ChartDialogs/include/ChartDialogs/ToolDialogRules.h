#pragma once

#include "platform/Export.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class CPacketMemory;

// The plain rules of the drawing-tool dialogs, apart from any window: where a date-time
// falls among the bars, how a point's date-time reads, the list searches of the font part
// and the guard that keeps dashed lines one pixel wide.
namespace tool_dialogs {

// The snap codes of the seven Y radios in the order of their ids ("선택", "시가", "종가",
// "고가", "저가", "최대", "최소").
inline constexpr std::array<int, 7> kSnapCodes = {-1, 1, 4, 2, 3, 5, 6};
// The radios' positions in that order.
enum SnapRadio : int { kSnapSelect = 0, kSnapOpen, kSnapClose, kSnapHigh, kSnapLow, kSnapMax, kSnapMin };
// The radio position of a snap code; -1 for a code no radio has (0 included).
KAVRA_EXPORT int SnapRadioIndex(int code);

// The bar of a date-time in the store's column 0: the first bar at or after the value (the
// first bar for a value before it); -1 for no value, a negative value, an empty store, a
// value of another digit count than the first bar's (a date against intraday stamps) or a
// value after the last bar.
KAVRA_EXPORT int GetXIndexFromValue(const CPacketMemory* packets, double value);

// A point's date-time as the intraday text edit shows it, "YYYY/MM/DD-hh:mm:ss"; empty for
// no value, 0 or less, and for a value of fewer than 14 digits.
KAVRA_EXPORT QString XDateTimeText(double value);
// The date of a day value's digits YYYYMMDD (a longer value's first eight); invalid for
// no value, 0 or less, or digits that make no date.
KAVRA_EXPORT QDate XDateOf(double value);
// A picked date as the day value YYYYMMDD.
KAVRA_EXPORT double XValueOfDate(const QDate& date);

// The item that starts with text, ignoring case, searched from the second item on and
// wrapping round to the first (the first is tried last); -1 for none or an empty text.
KAVRA_EXPORT int FindPrefixWrapAround(const QStringList& items, const QString& text);

// The 20 sizes of the font part, "6" to "120".
KAVRA_EXPORT const QStringList& ToolFontSizes();
// The style list's index of a weight and italic flag: 0 "보통" (400), 1 "굵게" (700),
// 2 "기울임", 3 "굵게기울임"; any other weight shows "보통".
KAVRA_EXPORT int ToolFontStyleIndex(int weight, int italic);
// The weight and italic flag of a style index (0 for one outside the list).
KAVRA_EXPORT int ToolFontWeightOfStyle(int index);
KAVRA_EXPORT int ToolFontItalicOfStyle(int index);

// A dashed line is one pixel wide: after the user picks a style, or a width, the other of
// the pair as it has to become. Styles 0 (solid) and 5 (none) take any width.
struct LineStyleWidth {
    int style = 0;
    int width = 1;
    bool operator==(const LineStyleWidth&) const = default;
};
KAVRA_EXPORT LineStyleWidth GuardPickedStyle(int style, int width);
KAVRA_EXPORT LineStyleWidth GuardPickedWidth(int style, int width);

// The number a decimal edit holds as the dialogs read it: its leading number, 0 for none.
KAVRA_EXPORT double EditDecimal(const QString& text);
// The whole number a quantity edit holds: its leading digits, 0 for none ("12ab" is 12).
KAVRA_EXPORT int EditWholeNumber(const QString& text);

} // namespace tool_dialogs
