/*
 * Works out which run of buttons fits a strip's height and moves that run a page at a time. Layout
 * sets the run and the arrows from the height; Next and Prev then shift it, and Shown and TopOf
 * read it. An arrow takes one button's place, so m_nVisible shrinks when an arrow appears and
 * grows when one goes.
 */
#include "ToolStripPager.h"

#include "ToolStripTables.h"

#include <algorithm>

namespace tool_strip {

void ToolStripPager::Reset()
{
    m_nLastHeight = -1;
    m_nFirst = m_nLast = m_nVisible = 0;
}

void ToolStripPager::Layout(int count, int height)
{
    m_nCount = count;
    if (height <= 0 || count <= 0)
        return;
    m_nVisible = count;
    const bool pages = m_nLastHeight == -1 || (count * kButtonSize > height && height != m_nLastHeight);
    if (!pages) {
        // Everything fits, or only the width changed: back to the first button.
        m_nFirst = 0;
        m_nLast = count - 1;
        m_bPrev = m_bNext = false;
        m_nLastHeight = height;
        return;
    }
    m_nLast = m_nFirst + height / kButtonSize - 1;
    m_nVisible = m_nLast - m_nFirst + 1;
    m_bNext = true;
    if (m_nFirst == 0)
        m_bPrev = false;
    const int rest = height % kButtonSize;
    const int drop = m_bPrev ? 2 : 1;
    // Ten buttons at height 105 have five places; the next arrow takes one, leaving 0 to 3.
    if (m_nLastHeight == -1 && m_nLast < count - 1) {
        // The first layout of an overflowing list keeps the next arrow's place free.
        m_nLast -= drop;
        m_nVisible -= drop;
    } else {
        m_nLast -= drop;
        m_nVisible -= drop;
        // Almost a whole button's height left over takes the arrow's place back.
        if (rest > 17) {
            ++m_nLast;
            ++m_nVisible;
        }
        if (m_nLast >= count - 1)
            m_bNext = false;
    }
    m_nLastHeight = height;
}

void ToolStripPager::Next()
{
    if (!m_bNext)
        return;
    m_nFirst = m_nLast + 1;
    // From 0 to 3 of ten, Next shows 4 to 6, then 7 to 9.
    if (!m_bPrev) {
        --m_nVisible;
        m_bPrev = true;
    }
    m_nLast = m_nFirst + m_nVisible - 1;
    if (m_nLast >= m_nCount - 1) {
        m_nLast = m_nCount - 1;
        ++m_nVisible;
        m_bNext = false;
    }
}

void ToolStripPager::Prev()
{
    if (!m_bPrev)
        return;
    m_nLast = m_nFirst - 1;
    if (!m_bNext) {
        --m_nVisible;
        m_bNext = true;
    }
    m_nFirst = m_nLast - m_nVisible + 1;
    // A first index of 1 also ends paging: button 0 fits the place the previous arrow gives up.
    if (m_nFirst <= 0 || (m_nFirst == 1 && m_bPrev)) {
        ++m_nVisible;
        m_nFirst = 0;
        m_nLast = m_nVisible - 1;
        m_bPrev = false;
    }
}

QList<int> ToolStripPager::Shown() const
{
    QList<int> shown;
    // Clipped to the list, since m_nLast can pass its end: three buttons at height 105 give 3.
    for (int i = std::max(0, m_nFirst); i <= std::min(m_nLast, m_nCount - 1); ++i)
        shown.append(i);
    return shown;
}

int ToolStripPager::TopOf(int index) const
{
    if (index < m_nFirst || index > m_nLast || index < 0 || index >= m_nCount)
        return -1;
    return (m_bPrev ? kButtonSize : 0) + (index - m_nFirst) * kButtonSize;
}

} // namespace tool_strip
