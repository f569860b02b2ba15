#pragma once

// The functions a last-bar formula follows, each as a state that moves one bar at a time.
// A node computes the value at bar i from the values of its inputs up to bar i and from its
// own state after bar i - 1 (Next, which changes nothing), and takes the value at i as final
// (Commit). Each takes the steps its whole-series routine takes at that bar, so that the
// values are equal to the bit.
#include "ChartKernel/ChartTypes.h"
#include "FormulaCalc/CalculatorTypes.h"

#include <algorithm>
#include <memory>
#include <vector>

class CPacketMemory;

namespace formula::lastbar {

class Node {
public:
    virtual ~Node() = default;
    // Sets the first bar the node reads and its result's start index for a calculation of
    // `bars` bars, from its input's; false when the whole routine's checks would refuse it
    // there or would take another form than the one followed.
    virtual bool Plan(int bars) = 0;
    // The value at bar i (one past the bars taken as final) from the store as it is now.
    // Sets failed when the values there take the whole routine off the form followed.
    virtual double Next(const CPacketMemory& store, int i) = 0;
    // Takes v (what Next answered for bar i) as the final value of bar i. Only the last
    // values the node's readers look back to are kept, so that a long store costs no more.
    virtual void Commit(int, double v)
    {
        m_values.push_back(v);
        if (m_values.size() > 2 * m_keep + 64) {
            const size_t dropped = m_values.size() - m_keep;
            m_values.erase(m_values.begin(), m_values.begin() + dropped);
            m_base += int(dropped);
        }
    }
    // The value at a bar up to the one Next was last asked for; a bar no longer kept reads
    // as empty and marks the node failed (a reader that looks back further than it said).
    virtual double At(int i) const
    {
        if (i >= m_base + int(m_values.size()))
            return m_pending;
        if (i < m_base) {
            lost = true;
            return CHART_EMPTY_VALUE;
        }
        return m_values[size_t(i - m_base)];
    }
    // A reader looks back up to `bars` bars before the one it computes.
    void KeepBack(int bars) { m_keep = std::max(m_keep, size_t(std::max(bars, 1))); }
    void SetPending(double v) { m_pending = v; }
    void ResetValues()
    {
        m_values.clear();
        m_base = 0;
        m_pending = CHART_EMPTY_VALUE;
        failed = lost = false;
    }

    int first = 0; // the first bar read
    int start = 0; // the result's start index
    bool failed = false;
    mutable bool lost = false;

protected:
    std::vector<double> m_values; // the final values kept, bar m_base on
    int m_base = 0;
    size_t m_keep = 1;
    double m_pending = CHART_EMPTY_VALUE;
};

// A column of the price store; bars past the store read as empty.
std::unique_ptr<Node> MakeColumn(int column);
// The exponential average; `restartAfterEmpty` as the series form (true) or column form.
std::unique_ptr<Node> MakeEma(Node* input, int period, bool restartAfterEmpty);
// The simple average over block sums.
std::unique_ptr<Node> MakeSma(Node* input, int period);
// The MACD line of two exponential averages advancing together.
std::unique_ptr<Node> MakeMacd(Node* input, int shortPeriod, int longPeriod);
// The relative strength index with Wilder's smoothing.
std::unique_ptr<Node> MakeRsi(Node* input, int period);
// The ratio of a value to the one `period` bars before, times scale: of the value itself
// (momentum) or of its change (the rate of change).
std::unique_ptr<Node> MakeLagRatio(Node* input, int period, bool ofChange, double scale);
// The value in percent of its simple average (`average`, a simple average of input).
std::unique_ptr<Node> MakeDisparity(Node* input, Node* average);
// A Bollinger band of the simple average (side 1 upper, -1 lower), over block moments.
std::unique_ptr<Node> MakeSimpleBand(Node* input, double factor, int period, double side);

} // namespace formula::lastbar
