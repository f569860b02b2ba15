// The ticker bar's drawing: cells composed in a back buffer, which paints and scroll
// ticks copy to the window.
#include "ScreenShell/TickerBar.h"

#include "platform/GdiColor.h"

#include <QPainter>
#include <QPaintEvent>

void CTickerBar::DeleteBackBuffer()
{
    m_bmpBack = QImage();
}

void CTickerBar::ComposeBuffer()
{
    if (m_bmpBack.isNull()) {
        m_bmpBack = QImage(qMax(width(), 1), qMax(height(), 1), QImage::Format_RGB32);
        m_dataCell.SetAllDirty(1);
        m_bmpBack.fill(ColorFromRef(m_dataCell.GetBackColor()));
    }
    QPainter dc(&m_bmpBack);
    m_dataCell.DrawFrame(&dc);
    m_dataCell.DrawFrames(&dc);
    m_dataCell.DrawTickers(&dc);
    m_configCell.DrawFrame(&dc);
}

QImage CTickerBar::RenderBuffer()
{
    m_bPainting = 1;
    ComposeBuffer();
    m_bPainting = 0;
    return m_bmpBack;
}

void CTickerBar::paintEvent(QPaintEvent*)
{
    m_bPainting = 1;
    // After a scroll tick the buffer already holds the new frame.
    if (!m_bBlitOnly || m_bmpBack.isNull())
        ComposeBuffer();
    m_bBlitOnly = false;
    QPainter window(this);
    window.drawImage(0, 0, m_bmpBack);
    m_bPainting = 0;
}

void CTickerBar::OnScrollTick()
{
    if (m_bPainting || m_bmpBack.isNull())
        return;
    {
        QPainter dc(&m_bmpBack);
        m_dataCell.DrawTickers(&dc);
    }
    m_bBlitOnly = true;
    update();
}
