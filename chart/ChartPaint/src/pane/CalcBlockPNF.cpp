// The point-and-figure chart: closes snapped to a grid of boxes, a column of rising or falling
// boxes for as long as the closes keep moving by the reversal amount beyond the column's end.
// Each column is one record of packet 7 from its first box (open) to its last (close).
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/ObjectTypes.h"

#include <algorithm>
#include <any>
#include <optional>
#include <cmath>

namespace {

constexpr int kUserBoxPreset = 15;
// Past this many further boxes in one bar the column ends at the close itself and the build
// stops: the box is too small for the prices.
constexpr int kMaxBoxSteps = 100;

// The grid level nearest the close beyond the level, moving by the box: up while below the
// close, down while above it. More than kMaxBoxSteps further boxes give the close itself.
double NextGridLevel(double level, double box, double close, bool& bailed)
{
    const bool up = close > level;
    double next = up ? level + box : level - box;
    for (int steps = 0; up ? next < close : next > close;) {
        if (++steps > kMaxBoxSteps) {
            bailed = true;
            return close;
        }
        next += up ? box : -box;
    }
    return next;
}

// The largest multiple of the box that does not exceed the close. A box below the close's
// precision would never move the level: the level then stays where the division put it.
double GridBase(double close, double box)
{
    double base = std::trunc(close / box) * box;
    while (base < close && base + box != base)
        base += box;
    if (base > close)
        base -= box;
    return base;
}

// Notes in the pane when the boxes of a column were reached: every grid level from `from` to
// `to`, stepping by the box, stamped with the bar's date-time, under the column's record of
// packet 7. A fresh column starts its list anew; a column that grows adds only the levels
// beyond the last one noted, so that a real-time pass walking the same bars again notes none
// twice.
void NoteColumnBoxes(CBasicBlock& pane, int row, double from, double to, double box, double dateTime, bool fresh)
{
    if (row < 0 || !(box > 0.0))
        return;
    if (fresh)
        pane.AddPNFPacketDTValue(row, tagPNFPacketDateTime());
    const bool up = to >= from;
    const QList<double> noted = pane.GetPNFPacketDTValue(row).arrSecond;
    const double last = noted.isEmpty() ? CHART_EMPTY_VALUE : noted.last();
    double level = from;
    for (int steps = 0; steps <= kMaxBoxSteps + 1 && (up ? level <= to + box / 2 : level >= to - box / 2); ++steps) {
        if (last == CHART_EMPTY_VALUE || (up ? level > last + box / 2 : level < last - box / 2))
            pane.AddPNFPacketDTValue(row, dateTime, level);
        level += up ? box : -box;
    }
}

constexpr int kPNFKind = 11;

// Where the walk stands after a bar: the column being built, its last grid level and
// direction, the columns made, the volume since the last one, the last close taken, and the
// highest close up to the bar (the presets' boxes follow it).
struct PNFWalk {
    tagPacketCoreData column;
    double level = CHART_EMPTY_VALUE;
    int direction = 0;
    int columns = 0;
    double refusedOpen = CHART_EMPTY_VALUE;
    bool bailed = false;
    double volume = 0.0;
    double lastClose = 0.0;
    double highestThrough = CHART_UNSET_MAXIMUM;
};

} // namespace

