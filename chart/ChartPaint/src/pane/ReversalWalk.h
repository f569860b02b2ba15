#pragma once

// A walk over values that turns when a value reverses by a fraction of the running extreme:
// rising runs end at a peak, falling runs at a trough. The swing points and the automatic
// trend tools find their turns with it. With positive values the first value starts a
// rising run with itself as the extreme.
class ReversalWalk {
public:
    explicit ReversalWalk(double fraction) : m_fraction(fraction) {}

    // One value at bar index; turn(extremeIndex, extreme, type) is called for a trough
    // (type -1) the value rose from and for a peak (type 1) it fell from.
    template <class Turn> void Step(int index, double value, Turn&& turn)
    {
        if (value >= (1.0 + m_fraction) * m_extreme) {
            if (m_state == -1)
                turn(m_extremeIndex, m_extreme, -1);
            m_state = 1;
        }
        if (value <= (1.0 - m_fraction) * m_extreme) {
            if (m_state == 1)
                turn(m_extremeIndex, m_extreme, 1);
            m_state = -1;
            if (value < m_extreme)
                Take(index, value);
        } else if ((m_state == 1 && value > m_extreme) || (m_state == -1 && value < m_extreme)) {
            // Also right after the run turned up: the new high is the extreme.
            Take(index, value);
        }
    }

    // 1 rising, -1 falling, 0 before the first value.
    int State() const { return m_state; }
    double Extreme() const { return m_extreme; }
    int ExtremeIndex() const { return m_extremeIndex; }

private:
    void Take(int index, double value)
    {
        m_extreme = value;
        m_extremeIndex = index;
    }

    double m_fraction;
    int m_state = 0;
    double m_extreme = 0.0;
    int m_extremeIndex = 0;
};
