/*
 * Shows a small rounded tool-tip window that closes itself. ShowTip stores the text, places and
 * paints the window and starts the timer; the timer and a left click both end in HideTip. The two
 * share m_ptLast, the point for which ShowTip does not open the tip again.
 */
#include "ChartTip.h"

#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

constexpr int kTipWidth = 120;
constexpr int kTipHeight = 100;
constexpr int kTipCorner = 10;
constexpr COLORREF kTipFill = RGB(255, 255, 220);
constexpr COLORREF kTipFrame = RGB(240, 210, 80);
constexpr COLORREF kTipTitle = RGB(255, 100, 0);
constexpr COLORREF kTipFirstLine = RGB(10, 100, 10);
constexpr COLORREF kTipLaterLines = RGB(150, 150, 150);
constexpr int kTipLineStep = 26;

// The corner radius is 5, half of kTipCorner, as in the frame that paintEvent draws, so mask and
// frame follow the same curve.
QRegion RoundedRegion()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kTipWidth, kTipHeight), kTipCorner / 2.0, kTipCorner / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

CChartTip::CChartTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Showing the tip leaves the active window active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kTipWidth, kTipHeight);
    m_titleFont.FromID(1);
    m_bodyFont.FromID(0);
    m_region = RoundedRegion();
    setMask(m_region);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { HideTip(); });
}

// QRect::right() is one less than left plus width, hence the + 1. On a 1920 x 1080 screen at the
// origin, the point (1850, 1000) first gives (1860, 1020); 1860 + 120 passes 1920 and 1020 + 100
// passes 1080, so the tip goes to (1796, 980).
QPoint CChartTip::PlaceFor(const CPoint& screenPoint) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
    QPoint place(screenPoint.x + 10, screenPoint.y + 20);
    if (place.x() + kTipWidth >= area.right() + 1)
        place.setX(area.right() + 1 - kTipWidth - 4);
    if (place.y() + kTipHeight >= area.bottom() + 1)
        place.setY(area.bottom() + 1 - kTipHeight);
    return place;
}

void CChartTip::ShowTip(const QString& text, const CPoint& screenPoint)
{
    if (isVisible() && text == m_strText)
        return;
    m_strText = text;
    if (screenPoint == m_ptLast)
        return;
    m_ptLast = screenPoint;
    m_timer.stop();
    move(PlaceFor(screenPoint));
    show();
    raise();
    // Paints at once instead of at the next turn of the event loop, so a tip that was already open
    // changes its text right after the move.
    repaint();
    m_timer.start(m_nDelay);
}

void CChartTip::HideTip()
{
    // Remembers where the cursor is now, so a ShowTip for exactly this point returns early and
    // does not reopen the tip just closed.
    m_ptLast = CPoint(QCursor::pos().x(), QCursor::pos().y());
    m_timer.stop();
    hide();
}

void CChartTip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HideTip();
}

void CChartTip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    move(PlaceFor(CPoint(global.x(), global.y())));
}

void CChartTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRegion(m_region);
    painter.fillRect(rect(), ColorFromRef(kTipFill));
    // A frame two pixels wide along the region's edge.
    painter.setPen(QPen(ColorFromRef(kTipFrame), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, kTipWidth - 2, kTipHeight - 2), kTipCorner / 2.0, kTipCorner / 2.0);

    SetBkMode(&painter, TRANSPARENT);
    // "A\nB\nC\n" splits into four pieces, the last one empty: A becomes the title and the loop
    // draws B and C.
    const QStringList lines = m_strText.split(QLatin1Char('\n'));
    painter.setFont(m_titleFont.GetFont());
    SetTextColor(&painter, kTipTitle);
    CRect first(6, 2, kTipWidth - 6, 26);
    DrawText(&painter, lines.value(0), &first, DT_SINGLELINE | DT_VCENTER);
    painter.setFont(m_bodyFont.GetFont());
    // Every further line that a line feed ends.
    for (int k = 1; k < lines.size() - 1; ++k) {
        SetTextColor(&painter, k == 1 ? kTipFirstLine : kTipLaterLines);
        CRect line(6, kTipLineStep * k + 4, kTipWidth - 6, kTipLineStep * k + 50);
        DrawText(&painter, lines.at(k), &line, DT_SINGLELINE | DT_VCENTER);
    }
}
