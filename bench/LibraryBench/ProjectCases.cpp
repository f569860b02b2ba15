// The calculator's routines, called directly on a CCalculator over a store of the walk, as a
// chart pane calls them.
#include "LibraryCases.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

using Routine = std::function<void(CCalculator&, CPacket* close, CPacket* output, int period)>;

// Each object fills its own store from the walk once, in the constructor, and keeps no reference
// to the walk, so that Run times the routine alone. The calculator holds a pointer to m_store, so
// the object has to stay where it was built; callers hold it through a unique_ptr.
class ProjectRoutine : public Implementation {
public:
    ProjectRoutine(const RandomWalk& walk, int period, Routine routine) : m_period(period), m_routine(std::move(routine))
    {
        m_store.ResetPacket(PST_OHLCV);
        for (int i = 0; i < walk.size(); ++i) {
            tagPacketCoreData bar;
            // Past bar 59 the last two digits are no valid seconds (bar 60 gives 20000103090060),
            // but the numbers still rise by one per bar. A double holds whole numbers of this size
            // exactly, so no two bars share a time.
            bar.dDateTime = 20000103090000.0 + i; // only the order matters here
            bar.dOpen = walk.open[i];
            bar.dHigh = walk.high[i];
            bar.dLow = walk.low[i];
            bar.dClose = walk.close[i];
            bar.dVolume = walk.volume[i];
            m_store.AddBasic(bar);
        }
        m_calculator.SetPacketMemory(&m_store, 0);
        m_calculator.SetPacketPeriod(PPT_MINUTE);
        // Taken after the loop, when the store holds every bar; bars added later would not be
        // counted.
        m_calculator.m_nDataCount = m_store.GetPacketSize();
        // Only the routines with an input packet read this copy. ATR, CCI, MFI and the others
        // without one have just the calculator, and so its store, to take their bars from.
        m_close.Copy(m_store.GetPacket(PDT_CLOSE), walk.size());
        m_close.SetStartIndex(0);
    }

    // Every run writes into the same m_output, so Value reads what the latest run left and has
    // nothing to read before the first.
    void Run() override { m_routine(m_calculator, &m_close, &m_output, m_period); }

    double Value(int bar) const override
    {
        const double v = std::as_const(m_output)[bar];
        // Compare skips a bar when either side is NaN, so the calculator's empty marker must not
        // get through as a number. ValueDigest hashes the same NaN bytes for each empty bar, which
        // keeps the digest repeatable.
        return IsEmptyValue(v) ? std::numeric_limits<double>::quiet_NaN() : v;
    }

private:
    // Declared before m_calculator, which points to it: members are destroyed in reverse order, so
    // the store outlives the calculator.
    CPacketMemory m_store;
    CCalculator m_calculator;
    CPacket m_close;
    CPacket m_output;
    int m_period;
    Routine m_routine;
};

// The other window indicators.
Routine WindowRoutineFor(const std::string& key)
{
    if (key == "WMA")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_WeightedMA(in, out, p, 0); };
    if (key == "Momentum")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_Momentum(in, out, p, 0); };
    if (key == "ROC")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_ROC(in, out, 100.0, p, 0); };
    if (key == "MFI")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_MoneyFlowIndex(out, p, 0); };
    // The routine fills two lines, but only the up line is compared. The packet for the other is
    // made once and kept with the routine, so the timed runs don't construct one each. It is a
    // shared_ptr because std::function needs a callable that can be copied, which a captured
    // unique_ptr would prevent.
    if (key == "Aroon")
        return [down = std::make_shared<CPacket>()](CCalculator& c, CPacket*, CPacket* out, int p) {
            c.Basic_Aroon(out, down.get(), p, 0);
        };
    if (key == "AroonOsc")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_AroonOsc(out, p, 0); };
    if (key == "CMO")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_CMO(in, out, p, 0); };
    if (key == "LinReg")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_RegressionLineMv(in, out, p, 0, -1); };
    if (key == "TRIX")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_TRIX(in, out, p, 0); };
    if (key == "DEMA")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_DEMA(in, out, p, 0); };
    if (key == "TEMA")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_TEMA(in, out, p, 0); };
    // The usual period 7 gives the windows 7, 14 and 28, matching the case name built in
    // MakeCases.
    if (key == "UltimateOsc")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_UltimateOsc(out, p, 2 * p, 4 * p, 0); };
    if (key == "MovingSum")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_MovingSum(in, out, p, 0); };
    // An empty function marks an unknown key: ProjectImplementation turns it into null, and the
    // benchmark then prints "no routine" and exits with 1.
    return {};
}

Routine RoutineFor(const std::string& key)
{
    if (key == "SMA")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_SMA(in, out, p, 0); };
    if (key == "EMA")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_EMA(in, out, p, 0); };
    if (key == "RSI")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_RSI(in, out, p, 0); };
    if (key == "MACD")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_MACD(in, out, p, MacdSlowPeriod(p), 0); };
    if (key == "BollingerUp")
        return [](CCalculator& c, CPacket* in, CPacket* out, int p) {
            c.Basic_BollingerUpDn(in, out, FT_Bollinger_Up, 2.0, p, MACT_SIMPLE, 0);
        };
    if (key == "WilliamsR")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_WilliamsR(out, p, 0); };
    if (key == "CCI")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_CCI(out, p, 0); };
    if (key == "ATR")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_ATR(out, p, 0); };
    if (key == "StochasticSlow")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_StochasticSlow(out, p, 3, MACT_SIMPLE, 0); };
    if (key == "ADX")
        return [](CCalculator& c, CPacket*, CPacket* out, int p) { c.Basic_ADX(out, p, p, 0); };
    return WindowRoutineFor(key);
}

} // namespace

std::unique_ptr<Implementation> ProjectImplementation(const std::string& key, const RandomWalk& walk, int period)
{
    // Looked up before anything is built, so an unknown key costs no store of bars.
    Routine routine = RoutineFor(key);
    if (!routine)
        return nullptr;
    return std::make_unique<ProjectRoutine>(walk, period, std::move(routine));
}
