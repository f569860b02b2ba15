#include "realtime/LastBarNodes.h"

#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingDeviation.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace formula::lastbar {

using indicators::EmaStep;
using indicators::kEmpty;
using indicators::Ratio0;
using indicators::SmoothingFactor;

namespace {

// The calculator's period check (IsValidVarPeriod) for a calculation of `bars` bars.
bool PeriodFits(int bars, long long from, long long span)
{
    return bars >= 1 && from < bars && span >= 0 && span < bars && from + span <= bars;
}

// What a series-form routine reads of its input at a bar: empty below the input's start index.
double Read(const Node& input, int i)
{
    return i < input.start ? kEmpty : input.At(i);
}

// The sum of an input's values from bar `from` to bar `to`, added in that order.
double SumInOrder(const Node& input, int from, int to)
{
    double sum = 0.0;
    for (int j = from; j <= to; ++j)
        sum += input.At(j);
    return sum;
}

class Column final : public Node {
public:
    explicit Column(int column) : m_column(ENPacketDataType(column)) {}
    bool Plan(int) override
    {
        first = start = 0;
        return true;
    }
    double Next(const CPacketMemory& store, int i) override
    {
        m_store = &store;
        return At(i);
    }
    void Commit(int, double) override {}
    double At(int i) const override
    {
        const double* values = m_store ? m_store->GetPacket(m_column) : nullptr;
        return values && i >= 0 && i < m_store->GetPacketSize() ? values[i] : kEmpty;
    }

private:
    ENPacketDataType m_column;
    const CPacketMemory* m_store = nullptr;
};

class Ema final : public Node {
public:
    Ema(Node* input, int period, bool restart) : m_input(input), m_period(period), m_restart(restart), m_k(SmoothingFactor(period))
    {
        KeepBack(1);
    }
    bool Plan(int bars) override
    {
        first = std::max(0, m_restart ? m_input->start : 0);
        start = first + m_period - 1;
        return m_period >= 1 && PeriodFits(bars, first, m_period - 1LL);
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i < first)
            return kEmpty;
        const double v = m_restart ? Read(*m_input, i) : m_input->At(i);
        if (i == first)
            return v;
        const double previous = At(i - 1);
        if (IsEmptyValue(v))
            return kEmpty;
        if (m_restart && IsEmptyValue(previous))
            return m_k * v;
        return EmaStep(previous, v, m_k);
    }

private:
    Node* m_input;
    int m_period;
    bool m_restart;
    double m_k;
};

// The windows of a block form: the bars from `first` are cut into blocks of `period` bars,
// the first block is its own first window, and a window ending in a later block b is the sum
// of a tail of the block before (summed from b - 1 down) and a head of b (summed up from b).
struct Blocks {
    int first = 0;
    int period = 1;
    int FirstWindow() const { return first + period - 1; }
    int BlockOf(int i) const { return first + period + (i - first - period) / period * period; }
};

class Sma final : public Node {
public:
    Sma(Node* input, int period) : m_input(input)
    {
        m_blocks.period = period;
        input->KeepBack(2 * period);
    }
    bool Plan(int bars) override
    {
        first = std::max(0, m_input->start);
        m_blocks.first = first;
        start = std::min(first + m_blocks.period - 1, bars - 1);
        m_tails.assign(size_t(m_blocks.period) + 1, 0.0);
        m_block = -1;
        return m_blocks.period >= 1 && PeriodFits(bars, first, m_blocks.period - 1LL) && first + m_blocks.period <= bars;
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i < first)
            return kEmpty;
        // An empty value anywhere from the first bar takes the average off its block form.
        if (IsEmptyValue(m_input->At(i)))
            failed = true;
        const int p = m_blocks.period;
        if (i < m_blocks.FirstWindow())
            return kEmpty;
        if (i == m_blocks.FirstWindow())
            return SumInOrder(*m_input, first, i) / double(p);
        const int b = m_blocks.BlockOf(i);
        if (b != m_block) {
            double tail = 0.0;
            m_tails[p] = 0.0;
            for (int t = 0; t < p; ++t) {
                tail += m_input->At(b - 1 - t);
                m_tails[p - 1 - t] = tail;
            }
            m_block = b;
            m_head = 0.0;
        }
        m_nextHead = m_head + m_input->At(i);
        return (m_tails[i - b + 1] + m_nextHead) / double(p);
    }
    void Commit(int i, double v) override
    {
        if (i > m_blocks.FirstWindow())
            m_head = m_nextHead;
        Node::Commit(i, v);
    }

private:
    Node* m_input;
    Blocks m_blocks;
    std::vector<double> m_tails;
    int m_block = -1;
    double m_head = 0.0, m_nextHead = 0.0;
};

