// The ticker's scrolling engine: one item-high window of the pre-rendered content, moved
// by one pixel per Draw in the bar's scroll direction.
#include "ScreenShell/TickerBase.h"

#include "Memory/MemoryImpl.h"

#include <QPainter>

namespace {

// Copies w × h pixels of the content from (sx, sy) to (dx, dy); nothing for an empty size.
void CopyContent(QPainter* dc, const QImage& content, int dx, int dy, int w, int h, int sx, int sy)
{
    if (w <= 0 || h <= 0)
        return;
    dc->drawImage(QRect(dx, dy, w, h), content, QRect(sx, sy, w, h));
}

} // namespace

void CTickerBase::Draw(QPainter* dc)
{
    if (!dc || m_nContentW == 0 || m_nContentH == 0 || m_bmpContent.isNull())
        return;
    const double dpi = CMemoryImpl::m_fdpi;
    const int lh = ItemHeight();
    const int x0 = m_rcCell.left + int(kContentLeft * dpi);
    const int y0 = m_rcCell.top + 4;
    const int w = m_rcCell.Width() - int(dpi * (kButtonWidth + kLabelWidth + 26 + 6));
    // A copy that replaces the pixels, as a block copy does.
    dc->save();
    dc->setCompositionMode(QPainter::CompositionMode_Source);
    dc->setClipRect(QRect(x0, y0, qMax(w, 0), lh));
    switch (GetDirection()) {
    case 0: {
        const int rest = m_nContentH - m_nScrollY;
        if (m_bStepping) {
            ++m_nScrollY;
            if (m_nScrollY % lh == 0)
                m_bStepping = 0;
        }
        m_nCurItem = m_nScrollY / lh;
        CopyContent(dc, m_bmpContent, x0, y0, w, lh, 0, m_nCurItem * lh);
        if (rest < 1)
            m_nScrollY = 0;
        break;
    }
    case 3:
    case 4: {
        const bool left = GetDirection() == 3;
        CopyContent(dc, m_bmpContent, x0, y0, w, lh, m_nScrollX, 0);
        const int rest = m_nContentW - m_nScrollX;
        m_nCurItem = m_nScrollX / m_nContentW;
        if (m_bStepping == 1) {
            m_nScrollX += left ? 1 : -1;
            if (m_nScrollX % m_nContentW == 0)
                m_bStepping = 0;
        }
        if (rest < w)
            CopyContent(dc, m_bmpContent, x0 + rest, y0, left ? w - rest : w - rest - 2, lh, 0, 0);
        if (left && rest < 1)
            m_nScrollX = 0;
        if (!left && m_nScrollX < 0)
            m_nScrollX = m_nContentW;
        break;
    }
    default: {
        // 2 moves the content up, 1 and any other value down.
        const bool up = GetDirection() == 2;
        CopyContent(dc, m_bmpContent, x0, y0, w, lh, 0, m_nScrollY);
        m_nCurItem = m_nScrollY / lh;
        const int rest = m_nContentH - m_nScrollY;
        if (m_bStepping == 1) {
            m_nScrollY += up ? 1 : -1;
            if (m_nScrollY % lh == 0)
                m_bStepping = 0;
        }
        if (rest < m_nContentH - 3)
            CopyContent(dc, m_bmpContent, x0, y0 + rest, w, lh - rest, 0, 0);
        if (up && rest < 1)
            m_nScrollY = 0;
        if (!up && m_nScrollY < 0)
            m_nScrollY = m_nContentH;
        break;
    }
    }
    dc->restore();
}
