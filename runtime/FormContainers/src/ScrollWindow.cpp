// The scroll window: sizes, bars, scrolling by line, page, thumb and wheel.
#include "FormContainers/ScrollWindow.h"

#include "platform/WinScroll.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Lines a wheel notch scrolls while the setting cannot be read.
constexpr int kDefaultWheelLines = 3;
// One notch of the wheel.
constexpr int kWheelDelta = 120;
// -2: not read yet.
int g_wheelLines = -2;

// delta x lines / 120, rounded half away from zero.
int WheelLinesToScroll(int delta, int lines)
{
    // The sign is turned because a positive delta means up, towards smaller positions: 120 at 3
    // lines gives -3, and -60 gives 1.5, which is rounded to 2.
    const double n = -double(delta) * double(lines) / double(kWheelDelta);
    return int(std::lround(n));
}

} // namespace

CScrollWindow::CScrollWindow(QWidget* parent) : QWidget(parent)
{
    // The bars are children of this widget, so Qt deletes them with it.
    m_pHorz = new QScrollBar(Qt::Horizontal, this);
    m_pVert = new QScrollBar(Qt::Vertical, this);
    m_pHorz->hide();
    m_pVert->hide();
    // A bar moved by the user scrolls like a thumb track.
    connect(m_pHorz, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_bInsideUpdate)
            OnScrollBy(CSize(value - GetScrollPos(m_hScrollHandle, SB_HORZ), 0));
    });
    connect(m_pVert, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_bInsideUpdate)
            OnScrollBy(CSize(0, value - GetScrollPos(m_hScrollHandle, SB_VERT)));
    });
    SetScrollSizes(CSize(0, 0));
}

CScrollWindow::~CScrollWindow() = default;

QScrollBar* CScrollWindow::Bar(int bar) const
{
    return bar == SB_HORZ ? m_pHorz : m_pVert;
}

// ---- sizes

void CScrollWindow::SetScrollSizes(CSize total, CSize page, CSize line)
{
    m_totalDev = total;
    m_pageDev = page;
    m_lineDev = line;
    // A zero page becomes a tenth of the total and a zero line a tenth of the page, separately for
    // each direction. The page comes first because the line is taken from it: a total height of
    // 2838 gives a page of 283 and a line of 28.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    UpdateBars();
}

void CScrollWindow::GetScrollBarSizes(CSize& sizeSb) const
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    sizeSb = CSize(extent, extent);
}

bool CScrollWindow::GetTrueClientSize(CSize& size, CSize& sizeSb) const
{
    // Both sizes are filled in whatever the result. The client size is the whole widget, including
    // the room of bars that are shown; false means that it is no larger than a bar in at least one
    // direction.
    GetScrollBarSizes(sizeSb);
    size = CSize(width(), height());
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

CRect CScrollWindow::ClientRect() const
{
    CRect r(0, 0, width(), height());
    if (IsBarShown(SB_VERT))
        r.right -= m_pVert->width();
    if (IsBarShown(SB_HORZ))
        r.bottom -= m_pHorz->height();
    return r;
}

void CScrollWindow::GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& rangeSb, CPoint& scrollPos,
                                      bool insideClient) const
{
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    // A positive range is the part of the area that does not fit and so calls for a bar. Zero or
    // less means that it fits, and the position in that direction goes back to 0.
    rangeSb = CSize(m_totalDev.cx - sizeClient.cx, m_totalDev.cy - sizeClient.cy);
    scrollPos = GetDeviceScrollPosition();
    needSb = CSize(0, 0);
    if (rangeSb.cx > 0) {
        needSb.cx = 1;
        // With insideClient a bar takes its room from the client, so each bar lengthens the range
        // of the other direction by its own thickness.
        if (insideClient)
            rangeSb.cy += sizeSb.cy;
    } else {
        scrollPos.x = 0;
    }
    if (rangeSb.cy > 0) {
        needSb.cy = 1;
        if (insideClient)
            rangeSb.cx += sizeSb.cx;
    } else {
        scrollPos.y = 0;
    }
    // A vertical bar can make the width too small for the area.
    if (needSb.cy && !needSb.cx && rangeSb.cx > 0) {
        // Example with bars of 16, an area of 754 x 500 and a client of 760 x 480: the ranges
        // start at -6 and 20, the vertical bar raises the first to 10, so a horizontal bar is
        // needed too and the second becomes 36. The opposite case needs no such step, since the
        // vertical range is tested after the horizontal bar was added.
        needSb.cx = 1;
        rangeSb.cy += sizeSb.cy;
    }
    // Keeps the position inside the new range when the area has shrunk or the window has grown.
    if (rangeSb.cx > 0 && scrollPos.x >= rangeSb.cx)
        scrollPos.x = rangeSb.cx;
    if (rangeSb.cy > 0 && scrollPos.y >= rangeSb.cy)
        scrollPos.y = rangeSb.cy;
}

