// The form dialog's window behaviour: zoom and its menu, docking to neighbours, moving a
// collect group, the hand-over to the main frame, dragging without a caption, and the
// layout of the form, its view and the status line.
#include "FormDialog.h"

#include "DialogGeometry.h"
#include "DialogMessages.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "FormDialogsLog.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormView.h"
#include "DataKeeper/MenuItemData.h"
#include "CommonKit/RealRect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

using namespace formdialogs;

namespace {

// Set while a dialog moves the others of its collect group, so that their own moves do
// not move the group again.
bool g_movingGroup = false;

int magneticDistance()
{
    const QString text = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                 QStringLiteral("MagneticVal"));
    return text.isEmpty() ? 20 : text.toInt();
}

} // namespace

// ---- menus of the caption

void CFormDialog::BuildMenus()
{
    auto addCommand = [this](QMenu& menu, const QString& text, UINT command) {
        QAction* action = menu.addAction(text);
        action->setData(command);
        action->setCheckable(true);
        return action;
    };
    for (int level = 0; level < kZoomLevelCount; ++level)
        addCommand(m_zoomMenu, QStringLiteral("%1%").arg(qRound(kZoomLevels[level] * 100)),
                   caption::kZoomFirst + UINT(level) * caption::kZoomStep);
    for (UINT command = caption::kGroupFirst; command <= caption::kGroupLast; ++command)
        addCommand(m_groupMenu, QString::number(command - caption::kGroupFirst), command);
    for (QMenu* menu : {&m_zoomMenu, &m_groupMenu, &m_systemMenu}) {
        connect(menu, &QMenu::triggered, this, [this](QAction* action) {
            if (GetHwnd() && action->data().isValid())
                PostMessage(GetHwnd(), WM_SYSCOMMAND, action->data().toUInt());
        });
    }
}

// The item of the level is checked and disabled, the others unchecked and enabled.
void CFormDialog::CheckZoomItem(int level)
{
    const QList<QAction*> items = m_zoomMenu.actions();
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setChecked(i == level);
        items[i]->setEnabled(i != level);
    }
}

void CFormDialog::CheckGroupItem(int group)
{
    const QList<QAction*> items = m_groupMenu.actions();
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setChecked(i == group);
        items[i]->setEnabled(i != group);
    }
    if (!m_pForm)
        return;
    m_pForm->SetFormGroup(group);
    if (IMenuItemData* item = m_pForm->GetMenuItem())
        SetWindowText(GetHwnd(), item->GetDisplayText());
}

// ---- zoom

void CFormDialog::SetZoom(const CZoomRate& zoom, int notify)
{
    CZoomRate applied = zoom;
    m_pForm->SetZoomRate(applied);
    if (auto* view = dynamic_cast<IFormView*>(m_pView.data()))
        view->SetViewZoomRate(applied);
    if (notify)
        SendToView(kWmViewZoomChanged);
}

void CFormDialog::IProcessZoom(int level, int notify)
{
    if (level < 0 || level >= kZoomLevelCount || !m_pForm || !m_pView)
        return;
    SetZoom(CZoomRate(kZoomLevels[level]), notify);
    CheckZoomItem(level);
}

void CFormDialog::ZoomBy(double dx, double dy, int notify)
{
    if (!m_pView || !m_pForm)
        return;
    const CZoomRate& current = m_pForm->GetZoomRate();
    const CZoomRate zoom(current.m_dX + dx, current.m_dY + dy);
    // Below 0.1 a form would shrink to nothing (and at 0 it could not grow back).
    if (!ZoomAllowed(zoom.m_dX, zoom.m_dY))
        return;
    SetZoom(zoom, notify);
    CheckZoomItem(ZoomLevelOf(zoom.m_dX, zoom.m_dY));
}

// ---- input before the widgets

