// The tracker of the event bar's height drag: a bar of the highlight colour on the
// control's window, drawn the inverting way (drawing it a second time at the same place
// takes it away again), and the grip band's cursor.

#include "ChartEventBar.h"

#include "ChartPaint/BasicBlock.h"

#include <QPalette>

namespace {

// The chart's vertical split cursor (resource 30981).
constexpr int kGripCursor = 30981;

} // namespace

QCursor CChartEventBar::GripCursor()
{
    return CBasicBlock::ChartCursor(kGripCursor);
}

void CChartEventBar::DrawResizeTracker(const QRect& rect)
{
    QWidget* surface = m_pParentCtrl ? m_pParentCtrl : parentWidget();
    if (!surface)
        return;
    const QRect onSurface(mapTo(surface->window(), rect.topLeft()) - surface->mapTo(surface->window(), QPoint(0, 0)),
                          rect.size());
    if (!m_pTracker) {
        m_pTracker = new QWidget(surface);
        m_pTracker->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pTracker->setAutoFillBackground(true);
        QPalette palette = m_pTracker->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        m_pTracker->setPalette(palette);
        m_pTracker->hide();
    }
    // A second drawing at the same place restores the screen.
    if (m_pTracker->isVisible() && m_pTracker->geometry() == onSurface) {
        m_pTracker->hide();
        return;
    }
    m_pTracker->setGeometry(onSurface);
    m_pTracker->show();
    m_pTracker->raise();
}

QRect CChartEventBar::TrackerRect() const
{
    return m_pTracker && m_pTracker->isVisible() ? m_pTracker->geometry() : QRect();
}
