// The desktop background of the frame's MDI area.
#include "ScreenShell/TabClientWnd.h"

#include "platform/GdiColor.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace {

// Where a picture of the size goes in the rectangle by a placement; top-left for
// anything but centred and bottom-right, never left of or above the rectangle.
QPoint placePicture(const QRect& rect, const QSize& picture, int position)
{
    QPoint at(0, 0);
    if (position == CMyXTPTabClientWnd::PositionCentre)
        at = QPoint((rect.width() - picture.width()) / 2, (rect.height() - picture.height()) / 2);
    else if (position == CMyXTPTabClientWnd::PositionBottomRight)
        at = QPoint(rect.width() - picture.width(), rect.height() - picture.height());
    return QPoint(std::max(at.x(), 0), std::max(at.y(), 0));
}

} // namespace

CMyXTPTabClientWnd::CMyXTPTabClientWnd(QWidget* parent)
    : QMdiArea(parent)
{
    m_bmpTheme.Load(QStringLiteral("frame_bg.bmp"));
    m_clrTheme.FromID(kThemeColorId);
}

void CMyXTPTabClientWnd::SetThemeBitmap(const QString& path)
{
    m_bmpTheme.DeleteObject();
    m_bmpTheme.Load(path);
    m_clrTheme.FromID(kThemeColorId);
}

void CMyXTPTabClientWnd::SetBackImage(const QString& path)
{
    m_strImagePath = path;
    m_bmpImage.DeleteObject();
    // A configured picture names a file of the installation (or a full path).
    m_bmpImage.SetUseDefImgDir(FALSE);
    if (!path.isEmpty())
        m_bmpImage.Load2(path);
}

void CMyXTPTabClientWnd::OnFillBackground(QPainter* painter, const QRect& rect) const
{
    const COLORREF fill = m_nBackColor >= 0 ? COLORREF(m_nBackColor) : m_clrTheme.GetColor();
    painter->fillRect(rect, ColorFromRef(fill));
    if (m_strImagePath.isEmpty()) {
        if (m_bmpTheme.GetSafeHandle())
            m_bmpTheme.Draw(painter, rect.topLeft() + placePicture(rect, m_bmpTheme.GetSize(), m_nThemeImagePos));
        return;
    }
    if (!m_bmpImage.GetSafeHandle())
        return;
    if (m_nImagePos == PositionStretch)
        m_bmpImage.Stretch(painter, rect.topLeft(), rect.size());
    else
        m_bmpImage.Draw(painter, rect.topLeft() + placePicture(rect, m_bmpImage.GetSize(), m_nImagePos));
}

void CMyXTPTabClientWnd::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    OnFillBackground(&painter, viewport()->rect());
}
