// The dialog bar's caption strip with its title popup and hide button, and the frame
// around the hosted window.
#include "ScreenShell/MyXTPDialogBar.h"

#include "DialogBarParts.h"

#include "platform/GdiColor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// The grip's width in front of the title, and the caption font's size in points.
constexpr int kCaptionGripWidth = 12;
constexpr int kCaptionFontPoints = 8;
constexpr int kCaptionTextIndent = 2;
// The drop-down triangle at the right of the title.
constexpr int kPopupTriangleWidth = 7;
constexpr int kPopupTriangleInset = 10;
// The cross of the hide button, inset from the button's corners.
constexpr int kCrossInset = 4;

QFont captionFont()
{
    QFont font = QApplication::font();
    font.setPointSize(kCaptionFontPoints);
    return font;
}

void drawDownTriangle(QPainter* painter, int left, int centreY, const QColor& colour)
{
    const int half = kPopupTriangleWidth / 2;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(QPolygon({QPoint(left, centreY - half / 2), QPoint(left + kPopupTriangleWidth, centreY - half / 2),
                                   QPoint(left + half, centreY + half - half / 2 + 1)}));
    painter->restore();
}

} // namespace

// ---- the caption's size and controls

QSize CMyXTPDialogBar::MeasureCaption() const
{
    const QFontMetrics metrics(captionFont());
    return QSize(kCaptionGripWidth, qMax(kCaptionButtonSize + 4, metrics.height() + 6));
}

void CMyXTPDialogBar::LayoutCaption()
{
    if (!m_pCaptionStrip || !m_pCaptionPopup || !m_bCaptionVisible)
        return;
    // The controls go by the strip's real width; the dock area may have stretched the bar.
    const int width = m_pCaptionStrip->width();
    const QSize caption = MeasureCaption();
    const int bandTop = m_rcBorders.top() + caption.height() / 2 - kCaptionButtonSize / 2;
    const bool closeable = features().testFlag(DockWidgetClosable);
    if (closeable && !m_pHideButton)
        m_pHideButton = new CXTPControlButtonHide(this);
    int popupRight = width - m_rcBorders.right();
    if (m_pHideButton) {
        m_pHideButton->setVisible(closeable);
        if (closeable) {
            m_pHideButton->setGeometry(width - m_rcBorders.right() - kCaptionButtonSize, bandTop, kCaptionButtonSize,
                                       kCaptionButtonSize);
            popupRight = m_pHideButton->x();
        }
    }
    const int popupLeft = m_rcBorders.left() + caption.width();
    m_pCaptionPopup->SetEnabledFlag(m_bCaptionPopup && !m_pPopupBar->actions().isEmpty());
    m_pCaptionPopup->SetCaption(GetCaptionText());
    m_pCaptionPopup->setGeometry(popupLeft, bandTop, qMax(0, popupRight - popupLeft), kCaptionButtonSize);
    m_pCaptionPopup->show();
}

// ---- the caption strip

CMyXTPDialogBar::CCaptionStrip::CCaptionStrip(CMyXTPDialogBar* bar)
    : QWidget(bar)
    , m_pBar(bar)
{
    setMouseTracking(true);
}

QSize CMyXTPDialogBar::CCaptionStrip::sizeHint() const
{
    return QSize(kCaptionGripWidth, m_pBar->m_nCaptionHeight);
}

void CMyXTPDialogBar::CCaptionStrip::resizeEvent(QResizeEvent*)
{
    m_pBar->LayoutCaption();
}

void CMyXTPDialogBar::CCaptionStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    painter.fillRect(rect(), ColorFromRef(m_pBar->m_clrBack));
    painter.setPen(ColorFromRef(m_pBar->m_clrLines));
    // A grip of two dotted columns, and a dotted line under the caption.
    for (int y = 6; y < h - 5; y += 2) {
        painter.drawPoint(5, y);
        painter.drawPoint(7, y);
    }
    const int innerWidth = width() - 2 * kFrameWidth;
    for (int x = 1; x < innerWidth - 1; x += 2)
        painter.drawPoint(x, h - 3);
}

// Presses outside the frame go on to the dock widget, which moves the bar by its title.
void CMyXTPDialogBar::CCaptionStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pBar->FrameMousePress(event->globalPosition().toPoint()))
        event->accept();
    else
        event->ignore();
}

void CMyXTPDialogBar::CCaptionStrip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    m_pBar->UpdateFrameCursor(this, global);
    if (m_pBar->FrameMouseMove(global))
        event->accept();
    else
        event->ignore();
}

