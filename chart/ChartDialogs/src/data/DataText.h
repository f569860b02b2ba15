#pragma once

#include "platform/Export.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The values under the mouse as the data trace and data watch windows show them, and where
// the trace window stands, apart from any window.
namespace data_text {

// The widest a name may count, in pixels.
constexpr int kMaxNameWidth = 120;
// The longest name or value a row shows.
constexpr int kMaxCellText = 99;
// Widths closer than this to the last ones do not resize the trace window.
constexpr int kResizeStep = 10;

using TextWidth = std::function<int(const QString&)>;

// A data text's rows. The text is lines ended by "\n": a line with ":" is a row of a name
// and the value after the first ":"; a line without one is a heading, whose value is "@"
// when its "\n" is followed by "@" (the "@" is then skipped) and " " otherwise. Text after
// the last "\n" is not read. The widths start from the given ones (-1: none yet) and only
// grow; a name counts as at most 120 pixels.
struct DataRows {
    QStringList names;
    QStringList values;
    int nameWidth = -1;
    int valueWidth = -1;
};
KAVRA_EXPORT DataRows ParseDataText(const QString& text, const TextWidth& width, int nameWidth = -1, int valueWidth = -1);

// Whether the trace window's height is fitted again after a new text.
KAVRA_EXPORT bool TraceNeedsResize(int oldRows, int newRows, int oldNameWidth, int newNameWidth, int oldValueWidth,
                      int newValueWidth);

// A row's text as the list shows it: at most 99 characters.
KAVRA_EXPORT QString CellText(const QString& text);

// The row height used for sizing: the list's first row, else the fallback.
KAVRA_EXPORT int SizingRowHeight(int firstRowHeight, int fallback);

// How near the mouse may come to the trace window before it goes to the other edge: for a
// chart wider than 2.5 window widths a window width and a quarter, else half a width.
KAVRA_EXPORT int TraceNearZone(long long chartWidth, int windowWidth);

// Where the trace window goes on a chart mouse move, in the chart window's coordinates: the
// side it takes (-1 left, 1 right) and whether it moves at all. A window not placed yet
// (side 0) never moves here.
struct TracePlace {
    bool moved = false;
    int side = 0;
    int x = 0;
};
KAVRA_EXPORT TracePlace PlaceTraceOnMove(const QRect& chart, QPoint mouse, int side, int force, int windowWidth, int width);
// The first placement: the edge on the mouse's side of the chart's middle.
KAVRA_EXPORT TracePlace PlaceTraceFirst(const QRect& chart, QPoint mouse, int width);
// The mouse over the window itself: it goes to the other edge when the mouse comes within
// half a window width of the edge it stands at.
KAVRA_EXPORT TracePlace DodgeTrace(const QRect& chart, QPoint mouse, int side, int windowWidth, int width);

} // namespace data_text
