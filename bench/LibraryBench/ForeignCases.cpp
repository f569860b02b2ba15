// TA-Lib's and Tulip Indicators' implementations of the compared indicators, each writing
// into buffers made once, as a caller of those libraries would.
#include "LibraryCases.h"

#include <limits>

#ifdef KAVRA_BENCH_WITH_LIBRARIES

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include <indicators.h>
#include <ta_libc.h>

namespace {

// Stands for a bar without a value. Being NaN, it passes through the wrappers below unchanged in
// meaning.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A TA-Lib function: fills `lines` (the first is the compared one) and its first bar.
using TaCall = std::function<void(const RandomWalk&, int period, std::vector<double*> lines, int* begin, int* count)>;

// Runs one TA-Lib function over a walk and maps its packed output back to bar numbers. The walk is
// held by reference and must outlive the routine. Each line's buffer is as long as the walk, the
// most a call over all its bars can write.
class TaLibRoutine : public Implementation {
public:
    TaLibRoutine(const RandomWalk& walk, int period, int lines, TaCall call)
        : m_walk(walk), m_period(period), m_call(std::move(call)),
          m_lines(static_cast<std::size_t>(lines), std::vector<double>(static_cast<std::size_t>(walk.size())))
    {
        // The local static calls TA_Initialize once per process, at the first construction and so
        // before any run.
        static const bool initialised = TA_Initialize() == TA_SUCCESS;
        (void)initialised;
    }

    // The call overwrites the buffers, the first bar and the count, so runs can be repeated. The
    // vector of pointers is rebuilt each time because the call takes it by value; the buffers
    // themselves are reused.
    void Run() override
    {
        std::vector<double*> lines;
        for (std::vector<double>& line : m_lines)
            lines.push_back(line.data());
        m_call(m_walk, m_period, std::move(lines), &m_begin, &m_count);
    }

    double Value(int bar) const override
    {
        // TA-Lib puts its first result at index 0, whatever bar it belongs to. For a simple
        // average of 20 bars m_begin is 19, so bar 19 reads index 0 and bar 18 gives k = -1, hence
        // no value. Before the first run the count is 0 and no bar has a value.
        const int k = bar - m_begin;
        return k >= 0 && k < m_count ? m_lines.front()[static_cast<std::size_t>(k)] : kNone;
    }

private:
    const RandomWalk& m_walk;
    int m_period;
    TaCall m_call;
    std::vector<std::vector<double>> m_lines;
    int m_begin = 0;
    int m_count = 0;
};

// Runs one Tulip indicator. Unlike TA-Lib, Tulip tells the first bar from the options alone, so
// the offset is known at construction. The inputs are bare pointers into the walk's columns, which
// must stay alive and in place as long as the routine.
class TulipRoutine : public Implementation {
public:
    TulipRoutine(const RandomWalk& walk, const ti_indicator_info* info, std::vector<const double*> inputs,
                 std::vector<double> options, int compared)
        : m_size(walk.size()), m_info(info), m_inputs(std::move(inputs)), m_options(std::move(options)),
          m_compared(compared)
    {
        // The options must already be in their member here, as the first bar depends on them: a
        // simple average of 20 bars starts at bar 19, and a walk of 100 bars then needs 81 values
        // per line. The lower bound of 1 keeps a walk shorter than the lookback from giving a
        // negative length, which the cast would turn into a huge one.
        m_start = info->start(m_options.data());
        m_lines.assign(static_cast<std::size_t>(info->outputs),
                       std::vector<double>(static_cast<std::size_t>(std::max(m_size - m_start, 1))));
    }

    void Run() override
    {
        std::vector<double*> outputs;
        for (std::vector<double>& line : m_lines)
            outputs.push_back(line.data());
        // The indicator writes every one of its outputs, so each needs a buffer even though only
        // one is compared.
        m_info->indicator(m_size, m_inputs.data(), m_options.data(), outputs.data());
    }

