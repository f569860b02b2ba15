#pragma once

// The texts a drag hands the chart control when it is dropped on a frame: an object taken
// out of a frame ("[Indica]name@scale", "[Volume]@", "[Signal]name" ...), a frame's title
// ("[Frame]index") or an item ("[Chart]code@name@market@group@"). Any program can send the
// message, so the reader takes any text and never yields a frame index outside the list.

#include "platform/Export.h"

#include <QString>

namespace chart_host {

enum class DropKind { None, Indicator, Signal, Region, Fill, Pattern, Market, Volume, Frame, Item };

struct DropText {
    DropKind kind = DropKind::None;
    // Objects: the kind and Y scale the frame's object add takes, and the name.
    int objectKind = -1;
    int yScale = -1;
    QString name;
    // Frames: the source frame's index (name holds the text after the bracket); -1 when
    // the text names none.
    int frameIndex = -1;
    // Items: code, name, market and group.
    QString code, itemName;
    int market = 0, group = 0;
};

// A drop text as the chart control (graph false) or the graph control reads it: the first
// section word the text holds decides, in the control's order; a text without one is an
// item. An empty text is DropKind::None. Numbers are read leniently: the digits at the
// start (after blanks and a sign), 0 without any, values beyond an int stopped at its
// limits.
KAVRA_EXPORT DropText ParseDropText(const QString& text, bool graph);

// The source frame of a frame drop when it is one of count frames, else -1.
KAVRA_EXPORT int DroppedFrameIndex(const DropText& drop, int count);

// A drop text as a chart window reads the texts it is handed directly: the first of
// "[Chart]", "[Indica]", "[Volume]", "[Signal]", "[Region]", "[Fill]", "[Pattern]",
// "[Market]" found anywhere decides, every occurrence of it is removed. An indicator's
// name is the text before the first "@" and its Y scale the number after it up to a
// further "@" (-1 when empty); a text without "@" names no indicator. "[Frame]" texts and
// texts without a marker are DropKind::None here.
KAVRA_EXPORT DropText ParseWindowDropText(const QString& text);

// A text another program dropped on a chart window (tab-separated fields turned into
// commas, each line ended by CR LF): a code, optionally marked "[ChartCode] : ", then its
// name. The item drop text of its first line's code ("[Chart]code@name@@@") that the
// chart control starts an item by; empty when the first line names no code.
KAVRA_EXPORT QString ItemDropOfCodeText(const QString& text);

} // namespace chart_host
