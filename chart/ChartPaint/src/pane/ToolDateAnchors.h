#pragma once

class CANALDraw;
class CBasicBlock;
class CPacketMemory;

// How a drawing tool's point finds its bar again from the date-time it keeps: the ordinary
// block over the price packet and the special-chart block over its own series share these
// rules.

// A stored date-time brought to the data's form: a date-time against daily data keeps its
// date, a date against intraday data becomes its first second (hhmmss 000001).
double ToolDateInDataForm(double value, double first);

// The same time of day on the day of last (both yyyymmddhhmmss).
double ToolTimeOnDayOf(double value, double last);

// The date-time of the bar at an index of a packet: bar 0's left of the data, the pane's
// post-span date right of its end index; DBL_MAX without a packet.
double ToolBarDateTime(const CBasicBlock& pane, const CPacketMemory* packet, int index);

// The bars a tool point is matched against, and the rules that differ between blocks.
struct ToolDateSeries {
    const CBasicBlock& pane;
    const CPacketMemory& packet;
    int count = 0;             // bars to scan
    int period = 0;            // the pane's packet period type
    bool weekToEarlier = false; // weekly data: a date between two bars takes the earlier one
};

// The bar of a date-time: the post-span index past the last bar; -1 before the first bar, for
// an empty value or with fewer than two bars. Monthly and yearly data match by month or year;
// otherwise an exact date wins, and with nearest 1 a date between two bars goes to the nearer
// one (ties to the later), else to the later. stretchLast lets the last pair end one period
// after the last bar.
int MatchToolDate(const ToolDateSeries& series, double value, int nearest, bool stretchLast);

// A tool with a fixed position keeps a point whose pixel is set wherever the data go.
bool IsANALPointPinned(const CANALDraw& tool, int point);
// A text tool in memo mode points at a bar with its point 2.
bool IsANALMemoText(const CANALDraw& tool);
