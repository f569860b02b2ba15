#pragma once

// The control's form menus (the settings menu and the workspace menu the host opens, and
// the three-item popup of screen 5122) and the commands they lead to: the configuration
// pages, the order settings, the trend-line manager, the bars' switches, the saved
// workspaces and the basic chart. The menus are built anew on every opening, so a menu
// always shows the flags and the workspace folder as they are now, and can be read as
// QAction lists without being run. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartCtrlCommandTable.h"
#include "ChartCtrlTools.h"
#include "ChartHostLog.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ResourceStore/MenuXP.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace chart_host_form_menu {

// The check images of the control's image list: 0 without, 1 with the mark.
inline void SetCheckImage(QAction* action, const QList<QPixmap>& images, bool on)
{
    action->setCheckable(true);
    action->setChecked(on);
    if (images.size() > 1)
        action->setIcon(images[on ? 1 : 0]);
}

// Runs a menu at a screen point and answers the command id picked (0 for none).
inline UINT ExecMenu(QMenu* menu, const QPoint& global)
{
    QAction* picked = menu ? menu->exec(global) : nullptr;
    return picked && !picked->menu() && !picked->isSeparator() ? UINT(picked->data().toInt()) : 0;
}

} // namespace chart_host_form_menu

template <class Interface> QMenu* CChartCtrlBase<Interface>::PrepareFormMenu(int kind)
{
    using namespace chart_host;
    using namespace chart_host_form_menu;
    if (kind == 0) {
        if (!m_menuConfig)
            return nullptr;
        // The focused frame's bars decide the two frame check marks.
        ChartFrame* focused = m_arChartManager.isEmpty() ? nullptr : m_arChartManager.value(FocusedIndexInRange());
        m_bShowTitleBar = focused && focused->GetShowTitleBar() ? 1 : 0;
        m_bShowScrollBar = focused && focused->GetShowScrollBar() ? 1 : 0;
        QMenu* menu = m_menuConfig.get();
        menu->clear();
        menu->setTitle(QStringLiteral("환경설정"));
        for (const SettingsMenuRow& row : kSettingsMenuRows) {
            if (row.kind == SettingsRowKind::Separator) {
                menu->addSeparator();
                continue;
            }
            if (row.kind == SettingsRowKind::FxOrderOnly && m_nFXOrderChart != 1)
                continue;
            if (row.kind == SettingsRowKind::EventBarCheck && !m_bExistEventBar)
                continue;
            QAction* action = menu->addAction(QString::fromUtf8(row.text));
            action->setData(int(row.id));
            if (row.id == 32816)
                SetCheckImage(action, m_imgMenu, m_nToolBarStatus == 0 || m_nToolBarStatus == 1);
            else if (row.id == 32831)
                SetCheckImage(action, m_imgMenu, m_bShowTitleBar);
            else if (row.id == 32817)
                SetCheckImage(action, m_imgMenu, m_bShowScrollBar);
            else if (row.id == 32829)
                SetCheckImage(action, m_imgMenu, m_nShowEventBar == 1);
        }
        return menu;
    }
    if (kind == 1) {
        m_menuWorkSpace = std::make_unique<QMenu>();
        CMenuXP::ApplyXPLookToWindowMenu(this, m_menuWorkSpace.get());
        m_menuWorkSpace->setTitle(QStringLiteral("차트틀"));
        m_menuWorkSpace->addAction(QStringLiteral("등록및삭제"))->setData(int(kCmdWorkspaceWindow));
        m_menuWorkSpace->addSeparator();
        // The ids 3300 up name the entries of the menu built last.
        m_arFormMenuItem.clear();
        ResetWorkSpaceMenu(m_menuWorkSpace.get());
        return m_menuWorkSpace.get();
    }
    return nullptr;
}

template <class Interface> void CChartCtrlBase<Interface>::ShowFormMenu(int kind, CPoint point)
{
    QMenu* menu = PrepareFormMenu(kind);
    if (!menu)
        return;
    // The point is in the host window's client coordinates.
    const QPoint local(point.x, point.y);
    const QPoint global = m_pParentWnd ? m_pParentWnd->mapToGlobal(local) : mapToGlobal(local);
    if (const UINT id = chart_host_form_menu::ExecMenu(menu, global))
        OnCmdMsg(id, 0);
}

