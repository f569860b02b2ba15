// The docking dialog bar: its sizes, the hosted child's place, and the resize frame.
#include "ScreenShell/MyXTPDialogBar.h"

#include "DialogBarParts.h"

#include "platform/WinStyles.h"

#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

CMyXTPDialogBar::CMyXTPDialogBar(const QString& title, QWidget* parent)
    : QDockWidget(title, parent)
{
    // No context menu of the main window opens over the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_clrBack.FromID(2);
    m_clrCaption.FromID(35);
    m_clrLines.FromID(268);
    m_pPopupBar = new CXTPCaptionPopupBar(this);
    m_pPopupBar->installEventFilter(this);
    m_pCaptionStrip = new CCaptionStrip(this);
    m_pNoCaption = new QWidget(this);
    m_pNoCaption->setFixedHeight(0);
    m_pNoCaption->hide();
    setTitleBarWidget(m_pCaptionStrip);
    m_pCaptionPopup = new CXTPControlCaptionPopup(this, m_pPopupBar);
    m_pClientArea = new CClientArea(this);
    setWidget(m_pClientArea);
    EnableDocking(m_dwFlags);
    connect(this, &QDockWidget::topLevelChanged, this, [this] { RecalcLayout(); });
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { RecalcLayout(); });
    RecalcLayout();
}

CMyXTPDialogBar::~CMyXTPDialogBar() = default;

// ---- what the frame sets

void CMyXTPDialogBar::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    RecalcLayout();
}

QString CMyXTPDialogBar::GetCaptionText() const
{
    return m_strCaption.isEmpty() ? windowTitle() : m_strCaption;
}

void CMyXTPDialogBar::SetCaptionVisible(BOOL visible)
{
    m_bCaptionVisible = visible ? TRUE : FALSE;
    QWidget* shown = m_bCaptionVisible ? static_cast<QWidget*>(m_pCaptionStrip) : m_pNoCaption;
    QWidget* other = m_bCaptionVisible ? m_pNoCaption : static_cast<QWidget*>(m_pCaptionStrip);
    setTitleBarWidget(shown);
    other->hide();
    shown->show();
    RecalcLayout();
}

void CMyXTPDialogBar::SetCaptionPopup(BOOL allowed)
{
    m_bCaptionPopup = allowed ? TRUE : FALSE;
    RecalcLayout();
}

void CMyXTPDialogBar::SetChild(QWidget* child)
{
    m_pChild = child;
    if (child) {
        child->setParent(m_pClientArea);
        child->show();
    }
    RecalcLayout();
}

void CMyXTPDialogBar::SetClientSize(int width, int height)
{
    m_szDockingClient = QSize(width, height);
    m_szFloatingClient = QSize(width, height);
    RecalcLayout();
}

void CMyXTPDialogBar::SetFramed(int framed)
{
    m_bFramed = framed;
    RecalcLayout();
}

void CMyXTPDialogBar::SetBarID(int id)
{
    m_nBarID = id;
    setProperty("BarId", id);
}

void CMyXTPDialogBar::EnableDocking(DWORD flags)
{
    m_dwFlags = flags;
    Qt::DockWidgetAreas areas;
    if (flags & kFlagAlignTop)
        areas |= Qt::TopDockWidgetArea;
    if (flags & kFlagAlignBottom)
        areas |= Qt::BottomDockWidgetArea;
    if (flags & kFlagAlignLeft)
        areas |= Qt::LeftDockWidgetArea;
    if (flags & kFlagAlignRight)
        areas |= Qt::RightDockWidgetArea;
    setAllowedAreas(areas);
    DockWidgetFeatures features = DockWidgetClosable;
    // A bar with no side to go to and no floating stays where the frame put it.
    if (areas != Qt::NoDockWidgetArea || (flags & kFlagFloating))
        features |= DockWidgetMovable;
    if (flags & kFlagFloating)
        features |= DockWidgetFloatable;
    setFeatures(features);
    RecalcLayout();
}

int CMyXTPDialogBar::GetPosition() const
{
    if (isFloating())
        return kBarFloating;
    const auto* main = qobject_cast<const QMainWindow*>(parentWidget());
    if (!main)
        return kBarPopup;
    switch (main->dockWidgetArea(const_cast<CMyXTPDialogBar*>(this))) {
    case Qt::TopDockWidgetArea:
        return kBarTop;
    case Qt::BottomDockWidgetArea:
        return kBarBottom;
    case Qt::LeftDockWidgetArea:
        return kBarLeft;
    case Qt::RightDockWidgetArea:
        return kBarRight;
    default:
        return kBarPopup;
    }
}

