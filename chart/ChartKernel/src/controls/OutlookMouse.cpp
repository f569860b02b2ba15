// The outlook-style bar's mouse: folder buttons, entries and commands, the splitter strip,
// hover feedback, the slide-in of a new folder and the drag of an indicator entry onto a
// chart, with the messages they send.
#include "ChartKernel/OutlookTLCtrl.h"

#include "ChartKernel/PostedText.h"
#include "ChartKernel/TrackerOverlay.h"

#include "platform/GdiColor.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kLeastBarWidth = 4;
const QString kSwapSideText = QStringLiteral("좌우위치변경");

// The key and button state of a mouse message (MK_LBUTTON ...), also for a move, which has
// no message of its own there.
WPARAM KeysOf(QMouseEvent* event)
{
    MSG message{};
    MouseMessageOf(event, message);
    return message.wParam;
}

QRect RectOf(const CRect& rect)
{
    return rect.ToQRect();
}

} // namespace

// ---- folders

void COutlookTLCtrl::SetCurFolder(int folder, bool animate)
{
    if (!GetFolder(folder))
        return;
    if (GetFolder(m_nCurFolder) && folder != m_nCurFolder) {
        m_nTopRow = 0;
        m_nLastRow = -1;
        m_nRowsDrawn = 0;
        m_bScrollShown = 0;
        m_pScrollBar->hide();
        for (int k = 0; k < m_arFolders.size(); ++k) {
            COLTLFolder* each = m_arFolders[k];
            // The notice carries its own copy of the name: the bar may be gone when it is read.
            if (k == folder && m_hParentCtrl)
                PostMessageWithText(m_hParentCtrl, WM_OUTLOOK_FOLDER_CHANGED,
                                    MAKEWPARAM(OUTLOOK_FOLDER_CHANGE_CODE, WORD(k)), each->m_strName);
            for (COLTLItem* item : std::as_const(each->m_arItems)) {
                if (k == folder)
                    ++m_nLastRow;
                for (COLTLSubItem* sub : std::as_const(item->m_arSubItems)) {
                    if (k == folder)
                        ++m_nLastRow;
                    if (sub->m_hWnd)
                        sub->m_hWnd->hide();
                    sub->m_rcRect.SetRectEmpty();
                }
            }
        }
    }
    if (folder != m_nCurFolder) {
        // A slide-in still running belongs to the folder being left.
        m_pAnimationTimer->stop();
        m_bAnimating = false;
        if (animate) {
            AnimateToFolder(folder);
        } else {
            m_nCurFolder = folder;
            m_pHotSubItem = nullptr;
            m_pCurSubItem = nullptr;
            m_strCurFolderName = m_arFolders[folder]->m_strName;
        }
    }
    update();
}

void COutlookTLCtrl::AnimateToFolder(int folder)
{
    if (!GetFolder(folder))
        return;
    m_pAnimationTimer->stop();
    m_bAnimating = false;
    m_nCurFolder = folder;
    m_pHotSubItem = nullptr;
    m_pCurSubItem = nullptr;
    m_strCurFolderName = m_arFolders[folder]->m_strName;
    m_nAnimationSteps = 0;
    if (m_nBarWidth < 5) {
        update();
        return;
    }
    // The new picture, composed exactly as painting composes it.
    m_imgAnimNew = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
    m_imgAnimNew.setDevicePixelRatio(devicePixelRatioF());
    m_imgAnimNew.fill(ColorFromRef(GetSysColor(COLOR_BTNFACE)));
    QPainter painter(&m_imgAnimNew);
    paintBar(&painter, CRect(rect()));
    painter.end();
    if (m_imgAnimOld.size() != m_imgAnimNew.size())
        m_imgAnimOld = m_imgAnimNew;
    startAnimation(m_rcItemsArea.bottom);
}

void COutlookTLCtrl::startAnimation(int itemsBottom)
{
    m_animationSteps = OutlookAnimationSteps(itemsBottom);
    m_nAnimationWidth = m_rcItemsArea.Width();
    if (m_animationSteps.isEmpty() || m_nAnimationDelay <= 0) {
        m_nAnimationSteps = int(m_animationSteps.size());
        m_animationSteps.clear();
        update();
        return;
    }
    m_bAnimating = true;
    animationStep();
    m_pAnimationTimer->start(m_nAnimationDelay);
}

void COutlookTLCtrl::animationStep()
{
    if (m_animationSteps.isEmpty()) {
        m_pAnimationTimer->stop();
        m_bAnimating = false;
        update();
        return;
    }
    m_animationShown = m_animationSteps.takeFirst();
    ++m_nAnimationSteps;
    update();
}

// ---- the mouse

void COutlookTLCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLeftDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        onRightDown();
    QWidget::mousePressEvent(event);
}

