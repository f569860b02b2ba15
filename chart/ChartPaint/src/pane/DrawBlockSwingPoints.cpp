// The swing points of a block: the turns of the main series found by a window of bars on
// each side (in full or extending what is there) or by a reversal of a percentage, the peaks
// in element 0 and the troughs in element 1 of the embedded swing-point object, and the
// grey trend points the percentage method picks for two trend lines.
#include "DrawBlock.h"

#include "PaneLog.h"
#include "ReversalWalk.h"
#include "SwingScanGuard.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <optional>

namespace {

constexpr COLORREF kTrendPointColour = 0x7F7F7F;

// The change from the reference in percent; against a zero reference the last change stays.
double ChangePercent(double value, double reference, double divisor, double& last)
{
    if (divisor != 0.0)
        last = (value - reference) / divisor * 100.0;
    return last;
}

void AppendSwingRow(CObjectElement& element, int index, double value, double change)
{
    tagPacketCoreData row;
    row.dDateTime = index;
    row.dClose = value;
    row.dVolume = change;
    row.dExtra = 1.0;
    element.GetElementPacket()->AddBasic(row);
}

// One window pass over a column: a bar is a peak (or a trough) when no bar from n before it
// to n - 1 after it lies above (below) it. After a point the pass goes on skip bars later.
struct WindowPass {
    const CPacketMemory& main;
    ENPacketDataType column;
    bool peaks;
    int n;
    int total;

    double FirstValue() const { return main.GetValue(column, 0); }

    bool IsTurn(int i, double v) const
    {
        if (v == DBL_MAX)
            return false;
        for (int j = i - n; j < i + n; ++j) {
            const double w = main.GetValue(column, j);
            if (peaks ? !(w <= v) : !(w >= v))
                return false;
        }
        return true;
    }

    void Run(CObjectElement& element, int from, double prev, int skip, SwingScanGuard& guard) const
    {
        double change = 0.0;
        for (int i = std::max(from, n); i < total - n;) {
            if (guard.Stops(i))
                return;
            const double v = main.GetValue(column, i);
            if (!IsTurn(i, v)) {
                ++i;
                continue;
            }
            AppendSwingRow(element, i, v, ChangePercent(v, prev, std::max(prev, v), change));
            prev = v;
            i += skip;
        }
    }
};

// The window half-width N of the swing-point object, 0 when it finds nothing: below 3, the
// empty value, or as wide as the data (a larger setting is never turned into an int).
int SwingWindowSize(const CObjectIndex& swing, int total)
{
    const double value = swing.GetCalcObj_Value();
    if (!(value >= 3.0) || value >= double(total))
        return 0;
    return int(value);
}

// The two elements of the swing-point object, or nothing (with a warning when it has only
// one: the object was set up wrongly).
bool SwingElements(const CObjectIndex& object, CObjectElement*& peaks, CObjectElement*& troughs)
{
    if (object.GetObjElementCount() == 0)
        return false;
    peaks = object.GetObjElement(0);
    troughs = object.GetObjElement(1);
    if (!peaks || !troughs || !peaks->GetElementPacket() || !troughs->GetElementPacket()) {
        qCWarning(lcChartPane) << "swing points: the object lacks its peak or trough series";
        return false;
    }
    return true;
}

// The window method's two passes over the pane's main series with their elements: the
// peaks from the closes or the highs, the troughs from the closes or the lows.
struct WindowScan {
    WindowPass passes[2];
    CObjectElement* elements[2];
};

std::optional<WindowScan> PrepareWindowScan(const CObjectIndex& swing, const CBasicBlock& pane)
{
    const CPacketMemory* main = pane.GetPacket(0);
    if (!main)
        return std::nullopt;
    const int total = std::min(pane.GetPacketTotSize(), main->GetPacketSize());
    const int n = SwingWindowSize(swing, total);
    CObjectElement *peaks = nullptr, *troughs = nullptr;
    if (n < 3 || !SwingElements(swing, peaks, troughs))
        return std::nullopt;
    const bool highLow = swing.IsObjectKagiDraw() != 0;
    return WindowScan{{WindowPass{*main, highLow ? PDT_HIGH : PDT_CLOSE, true, n, total},
                       WindowPass{*main, highLow ? PDT_LOW : PDT_CLOSE, false, n, total}},
                      {peaks, troughs}};
}

// The minimum distance of a trend point from the last bar, by the object's period code.
int TrendPointDistance(const CObjectIndex& object)
{
    static constexpr int kDistances[] = {10, 20, 60, 120};
    const int code = object.GetCalcObjI_Info();
    return code >= 0 && code < 4 ? kDistances[code] : object.GetCalcObj_Type();
}

tagBaseParam TrendPoint(int index, double value, int direction)
{
    tagBaseParam point;
    point.nIndex = index;
    point.dValue = value;
    point.nCalc = direction;
    point.crColor = kTrendPointColour;
    point.nStyle = 0;
    point.nWeight = 1;
    return point;
}

// The newer and (asked for) the older trend point of one element, walked from its newest
// point: points too near the last bar or without a value are passed over; with beyond set
// the older point must lie above a newer peak (below a newer trough).
void PickTrendPoints(CObjectIndex& object, int element, int firstParam, int direction, int total)
{
    tagBaseParam newer = TrendPoint(-1, DBL_MAX, direction);
    tagBaseParam older = newer;
    const CPacketMemory* points = object.GetObjElement(element)->GetElementPacket();
    if (points && points->GetPacketSize() >= 2) {
        const int distance = TrendPointDistance(object);
        const bool wantOlder = object.IsIchimokuFiilBand() != 0;
        const bool beyond = object.IsObjectKagiDraw() == 1;
        for (int r = points->GetPacketSize() - 1; r >= 0; --r) {
            const double value = points->GetValue(PDT_CLOSE, r);
            const int index = int(points->GetValue(PDT_DATETIME, r));
            if (value == DBL_MAX || total - index < distance)
                continue;
            if (newer.nIndex < 0) {
                newer = TrendPoint(index, value, direction);
                if (!wantOlder)
                    break;
                continue;
            }
            if (beyond && !(direction > 0 ? value > newer.dValue : value < newer.dValue))
                continue;
            older = TrendPoint(index, value, direction);
            break;
        }
    }
    object.SetLogicBaseParam(firstParam, newer);
    object.SetLogicBaseParam(firstParam + 1, older);
}

} // namespace