// ---- sizes

QSize CMyXTPDialogBar::CalcDockingLayout(int length, DWORD mode)
{
    return CalcSize(m_szDockingClient, length, mode);
}

QSize CMyXTPDialogBar::CalcDynamicLayout(int, DWORD mode)
{
    return CalcSize(m_szFloatingClient, kFloatingLength, mode);
}

QSize CMyXTPDialogBar::CalcSize(QSize client, int length, DWORD mode)
{
    QSize size(client.width() + m_rcBorders.left() + m_rcBorders.right(),
               client.height() + m_rcBorders.top() + m_rcBorders.bottom());
    if (!m_bCaptionVisible) {
        m_nCaptionHeight = 0;
        return size;
    }
    const QSize caption = MeasureCaption();
    size.rheight() += caption.height();
    m_nCaptionHeight = m_rcBorders.top() + caption.height();
    if (mode & LM_STRETCH) {
        if (mode & LM_VERTDOCK)
            size.setHeight(qMax(size.height(), length));
        else
            size.setWidth(qMax(size.width(), length));
        if (mode & LM_HORZ)
            size.setWidth(qMin(size.width(), length));
        else
            size.setHeight(qMin(size.height(), length));
    }
    LayoutCaption();
    return size;
}

QSize CMyXTPDialogBar::sizeHint() const
{
    const QSize client = isFloating() ? m_szFloatingClient : m_szDockingClient;
    const int caption = m_bCaptionVisible ? m_nCaptionHeight : 0;
    return QSize(client.width() + m_rcBorders.left() + m_rcBorders.right(),
                 client.height() + m_rcBorders.top() + m_rcBorders.bottom() + caption);
}

QSize CMyXTPDialogBar::minimumSizeHint() const
{
    return QSize(0, 0);
}

void CMyXTPDialogBar::RecalcLayout()
{
    const int position = GetPosition();
    if (position == kBarFloating) {
        CalcDynamicLayout(kFloatingLength, 0);
    } else {
        const bool vertical = position == kBarLeft || position == kBarRight;
        const QWidget* main = parentWidget();
        const int length = main ? (vertical ? main->height() : main->width()) : kFloatingLength;
        DWORD mode = vertical ? LM_VERTDOCK : (LM_HORZDOCK | LM_HORZ);
        if (m_dwFlags & kFlagStretched)
            mode |= LM_STRETCH;
        CalcDockingLayout(length, mode);
    }
    ApplySize();
    PlaceChild();
    update();
}

void CMyXTPDialogBar::ApplySize()
{
    const QSize total = sizeHint();
    if (m_pCaptionStrip) {
        m_pCaptionStrip->setFixedHeight(m_nCaptionHeight);
        m_pCaptionStrip->updateGeometry();
    }
    const int position = GetPosition();
    if (position == kBarFloating) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(total);
        return;
    }
    // Outside a dock area the bar is placed by whoever holds it.
    if (position == kBarPopup)
        return;
    const bool vertical = position == kBarLeft || position == kBarRight;
    // Along its side the dock area gives the bar its length; across, the bar keeps its
    // client size, which only the resize frame changes.
    if (vertical) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(total.width());
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(total.height());
    }
    updateGeometry();
}

QRect CMyXTPDialogBar::GetChildRect() const
{
    const int frame = m_bFramed ? kFrameWidth : 0;
    const QRect area = m_pClientArea->geometry();
    const int left = m_rcBorders.left() + frame;
    const int right = m_rcBorders.right() + frame;
    const int bottom = m_rcBorders.bottom() + frame;
    const int top = m_rcBorders.top();
    return QRect(area.x() + left, area.y() + top, qMax(0, area.width() - left - right),
                 qMax(0, area.height() - top - bottom));
}

void CMyXTPDialogBar::PlaceChild()
{
    if (!m_pChild || !m_pClientArea)
        return;
    const QRect rect = GetChildRect().translated(-m_pClientArea->pos());
    m_pChild->setGeometry(rect);
    m_pChild->update();
}

void CMyXTPDialogBar::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (m_bCaptionVisible)
        LayoutCaption();
    PlaceChild();
}

bool CMyXTPDialogBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPopupBar && event->type() == QEvent::ActionAdded)
        LayoutCaption();
    // An entry is still in the bar while its removal is told.
    if (watched == m_pPopupBar && event->type() == QEvent::ActionRemoved)
        QTimer::singleShot(0, this, [this] { LayoutCaption(); });
    return QDockWidget::eventFilter(watched, event);
}

