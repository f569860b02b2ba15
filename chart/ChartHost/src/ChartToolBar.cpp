/*
 * Builds and runs a vertical bar holding three tool strips, of which one is visible at a time.
 * CreateToolDlg makes the buttons, reads the remembered strip kind and hands over to BuildStrips,
 * which passes the settings to the strips and loads the visible one. From then on m_nToolBarKind
 * decides which strip is loaded, refreshed and laid out, so a switch has to change it before
 * calling LayoutBar. The paths and the TR number must be set before CreateToolDlg, because both
 * the remembered kind and the strips' settings come from them.
 */
#include "ChartToolBar.h"

#include "ChartHostLog.h"
#include "ToolBarIcons.h"
#include "UserToolWizardDlg.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/Profile.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace tool_bar {

// The number serves both as the button's "skin" property and as the key of its icon. A kind other
// than 0 or 2 gets the trend-line face, as in StripFaceTip.
int StripFaceBmp(int kind)
{
    return kind == 0 ? 28479 : kind == 2 ? 28480 : 28478;
}

QString StripFaceTip(int kind)
{
    return kind == 0 ? QStringLiteral("기능툴바") : kind == 2 ? QStringLiteral("사용자툴바") : QStringLiteral("추세선툴바");
}

namespace {
QString MainPropertyFile(const QString& userPath, const QString& trNumber)
{
    return GetPath_Local(userPath, trNumber) + QStringLiteral("MainProperty.inf");
}
} // namespace

// A missing entry and an out-of-range one, such as 7, both give 1. The result can therefore go
// straight to GetStrip, which returns null for other kinds.
int ReadStripKind(const QString& userPath, const QString& trNumber)
{
    const int kind = GetPrivateProfileInt(QStringLiteral("CHARTTOOL"), QStringLiteral("Index"), 1,
                                          MainPropertyFile(userPath, trNumber));
    return kind == 0 || kind == 1 || kind == 2 ? kind : 1;
}

} // namespace tool_bar

namespace tb = tool_bar;

CChartToolBar::CChartToolBar(ToolBarOwner* owner, QWidget* ownerWindow)
    : QWidget(ownerWindow), m_wndToolBarAnal(this), m_wndToolBarFunc(this), m_wndToolBarUser(this),
      m_pParentCtrl(owner), m_pOwnerWnd(ownerWindow)
{
    hide();
}

CChartToolBar::~CChartToolBar()
{
    UnregisterWindow(m_hWnd);
}

