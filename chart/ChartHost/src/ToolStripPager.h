#pragma once

// How a tool strip pages its 20-pixel buttons in its height: which run of buttons shows,
// and whether the previous arrow (at the top) and the next arrow (at the bottom) show. The
// strip's window follows this state; the class itself knows no window, so it is tested as it
// stands.

#include "platform/Export.h"

#include <QList>

namespace tool_strip {

class KAVRA_EXPORT ToolStripPager {
public:
    // Forgets the layout: the next Layout pages afresh from the first button.
    void Reset();
    // A layout for n buttons in a strip height of h pixels.
    void Layout(int count, int height);
    void Next();
    void Prev();

    int First() const { return m_nFirst; }
    int Last() const { return m_nLast; }
    int VisibleCount() const { return m_nVisible; }
    bool PrevShown() const { return m_bPrev; }
    bool NextShown() const { return m_bNext; }
    int LastHeight() const { return m_nLastHeight; }
    // The buttons shown (indices in the list), top to bottom.
    QList<int> Shown() const;
    // The top of the shown button at that index, -1 when it is hidden.
    int TopOf(int index) const;

private:
    int m_nCount = 0;
    int m_nLastHeight = -1;
    int m_nFirst = 0;
    int m_nLast = 0;
    int m_nVisible = 0;
    bool m_bPrev = false;
    bool m_bNext = false;
};

} // namespace tool_strip