void CScrollWindow::UpdateBars()
{
    if (m_bInsideUpdate)
        return;
    // Changing a bar's range can change its value and emit valueChanged; the flag keeps the
    // handlers from scrolling then. It must be cleared on each way out, or later updates and the
    // user's moves of the bars would be ignored.
    m_bInsideUpdate = true;
    CSize client;
    CSize sizeSb;
    if (!GetTrueClientSize(client, sizeSb)) {
        // A widget without any width or height keeps the state of its bars; they are hidden only
        // when it has a size but is too small for them.
        if (width() > 0 && height() > 0) {
            m_pHorz->hide();
            m_pVert->hide();
        }
        m_bInsideUpdate = false;
        return;
    }
    CSize needSb;
    CSize rangeSb;
    CPoint move;
    GetScrollBarState(client, needSb, rangeSb, move, true);
    // The effect is crosswise: the horizontal bar costs height and the vertical bar costs width.
    if (needSb.cx)
        client.cy -= sizeSb.cy;
    if (needSb.cy)
        client.cx -= sizeSb.cx;

    m_pHorz->setVisible(needSb.cx != 0);
    m_pVert->setVisible(needSb.cy != 0);
    PlaceBars();
    // The range of a bar is total - page: the limit the thumb can reach.
    m_pHorz->setRange(0, std::max(0, m_totalDev.cx - client.cx));
    // The bar's page step is the visible part of the area, not m_pageDev, which OnScroll and the
    // wheel use. The steps are kept at 1 or more.
    m_pHorz->setPageStep(std::max(1, client.cx));
    m_pHorz->setSingleStep(std::max(1, m_lineDev.cx));
    m_pVert->setRange(0, std::max(0, m_totalDev.cy - client.cy));
    m_pVert->setPageStep(std::max(1, client.cy));
    m_pVert->setSingleStep(std::max(1, m_lineDev.cy));
    m_bInsideUpdate = false;
    ScrollToDevicePosition(move);
}

void CScrollWindow::PlaceBars()
{
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    // Each bar stops short of the other one, which leaves the corner free when both are shown.
    const int w = width() - (m_pVert->isVisibleTo(this) ? sizeSb.cx : 0);
    const int h = height() - (m_pHorz->isVisibleTo(this) ? sizeSb.cy : 0);
    m_pHorz->setGeometry(0, height() - sizeSb.cy, std::max(0, w), sizeSb.cy);
    m_pVert->setGeometry(width() - sizeSb.cx, 0, sizeSb.cx, std::max(0, h));
    // Raised so that other child widgets do not cover the bars.
    m_pHorz->raise();
    m_pVert->raise();
}

bool CScrollWindow::IsBarShown(int bar) const
{
    // Visibility is asked relative to this widget, so the answer is also right while the window
    // itself is not on screen yet.
    return Bar(bar)->isVisibleTo(this);
}

int CScrollWindow::GetScrollLimit(int bar) const
{
    // The limit of a hidden bar is 0, which makes ScrollToDevicePosition put that direction back
    // to the start.
    return IsBarShown(bar) ? Bar(bar)->maximum() : 0;
}

// ---- positions

CPoint CScrollWindow::GetDeviceScrollPosition() const
{
    return CPoint(m_pHorz->value(), m_pVert->value());
}

void CScrollWindow::SetBarPosition(int bar, int position)
{
    // The former flag is restored rather than cleared, so a call from within an outer update does
    // not end that update's protection.
    const bool inside = m_bInsideUpdate;
    m_bInsideUpdate = true;
    // setValue emits valueChanged; with the flag set the handlers do not take the change for a
    // move by the user.
    Bar(bar)->setValue(position);
    m_bInsideUpdate = inside;
    if (m_hScrollHandle)
        SetScrollPos(m_hScrollHandle, bar, position);
}

void CScrollWindow::ScrollToDevicePosition(CPoint point)
{
    const int x = std::clamp(point.x, 0, std::max(0, GetScrollLimit(SB_HORZ)));
    const int y = std::clamp(point.y, 0, std::max(0, GetScrollLimit(SB_VERT)));
    const CPoint old = GetDeviceScrollPosition();
    SetBarPosition(SB_HORZ, x);
    SetBarPosition(SB_VERT, y);
    if (old.x != x || old.y != y) {
        // The content moves against the position: from 100 to 130 it is shifted by -30.
        // QWidget::scroll moves the child widgets as well, the bars among them, so PlaceBars must
        // put them back.
        scroll(old.x - x, old.y - y);
        PlaceBars();
    }
}

