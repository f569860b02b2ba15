// The page windows of panes: painting, showing and size changes.
#include "FormContainers/StdTabItem.h"

#include "FormContainers/ContainerPane.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiRect.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

// The desktop's settings changed (the wheel setting among them).
constexpr UINT kSettingChangeMessage = 0x001A;
// The frame around a scrolling page's virtual area.
constexpr COLORREF kScrollPageFrame = 0xC0C0C0;

// The page's background colour, or the default colour when the owner gave none.
CColorRes& PageColor(CColorRes* color)
{
    static CColorRes fallback;
    return color ? *color : fallback;
}

// The windowless controls of the pane draw themselves; windowed ones are asked to
// repaint when `redrawWindowed`.
void DrawPaneControls(QPainter* dc, CRect client, CColorRes& back, CContainerPane* pane, bool redrawWindowed)
{
    if (!pane)
        return;
    for (CCtrlBase* control : std::as_const(pane->m_arrCtrl)) {
        if (control->GetControlType() & CTL_TYPE_WINDOWLESS)
            control->OnDrawProc(dc, &client, back);
        else if (redrawWindowed)
            control->ReDraw();
    }
}

} // namespace

void PageSizeChanged(CContainerPane* pane, CRect& last, int width, int height, bool zooming)
{
    const int dx = width - last.Width();
    const int dy = height - last.Height();
    last.right = last.left + width;
    last.bottom = last.top + height;
    if (dx == 0 && dy == 0)
        return;
    if (!zooming && pane) {
        const QList<CCtrlBase*> controls = pane->m_arrCtrl;
        for (CCtrlBase* control : controls)
            control->OnParentSize(dx, dy);
    }
    last = CRect(0, 0, width, height);
}

// ---- plain page

CStdTabItem::CStdTabItem(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_handle.Create(this, this, {}, QStringLiteral("Kavra.StdTabItem.1"));
}

CStdTabItem::~CStdTabItem() = default;

LRESULT CStdTabItem::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}

void CStdTabItem::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client(0, 0, width(), height());
    FillSolidRect(&dc, client, PageColor(m_pBackColor));
    DrawPaneControls(&dc, client, PageColor(m_pBackColor), m_pPane, true);
}

void CStdTabItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pPane)
        return;
    for (CCtrlBase* control : std::as_const(m_pPane->m_arrCtrl))
        control->ReDraw();
}

void CStdTabItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool zooming = m_pFormCtrl && m_pFormCtrl->IsZooming();
    PageSizeChanged(m_pPane, m_rcLast, event->size().width(), event->size().height(), zooming);
}

// ---- scrolling page

CStdScrollTabItem::CStdScrollTabItem(QWidget* parent) : CScrollWindow(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hScrollHandle = m_handle.Create(this, this, {}, QStringLiteral("Kavra.StdScrollTabItem.1"));
}

CStdScrollTabItem::~CStdScrollTabItem() = default;

LRESULT CStdScrollTabItem::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The scroll code in the low word, the thumb position in the high word; the other
    // direction's code is 0xFF, which leaves it alone.
    const UINT code = UINT(wParam) & 0xFFFF;
    const UINT position = (UINT(wParam) >> 16) & 0xFFFF;
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_HSCROLL:
        return OnScroll((code & 0xFF) | 0xFF00, position) ? 1 : 0;
    case WM_VSCROLL:
        return OnScroll(0xFF | ((code & 0xFF) << 8), position) ? 1 : 0;
    case kSettingChangeMessage:
        OnSettingChange();
        return 0;
    default:
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }
}

void CStdScrollTabItem::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty())
        return;
    QPainter dc(this);
    const CRect client(0, 0, width(), height());
    FillSolidRect(&dc, client, PageColor(m_pBackColor));
    const CPoint pos = GetDeviceScrollPosition();
    const CSize total = GetTotalSize();
    const CRect frame(-pos.x - 1, -pos.y - 1, total.cx - pos.x + 1, total.cy - pos.y + 1);
    Draw3dRect(&dc, frame, kScrollPageFrame, kScrollPageFrame);
    DrawPaneControls(&dc, client, PageColor(m_pBackColor), m_pPane, false);
}

void CStdScrollTabItem::resizeEvent(QResizeEvent* event)
{
    CScrollWindow::resizeEvent(event);
    PageSizeChanged(m_pPane, m_rcLast, event->size().width(), event->size().height(), false);
}
