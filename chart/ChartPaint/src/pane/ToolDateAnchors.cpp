// How a drawing tool's point finds its bar again from the date-time it keeps.
#include "ToolDateAnchors.h"

#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The period key of a date: its year on yearly data, its month on monthly data.
double PeriodKey(double date, int period)
{
    // A yyyymmdd date loses its last four digits for the year or two for the month: 20240315 gives
    // 2024 with period 8 and 202403 with period 6. Any other period keeps the whole date.
    const double divisor = period == 8 ? 10000.0 : period == 6 ? 100.0 : 1.0;
    return std::trunc(date / divisor);
}

} // namespace

double ToolDateInDataForm(double value, double first)
{
    if (value == DBL_MAX)
        return value;
    // The factor of 100 and the 1e9 bound tell fourteen-digit date-times from eight-digit dates:
    // 20240315093000 against a first bar of 20240102 becomes 20240315.
    if (value > first * 100 && value > 1e9 && first < 1e9)
        return std::trunc(value / 1e6);
    if (value < first * 100 && value < 1e9 && first > 1e9)
        return value * 1e6 + 1;
    return value;
}

double ToolTimeOnDayOf(double value, double last)
{
    // The day comes from last and the six time digits from value: 20240103093015 with a last of
    // 20240105153000 gives 20240105093015.
    return std::trunc(last / 1e6) * 1e6 + std::trunc(value - std::trunc(value / 1e6) * 1e6);
}

double ToolBarDateTime(const CBasicBlock& pane, const CPacketMemory* packet, int index)
{
    if (index > pane.GetEndIndex())
        return pane.GetPostSpanDateTime(index);
    return packet ? packet->GetValue(PDT_DATETIME, std::max(index, 0)) : DBL_MAX;
}

int MatchToolDate(const ToolDateSeries& series, double value, int nearest, bool stretchLast)
{
    const CPacketMemory& packet = series.packet;
    const int count = series.count;
    if (value == DBL_MAX || count < 1)
        return -1;
    const double first = packet.GetValue(PDT_DATETIME, 0);
    const double last = packet.GetLastValue(PDT_DATETIME);
    // This comes before the count test, so a date past the data still gets a post-span index when
    // there is just one bar.
    if (value > last)
        return series.pane.GetPostSpanDateTimeIndex(value);
    if (value < first || count < 2)
        return -1;
    const int period = series.period;
    for (int i = 0; i + 1 < count; ++i) {
        const double d0 = packet.GetValue(PDT_DATETIME, i);
        double d1 = packet.GetValue(PDT_DATETIME, i + 1);
        const bool lastPair = i == count - 2;
        if (stretchLast && lastPair && period > 4 && d1 < value)
            d1 = CDrawBlock::GetNextPeriodDate(d1, period);
        // Each pair is half open, so a value equal to d1 is left to the next pair, where it is d0.
        // The last pair has no successor and takes its own end too.
        if (!(d0 <= value && (value < d1 || (value == d1 && lastPair))))
            continue;
        // A month or year without a bar gives -1 even between two bars. On monthly bars 20240131
        // and 20240329, 20240305 has key 202403 and takes the later bar, while 20240210 matches
        // neither.
        if (period >= 6) {
            const double key = PeriodKey(value, period);
            return PeriodKey(d0, period) == key ? i : PeriodKey(d1, period) == key ? i + 1 : -1;
        }
        if (period == 5 && series.weekToEarlier)
            return value == d1 ? i + 1 : i;
        if (value == d1)
            return i + 1;
        if (value == d0 || d0 == d1)
            return i;
        // Between bars 20240110 and 20240115, 20240112 is 2 from the earlier and 3 from the later,
        // so it takes the earlier.
        if (nearest == 1)
            return value - d0 < d1 - value ? i : i + 1;
        return i + 1;
    }
    return -1;
}

bool IsANALPointPinned(const CANALDraw& tool, int point)
{
    // A coordinate of -1 means the pixel is not set, and one unset coordinate is enough to leave
    // the point unpinned.
    return tool.IsPositionFix() != 0 && tool.GetDataPoint_X(point) != -1 && tool.GetDataPoint_Y(point) != -1;
}

bool IsANALMemoText(const CANALDraw& tool)
{
    return tool.m_eANALToolType == ANAL_TOOL_TEXT && tool.m_nTextMemo == 1;
}