void CMyXTPDialogBar::CCaptionStrip::mouseReleaseEvent(QMouseEvent* event)
{
    m_pBar->FrameMouseRelease();
    event->ignore();
}

// ---- the client area and its frame

CMyXTPDialogBar::CClientArea::CClientArea(CMyXTPDialogBar* bar)
    : QWidget(bar)
    , m_pBar(bar)
{
    setMouseTracking(true);
}

void CMyXTPDialogBar::CClientArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(m_pBar->m_clrBack));
}

void CMyXTPDialogBar::CClientArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pBar->FrameMousePress(event->globalPosition().toPoint());
}

void CMyXTPDialogBar::CClientArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    m_pBar->UpdateFrameCursor(this, global);
    m_pBar->FrameMouseMove(global);
}

void CMyXTPDialogBar::CClientArea::mouseReleaseEvent(QMouseEvent*)
{
    m_pBar->FrameMouseRelease();
}

// ---- the hide button

CMyXTPDialogBar::CXTPControlButtonHide::CXTPControlButtonHide(CMyXTPDialogBar* bar)
    : QWidget(bar->m_pCaptionStrip)
    , m_pBar(bar)
{
    setObjectName(QStringLiteral("DialogBarHide"));
    setProperty("ControlId", kHideButtonId);
}

void CMyXTPDialogBar::CXTPControlButtonHide::OnExecute()
{
    m_pBar->setVisible(false);
}

void CMyXTPDialogBar::CXTPControlButtonHide::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_bHot || m_bPressed)
        painter.fillRect(rect(), palette().color(m_bPressed ? QPalette::Dark : QPalette::Midlight));
    const QColor colour = m_bHot ? palette().color(QPalette::HighlightedText) : ColorFromRef(m_pBar->m_clrCaption);
    painter.setPen(QPen(colour, 1.5));
    const QRect box = rect().adjusted(kCrossInset, kCrossInset, -kCrossInset, -kCrossInset);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void CMyXTPDialogBar::CXTPControlButtonHide::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    update();
}

void CMyXTPDialogBar::CXTPControlButtonHide::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_bPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_bPressed = false;
    update();
    if (click)
        OnExecute();
}

void CMyXTPDialogBar::CXTPControlButtonHide::enterEvent(QEnterEvent*)
{
    m_bHot = true;
    update();
}

void CMyXTPDialogBar::CXTPControlButtonHide::leaveEvent(QEvent*)
{
    m_bHot = false;
    update();
}

// ---- the caption popup

CMyXTPDialogBar::CXTPCaptionPopupBar::CXTPCaptionPopupBar(CMyXTPDialogBar* bar)
    : QMenu(bar)
{
}

CMyXTPDialogBar::CXTPControlCaptionPopup::CXTPControlCaptionPopup(CMyXTPDialogBar* bar, QMenu* popup)
    : QWidget(bar->m_pCaptionStrip)
    , m_pBar(bar)
    , m_pPopup(popup)
{
    setObjectName(QStringLiteral("DialogBarCaption"));
    setProperty("ControlId", kCaptionPopupId);
}

void CMyXTPDialogBar::CXTPControlCaptionPopup::SetEnabledFlag(bool enabled)
{
    if (m_bEnabled != enabled) {
        m_bEnabled = enabled;
        update();
    }
}

void CMyXTPDialogBar::CXTPControlCaptionPopup::SetCaption(const QString& caption)
{
    if (m_strCaption != caption) {
        m_strCaption = caption;
        update();
    }
}

BOOL CMyXTPDialogBar::CXTPControlCaptionPopup::OnSetPopup(BOOL popup)
{
    if (popup && m_bEnabled && m_pPopup)
        m_pPopup->popup(mapToGlobal(QPoint(0, height())));
    return TRUE;
}

void CMyXTPDialogBar::CXTPControlCaptionPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(captionFont());
    if (m_bEnabled) {
        painter.setPen(ColorFromRef(m_pBar->m_clrLines));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QColor text = m_bEnabled ? ColorFromRef(m_pBar->m_clrCaption) : palette().color(QPalette::ButtonText);
    painter.setPen(text);
    const int textRight = m_bEnabled ? width() - kPopupTriangleInset - 2 : width();
    painter.drawText(QRect(kCaptionTextIndent, 0, qMax(0, textRight - kCaptionTextIndent), height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strCaption);
    if (m_bEnabled)
        drawDownTriangle(&painter, width() - kPopupTriangleInset, height() / 2, text);
}

void CMyXTPDialogBar::CXTPControlCaptionPopup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnSetPopup(TRUE);
}