BOOL CFormDialog::TranslateMouse(MSG* message)
{
    switch (message->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // A click activates the dialog: the application hears which dialog and form.
        if (m_pApp)
            m_pApp->SetActiveDialog(this, m_pForm);
        if (message->message != WM_LBUTTONDOWN)
            return FALSE;
        // Without a full caption the dialog's background (its own or the form's) drags
        // the window.
        if ((m_dwWindowStyle & WS_CAPTION) != WS_CAPTION && message->hwnd
            && (message->hwnd == GetHwnd() || (m_pForm && message->hwnd == m_pForm->GetFormHwnd()))) {
            m_bCaptionDrag = 1;
            if (QWindow* window = windowHandle())
                window->startSystemMove();
        }
        return FALSE;
    case WM_LBUTTONUP:
        m_bCaptionDrag = 0;
        return FALSE;
    case WM_MOUSEWHEEL: {
        const WORD keys = LOWORD(message->wParam);
        if (keys & MK_CONTROL) {
            const bool up = int32_t(DWORD(message->wParam)) > 0;
            ZoomBy(up ? 0.05 : -0.05, up ? 0.05 : -0.05, 1);
            return TRUE;
        }
        if ((keys & MK_SHIFT) && m_pForm) {
            CZoomRate one(1.0);
            m_pForm->SetZoomRate(one);
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

// ---- hand-over to the main frame

void CFormDialog::HandOverToMain()
{
    ++m_nOwnMoves;
    m_bOwnStateChange = true;
    showNormal();
    m_bOwnStateChange = false;
    --m_nOwnMoves;
    const HWND main = WindowFromObject(MainWindow());
    if (!main)
        return;
    QWidget* combo = m_pMsgCombo;
    const LRESULT taken = SendMessage(main, kWmTakeOverForm, WPARAM(static_cast<IComDialog*>(this)),
                                      LPARAM(reinterpret_cast<quintptr>(combo)));
    if (!taken)
        return;
    m_pMsgCombo = nullptr;
    m_bChangedToMdi = 1;
    FormDialogLog(__LINE__, CLog::LOG_INFO, "Change to MDI - '%s'", m_pForm ? m_pForm->GetTrCode() : QString());
    m_pForm = nullptr;
    PostMessage(GetHwnd(), WM_CLOSE);
}

// ---- docking and group moves

void CFormDialog::DockToNeighbours()
{
    if (!m_pSiblings || CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                QStringLiteral("Magnetic")) != u"1")
        return;
    const CRect frame = GetWindowRect();
    int x = frame.left;
    int y = frame.top;
    if (x == 0 && y == 0)
        return;
    const int w = frame.Width();
    const int h = frame.Height();
    bool vSnap = false;
    bool hSnap = false;
    for (IComDialog* sibling : *m_pSiblings) {
        if (!sibling || sibling == static_cast<IComDialog*>(this))
            continue;
        QDialog* other = sibling->AsCDialog();
        if (!other || !other->isVisible())
            continue;
        SnapToRect(x, y, w, h, CRect(other->frameGeometry()), vSnap, hSnap);
    }
    if (!m_Theme.GetAttachToMain()) {
        if (const QWidget* main = MainWindow())
            SnapToRect(x, y, w, h, CRect(main->frameGeometry()), vSnap, hSnap);
    }
    if (!vSnap && !hSnap) {
        const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            SnapToWorkArea(x, y, w, h, CRect(screen->availableGeometry()), magneticDistance());
    }
    if (x != frame.left || y != frame.top) {
        ++m_nOwnMoves;
        move(x, y);
        --m_nOwnMoves;
    }
}

void CFormDialog::MoveCollectGroup()
{
    const CRect moved = GetWindowRect();
    const QRect remembered = m_Theme.GetGroupMoveRect();
    m_Theme.SetGroupMove(1, moved.ToQRect());
    const int collect = GetCollectNo();
    if (g_movingGroup || collect <= 0 || !m_pSiblings || isMaximized() || remembered.isNull())
        return;
    const int dx = moved.left - remembered.x();
    const int dy = moved.top - remembered.y();
    if (dx == 0 && dy == 0)
        return;
    g_movingGroup = true;
    for (IComDialog* sibling : *m_pSiblings) {
        if (!sibling || sibling == static_cast<IComDialog*>(this) || sibling->GetCollectNo() != collect)
            continue;
        QDialog* other = sibling->AsCDialog();
        if (!other || !other->isVisible())
            continue;
        // A minimised window keeps the place it comes back to.
        other->move(other->pos() + QPoint(dx, dy));
        other->update();
    }
    g_movingGroup = false;
}

// ---- Qt events

void CFormDialog::moveEvent(QMoveEvent* event)
{
    CComDialogBase::moveEvent(event);
    if (!GetHwnd())
        return;
    if (!isVisible()) {
        m_Theme.SetGroupMove(1, GetWindowRect().ToQRect());
        return;
    }
    if (m_nOwnMoves == 0 && !g_movingGroup)
        DockToNeighbours();
    MoveCollectGroup();
}

void CFormDialog::resizeEvent(QResizeEvent* event)
{
    CComDialogBase::resizeEvent(event);
    if (!m_pForm || !GetHwnd())
        return;
    CRect client(rect());
    if (m_pView)
        m_pView->setGeometry(client.ToQRect());

    const int resizeType = int(m_pForm->GetResizeType());
    if ((resizeType == 0 || resizeType == 1) && m_Theme.GetSizeType() == 0 && m_Theme.IsInit()) {
        const CRect form = m_pForm->GetFormRect();
        const CRect design = m_pForm->GetDesignFormRect();
        // A design of no size gives no ratio to follow.
        if (design.Width() > 0 && design.Height() > 0) {
            const CZoomRate& zoom = m_pForm->GetZoomRate();
            ZoomBy(double(form.Width()) / design.Width() - zoom.m_dX,
                   double(form.Height()) / design.Height() - zoom.m_dY, 1);
        }
        if (resizeType == 1) {
            CZoomRate zoom = m_pForm->GetZoomRate();
            m_pForm->SetZoomRate(zoom);
        }
    }

    if (!m_pView && m_bFormReady) {
        if (m_pMsgCombo) {
            if (m_pForm->GetShowStatusBar()) {
                m_pMsgCombo->show();
                client.bottom = int(client.bottom - (CMemoryImpl::m_fdpi * 25 + 3));
            } else {
                m_pMsgCombo->hide();
            }
            m_pMsgCombo->move(0, m_pForm->GetFormRect().bottom + 3);
            m_pMsgCombo->resize(client.Width(), m_pMsgCombo->height());
        }
        if (QWidget* form = FormWidget())
            form->setGeometry(client.ToQRect());
    }
}

void CFormDialog::showEvent(QShowEvent* event)
{
    CComDialogBase::showEvent(event);
    if (GetHwnd())
        KillTimer(GetHwnd(), 4);
    m_Theme.SetGroupMove(1, GetWindowRect().ToQRect());
    // Once the window system has put its frame around the window, the placement's size
    // is the frame's.
    if (m_bWindowSizePending) {
        if (frameGeometry().size() != QSize(m_szWindow.cx, m_szWindow.cy))
            SetWindowSize(m_szWindow);
        m_bWindowSizePending = false;
    }
}

void CFormDialog::changeEvent(QEvent* event)
{
    CComDialogBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        OnActivate(isActiveWindow());
    } else if (event->type() == QEvent::WindowStateChange && !m_bOwnStateChange && isMaximized()) {
        // The window system's maximise (a caption double-click) is refused when the
        // setting says so.
        const QString toMax = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                                      QStringLiteral("TitleDblClickToMAX"), QStringLiteral("1"));
        if (toMax.toInt() == 0) {
            m_bOwnStateChange = true;
            showNormal();
            m_bOwnStateChange = false;
        }
    }
}

void CFormDialog::paintEvent(QPaintEvent* event)
{
    if (!m_pForm) {
        CComDialogBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(m_pForm->GetBackColor()));
}
