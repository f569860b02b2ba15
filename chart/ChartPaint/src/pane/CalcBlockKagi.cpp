// The Kagi swing and polyline charts: a line runs in one direction while the closes extend
// it and turns when a close falls back from its extreme by at least the reversal amount. Each
// line is one record of packet 7; on the polyline chart the last line follows the latest close.
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

constexpr ENPriceKindType kPolylineKind = 16;

} // namespace

int CCalcBlock::CalcKagiSwingData(CObjectIndex* price, ENDataParsingType type, int flag)
{
    CalcBuildPass pass;
    if (!price || !OpenCalcBuild(pass, type, flag, 1))
        return 0;
    const double first = pass.Close(pass.start);
    CalcRunningValues run = CalcRunningValues::Opening(first, pass.Volume(pass.start));
    const double reversal = CalcReverseAmount(price, first);
    if (reversal == 0.0) {
        if (!pass.IsRealTime())
            BuildMessage(QStringLiteral("전환값이 0이 될수는 없습니다"), 0);
        return 0;
    }

    // The first line: the first close away from the first one sets the direction; a series
    // that never moves gets one flat line at its first bar.
    double last = first;
    int bar = 0;
    int direction = pass.FirstMove(first, run, last, bar);
    const int lineBar = direction ? bar : pass.start;
    if (pass.Writes(lineBar, 0)) {
        AddCalcPacket(lineBar, last, first, run.high, run.low, run.volume, direction);
        NoteCalcAppend(pass);
    }
    int count = 1;
    run.Restart();
    // The first continuation of the first line starts the running values again.
    bool firstLine = true;

    for (++bar; bar <= pass.end; ++bar) {
        double close = 0.0;
        if (!pass.TakeBar(bar, last, run, close))
            continue;
        const bool extends = direction > 0 ? close > last : direction < 0 && close < last;
        const bool turns = direction > 0 ? last - close >= reversal : direction < 0 && close - last >= reversal;
        if (extends) {
            if (pass.WritesAll() || (bar == pass.end && count == pass.stored))
                UpdateLastCalcBar(pass.DateTime(bar), close, run.high, run.low, run.volume);
            last = close;
            if (firstLine)
                run.Restart();
            firstLine = false;
        } else if (turns) {
            direction = -direction;
            if (pass.Writes(bar, count)) {
                AddCalcPacketDT(pass.DateTime(bar), close, last, run.high, run.low, run.volume, direction);
                NoteCalcAppend(pass);
            }
            ++count;
            last = close;
            run.Restart();
            firstLine = false;
        }
    }
    if (!pass.IsRealTime())
        return 0;
    const int result = CloseCalcBuild(pass, count);
    if (m_nPriceKind == kPolylineKind && result == 0) {
        // The line's end follows the latest close; since the last restart no close may have
        // been taken, and then the close alone is the line's range.
        const double close = pass.price->GetLastValue(PDT_CLOSE);
        if (run.high == CHART_EMPTY_VALUE)
            run.Take(close);
        UpdateLastCalcBar(pass.price->GetLastValue(PDT_DATETIME), close, run.high, run.low, run.volume);
    }
    return result;
}