    double Value(int bar) const override
    {
        const int k = bar - m_start;
        // When the lookback reaches the walk's end, m_size - m_start is zero or less and every bar
        // reads as having no value.
        return k >= 0 && k < m_size - m_start ? m_lines[static_cast<std::size_t>(m_compared)][static_cast<std::size_t>(k)]
                                              : kNone;
    }

private:
    int m_size;
    const ti_indicator_info* m_info;
    std::vector<const double*> m_inputs;
    std::vector<double> m_options;
    int m_compared;
    int m_start = 0;
    std::vector<std::vector<double>> m_lines;
};

// A library's line read at another scale (Tulip's rates of change are fractions, the
// calculator's percentages): only the comparison scales, the timed run is the library's own.
class Scaled : public Implementation {
public:
    Scaled(std::unique_ptr<Implementation> inner, double factor) : m_inner(std::move(inner)), m_factor(factor) {}
    void Run() override { m_inner->Run(); }
    // NaN times the factor is still NaN, so bars without a value stay that way.
    double Value(int bar) const override { return m_inner->Value(bar) * m_factor; }

private:
    std::unique_ptr<Implementation> m_inner;
    double m_factor;
};

// A library's line without the bars where it has a given value (within 1e-9 relative, as its
// running sums leave a residue): the money flow index of a window without a fall is 100 in
// the libraries and 0 in the calculator, which defines it so.
class Excluding : public Implementation {
public:
    Excluding(std::unique_ptr<Implementation> inner, double left) : m_inner(std::move(inner)), m_left(left) {}
    void Run() override { m_inner->Run(); }
    double Value(int bar) const override
    {
        const double v = m_inner->Value(bar);
        // For a left-out value of 100 the tolerance is 1e-7: 99.99999995 is dropped and 99.9999 is
        // kept. A NaN fails the comparison and is returned as it is.
        return std::fabs(v - m_left) <= 1e-9 * std::fabs(m_left) ? kNone : v;
    }

private:
    std::unique_ptr<Implementation> m_inner;
    double m_left;
};

// The other window indicators of TA-Lib: the call and its number of lines, or none.
TaCall TaLibWindowCall(const std::string& key, int last, int* lines)
{
    *lines = 1;
    using W = const RandomWalk&;
    using O = std::vector<double*>;
    // The lambdas copy the last bar's index, since they are run long after this function has
    // returned; the walk and the period reach them as arguments at each run.
    if (key == "WMA")
        return [last](W w, int p, O o, int* b, int* n) { TA_WMA(0, last, w.close.data(), p, b, n, o[0]); };
    // ROCR100 is the ratio to the earlier price times 100: a move from 100 to 105 gives 105, where
    // ROC below gives 5.
    if (key == "Momentum")
        return [last](W w, int p, O o, int* b, int* n) { TA_ROCR100(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "ROC")
        return [last](W w, int p, O o, int* b, int* n) { TA_ROC(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "MFI")
        return [last](W w, int p, O o, int* b, int* n) {
            TA_MFI(0, last, w.high.data(), w.low.data(), w.close.data(), w.volume.data(), p, b, n, o[0]);
        };
    if (key == "Aroon") {
        *lines = 2;
        return [last](W w, int p, O o, int* b, int* n) {
            // The function takes the down buffer before the up buffer. Passing them swapped puts
            // the up line into the first buffer, the one Value reads.
            TA_AROON(0, last, w.high.data(), w.low.data(), p, b, n, o[1], o[0]); // down, up
        };
    }
    if (key == "AroonOsc")
        return [last](W w, int p, O o, int* b, int* n) {
            TA_AROONOSC(0, last, w.high.data(), w.low.data(), p, b, n, o[0]);
        };
    if (key == "CMO")
        return [last](W w, int p, O o, int* b, int* n) { TA_CMO(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "LinReg")
        return [last](W w, int p, O o, int* b, int* n) {
            // The compared value is the fitted line's intercept, not its value at the newest bar.
            TA_LINEARREG_INTERCEPT(0, last, w.close.data(), p, b, n, o[0]);
        };
    if (key == "TRIX")
        return [last](W w, int p, O o, int* b, int* n) { TA_TRIX(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "DEMA")
        return [last](W w, int p, O o, int* b, int* n) { TA_DEMA(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "TEMA")
        return [last](W w, int p, O o, int* b, int* n) { TA_TEMA(0, last, w.close.data(), p, b, n, o[0]); };
    if (key == "UltimateOsc")
        return [last](W w, int p, O o, int* b, int* n) {
            // The three windows grow from the one period by doubling: 7 gives 7, 14 and 28.
            TA_ULTOSC(0, last, w.high.data(), w.low.data(), w.close.data(), p, 2 * p, 4 * p, b, n, o[0]);
        };
    if (key == "MovingSum")
        return [last](W w, int p, O o, int* b, int* n) { TA_SUM(0, last, w.close.data(), p, b, n, o[0]); };
    // An empty function tells the caller that the key is unknown.
    return {};
}

} // namespace

// Callers can ask this to tell a build with the libraries from one where both factories below
// return null for every key.
bool LibrariesBuiltIn()
{
    return true;
}

// Chooses the call by key and wraps it in a routine, or returns null for a key without a
// counterpart. The number of lines must cover every buffer index the call uses, because the
// routine allocates exactly that many.
std::unique_ptr<Implementation> TaLibImplementation(const std::string& key, const RandomWalk& walk, int period)
{
    // TA-Lib's end index is inclusive, hence the size less one.
    const int last = walk.size() - 1;
    TaCall call;
    int lines = 1;
    if (key == "SMA") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_SMA(0, last, w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "EMA") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_EMA(0, last, w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "RSI") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_RSI(0, last, w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "MACD") {
        // The MACD line, its signal and the histogram are all written, and the first is compared.
        // TA-Lib starts all three where the signal exists: with periods 12, 26 and 9 that is bar
        // 33, 25 for the slow average plus 8 for the signal.
        lines = 3;
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_MACD(0, last, w.close.data(), p, MacdSlowPeriod(p), 9, b, n, o[0], o[1], o[2]);
        };
    } else if (key == "BollingerUp") {
        // The upper band comes first here, so it lands in the compared buffer; Tulip gives it
        // last.
        lines = 3;
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_BBANDS(0, last, w.close.data(), p, 2.0, 2.0, TA_MAType_SMA, b, n, o[0], o[1], o[2]);
        };
    } else if (key == "WilliamsR") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_WILLR(0, last, w.high.data(), w.low.data(), w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "CCI") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_CCI(0, last, w.high.data(), w.low.data(), w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "ATR") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_ATR(0, last, w.high.data(), w.low.data(), w.close.data(), p, b, n, o[0]);
        };
    } else if (key == "StochasticSlow") {
        // Slow K is the first line and the compared one; slow D only needs somewhere to go. Both
        // smoothings are simple averages of 3, matching the Tulip options below.
        lines = 2;
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_STOCH(0, last, w.high.data(), w.low.data(), w.close.data(), p, 3, TA_MAType_SMA, 3, TA_MAType_SMA, b,
                     n, o[0], o[1]);
        };
    } else if (key == "ADX") {
        call = [last](const RandomWalk& w, int p, std::vector<double*> o, int* b, int* n) {
            TA_ADX(0, last, w.high.data(), w.low.data(), w.close.data(), p, b, n, o[0]);
        };
    } else {
        // Keys not handled above go to the second table, which also corrects the number of lines,
        // as Aroon needs two.
        call = TaLibWindowCall(key, last, &lines);
        if (!call)
            return nullptr;
        auto routine = std::make_unique<TaLibRoutine>(walk, period, lines, std::move(call));
        if (key == "MFI")
            return std::make_unique<Excluding>(std::move(routine), 100.0);
        // A reading of 55 becomes 0.55.
        if (key == "UltimateOsc") // the calculator's is the ratio itself, 0 to 1
            return std::make_unique<Scaled>(std::move(routine), 0.01);
        return routine;
    }
    return std::make_unique<TaLibRoutine>(walk, period, lines, std::move(call));
}

