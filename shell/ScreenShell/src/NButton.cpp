#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A theme bitmap of a button is a strip of four cells: normal, hover, pressed, disabled.
constexpr int kNButtonImageCells = 4;
constexpr COLORREF kNButtonDark = RGB(115, 113, 100);
constexpr COLORREF kNButtonLight = RGB(171, 168, 153);
constexpr COLORREF kNButtonWhite = RGB(255, 255, 255);

} // namespace

CNButton::CNButton(UINT id, COLORREF colour, int borderStyle, bool systemFace)
    : m_nID(id)
    , m_crBack(colour)
    , m_nBorderStyle(borderStyle)
    , m_bSystemFace(systemFace)
{
    setMouseTracking(true);
}

CNButton::~CNButton() = default;

BOOL CNButton::Create(QWidget* parent, HWND notify, const QRect& rect)
{
    if (!parent)
        return FALSE;
    setParent(parent);
    m_hNotify = notify;
    setGeometry(rect);
    show();
    return TRUE;
}

void CNButton::set_Image(int bitmap, int kind, int newId)
{
    if (kind != 2)
        return;
    // A theme without the bitmap leaves the flat face.
    m_nImage = bitmap;
    m_bitmap.FromID(bitmap);
    if (newId != -1)
        m_nID = UINT(newId);
    update();
}

void CNButton::set_ToolTipText(const QString& text, BOOL activate)
{
    if (text.isEmpty())
        return;
    setToolTip(activate ? CMemoryImpl::I18NScreen(text) : QString());
}

void CNButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bitmap.GetSafeHandle()) {
        const int cell = m_bPressed ? 2 : m_bHover ? 1 : 0;
        m_bitmap.Draw(&painter, cell, QPoint(0, 0), 0, 0, kNButtonImageCells);
        return;
    }
    drawFlat(&painter);
}

void CNButton::drawFlat(QPainter* painter)
{
    const CRect client(rect());
    COLORREF face = m_crBack;
    if (m_bSystemFace)
        face = GetSysColor(COLOR_BTNFACE);
    FillSolidRect(painter, client, face);
    if (m_bPressed && m_bHover) {
        Draw3dRect(painter, CRect(0, 0, client.right - 1, client.bottom - 1), kNButtonDark, kNButtonWhite);
        Draw3dRect(painter, client, kNButtonDark, kNButtonLight);
    } else if (!m_bPressed && (m_nBorderStyle == 1 || m_bHover)) {
        Draw3dRect(painter, client, kNButtonLight, kNButtonDark);
        Draw3dRect(painter, CRect(1, 1, client.right, client.bottom), kNButtonWhite, kNButtonDark);
    } else {
        Draw3dRect(painter, client, kNButtonLight, kNButtonLight);
    }
    // Without a picture the button's name, where it fits, tells what it does.
    const QString name = accessibleName();
    if (!name.isEmpty() && GetTextExtent(painter, name).cx <= client.Width() - 4) {
        CRect text = client;
        painter->setPen(ColorFromRef(GetSysColor(COLOR_BTNTEXT)));
        DrawText(painter, name, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void CNButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Qt keeps the mouse with the pressed widget until the release.
    m_bPressed = true;
    m_bHover = true;
    update();
}

void CNButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_bPressed = false;
    const bool over = rect().contains(event->position().toPoint());
    setHover(over);
    update();
    if (over && m_hNotify)
        PostMessage(m_hNotify, kNButtonClicked, m_nID, 0);
}

void CNButton::mouseMoveEvent(QMouseEvent* event)
{
    setHover(rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CNButton::enterEvent(QEnterEvent*)
{
    setHover(true);
}

void CNButton::leaveEvent(QEvent*)
{
    // While pressed the button keeps the mouse; the moves tell where it is.
    if (!m_bPressed)
        setHover(false);
}

void CNButton::setHover(bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    update();
}