void CDrawBlock::CalcSwingPoint()
{
    SwingScanGuard guard;
    if (const std::optional<WindowScan> scan = PrepareWindowScan(m_SwingObject, *m_pBasicBlock))
        for (int k = 0; k < 2; ++k)
            scan->passes[k].Run(*scan->elements[k], scan->passes[k].n, scan->passes[k].FirstValue(),
                                scan->passes[k].n, guard);
}

void CDrawBlock::CalcSwingPointReal()
{
    SwingScanGuard guard;
    const std::optional<WindowScan> scan = PrepareWindowScan(m_SwingObject, *m_pBasicBlock);
    if (!scan)
        return;
    // Each pass goes on after its element's newest point, measured from that point.
    for (int k = 0; k < 2; ++k) {
        const WindowPass& pass = scan->passes[k];
        const CPacketMemory* points = scan->elements[k]->GetElementPacket();
        if (points->GetPacketSize() > 0)
            pass.Run(*scan->elements[k], int(points->GetLastValue(PDT_DATETIME)) + 1,
                     points->GetLastValue(PDT_CLOSE), pass.n + 1, guard);
        else
            pass.Run(*scan->elements[k], pass.n, pass.FirstValue(), pass.n + 1, guard);
    }
}

void CDrawBlock::CalcSwingPointRate()
{
    CObjectElement *peaks = nullptr, *troughs = nullptr;
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    if (!main || !SwingElements(m_SwingObject, peaks, troughs))
        return;
    const double p = m_SwingObject.GetCalcObj_Value() / 100.0;
    const int total = std::min(m_pBasicBlock->GetPacketTotSize(), main->GetPacketSize());
    SwingScanGuard guard;
    ReversalWalk walk(p);
    double prev = main->GetValue(PDT_CLOSE, 0);
    double change = 0.0;
    const auto turn = [&](int index, double extreme, int type) {
        // A peak's change is measured against the point before it, a trough's against the
        // larger of the two.
        const double divisor = type == 1 ? prev : std::max(prev, extreme);
        AppendSwingRow(type == 1 ? *peaks : *troughs, index, extreme, ChangePercent(extreme, prev, divisor, change));
        prev = extreme;
    };
    for (int i = 0; i < total; ++i) {
        if (guard.Stops(i))
            break;
        const double v = main->GetValue(PDT_CLOSE, i);
        if (v != DBL_MAX) // a bar without a close turns nothing
            walk.Step(i, v, turn);
    }
    PickTrendPoints(m_SwingObject, 0, 0, 1, total);
    PickTrendPoints(m_SwingObject, 1, 2, -1, total);
    m_SwingObject.SetLogicBaseCount(4);
}

void CDrawBlock::RecalcSwingPoints()
{
    m_SwingObject.ClearAllObjPacket();
    if (m_SwingObject.IsShowMaxMinData() == 0)
        CalcSwingPointRate();
    else
        CalcSwingPoint();
}

void CDrawBlock::CalcSwingPointsReal(ENDataParsingType type)
{
    if (m_bShowSwing != 1)
        return;
    if (m_SwingObject.IsShowMaxMinData() == 0) {
        if (type != DPT_APPENDED)
            RecalcSwingPoints();
    } else if (type != DPT_LAST_BAR) {
        CalcSwingPointReal();
    }
}
