/*
 * Paints a push button from a caller's list of pictures, picking one by the button's state at each
 * paint. The list is kept by pointer and not copied, so it must stay alive while the button can
 * paint. Mouse and toggle handlers only change flags and ask for a repaint.
 */
#include "ChartWidgets/ImgButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

CImgButton::CImgButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

CImgButton::~CImgButton() = default;

void CImgButton::LoadImageList(const QList<QPixmap>* images, int normal, int pressed, int disabled, int hover)
{
    if (!images)
        return;
    m_pImages = images;
    m_nNormal = normal;
    // An index of -1 falls back to the normal picture: normal 0, pressed 1 and -1 for the rest
    // give 0, 1, 0, 0.
    m_nPressed = pressed == -1 ? normal : pressed;
    m_nDisabled = disabled == -1 ? normal : disabled;
    m_nHover = hover == -1 ? normal : hover;
    update();
}

void CImgButton::SizeToContent()
{
    if (m_pImages && !m_pImages->isEmpty())
        resize(m_pImages->first().size());
}

void CImgButton::SetTogglePushStatus(BOOL pushed)
{
    if (!m_bPushLike)
        return;
    m_bPushed = pushed;
    update();
}

void CImgButton::TogglePushDown()
{
    if (!m_bPushLike)
        return;
    m_bPushed = !m_bPushed;
    update();
}

void CImgButton::SetTooltipText(const QString& text, BOOL activate)
{
    // A null string leaves the present tip alone, while an empty one clears it.
    if (text.isNull())
        return;
    setToolTip(activate ? text : QString());
}

int CImgButton::CurrentImage() const
{
    if (!m_pImages)
        return -1;
    // The order decides: for a push-like button the latched flag alone picks the picture, so being
    // held down, disabled or hovered makes no difference.
    if (m_bPushLike)
        return m_bPushed ? m_nNormal : m_nPressed;
    if (isDown())
        return m_nPressed;
    if (!isEnabled())
        return m_nDisabled;
    return m_bHover ? m_nHover : m_nNormal;
}

void CImgButton::paintEvent(QPaintEvent*)
{
    const int index = CurrentImage();
    if (index < 0 || !m_pImages || index >= m_pImages->size())
        return;
    QPainter dc(this);
    dc.drawPixmap(0, 0, m_pImages->at(index));
}

void CImgButton::enterEvent(QEnterEvent* event)
{
    m_bHover = true;
    update();
    QPushButton::enterEvent(event);
}

void CImgButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QPushButton::leaveEvent(event);
}

void CImgButton::mousePressEvent(QMouseEvent* event)
{
    // As a handle, the press starts moving the window the button sits in.
    if (m_bMenu && event->button() == Qt::LeftButton) {
        if (QWindow* window = this->window()->windowHandle())
            window->startSystemMove();
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CImgButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bMenu) {
        event->accept();
        return;
    }
    // Toggled before the base class sees the release, because that emits clicked() and its
    // handlers should find the new state.
    if (event->button() == Qt::LeftButton && m_bPushLike && rect().contains(event->position().toPoint()))
        TogglePushDown();
    QPushButton::mouseReleaseEvent(event);
}