bool CScrollWindow::OnScroll(UINT code, UINT position, bool doScroll)
{
    const CPoint old = GetDeviceScrollPosition();
    const auto step = [&](UINT c, int pos, int line, int page) {
        switch (c) {
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            // Stands for the far end, whatever the area's size; OnScrollBy cuts it down to the
            // bar's limit.
            return INT_MAX;
        case SB_LINEUP:
            return pos - line;
        case SB_LINEDOWN:
            return pos + line;
        case SB_PAGEUP:
            return pos - page;
        case SB_PAGEDOWN:
            return pos + page;
        case SB_THUMBTRACK:
            return int(position);
        default:
            return pos;
        }
    };
    // One code carries both directions: the low byte is the horizontal action, the next byte the
    // vertical one, and 0xFF leaves a direction alone. So 0x01FF scrolls one line down and does
    // not move sideways.
    const UINT horz = code & 0xFF;
    const UINT vert = (code >> 8) & 0xFF;
    int x = old.x;
    int y = old.y;
    if (horz != 0xFF)
        x = step(horz, old.x, m_lineDev.cx, m_pageDev.cx);
    if (vert != 0xFF)
        y = step(vert, old.y, m_lineDev.cy, m_pageDev.cy);
    // The far end is limited by OnScrollBy, so only the difference must not overflow.
    const CSize by(int(std::clamp<long long>((long long)x - old.x, INT_MIN, INT_MAX)),
                   int(std::clamp<long long>((long long)y - old.y, INT_MIN, INT_MAX)));
    const bool result = OnScrollBy(by, doScroll);
    if (result && doScroll)
        repaint();
    return result;
}

bool CScrollWindow::OnScrollBy(CSize size, bool doScroll)
{
    const CPoint old = GetDeviceScrollPosition();
    // The sum is made in 64 bits, so that a very large step cannot overflow before it is clamped.
    long long x = old.x;
    long long y = old.y;
    // A direction whose bar is hidden or disabled keeps its position.
    if (IsBarShown(SB_HORZ) && m_pHorz->isEnabled())
        x = std::clamp<long long>(x + size.cx, 0, GetScrollLimit(SB_HORZ));
    if (IsBarShown(SB_VERT) && m_pVert->isEnabled())
        y = std::clamp<long long>(y + size.cy, 0, GetScrollLimit(SB_VERT));
    if (x == old.x && y == old.y)
        return false;
    // Without doScroll the call only tells whether the position would change; nothing moves.
    if (!doScroll)
        return true;
    SetBarPosition(SB_HORZ, int(x));
    SetBarPosition(SB_VERT, int(y));
    scroll(old.x - int(x), old.y - int(y));
    PlaceBars();
    return true;
}

// ---- wheel

int CScrollWindow::WheelScrollLines()
{
    // The setting is read once and kept until OnSettingChange puts -2 back. A setting of 0 is
    // replaced by the default.
    if (g_wheelLines == -2) {
        const int lines = QApplication::wheelScrollLines();
        g_wheelLines = lines == 0 ? kDefaultWheelLines : lines;
    }
    return g_wheelLines;
}

void CScrollWindow::OnSettingChange()
{
    g_wheelLines = -2;
}

bool CScrollWindow::DoMouseWheel(int delta, Qt::KeyboardModifiers modifiers)
{
    // With Shift or Ctrl held the wheel does not scroll here.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const int lines = WheelScrollLines();
    const int n = WheelLinesToScroll(delta, lines);
    const bool pages = n == -1 || lines == -1;
    CSize by(0, 0);
    const auto move = [&](int line, int page) {
        // In page mode the sign of delta alone gives the direction, and one call moves one page
        // however far the wheel was turned.
        if (pages)
            return delta > 0 ? -page : page;
        // With a line of 28 and a page of 283, -120 at 3 lines moves 84 down; at 20 lines it would
        // be 560 and is cut to 283.
        int d = n * line;
        // Downwards never more than a page.
        if (d > 0 && d > page)
            d = page;
        return d;
    };
    // The vertical direction comes first; the wheel scrolls sideways only when the vertical bar is
    // hidden or disabled.
    if (IsBarShown(SB_VERT) && m_pVert->isEnabled())
        by.cy = move(m_lineDev.cy, m_pageDev.cy);
    else if (IsBarShown(SB_HORZ) && m_pHorz->isEnabled())
        by.cx = move(m_lineDev.cx, m_pageDev.cx);
    else
        return false;
    const bool scrolled = OnScrollBy(by, true);
    if (scrolled)
        repaint();
    return scrolled;
}

// ---- events

void CScrollWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The ranges and the need for bars depend on the widget's size, so they are worked out again
    // after each resize.
    UpdateBars();
}

void CScrollWindow::wheelEvent(QWheelEvent* event)
{
    // A turn without a vertical part uses its horizontal part. The event is accepted even when
    // nothing scrolled, so Qt does not pass it on to the parent widget.
    DoMouseWheel(event->angleDelta().y() ? event->angleDelta().y() : event->angleDelta().x(), event->modifiers());
    event->accept();
}

void CScrollWindow::OnPrepareDC(QPainter* dc, CPrintInfo* info)
{
    // With print information the painter is left as it is, because the scroll position concerns
    // only the screen.
    if (info)
        return;
    const CPoint pos = GetDeviceScrollPosition();
    // Moves the origin so that OnDraw can draw in the coordinates of the whole area: at position
    // 130 a line at y 150 appears at 20.
    dc->translate(-pos.x, -pos.y);
}

void CScrollWindow::OnDraw(QPainter*) {}

void CScrollWindow::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

bool CScrollWindow::event(QEvent* event)
{
    // The desktop's settings changed: the wheel setting may have too.
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::StyleChange)
        OnSettingChange();
    // The event still goes to QWidget, since the reset above does not replace Qt's own handling.
    return QWidget::event(event);
}
