#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The bars a bar renderer visits while a partial redraw runs: the bars of the runs the part
// reaches, each run led in by the few bars before it that its first bar's colours and place
// follow from (the renderer draws nothing for those). Without runs every bar is visited and
// drawn.
class PartBarWalk {
public:
    // runs: first and last index of each run, both included, in order (empty: all bars);
    // leadIn(a): the bar from which a renderer starting afresh has, at bar a, the state the
    // whole walk would have there (a itself when nothing before it counts).
    PartBarWalk(std::vector<std::pair<int, int>> runs, std::function<int(int)> leadIn)
        : m_runs(std::move(runs)), m_leadIn(std::move(leadIn))
    {
    }

    bool Whole() const { return m_runs.empty(); }

    // The bar to visit at or after i: i itself inside a run or its lead-in, else the start of
    // the next run's lead-in (the renderer starts afresh there), or INT_MAX past the last run.
    int Next(int i)
    {
        if (m_runs.empty())
            return i;
        while (m_run < m_runs.size() && m_runs[m_run].second < i) {
            ++m_run;
            m_lead = -1;
        }
        if (m_run == m_runs.size())
            return kPastLastRun;
        const int first = m_runs[m_run].first;
        if (i >= first)
            return i;
        if (m_lead < 0)
            m_lead = std::min(first, m_leadIn(first));
        return i >= m_lead ? i : m_lead;
    }

    // Whether bar i (as Next gave it) is drawn: it lies inside a run.
    bool Draws(int i) const { return m_runs.empty() || (m_run < m_runs.size() && i >= m_runs[m_run].first); }

    static constexpr int kPastLastRun = 0x7fffffff;

private:
    std::vector<std::pair<int, int>> m_runs;
    std::function<int(int)> m_leadIn;
    size_t m_run = 0;
    int m_lead = -1;
};