bool CChartToolBar::CreateToolDlg(QWidget* owner)
{
    // Qt hides a widget when its parent changes; the show() at the end makes the bar visible
    // again.
    if (owner && owner != parentWidget())
        setParent(owner);
    if (!m_hWnd)
        m_hWnd = RegisterWindow(this, this);
    auto makeButton = [this](int id, const QString& tip) {
        auto* button = new QPushButton(this);
        button->setProperty("toolId", id);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_pSwapBtn = makeButton(tb::IDC_SWAP, QStringLiteral("↔"));
    m_pSwapBtn->hide();
    m_pStripBtn = makeButton(tb::IDC_STRIP, tb::StripFaceTip(1));
    m_pWizardBtn = makeButton(tb::IDC_WIZARD, QStringLiteral("사용자툴바편집"));
    m_pWizardBtn->setProperty("skin", tb::kWizardBmp);
    m_pWizardBtn->setIconSize(QSize(tool_strip::kIconSize, tool_strip::kIconSize));
    m_pWizardBtn->setIcon(tool_strip::ToolIcon(tool_strip::kWizardFace, false));
    connect(m_pSwapBtn, &QPushButton::clicked, this, &CChartToolBar::OnPositionSwap);
    connect(m_pStripBtn, &QPushButton::clicked, this, &CChartToolBar::OnStripSwitch);
    connect(m_pWizardBtn, &QPushButton::clicked, this, &CChartToolBar::OnUserToolWizard);
    SetStripFace(1);
    m_nToolBarKind = tb::ReadStripKind(m_strPathChtUser, m_strChtTRNumber);
    BuildStrips();
    show();
    return true;
}

// Callers dereference the result unchecked, so m_nToolBarKind must stay 0, 1 or 2.
CToolBarBase* CChartToolBar::GetStrip(int kind)
{
    return kind == 1 ? &m_wndToolBarAnal : kind == 0 ? &m_wndToolBarFunc : kind == 2 ? &m_wndToolBarUser : nullptr;
}

void CChartToolBar::SetStripFace(int kind)
{
    m_pStripBtn->setProperty("skin", tb::StripFaceBmp(kind));
    m_pStripBtn->setToolTip(tb::StripFaceTip(kind));
    m_pStripBtn->setAccessibleName(tb::StripFaceTip(kind));
    m_pStripBtn->setIconSize(QSize(tool_strip::kIconSize, tool_strip::kIconSize));
    m_pStripBtn->setIcon(tool_strip::ToolIcon(tb::StripFaceBmp(kind), false));
}

// Relies on the strip's kind type, so SetToolBarKindType must have run on it first.
void CChartToolBar::LoadStrip(CToolBarBase& strip)
{
    if (strip.GetToolBarKindType() == 2)
        strip.ReloadToolList();
    else
        strip.LoadBtnList_ToolTip();
}

void CChartToolBar::BuildStrips()
{
    m_pWizardBtn->setVisible(m_nToolBarKind == 2);
    const int kinds[3] = {1, 0, 2};
    for (int kind : kinds) {
        CToolBarBase& strip = *GetStrip(kind);
        strip.m_pParentCtrl = m_pParentCtrl;
        strip.SetToolBarKindType(kind);
        strip.SetPathChtInfo(m_strPathChtUser);
        strip.SetChtTRNumber(m_strChtTRNumber);
        strip.m_pChartWnd = m_pChartWnd;
        // The two hidden strips are not loaded here; OnStripSwitch loads a strip when it is shown
        // with an empty list.
        if (kind == m_nToolBarKind)
            LoadStrip(strip);
        strip.setVisible(kind == m_nToolBarKind);
    }
    SetStripFace(m_nToolBarKind);
    if (m_nToolBarKind == 2) {
        m_wndToolBarUser.InitBtnLists(1);
        if (m_wndToolBarUser.GetBtnListSize() == 0)
            m_wndToolBarUser.ReloadToolList();
    }
    LayoutBar();
}

// Hidden strips get the window too, so a later switch does not show one still tied to the previous
// frame.
void CChartToolBar::ChangeFrameWnd(ToolBarWindow* window)
{
    m_pChartWnd = window;
    for (int kind : {1, 0, 2}) {
        CToolBarBase& strip = *GetStrip(kind);
        strip.m_pChartWnd = window;
        strip.ResetBtnStatus();
    }
}

// Each digit of which names a strip, 1 for kind 1, 2 for kind 0 and 3 for kind 2. With 13, the bar
// refreshes if kind 1 or 2 is showing and does nothing if kind 0 is.
void CChartToolBar::ResetBtnStatus(int which)
{
    bool refresh = false;
    switch (m_nToolBarKind) {
    case 1:
        refresh = which < 2 || which == 12 || which == 13;
        break;
    case 0:
        refresh = which < 1 || which == 2 || which == 12 || which == 23;
        break;
    case 2:
        refresh = which < 1 || which == 3 || which == 13 || which == 23;
        break;
    default:
        break;
    }
    if (refresh)
        GetStrip(m_nToolBarKind)->ResetBtnStatus();
}

void CChartToolBar::ReleaseANALToolStatus()
{
    for (int kind : {1, 0, 2})
        GetStrip(kind)->ReleaseANALToolStatus();
}

void CChartToolBar::OnStripSwitch()
{
    CToolBarBase& current = *GetStrip(m_nToolBarKind);
    current.UnLoadBtnList_ToolTip();
    current.hide();
    const int next = tb::NextKind(m_nToolBarKind);
    SetStripFace(next);
    m_nToolBarKind = next;
    CToolBarBase& strip = *GetStrip(next);
    strip.show();
    m_pWizardBtn->setVisible(next == 2);
    if (strip.GetBtnListSize() == 0)
        LoadStrip(strip);
    // Only the current strip gets a geometry, so the new one has to be placed now; it may have
    // missed resizes while hidden.
    LayoutBar();
    strip.InitBtnLists(1);
    strip.ResetBtnStatus();
    WritePrivateProfileString(QStringLiteral("CHARTTOOL"), QStringLiteral("Index"), QString::number(next),
                              GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf"));
}

// Flips the side between 0 and 1 and sends it to the owner window in lParam. Without a window
// handle the side still flips, but nobody is told.
void CChartToolBar::OnPositionSwap()
{
    m_nToolBarPos = m_nToolBarPos == 0 ? 1 : 0;
    if (const HWND owner = WindowFromObject(m_pOwnerWnd))
        ::SendMessage(owner, WM_CHART_BAR_RESIZE, 2, LPARAM(m_nToolBarPos));
}

void CChartToolBar::OnUserToolWizard()
{
    CUserToolWizardDlg dialog(this);
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.m_nCtrlSetting = m_nCtrlSetting;
    dialog.m_pOwnerWnd = this;
    if (m_pParentCtrl) {
        for (int i = 0; i < m_pParentCtrl->GetHideFunctionCount(); ++i) {
            const int id = m_pParentCtrl->GetHideFunctionID(i);
            // Negative ids are skipped, since the cast to WORD would turn -1 into 65535.
            if (id >= 0)
                dialog.AddToolButtonID(WORD(id));
        }
    }
    dialog.DoModal();
}

LRESULT CChartToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHART_USER_TOOLBAR_RELOAD) {
        m_wndToolBarUser.ReloadToolList();
        return 1;
    }
    // A zero high word marks a menu command rather than a control's notification.
    if (message == WM_COMMAND && LOWORD(wParam) == tb::ID_SWAP_MENU && HIWORD(wParam) == 0) {
        OnPositionSwap();
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CChartToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0)
        LayoutBar();
}

// For a bar 30 wide and 400 high at position 1 with the user strip showing, the strip starts at
// (3, 43) and is 25 by 357. Tiny bars clamp to 0 instead of going negative. Resizes that arrive
// before CreateToolDlg find no strip button and return.
void CChartToolBar::LayoutBar()
{
    if (rect().isEmpty() || !m_pStripBtn)
        return;
    m_pStripBtn->setGeometry(3, 1, 20, 20);
    int top = tb::kStripTop;
    if (m_nToolBarKind == 2) {
        m_pWizardBtn->setGeometry(3, 21, 20, 20);
        top = tb::kUserStripTop;
    }
    const int w = width() - (m_nToolBarPos == 1 ? 5 : 4);
    GetStrip(m_nToolBarKind)->setGeometry(3, top, std::max(0, w), std::max(0, height() - top));
}

// Escape is swallowed here; other keys are ignored so that Qt passes them on to the parent widget.
void CChartToolBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    event->ignore();
}

void CChartToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("좌우위치변경"), this, &CChartToolBar::OnPositionSwap);
    menu.exec(event->globalPos());
}