void COutlookTLCtrl::onLeftDown(const QPoint& point)
{
    const CPoint p(point);
    if (m_bResizing && (m_nBarWidth < 5 || m_rcTracker.PtInRect(p))) {
        m_nTrackOffset = m_nBarWidth - p.x;
        m_bTracking = 1;
        setCursor(Qt::SizeHorCursor);
        m_bCaptured = 1;
        setFocus();
        OnInvertTracker(m_rcTracker);
        return;
    }
    m_pCurSubItem = nullptr;
    int folder = -1, item = -1, subIndex = -1;
    switch (HitTest(folder, item, subIndex, p)) {
    case 1:
        SetCurFolder(folder, m_bAnimate == 1);
        break;
    case 4: {
        COLTLSubItem* sub = GetSubItem(folder, item, subIndex);
        m_pCurSubItem = sub;
        const WPARAM command = WPARAM(WORD(sub->m_nCmdID));
        if (sub->m_nKind == OLTL_LINK || sub->m_nKind == OLTL_CHECK) {
            if (const HWND parent = parentWindow(1))
                SendMessage(parent, WM_COMMAND, command, LPARAM(m_hWnd.Get()));
        } else if (sub->m_nKind == OLTL_BULLET || sub->m_nKind == OLTL_RADIO) {
            if (!(queryState(sub) & COLTLCCmdUI::StateChecked) && m_hParentTask)
                SendMessage(m_hParentTask, WM_COMMAND, command, LPARAM(m_hWnd.Get()));
        }
        if (sub->m_nKind <= OLTL_CHECK)
            update(RectOf(m_rcItemsArea));
        else if (sub->m_nKind == OLTL_DRAGGABLE)
            m_bCaptured = 1; // a drag may follow
        break;
    }
    default:
        break;
    }
}

void COutlookTLCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        int folder = -1, item = -1, subIndex = -1;
        if (HitTest(folder, item, subIndex, CPoint(event->position().toPoint())) == 4) {
            COLTLSubItem* sub = GetSubItem(folder, item, subIndex);
            m_pCurSubItem = sub;
            if (sub->m_nKind == OLTL_DRAGGABLE) {
                if (!(queryState(sub) & COLTLCCmdUI::StateChecked) && m_hParentTask)
                    SendMessage(m_hParentTask, WM_COMMAND, WPARAM(WORD(sub->m_nCmdID)), LPARAM(m_hWnd.Get()));
                update(RectOf(m_rcItemsArea));
            }
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

void COutlookTLCtrl::onRightDown()
{
    QMenu menu(this);
    QAction* swap = menu.addAction(kSwapSideText);
    swap->setData(OUTLOOK_CMD_SWAP_SIDE);
    if (menu.exec(QCursor::pos()) == swap)
        OnCmdMsg(OUTLOOK_CMD_SWAP_SIDE, 0);
}

void COutlookTLCtrl::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event->position().toPoint(), KeysOf(event));
    QWidget::mouseMoveEvent(event);
}

void COutlookTLCtrl::onMouseMove(const QPoint& point, WPARAM keys)
{
    const CPoint p(point);
    if (m_hParentTask)
        PostMessage(m_hParentTask, WM_MOUSEMOVE, keys, MAKELPARAM(WORD(p.x), WORD(p.y)));
    updateCursor(point);
    if (m_bResizing && m_bTracking) {
        const CRect strip(m_nTrackOffset + p.x - 4, m_rcTracker.top, m_nTrackOffset + p.x, m_rcTracker.bottom);
        if (!(strip == m_rcTracker)) {
            OnInvertTracker(m_rcTracker);
            m_rcTracker = strip;
            OnInvertTracker(m_rcTracker);
        }
        return;
    }
    int folder = -1, item = -1, subIndex = -1;
    switch (HitTest(folder, item, subIndex, p)) {
    case 1:
        if (m_nHoverFolder >= 0 && m_nHoverFolder != folder) {
            if (COLTLFolder* previous = GetFolder(m_nHoverFolder))
                update(RectOf(previous->m_rcButton).adjusted(-1, -1, 1, 2));
            m_nHoverFolder = -1;
        }
        if (folder != m_nHoverFolder) {
            m_nHoverFolder = folder;
            update(RectOf(m_arFolders[folder]->m_rcButton).adjusted(-1, -1, 1, 2));
        }
        break;
    case 4: {
        COLTLSubItem* sub = GetSubItem(folder, item, subIndex);
        if (m_pHotSubItem && m_pHotSubItem != sub)
            update(RectOf(m_pHotSubItem->m_rcRect));
        if (sub != m_pHotSubItem) {
            m_pHotSubItem = sub;
            m_nHotFolder = folder;
            m_nHotItem = item;
            update(RectOf(sub->m_rcRect));
        }
        break;
    }
    case 0:
        if (COLTLFolder* previous = GetFolder(m_nHoverFolder))
            update(RectOf(previous->m_rcButton).adjusted(-1, -1, 1, 2));
        m_nHoverFolder = -1;
        if (m_pHotSubItem)
            update(RectOf(m_pHotSubItem->m_rcRect));
        m_pHotSubItem = nullptr;
        break;
    default:
        break;
    }
    if (keys == MK_LBUTTON && m_bCaptured)
        DragMoveEvent(p);
}