template <class Interface> QMenu* CChartCtrlBase<Interface>::PrepareInitEventMenu()
{
    m_menuInitEvent = std::make_unique<QMenu>();
    CMenuXP::ApplyXPLookToWindowMenu(this, m_menuInitEvent.get());
    for (const chart_host::PlainMenuRow& row : chart_host::kInitEventMenuRows)
        m_menuInitEvent->addAction(QString::fromUtf8(row.text))->setData(int(row.id));
    return m_menuInitEvent.get();
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartInitEvent(WPARAM, LPARAM)
{
    // The frame's click point is not used: the popup opens where the pointer is.
    if (const UINT id = chart_host_form_menu::ExecMenu(PrepareInitEventMenu(), QCursor::pos()))
        OnCmdMsg(id, 0);
    return 1;
}

template <class Interface> BOOL CChartCtrlBase<Interface>::RunCtrlCommand(const chart_host::CtrlCommandRow& row)
{
    using chart_host::CtrlCommand;
    ChartFrame* focused = m_arChartManager.isEmpty() ? nullptr : m_arChartManager.value(FocusedIndexInRange());
    switch (row.action) {
    case CtrlCommand::ConfigDialog:
        DoConfigPropertyEvent(row.value, -1, QString(), -1, -1, -1, 0);
        return TRUE;
    case CtrlCommand::OrderSettings:
        if constexpr (!IsGraph)
            CallOrderConfigInfo();
        return TRUE;
    case CtrlCommand::TrendManager:
        RunTrendManager();
        return TRUE;
    case CtrlCommand::FormulaManager:
        if (focused)
            RunIBEditorDlg(focused->GetDlgCtrlID(), 0, CPoint(0, 0));
        return TRUE;
    case CtrlCommand::TitleBarToggle:
    case CtrlCommand::ScrollBarToggle: {
        // Every frame takes the opposite of the focused frame's bar.
        if (!focused)
            return TRUE;
        const bool title = row.action == CtrlCommand::TitleBarToggle;
        BOOL& shown = title ? m_bShowTitleBar : m_bShowScrollBar;
        shown = (title ? focused->GetShowTitleBar() : focused->GetShowScrollBar()) ? 0 : 1;
        ChangeMainPropertyType(title ? 1 : 2, shown, 1);
        return TRUE;
    }
    case CtrlCommand::WorkspaceWindow:
        // The graph control has no workspace window.
        if constexpr (!IsGraph)
            OnTopbarPopupWorksSl();
        return IsGraph ? FALSE : TRUE;
    case CtrlCommand::Workspace:
        return LoadFormMenuWorkspace(row.value);
    case CtrlCommand::BasicChart:
        if (LoadBasicWorkspace())
            RequestAllChart(-1);
        return TRUE;
    default:
        return FALSE;
    }
}

template <class Interface> BOOL CChartCtrlBase<Interface>::LoadFormMenuWorkspace(int index)
{
    // The index names an entry of the workspace menu built last.
    if (index < 0 || index >= m_arFormMenuItem.size() || m_arFormMenuItem[index].isEmpty())
        return FALSE;
    if constexpr (!IsGraph) {
        const QString name = m_arFormMenuItem[index];
        OnChartWorkspaceApply(reinterpret_cast<WPARAM>(name.utf16()), 0);
    } else {
        // The graph control tells the host of the new frames only (no code 0).
        if (ApplyNamedWorkspace(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + m_arFormMenuItem[index]
                                + QStringLiteral(".lcw")))
            RequestAllChart(-1);
    }
    return TRUE;
}

template <class Interface> void CChartCtrlBase<Interface>::CallOrderConfigInfo()
{
    // The order defaults of the screen's "MainProperty.inf"; the dialog writes them itself.
    chart_ctrl_tools::RunOrderSettings(this, m_strPathChtUser, m_strChtTRNumber);
}

template <class Interface> void CChartCtrlBase<Interface>::RunTrendManager()
{
    // The manager lists and deletes the screen's tool sets; applying and saving come back
    // to the control as WM_CHART_ANAL_SET_APPLY.
    CAnalysisManagerDlg dialog(this);
    dialog.SetPathChtInfo(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.SetParentCtrl(this);
    dialog.DoModal();
}
