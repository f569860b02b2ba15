#include "ChartDialogs/KDialog.h"

#include "ChartDialogs/DialogIds.h"
#include "framework/SkinFrame.h"

#include "platform/GdiColor.h"
#include "platform/SystemMetrics.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QMouseEvent>
#include <QPainter>

using chart_dialogs::OutlineRect;

CKDialog::CKDialog(UINT templateId, QWidget* parent) : CDialog(templateId, parent) {}

CKDialog::~CKDialog() = default;

BOOL CKDialog::Create(UINT templateId, QWidget* parent)
{
    if (!CDialog::Create(templateId, parent))
        return FALSE;
    m_bFramePopups = false;
    return TRUE;
}

bool CKDialog::HasSkinFrame() const
{
    if (m_bHadCaption)
        return true;
    if (m_nChildStyle < 0)
        m_nChildStyle = (GetStyle() & WS_CHILD) ? 1 : 0;
    return m_nChildStyle == 0 && m_bFramePopups;
}

BOOL CKDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    int captionHeight = 0;
    if (GetStyle() & WS_CAPTION) {
        m_bHadCaption = true;
        m_strCaption = windowTitle();
        ModifyStyle(WS_CAPTION, 0);
        captionHeight = GetSystemMetrics(SM_CYCAPTION);
    }
    m_nBorder = (GetStyle() & (WS_THICKFRAME | DS_MODALFRAME)) ? 0 : 3;
    if (HasSkinFrame()) {
        // The window before the skin: the client area, and the system caption it had.
        const int w = width();
        const int h = height() + captionHeight;
        const QSize size = m_bHadCaption ? QSize(w - m_nBorder, h - m_nBorder - captionHeight + kBandHeight)
                                         : QSize(w + 2 * m_nBorder, h + 2 * m_nBorder + kBandHeight);
        if (!(GetStyle() & WS_CHILD))
            setWindowFlag(Qt::FramelessWindowHint, true);
        resize(size);
        const QPoint origin = ClientRect().topLeft();
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + origin);
    }
    chart_dialogs::ApplyControlBackgrounds(this, kBackground, Qt::CaseSensitive);
    return TRUE;
}

QRect CKDialog::ClientRect() const
{
    if (!HasSkinFrame())
        return rect();
    return QRect(QPoint(m_nBorder, m_nBorder + kBandHeight),
                 QPoint(width() - 1 - m_nBorder, height() - 1 - m_nBorder));
}

QRect CKDialog::CloseBoxRect() const
{
    if (!HasSkinFrame())
        return QRect();
    const int w = width();
    return QRect(QPoint(w - 19, 4), QPoint(w - 4 - 1, 20 - 1));
}

int CKDialog::HitTest(QPoint point) const
{
    if (!rect().contains(point))
        return HTNOWHERE;
    if (!HasSkinFrame() || ClientRect().contains(point))
        return HTCLIENT;
    if (CloseBoxRect().contains(point))
        return HTCLIENT;
    if (point.y() <= kBandHeight + m_nBorder)
        return HTCAPTION;
    return HTNOWHERE;
}

QColor CKDialog::CtlColor(const QWidget* widget) const
{
    return chart_dialogs::ControlBackground(this, widget, kBackground, Qt::CaseSensitive);
}

void CKDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(kBackground));
    if (HasSkinFrame())
        paintFrame(painter);
}

void CKDialog::paintFrame(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    chart_dialogs::PaintSkinFrameLines(painter, w, h, 22);
    painter.setFont(font());
    painter.setPen(Qt::white);
    const QRect box = CloseBoxRect();
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(0x2169)));
    OutlineRect(painter, box.adjusted(-1, -1, 1, 1), Qt::white);
    painter.drawText(QRect(QPoint(6, 4), QPoint(w - 20 - 1, 20 - 1)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strCaption);
    // The band between the drawn frame and the client area.
    QRect band(QPoint(3, 23), QPoint(w - 3 - 1, h - 3 - 1));
    const int n = ((w - 6) - ClientRect().width()) / 2;
    for (int i = 0; i < n; ++i) {
        OutlineRect(painter, band, ColorFromRef(kBackground));
        band.adjust(1, 1, -1, -1);
    }
}

void CKDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && HasSkinFrame()) {
        if (!m_bCapture && CloseBoxRect().contains(at)) {
            m_nCloseState = 3;
            m_bCapture = true;
            update();
        } else if (HitTest(at) == HTCAPTION) {
            m_bDragging = true;
            m_dragOffset = event->globalPosition().toPoint() - pos();
        }
    }
    CDialog::mousePressEvent(event);
}

void CKDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_bDragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
    } else if (HasSkinFrame()) {
        const bool inside = CloseBoxRect().contains(at);
        const int state = inside ? (m_nCloseState | 2) : (m_nCloseState & 1);
        if (state != m_nCloseState) {
            m_nCloseState = state;
            update();
        }
    }
    CDialog::mouseMoveEvent(event);
}

void CKDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (m_bCapture) {
        m_bCapture = false;
        m_nCloseState = 0;
        update();
        if (CloseBoxRect().contains(event->position().toPoint()))
            PostMessage(GetSafeHwnd(), WM_CLOSE);
    }
    CDialog::mouseReleaseEvent(event);
}

void CKDialog::leaveEvent(QEvent* event)
{
    if (m_nCloseState & 2) {
        m_nCloseState &= 1;
        update();
    }
    CDialog::leaveEvent(event);
}

void CKDialog::changeEvent(QEvent* event)
{
    CDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();
}