void COutlookTLCtrl::leaveEvent(QEvent* event)
{
    if (!m_bCaptured)
        onMouseMove(QPoint(-1, -1), 0);
    QWidget::leaveEvent(event);
}

void COutlookTLCtrl::updateCursor(const QPoint& point)
{
    if (m_bDragging)
        return;
    const CPoint p(point);
    if (m_bResizing && (m_bTracking || m_rcTracker.PtInRect(p))) {
        setCursor(Qt::SizeHorCursor);
        return;
    }
    int folder = -1, item = -1, subIndex = -1;
    const int hit = HitTest(folder, item, subIndex, p);
    if (hit == 1 || (hit == 4 && GetSubItem(folder, item, subIndex)->m_nKind == OLTL_LINK))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void COutlookTLCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLeftUp(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void COutlookTLCtrl::onLeftUp(const QPoint& point)
{
    m_bCaptured = 0;
    if (m_bResizing && m_bTracking) {
        OnInvertTracker(m_rcTracker); // takes the strip away
        m_nBarWidth = std::max(point.x(), kLeastBarWidth);
        if (const HWND parent = parentWindow(1))
            PostMessage(parent, WM_OUTLOOK_NOTIFY, 1, LPARAM(m_nBarWidth));
        if (const HWND grandParent = parentWindow(2))
            PostMessage(grandParent, WM_OUTLOOK_NOTIFY, 1, LPARAM(kLeastBarWidth));
        unsetCursor();
    } else {
        m_bDragging = 0;
        if (m_imgDrag.isNull()) {
            m_bTracking = 0;
            return;
        }
        const QPoint screen = mapToGlobal(point);
        DragImageClear();
        unsetCursor();
        const HWND target = m_hParentCtrl ? m_hParentCtrl : parentWindow(3);
        if (target)
            PostMessageWithText(target, WM_OUTLOOK_DROP, MAKEWPARAM(WORD(screen.x()), WORD(screen.y())),
                                m_strDragText);
    }
    m_bTracking = 0;
}

void COutlookTLCtrl::OnInvertTracker(const CRect& rect)
{
    QWidget* host = window() != this ? window() : parentWidget();
    if (!host)
        return;
    if (!m_pTracker)
        m_pTracker = new CTrackerOverlay(host);
    const QRect onHost(mapTo(host, QPoint(rect.left, rect.top)), rect.ToQRect().size());
    // Inverting the same rectangle twice gives the screen back.
    if (m_pTracker->Shown() == onHost)
        m_pTracker->hide();
    else
        m_pTracker->ShowAt(onHost);
}

// ---- dragging an entry onto a chart

int COutlookTLCtrl::MakeDragImage(const QString& text)
{
    DragImageClear();
    const QFontMetrics metrics(font());
    const QSize extent(metrics.horizontalAdvance(text), metrics.height());
    m_imgDrag = QImage(extent + QSize(4, 4), QImage::Format_RGB32);
    m_imgDrag.fill(Qt::black);
    QPainter painter(&m_imgDrag);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(2, 2), extent), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return TRUE;
}

void COutlookTLCtrl::DragMoveEvent(CPoint point)
{
    const QPoint screen = mapToGlobal(point.ToQPoint());
    if (m_imgDrag.isNull()) {
        if (!m_pCurSubItem)
            return;
        m_strDragText = QStringLiteral("[Indica]%1@%2").arg(m_pCurSubItem->m_strName).arg(m_pCurSubItem->m_nDragNumber);
        if (!MakeDragImage(m_pCurSubItem->m_strName))
            return;
        m_bDragging = 1;
        setCursor(Qt::DragCopyCursor);
        // The image follows the cursor over the whole screen, its middle on the hot spot.
        auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        image->setAttribute(Qt::WA_ShowWithoutActivating);
        image->setPixmap(QPixmap::fromImage(m_imgDrag));
        image->resize(m_imgDrag.size());
        image->setWindowOpacity(0.7);
        m_pDragWindow = image;
    }
    if (m_pDragWindow) {
        m_pDragWindow->move(screen - QPoint(m_imgDrag.width() / 2, m_imgDrag.height() / 2));
        m_pDragWindow->show();
    }
}

void COutlookTLCtrl::DragImageClear()
{
    m_imgDrag = QImage();
    delete m_pDragWindow.data();
}