class Macd final : public Node {
public:
    Macd(Node* input, int shortPeriod, int longPeriod)
        : m_input(input), m_short(shortPeriod), m_long(longPeriod), m_kFast(SmoothingFactor(shortPeriod)),
          m_kSlow(SmoothingFactor(longPeriod))
    {
    }
    bool Plan(int bars) override
    {
        first = std::max(0, m_input->start);
        start = first + std::max(m_short, m_long) - 1;
        return m_short >= 1 && m_long >= 1 && PeriodFits(bars, first, std::max(m_short, m_long) - 1LL)
            && start < bars;
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i < first)
            return kEmpty;
        const double x = m_input->At(i);
        if (IsEmptyValue(x))
            failed = true; // the three-step form takes over where a value is empty
        m_nextFast = i == first ? x : EmaStep(m_fast, x, m_kFast);
        m_nextSlow = i == first ? x : EmaStep(m_slow, x, m_kSlow);
        return i >= start ? m_nextFast - m_nextSlow : kEmpty;
    }
    void Commit(int i, double v) override
    {
        if (i >= first) {
            m_fast = m_nextFast;
            m_slow = m_nextSlow;
        }
        Node::Commit(i, v);
    }

private:
    Node* m_input;
    int m_short, m_long;
    double m_kFast, m_kSlow;
    double m_fast = 0.0, m_slow = 0.0, m_nextFast = 0.0, m_nextSlow = 0.0;
};

class Rsi final : public Node {
public:
    Rsi(Node* input, int period) : m_input(input), m_period(period) { input->KeepBack(1); }
    bool Plan(int bars) override
    {
        first = std::max(0, m_input->start);
        start = first + m_period;
        m_up = m_down = 0.0;
        return m_period >= 1 && PeriodFits(bars, first, m_period) && PeriodFits(bars, 0, m_period) && start < bars;
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i <= first)
            return kEmpty;
        const double d = Read(*m_input, i) - Read(*m_input, i - 1);
        const int p = m_period;
        if (i < start) {
            // The seed: the sums of the first period's changes.
            m_nextUp = m_up;
            m_nextDown = m_down;
            if (d > 0.0)
                m_nextUp += d;
            else
                m_nextDown -= d;
            return kEmpty;
        }
        if (i == start) {
            double up = m_up, down = m_down;
            if (d > 0.0)
                up += d;
            else
                down -= d;
            m_nextUp = Ratio0(up, p);
            m_nextDown = Ratio0(down, p);
        } else if (d > 0.0) {
            m_nextUp = Ratio0((p - 1) * m_up + d, p);
            m_nextDown = Ratio0((p - 1) * m_down, p);
        } else {
            m_nextDown = Ratio0((p - 1) * m_down - d, p);
            m_nextUp = Ratio0((p - 1) * m_up, p);
        }
        return Ratio0(100.0 * m_nextUp, m_nextUp + m_nextDown);
    }
    void Commit(int i, double v) override
    {
        if (i > first) {
            m_up = m_nextUp;
            m_down = m_nextDown;
        }
        Node::Commit(i, v);
    }

private:
    Node* m_input;
    int m_period;
    double m_up = 0.0, m_down = 0.0, m_nextUp = 0.0, m_nextDown = 0.0;
};

class LagRatio final : public Node {
public:
    LagRatio(Node* input, int period, bool ofChange, double scale)
        : m_input(input), m_period(period), m_ofChange(ofChange), m_scale(scale)
    {
        input->KeepBack(period);
    }
    bool Plan(int bars) override
    {
        first = std::max(0, m_input->start);
        start = first + m_period;
        return PeriodFits(bars, first, m_period);
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i < start)
            return kEmpty;
        // A zero base gives 0, as the guarded ratios do; a rate of change with a factor of 0
        // is 0 throughout.
        if (m_ofChange && m_scale == 0.0)
            return 0.0;
        const double now = Read(*m_input, i), then = Read(*m_input, i - m_period);
        return (then == 0.0 ? 0.0 : (m_ofChange ? now - then : now) / then) * m_scale;
    }

private:
    Node* m_input;
    int m_period;
    bool m_ofChange;
    double m_scale;
};

class Disparity final : public Node {
public:
    Disparity(Node* input, Node* average) : m_input(input), m_average(average) {}
    bool Plan(int) override
    {
        first = std::max({0, m_input->start, m_average->first, m_average->start});
        start = m_average->start;
        return true;
    }
    double Next(const CPacketMemory&, int i) override
    {
        return i < first ? kEmpty : Ratio0(Read(*m_input, i), Read(*m_average, i)) * 100.0;
    }

private:
    Node* m_input;
    Node* m_average;
};

bool Regular(double v)
{
    return v < 1e150 && v > -1e150;
}

