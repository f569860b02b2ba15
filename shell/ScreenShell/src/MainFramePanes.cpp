// Screen, bar and pane messages of the main frame: snapping a screen that the user drags,
// reloading a bar, refilling the user-menu tree, and the two menu-tree panes that are
// built when first shown.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/DockingPane.h"
#include "ScreenShell/DockingPaneLayout.h"
#include "ScreenShell/MenuTree.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/SideToolbar.h"

#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WindowPos.h"
#include "platform/Window.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Screens cling to the edges of the MDI area within this many pixels.
constexpr int kClientSnapDistance = 10;
// The side tool bar's width before the display scale.
constexpr int kSideToolbarWidth = 57;

// Both limits count: for an edge at 800, positions from 790 to 810 are near.
bool nearEdge(int a, int b)
{
    return b - kClientSnapDistance <= a && a <= b + kClientSnapDistance;
}

// The screen frame a form's window lives in, or null (a floating form dialog).
QMdiSubWindow* hostingSubWindow(IFormCtrl* form)
{
    // Climbs from the widget that owns the form's window through its parents. If the window has no
    // owning widget, the loop does not start and the result is null.
    for (QWidget* w = qobject_cast<QWidget*>(WindowOwner(form->GetFormHwnd())); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

} // namespace

// ---- snapping

LRESULT CMainFrame::OnSnapWindow(WPARAM, LPARAM lParam)
{
    // The sender's structure is changed in place: the snapped position goes back through x and y,
    // and the result is 1 whether or not anything moved. Only the active screen of the active
    // window is snapped, and not while screens are maximized, when there is no free position to
    // adjust.
    auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
    CShellChildFrame* moving = position ? CShellChildFrame::FromHandle(position->hwnd) : nullptr;
    if (!moving || !m_wndMDIClient || moving != m_wndMDIClient->activeSubWindow() || !moving->window()->isActiveWindow()
        || g_bScreensMaximized || moving->isMaximized())
        return 1;

    // The size comes from the screen as it stands now; the message supplies only the proposed
    // position.
    const CRect current(moving->geometry());
    QPoint place(position->x, position->y);
    int vertical = 0;
    int horizontal = 0;
    // Other screens of this virtual screen come first; floating form dialogs are not in
    // the MDI area's coordinates and are left out.
    const QList<IFormCtrl*>* forms = g_pApplication ? g_pApplication->GetForms() : nullptr;
    for (IFormCtrl* form : forms ? *forms : QList<IFormCtrl*>()) {
        // Forms on another virtual screen are not candidates, even if their frames lie close by.
        if (!form || form->GetVirtualScreen() != m_nCurVScreen)
            continue;
        QMdiSubWindow* other = hostingSubWindow(form);
        // A geometry is relative to the parent widget, so the two rectangles can be compared only
        // when both screens have the same parent.
        if (!other || other == moving || other->parentWidget() != moving->parentWidget())
            continue;
        SnapWindowRect(place, CRect(other->geometry()), current, vertical, horizontal);
    }
    // The edges of the area are tried only while both values are still 0, so a snap to another
    // screen is not overruled by one to the area.
    if (!vertical && !horizontal) {
        const QWidget* client = moving->parentWidget();
        const int w = current.Width();
        const int h = current.Height();
        const int clientWidth = client ? client->width() : 0;
        const int clientHeight = client ? client->height() : 0;
        if (nearEdge(place.x(), 0))
            place.setX(0);
        // The far edge is tested with the position the near edge may just have set, so it wins if
        // both fit. In an area 1000 wide, a screen 400 wide at 595 ends at 995 and moves to 600;
        // one 995 wide at 3 goes first to 0 and then to 5.
        if (nearEdge(place.x() + w, clientWidth))
            place.setX(clientWidth - w);
        if (nearEdge(place.y(), 0))
            place.setY(0);
        if (nearEdge(place.y() + h, clientHeight))
            place.setY(clientHeight - h);
    }
    position->x = place.x();
    position->y = place.y();
    return 1;
}

// ---- bars

LRESULT CMainFrame::OnReloadBar(WPARAM wParam, LPARAM)
{
    // The number in wParam picks the bar: 0 refreshes the ticker and fits the side tool bar to the
    // frame, 1 reloads the side tool bar, 2 has the quick menu bar read its configuration again.
    // Other numbers do nothing.
    switch (wParam) {
    case 0:
        if (m_pTickerBar) {
            ReloadTickerItems();
            // Applies a pending layout at once, so that the height of the MDI area read below
            // already reflects any change in the ticker bar.
            if (layout())
                layout()->activate();
        }
        if (m_pSideToolBar && m_pSideToolBar->isVisible()) {
            // The fraction is cut off: a scale of 1.5 gives 85.5 and so a width of 85.
            const int width = int(kSideToolbarWidth * CMemoryImpl::m_fdpi);
            const int height = m_wndMDIClient ? m_wndMDIClient->height() : 0;
            if (m_pSideToolbarWnd)
                m_pSideToolbarWnd->setFixedWidth(width);
            m_pSideToolBar->SetClientSize(width, height);
            if (layout())
                layout()->activate();
            // Placed after the layout has been applied, so that this position is the last one set.
            if (m_pSideToolbarWnd) {
                m_pSideToolbarWnd->move(0, 0);
                m_pSideToolbarWnd->update();
            }
        }
        break;
    case 1:
        ReloadSideToolbar();
        break;
    case 2:
        if (m_pQuickMenuBar)
            m_pQuickMenuBar->LoadConfig();
        break;
    default:
        break;
    }
    return 0;
}

// ---- the menu-tree panes

CXTPDockingPane* CMainFrame::GetDockingPane(int id)
{
    // Points at the member that belongs to the id, so a pane created below is kept there and the
    // next call returns the same one.
    CXTPDockingPane** pane = nullptr;
    QString title;
    if (id == kUserMenuPaneId) {
        pane = &m_pUserMenuPane;
        title = I18NScreen(QStringLiteral("User Menu"));
    } else if (id == kMenuTreePaneId) {
        pane = &m_pMenuTreePane;
        title = I18NScreen(QStringLiteral("Menu Tree"));
    } else {
        // Callers have to expect null for an id that is neither of the two panes.
        return nullptr;
    }
    // The new pane is empty; OnDockingPaneNotify gives it its tree. It is hidden before it is
    // docked, because a dock widget not explicitly hidden would appear along with the frame.
    if (!*pane) {
        *pane = new CXTPDockingPane(id, title, this);
        (*pane)->hide();
        addDockWidget(Qt::LeftDockWidgetArea, *pane);
    }
    return *pane;
}

void CMainFrame::ShowDockingPane(int id)
{
    if (CXTPDockingPane* pane = GetDockingPane(id))
        pane->Select();
}

void CMainFrame::OnShowMenuTreePane()
{
    ShowDockingPane(kMenuTreePaneId);
}

void CMainFrame::OnShowUserMenuPane()
{
    ShowDockingPane(kUserMenuPaneId);
}

// Reads the pane members directly rather than through GetDockingPane, so saving does not create a
// pane that was never opened. Such a pane is passed on as null with an empty area name.
void CMainFrame::SavePaneLayout()
{
    const auto areaOf = [this](CXTPDockingPane* pane) {
        switch (pane ? dockWidgetArea(pane) : Qt::NoDockWidgetArea) {
        case Qt::LeftDockWidgetArea:
            return QStringLiteral("Left");
        case Qt::RightDockWidgetArea:
            return QStringLiteral("Right");
        case Qt::TopDockWidgetArea:
            return QStringLiteral("Top");
        case Qt::BottomDockWidgetArea:
            return QStringLiteral("Bottom");
        default:
            return QString();
        }
    };
    CXTPDockingPaneLayout layout;
    layout.AddPane(kUserMenuPaneId, m_pUserMenuPane, areaOf(m_pUserMenuPane));
    layout.AddPane(kMenuTreePaneId, m_pMenuTreePane, areaOf(m_pMenuTreePane));
    // A layout that cannot be written does not stop the close.
    layout.SaveToFile(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/ScreenShellPaneLayout.xml"),
                      QStringLiteral("ScreenHostLayout"));
}

// Needs m_pUserMenuTree to exist already, which both callers ensure. Without an application or a
// store the tree is left as it is.
void CMainFrame::FillUserMenuTree()
{
    if (CFavoriteStore* userMenu = g_pApplication ? g_pApplication->GetMenu2() : nullptr)
        userMenu->FillTree(m_pUserMenuTree);
}

void CMainFrame::CreateUserMenuTree()
{
    m_pUserMenuTree = new CUserMenuTree(this);
    // As a child of the frame the tree would otherwise show up outside its pane;
    // OnDockingPaneNotify shows it once it is attached.
    m_pUserMenuTree->hide();
    FillUserMenuTree();
    CImageListRes images;
    images.FromID(0);
    m_pUserMenuTree->SetImages(images);
    m_pUserMenuTree->LoadUserLayouts();
}

void CMainFrame::CreateMenuTree()
{
    m_pMenuTree = new CMainMenuTree(this);
    m_pMenuTree->hide();
    m_pMenuTree->SetNotifyWindow(m_hWnd);
    // Without an application the tree is still created and is handed a null catalogue.
    m_pMenuTree->LoadMenu(g_pApplication ? g_pApplication->GetMenu() : nullptr);
    CImageListRes images;
    images.FromID(0);
    m_pMenuTree->SetImages(images);
}

LRESULT CMainFrame::OnReloadUserMenu(WPARAM wParam, LPARAM)
{
    // A tree not built yet needs no reload, because CreateUserMenuTree fills it from the store
    // when its pane first opens.
    if (wParam != 0 || !m_pUserMenuTree)
        return 0;
    // Clearing comes first so that entries are not doubled. It empties the whole tree, so the
    // store's entries and the user layouts are both loaded again, in the order CreateUserMenuTree
    // uses.
    m_pUserMenuTree->clear();
    FillUserMenuTree();
    m_pUserMenuTree->LoadUserLayouts();
    return 0;
}

LRESULT CMainFrame::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    // The pointer is compared with the frame's own panes before anything is read through it. The
    // null test is needed as well: a pane not created yet is a null member, which a null lParam
    // would match.
    auto* pane = reinterpret_cast<CXTPDockingPane*>(lParam);
    // Only the frame's own panes, and only before they are shown.
    if (wParam != WPARAM(CXTPDockingPane::kActionShowWindow) || !pane
        || (pane != m_pUserMenuPane && pane != m_pMenuTreePane))
        return 0;
    // A pane that already reports itself valid is acknowledged without attaching a tree again.
    if (pane->IsValid())
        return 1;
    QWidget* tree = nullptr;
    if (pane->GetID() == kUserMenuPaneId) {
        // The tree is built on first use and kept in its member, so a later notice for the pane
        // finds the same tree with its contents.
        if (!m_pUserMenuTree)
            CreateUserMenuTree();
        tree = m_pUserMenuTree;
    } else {
        if (!m_pMenuTree)
            CreateMenuTree();
        tree = m_pMenuTree;
    }
    pane->Attach(tree);
    // Both create methods leave the tree hidden, so without this call the pane would open empty.
    tree->show();
    return 1;
}