int CCalcBlock::CalcPNFData(CObjectIndex* price, ENDataParsingType type, int flag)
{
    CalcBuildPass pass;
    if (!price || !OpenCalcBuild(pass, type, flag, 1))
        return 0;
    const double first = pass.Close(pass.start);
    const bool full = !pass.IsRealTime();
    if (!full)
        ForgetWalkMarks();
    // The boxes follow the highest close; a resumed walk knows it up to the bar before the
    // newest and takes in the newest close alone.
    double highest = CHART_UNSET_MAXIMUM;
    double lowest = CHART_EMPTY_VALUE;
    // A copy: looking for the mark again may replace the one it came from.
    const CalcWalkMark* resumable = full ? ResumableWalkMark(kPNFKind, pass.start, pass.end) : nullptr;
    const PNFWalk* found = resumable ? std::any_cast<PNFWalk>(&resumable->state) : nullptr;
    const std::optional<PNFWalk> saved = found ? std::optional<PNFWalk>(*found) : std::nullopt;
    if (saved) {
        highest = saved->highestThrough;
        double newest = CHART_UNSET_MAXIMUM, unused = CHART_EMPTY_VALUE;
        pass.price->GetMaxMinValue(pass.end, pass.end, PDT_CLOSE, newest, unused, 0, 0);
        if (newest != CHART_UNSET_MAXIMUM && (highest == CHART_UNSET_MAXIMUM || newest > highest))
            highest = newest;
    } else {
        pass.price->GetMaxMinValue(pass.start, pass.end, PDT_CLOSE, highest, lowest, 0, 0);
    }

    const int preset = std::max(price->GetCalcObj_Type(), 0);
    int count = std::max(price->GetCalcObjI_Info(), 0);
    // The presets are those of the decade of a tenth of the highest close: boxes of a
    // fraction of a percent of the price, not of ten percent.
    double box = PresetBoxSize(highest / 10.0, preset, count);
    if (preset != kUserBoxPreset && (box == CHART_EMPTY_VALUE || box <= 0.0))
        return 0;
    if (preset == kUserBoxPreset)
        box = price->GetCalcObjD_Info();
    if (!(box > 0.0))
        return 0;
    const double reversal = count * box;
    const double base = GridBase(first, box);
    price->SetCalcObjD_Info(box);
    price->SetCalcObj_Value(reversal);

    PNFWalk w;
    w.column.dVolume = 0.0;
    w.lastClose = first;
    int from = pass.start;
    const CalcWalkMark* mark = saved ? ResumeWalk(kPNFKind, pass.start, pass.end, box, reversal) : nullptr;
    if (mark) {
        w = *saved;
        from = pass.end;
    } else {
        if (full)
            BeginWalkMarks(kPNFKind, pass.start, box, reversal);
        if (pass.WritesAll())
            m_pBasicBlock->InitPNFPacketDTValue();
    }
    // The highest close up to the bar before the newest, for that bar's mark.
    double highestBefore = highest;
    if (full && !mark && pass.end > pass.start) {
        highestBefore = CHART_UNSET_MAXIMUM;
        double unused = CHART_EMPTY_VALUE;
        pass.price->GetMaxMinValue(pass.start, pass.end - 1, PDT_CLOSE, highestBefore, unused, 0, 0);
    }
    const auto lastRow = [&] { return int(pass.series->GetPacketSize()) - 1; };

    tagPacketCoreData& column = w.column;
    double& level = w.level;
    int& direction = w.direction;
    int& columns = w.columns;
    double& refusedOpen = w.refusedOpen; // the open of a one-box column that was not drawn
    bool& bailed = w.bailed;
    double& volume = w.volume;
    double& lastClose = w.lastClose;
    const auto step = [&](int bar) {
        // No column before the last bar: what the series holds is an earlier pass's
        // provisional column, which no element of the walk stands for (taken back, it
        // would come and go with every other tick; kept, it would stand for the first
        // column). The last bar builds the series again.
        if (bar == pass.end && columns == 0 && !pass.WritesAll())
            RestartCalcSeries(pass);
        const double close = pass.Close(bar);
        if (close == CHART_EMPTY_VALUE)
            return;
        lastClose = close;
        if (pass.Volume(bar) != CHART_EMPTY_VALUE)
            volume += pass.Volume(bar);
        column.dVolume = volume;
        column.dDateTime = pass.DateTime(bar);
        if (level == CHART_EMPTY_VALUE) {
            column.dOpen = column.dHigh = column.dLow = level = base;
            return;
        }
        if (close == level)
            return;
        column.dHigh = std::max(close, column.dHigh);
        column.dLow = std::min(close, column.dLow);
        const int move = close > level ? 1 : -1;
        if (move > 0 ? close < level + reversal : close > level - reversal)
            return;
        const double next = NextGridLevel(level, box, close, bailed);
        column.dClose = next;
        if (move == direction) {
            if (pass.WritesAll() || bar == pass.end) {
                m_pBasicBlock->UpdatePacket(7, PDT_DATETIME, column.dDateTime);
                m_pBasicBlock->UpdatePacket(7, PDT_CLOSE, next);
                NoteColumnBoxes(*m_pBasicBlock, lastRow(), move > 0 ? level + box : level - box, next, box,
                                column.dDateTime, false);
            }
            level = next;
            return;
        }
        const double open = move > 0 ? level + box : level - box;
        if (open == next) {
            refusedOpen = open;
            return;
        }
        column.dHigh = std::max({open, next, column.dHigh});
        column.dLow = std::min({open, next, column.dLow});
        if (pass.Writes(bar, columns)) {
            // The previous column's range takes in this column's first and last box.
            if (pass.series->GetPacketSize() > 0) {
                m_pBasicBlock->UpdatePacket(7, PDT_HIGH, column.dHigh);
                m_pBasicBlock->UpdatePacket(7, PDT_LOW, column.dLow);
            }
            column.dOpen = open;
            column.dExtra = 1.0;
            m_pBasicBlock->AddPacket(7, column);
            NoteCalcAppend(pass);
            NoteColumnBoxes(*m_pBasicBlock, lastRow(), open, next, box, column.dDateTime, true);
        }
        level = next;
        ++columns;
        column.dHigh = CHART_UNSET_MAXIMUM;
        column.dLow = CHART_EMPTY_VALUE;
        volume = 0.0;
        direction = move;
    };
    for (int bar = from; bar <= pass.end && !bailed; ++bar) {
        step(bar);
        if (full && !bailed) {
            w.highestThrough = bar == pass.end ? highest : highestBefore;
            NoteWalkMark(bar, pass.end, w);
        }
    }

    if (columns == 0 && pass.WritesAll()) {
        // No move reached the reversal: one provisional column from the base toward the
        // last close: the first grid level at or above it, or at or below one box under the
        // base.
        bool unused = false;
        const double next = NextGridLevel(base, box, lastClose, unused);
        const double open = refusedOpen != CHART_EMPTY_VALUE ? refusedOpen : base;
        if (open != next) {
            column.dOpen = open;
            column.dClose = next;
            column.dHigh = std::max({open, next, column.dHigh});
            column.dLow = std::min({open, next, column.dLow});
            column.dExtra = 1.0;
            m_pBasicBlock->AddPacket(7, column);
            NoteCalcAppend(pass);
            NoteColumnBoxes(*m_pBasicBlock, lastRow(), open, next, box, column.dDateTime, true);
        }
    }
    if (full) {
        if (bailed)
            ForgetWalkMarks();
        else
            NoteWalkLeft();
    }
    if (bailed && !pass.IsRealTime()) {
        BuildMessage(QStringLiteral("[무한루핑]너무 적은 전환값/비율을 입력하면 시스템에 부하를 야기합니다"), 0);
        return 0;
    }
    return CloseCalcBuild(pass, columns);
}