// ---- the resize frame

int CMyXTPDialogBar::OnNcHitTest(const QPoint& globalPoint) const
{
    if (!m_bFramed)
        return HTCLIENT;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int left = origin.x() + kFrameWidth;
    const int top = origin.y() + kFrameWidth;
    const int right = origin.x() + width() - kFrameWidth;
    const int bottom = origin.y() + height() - kFrameWidth;
    const int x = globalPoint.x();
    const int y = globalPoint.y();
    const int position = GetPosition();

    if (position == kBarFloating) {
        const bool above = y < top;
        const bool below = y >= bottom;
        const bool toLeft = x < left;
        const bool toRight = x >= right;
        if (above)
            return toLeft ? HTTOPLEFT : toRight ? HTTOPRIGHT : HTTOP;
        if (below)
            return toLeft ? HTBOTTOMLEFT : toRight ? HTBOTTOMRIGHT : HTBOTTOM;
        if (toLeft)
            return HTLEFT;
        if (toRight)
            return HTRIGHT;
        return HTCLIENT;
    }

    const bool stretched = (m_dwFlags & kFlagStretched) != 0;
    const bool alongSide = position == kBarLeft || position == kBarRight || position == kBarPopup;
    if (position == kBarBottom) {
        if (y <= top)
            return HTTOP;
    } else if (y >= bottom && !(stretched && alongSide)) {
        return HTBOTTOM;
    }
    if (position == kBarRight) {
        if (x <= left)
            return HTLEFT;
    } else if (x >= right && !(stretched && !alongSide)) {
        return HTRIGHT;
    }
    return HTCLIENT;
}

bool CMyXTPDialogBar::FrameMousePress(const QPoint& globalPoint)
{
    const int code = OnNcHitTest(globalPoint);
    if (code < HTLEFT || code > HTBOTTOMRIGHT)
        return false;
    m_nResizeCode = code;
    m_ptResizeStart = globalPoint;
    m_rcResizeStart = QRect(mapToGlobal(QPoint(0, 0)), size());
    m_szResizeStart = isFloating() ? m_szFloatingClient : m_szDockingClient;
    return true;
}

bool CMyXTPDialogBar::FrameMouseMove(const QPoint& globalPoint)
{
    if (!m_nResizeCode)
        return false;
    const QPoint moved = globalPoint - m_ptResizeStart;
    const int code = m_nResizeCode;
    const bool leftEdge = code == HTLEFT || code == HTTOPLEFT || code == HTBOTTOMLEFT;
    const bool rightEdge = code == HTRIGHT || code == HTTOPRIGHT || code == HTBOTTOMRIGHT;
    const bool topEdge = code == HTTOP || code == HTTOPLEFT || code == HTTOPRIGHT;
    const bool bottomEdge = code == HTBOTTOM || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT;
    QSize client = m_szResizeStart;
    if (leftEdge)
        client.rwidth() -= moved.x();
    if (rightEdge)
        client.rwidth() += moved.x();
    if (topEdge)
        client.rheight() -= moved.y();
    if (bottomEdge)
        client.rheight() += moved.y();
    client = client.expandedTo(m_szMin);
    if (isFloating()) {
        m_szFloatingClient = client;
        RecalcLayout();
        // The edge that was not dragged stays where it was.
        QPoint corner = m_rcResizeStart.topLeft();
        if (leftEdge)
            corner.setX(m_rcResizeStart.x() + m_rcResizeStart.width() - width());
        if (topEdge)
            corner.setY(m_rcResizeStart.y() + m_rcResizeStart.height() - height());
        move(corner);
    } else {
        m_szDockingClient = client;
        RecalcLayout();
    }
    return true;
}

void CMyXTPDialogBar::FrameMouseRelease()
{
    m_nResizeCode = 0;
}

void CMyXTPDialogBar::UpdateFrameCursor(QWidget* widget, const QPoint& globalPoint) const
{
    switch (m_nResizeCode ? m_nResizeCode : OnNcHitTest(globalPoint)) {
    case HTLEFT:
    case HTRIGHT:
        widget->setCursor(Qt::SizeHorCursor);
        break;
    case HTTOP:
    case HTBOTTOM:
        widget->setCursor(Qt::SizeVerCursor);
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        widget->setCursor(Qt::SizeFDiagCursor);
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        widget->setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        widget->unsetCursor();
        break;
    }
}