// The Tulip counterpart of the factory above, with the same keys. Each case gives the inputs and
// options in the order the indicator expects, and the index of the output to compare. Null means
// no counterpart.
std::unique_ptr<Implementation> TulipImplementation(const std::string& key, const RandomWalk& walk, int period)
{
    // Tulip takes all its options as doubles, periods included.
    const double p = period;
    const std::vector<const double*> closeOnly = {walk.close.data()};
    const std::vector<const double*> prices = {walk.high.data(), walk.low.data(), walk.close.data()};
    const auto make = [&](const char* name, std::vector<const double*> inputs, std::vector<double> options,
                          int compared) -> std::unique_ptr<Implementation> {
        const ti_indicator_info* info = ti_find_indicator(name);
        // A name the library does not know yields null here, before the routine's constructor
        // would read through the pointer.
        if (!info)
            return nullptr;
        return std::make_unique<TulipRoutine>(walk, info, std::move(inputs), std::move(options), compared);
    };
    if (key == "SMA")
        return make("sma", closeOnly, {p}, 0);
    if (key == "EMA")
        return make("ema", closeOnly, {p}, 0);
    if (key == "RSI")
        return make("rsi", closeOnly, {p}, 0);
    if (key == "MACD")
        return make("macd", closeOnly, {p, static_cast<double>(MacdSlowPeriod(period)), 9.0}, 0);
    if (key == "BollingerUp")
        return make("bbands", closeOnly, {p, 2.0}, 2); // lower, middle, upper
    if (key == "WilliamsR")
        return make("willr", prices, {p}, 0);
    if (key == "CCI")
        return make("cci", prices, {p}, 0);
    if (key == "ATR")
        return make("atr", prices, {p}, 0);
    if (key == "StochasticSlow")
        return make("stoch", prices, {p, 3.0, 3.0}, 0);
    if (key == "ADX")
        return make("adx", prices, {p}, 0);
    // The other window indicators.
    const std::vector<const double*> highLow = {walk.high.data(), walk.low.data()};
    const std::vector<const double*> pricesAndVolume = {walk.high.data(), walk.low.data(), walk.close.data(),
                                                        walk.volume.data()};
    if (key == "WMA")
        return make("wma", closeOnly, {p}, 0);
    const auto scaled = [](std::unique_ptr<Implementation> line, double factor) -> std::unique_ptr<Implementation> {
        // A null line stays null instead of being wrapped, as Scaled calls its inner line without
        // a check.
        return line ? std::make_unique<Scaled>(std::move(line), factor) : nullptr;
    };
    // Tulip's ratio of 1.05 becomes 105, the scale of TA-Lib's ROCR100.
    if (key == "Momentum")
        return scaled(make("rocr", closeOnly, {p}, 0), 100.0);
    // A rise of 0.05 becomes 5 percent.
    if (key == "ROC")
        return scaled(make("roc", closeOnly, {p}, 0), 100.0);
    if (key == "MFI") {
        auto line = make("mfi", pricesAndVolume, {p}, 0);
        // Leaves out the same bars as the TA-Lib side, so both are compared over the same rule.
        return line ? std::make_unique<Excluding>(std::move(line), 100.0) : nullptr;
    }
    if (key == "Aroon")
        return make("aroon", highLow, {p}, 1); // down, up
    if (key == "AroonOsc")
        return make("aroonosc", highLow, {p}, 0);
    if (key == "CMO")
        return make("cmo", closeOnly, {p}, 0);
    if (key == "LinReg")
        return make("linregintercept", closeOnly, {p}, 0);
    if (key == "TRIX")
        return make("trix", closeOnly, {p}, 0);
    if (key == "DEMA")
        return make("dema", closeOnly, {p}, 0);
    if (key == "TEMA")
        return make("tema", closeOnly, {p}, 0);
    // Uses the same doubling windows and the same scale of 0 to 1 as the TA-Lib case.
    if (key == "UltimateOsc")
        return scaled(make("ultosc", prices, {p, 2.0 * p, 4.0 * p}, 0), 0.01);
    if (key == "MovingSum")
        return make("sum", closeOnly, {p}, 0);
    return nullptr;
}

#else

// Without the libraries the same three functions still exist, so callers link unchanged and find
// no implementation for any key.
bool LibrariesBuiltIn()
{
    return false;
}

std::unique_ptr<Implementation> TaLibImplementation(const std::string&, const RandomWalk&, int)
{
    return nullptr;
}

std::unique_ptr<Implementation> TulipImplementation(const std::string&, const RandomWalk&, int)
{
    return nullptr;
}

#endif