class SimpleBand final : public Node {
public:
    SimpleBand(Node* input, double factor, int period, double side)
        : m_input(input), m_width(side * factor), m_perValue(1.0 / period)
    {
        m_blocks.period = period;
        input->KeepBack(2 * period);
    }
    bool Plan(int bars) override
    {
        first = std::max(0, m_input->start);
        m_blocks.first = first;
        start = first + m_blocks.period - 1;
        const size_t n = size_t(m_blocks.period) + 1;
        m_tailOffsets.assign(n, 0.0);
        m_tailSquares.assign(n, 0.0);
        m_window.assign(n, 0.0);
        m_block = -1;
        m_centre = 0.0;
        return m_blocks.period >= 2 && PeriodFits(bars, first, m_blocks.period - 1LL) && first + m_blocks.period <= bars;
    }
    double Next(const CPacketMemory&, int i) override
    {
        if (i < first)
            return kEmpty;
        if (!Regular(m_input->At(i)))
            failed = true; // the two-series form takes over
        const int p = m_blocks.period;
        if (i < m_blocks.FirstWindow())
            return kEmpty;
        if (i == m_blocks.FirstWindow()) {
            // The first window, centred on its own mean.
            const double centre = SumInOrder(*m_input, first, i) / p;
            double offsets = 0.0, squares = 0.0;
            for (int j = first; j <= i; ++j) {
                const double d = m_input->At(j) - centre;
                offsets += d;
                squares += d * d;
            }
            const double none = 0.0;
            m_nextCentre = centre + offsets / p;
            return Band(i, indicators::WindowMoments{centre, &none, &offsets, &none, &squares});
        }
        const int b = m_blocks.BlockOf(i);
        if (b != m_block) {
            // The block's tails, from the centre of the block before.
            double to = 0.0, tq = 0.0;
            m_tailOffsets[p] = m_tailSquares[p] = 0.0;
            for (int t = 0; t < p; ++t) {
                const double dl = m_input->At(b - 1 - t) - m_centre;
                to += dl;
                tq += dl * dl;
                m_tailOffsets[p - 1 - t] = to;
                m_tailSquares[p - 1 - t] = tq;
            }
            m_block = b;
            m_headOffsets = m_headSquares = 0.0;
        }
        const double de = m_input->At(i) - m_centre;
        m_nextOffsets = m_headOffsets + de;
        m_nextSquares = m_headSquares + de * de;
        const int t = i - b;
        return Band(i, indicators::WindowMoments{m_centre, m_tailOffsets.data() + t + 1, &m_nextOffsets,
                                                 m_tailSquares.data() + t + 1, &m_nextSquares});
    }
    void Commit(int i, double v) override
    {
        const int p = m_blocks.period;
        if (i == m_blocks.FirstWindow()) {
            m_centre = m_nextCentre;
        } else if (i > m_blocks.FirstWindow()) {
            m_headOffsets = m_nextOffsets;
            m_headSquares = m_nextSquares;
            if (i - m_blocks.BlockOf(i) == p - 1)
                m_centre += m_headOffsets / p; // this block's mean, the centre of the next
        }
        Node::Commit(i, v);
    }

private:
    // The band of the window ending at i from its sums, or from its values where they cancel.
    double Band(int i, const indicators::WindowMoments& moments)
    {
        double band = 0.0;
        if (!indicators::WindowsFromMoments(&band, 1, moments, m_perValue, m_perValue, 1.0, m_width))
            return band;
        if (!indicators::MomentsCancel(moments.offsets(0), moments.squares(0), m_perValue))
            return band;
        const int p = m_blocks.period;
        for (int j = 0; j < p; ++j)
            m_window[j] = m_input->At(i - p + 1 + j);
        return SumInOrder(*m_input, i - p + 1, i) / p + m_width * indicators::DirectDeviation(m_window.data(), p, 0);
    }

    Node* m_input;
    double m_width;
    double m_perValue;
    Blocks m_blocks;
    std::vector<double> m_tailOffsets, m_tailSquares, m_window;
    int m_block = -1;
    double m_centre = 0.0, m_nextCentre = 0.0;
    double m_headOffsets = 0.0, m_headSquares = 0.0, m_nextOffsets = 0.0, m_nextSquares = 0.0;
};

} // namespace

std::unique_ptr<Node> MakeColumn(int column)
{
    return std::make_unique<Column>(column);
}

std::unique_ptr<Node> MakeEma(Node* input, int period, bool restartAfterEmpty)
{
    return std::make_unique<Ema>(input, period, restartAfterEmpty);
}

std::unique_ptr<Node> MakeSma(Node* input, int period)
{
    return std::make_unique<Sma>(input, period);
}

std::unique_ptr<Node> MakeMacd(Node* input, int shortPeriod, int longPeriod)
{
    return std::make_unique<Macd>(input, shortPeriod, longPeriod);
}

std::unique_ptr<Node> MakeRsi(Node* input, int period)
{
    return std::make_unique<Rsi>(input, period);
}

std::unique_ptr<Node> MakeLagRatio(Node* input, int period, bool ofChange, double scale)
{
    return std::make_unique<LagRatio>(input, period, ofChange, scale);
}

std::unique_ptr<Node> MakeDisparity(Node* input, Node* average)
{
    return std::make_unique<Disparity>(input, average);
}

std::unique_ptr<Node> MakeSimpleBand(Node* input, double factor, int period, double side)
{
    return std::make_unique<SimpleBand>(input, factor, period, side);
}

} // namespace formula::lastbar
