/*
 * Scrolls the viewport of an attached scroll area over a display area of a given size. Sizes and
 * positions are kept per axis; scroll codes and wheel steps end in Scroll, which limits the
 * position, sets the bar and shifts the viewport's contents by the same distance. A new display
 * size or a resize goes through UpdateScrollInfo, which recomputes page, range and position.
 * Attach a window first: without one, nothing is scrolled.
 */
#include "ChartWidgets/ScrollHelper.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>

// Leaves the bars as they are; the next SetDisplaySize or OnSize sets them up.
void CScrollHelper::AttachWnd(QAbstractScrollArea* window)
{
    m_attachWnd = window;
}

void CScrollHelper::DetachWnd()
{
    m_attachWnd = nullptr;
}

void CScrollHelper::SetDisplaySize(int cx, int cy)
{
    m_displaySize = CSize(cx, cy);
    if (m_attachWnd)
        UpdateScrollInfo();
}

void CScrollHelper::UpdateScrollBar(QScrollBar* bar, int windowExtent, int displayExtent, LONG& pageExtent,
                                    LONG& scrollPos, int& deltaPos)
{
    // Read before the range changes, since setRange may pull the value into the new range and the
    // shift would be lost.
    const int current = bar->value();
    if (windowExtent < displayExtent) {
        // Scales the position with the window: position 100 at page 200 becomes 150 at page 300.
        // The 64-bit product avoids overflow.
        if (pageExtent > 0 && scrollPos > 0)
            scrollPos = LONG(qint64(scrollPos) * windowExtent / pageExtent);
        pageExtent = windowExtent;
        scrollPos = std::min<LONG>(scrollPos, displayExtent - windowExtent - 1);
        // Old minus new gives the contents' shift: going from 100 to 150 moves them by -50.
        deltaPos = current - scrollPos;
        // The bar's range 0 .. display - 1 with a page of the window's extent.
        bar->setPageStep(pageExtent);
        bar->setRange(0, displayExtent - pageExtent);
        // Set after the range, because the bar clamps its value to the range in force.
        bar->setValue(scrollPos);
    } else {
        // Everything fits, so the contents shift back by the whole old position.
        pageExtent = 0;
        scrollPos = 0;
        deltaPos = current;
        bar->setRange(0, 0);
        bar->setPageStep(0);
        bar->setValue(0);
    }
}

void CScrollHelper::UpdateScrollInfo()
{
    if (!m_attachWnd)
        return;
    // The page as if no scroll bars were shown.
    const QSize page = m_attachWnd->maximumViewportSize();
    int dx = 0;
    int dy = 0;
    UpdateScrollBar(m_attachWnd->horizontalScrollBar(), page.width(), m_displaySize.cx, m_pageSize.cx, m_scrollPos.cx,
                    dx);
    UpdateScrollBar(m_attachWnd->verticalScrollBar(), page.height(), m_displaySize.cy, m_pageSize.cy, m_scrollPos.cy,
                    dy);
    // Both axes are gathered first, so the contents move once.
    if (dx || dy)
        ScrollContents(dx, dy);
}

void CScrollHelper::ScrollContents(int dx, int dy)
{
    if (m_attachWnd)
        m_attachWnd->viewport()->scroll(dx, dy);
}

void CScrollHelper::Scroll(bool horizontal, UINT code, int trackPos)
{
    if (!m_attachWnd)
        return;
    LONG& position = horizontal ? m_scrollPos.cx : m_scrollPos.cy;
    const LONG page = horizontal ? m_pageSize.cx : m_pageSize.cy;
    const LONG display = horizontal ? m_displaySize.cx : m_displaySize.cy;
    int delta = 0;
    switch (code) {
    case SB_LINEUP:
        delta = -kLineStep;
        break;
    case SB_LINEDOWN:
        delta = kLineStep;
        break;
    case SB_PAGEUP:
        delta = -page;
        break;
    case SB_PAGEDOWN:
        delta = page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        delta = trackPos - position;
        break;
    default:
        return;
    }
    // With page 300, display 500 and position 150, a page down asks for 450 and gets 200. The
    // contents then shift by the 50 really gained, not by the full page.
    const LONG wanted = std::clamp<LONG>(position + delta, 0, std::max<LONG>(0, display - page));
    delta = wanted - position;
    if (delta == 0)
        return;
    position = wanted;
    QScrollBar* bar = horizontal ? m_attachWnd->horizontalScrollBar() : m_attachWnd->verticalScrollBar();
    bar->setValue(position);
    if (horizontal)
        ScrollContents(-delta, 0);
    else
        ScrollContents(0, -delta);
}

void CScrollHelper::OnHScroll(UINT code, UINT pos, QScrollBar* bar)
{
    // The slider position follows a drag even when the bar's tracking is off; pos serves when
    // there is no bar.
    Scroll(true, code, bar ? bar->sliderPosition() : int(pos));
}

void CScrollHelper::OnVScroll(UINT code, UINT pos, QScrollBar* bar)
{
    Scroll(false, code, bar ? bar->sliderPosition() : int(pos));
}

BOOL CScrollHelper::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!m_attachWnd || m_attachWnd->verticalScrollBar()->maximum() <= 0)
        return FALSE;
    const int linesPerNotch = QApplication::wheelScrollLines();
    const bool up = delta > 0;
    // A negative or very large line setting scrolls by one page per event.
    if (linesPerNotch < 0 || linesPerNotch >= 0xFFFF) {
        Scroll(false, up ? SB_PAGEUP : SB_PAGEDOWN, 0);
        return TRUE;
    }
    const int lines = (std::abs(delta) / 120) * linesPerNotch;
    // At 3 lines per notch, a delta of 120 gives one step, 240 two and 360 three. Smaller deltas
    // still give one step.
    const int steps = lines < 6 ? 1 : lines / 3;
    for (int i = 0; i < steps; ++i)
        Scroll(false, up ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

void CScrollHelper::ScrollToOrigin(bool left, bool top)
{
    if (!m_attachWnd)
        return;
    if (left && m_displaySize.cx > 0 && m_pageSize.cx > 0 && m_scrollPos.cx > 0) {
        // Kept before the position is cleared, as the contents must move back by exactly this
        // much.
        const int delta = m_scrollPos.cx;
        m_scrollPos.cx = 0;
        m_attachWnd->horizontalScrollBar()->setValue(0);
        ScrollContents(delta, 0);
    }
    if (top && m_displaySize.cy > 0 && m_pageSize.cy > 0 && m_scrollPos.cy > 0) {
        const int delta = m_scrollPos.cy;
        m_scrollPos.cy = 0;
        m_attachWnd->verticalScrollBar()->setValue(0);
        ScrollContents(0, delta);
    }
}

void CScrollHelper::OnSize(UINT, int, int)
{
    UpdateScrollInfo();
}
