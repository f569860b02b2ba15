// The Kagi swing and polyline charts: a line runs in one direction while the closes extend
// it and turns when a close falls back from its extreme by at least the reversal amount. Each
// line is one record of packet 7; on the polyline chart the last line follows the latest close.
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectIndex.h"

#include <any>

namespace {

constexpr ENPriceKindType kPolylineKind = 16;
// The walk of both kinds, which build their lines alike.
constexpr int kKagiWalk = 14;

// Where the walk stands after a bar: the running values since the last line, the line's
// direction and end, the lines made, and whether the first line is still unextended.
struct KagiWalk {
    CalcRunningValues run;
    double last = 0.0;
    int direction = 0;
    int count = 0;
    bool firstLine = true;
};

} // namespace

int CCalcBlock::CalcKagiSwingData(CObjectIndex* price, ENDataParsingType type, int flag)
{
    CalcBuildPass pass;
    if (!price || !OpenCalcBuild(pass, type, flag, 1))
        return 0;
    const double first = pass.Close(pass.start);
    const double reversal = CalcReverseAmount(price, first);
    if (reversal == 0.0) {
        if (!pass.IsRealTime())
            BuildMessage(QStringLiteral("전환값이 0이 될수는 없습니다"), 0);
        return 0;
    }

    KagiWalk w;
    w.run = CalcRunningValues::Opening(first, pass.Volume(pass.start));
    w.last = first;
    int bar = pass.start + 1;
    if (!pass.IsRealTime()) {
        if (const CalcWalkMark* mark = ResumeWalk(kKagiWalk, pass.start, pass.end, reversal)) {
            w = std::any_cast<const KagiWalk&>(mark->state);
            bar = pass.end;
        } else {
            BeginWalkMarks(kKagiWalk, pass.start, reversal);
        }
    } else {
        ForgetWalkMarks();
    }

    // The first line: the first close away from the first one sets the direction and the
    // line runs from the first bar's close to it.
    const auto firstMove = [&](int at) {
        w.direction = pass.FirstMoveAt(at, first, w.run, w.last);
        if (w.direction == 0)
            return;
        if (pass.Writes(at, 0)) {
            AddCalcPacket(at, w.last, first, w.run.high, w.run.low, w.run.volume, w.direction);
            NoteCalcAppend(pass);
        }
        w.count = 1;
        w.run.Restart();
    };
    const auto nextMove = [&](int at) {
        double close = 0.0;
        if (!pass.TakeBar(at, w.last, w.run, close))
            return;
        const bool extends = w.direction > 0 ? close > w.last : w.direction < 0 && close < w.last;
        const bool turns = w.direction > 0 ? w.last - close >= reversal : w.direction < 0 && close - w.last >= reversal;
        if (extends) {
            if (pass.WritesAll() || (at == pass.end && w.count == pass.stored))
                UpdateLastCalcBar(pass.DateTime(at), close, w.run.high, w.run.low, w.run.volume);
            w.last = close;
            // The first continuation of the first line starts the running values again.
            if (w.firstLine)
                w.run.Restart();
            w.firstLine = false;
        } else if (turns) {
            w.direction = -w.direction;
            if (pass.Writes(at, w.count)) {
                AddCalcPacketDT(pass.DateTime(at), close, w.last, w.run.high, w.run.low, w.run.volume, w.direction);
                NoteCalcAppend(pass);
            }
            ++w.count;
            w.last = close;
            w.run.Restart();
            w.firstLine = false;
        }
    };
    for (; bar <= pass.end; ++bar) {
        if (w.direction == 0)
            firstMove(bar);
        else
            nextMove(bar);
        if (!pass.IsRealTime())
            NoteWalkMark(bar, pass.end, w);
    }
    // A series that never moves gets one flat line at its first bar.
    if (w.direction == 0) {
        if (pass.Writes(pass.start, 0)) {
            AddCalcPacket(pass.start, w.last, first, w.run.high, w.run.low, w.run.volume, 0);
            NoteCalcAppend(pass);
        }
        w.count = 1;
        w.run.Restart();
    }
    if (!pass.IsRealTime()) {
        NoteWalkLeft();
        return 0;
    }
    CalcRunningValues& run = w.run;
    const int result = CloseCalcBuild(pass, w.count);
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
