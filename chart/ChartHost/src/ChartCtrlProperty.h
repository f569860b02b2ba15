/*
 * Routes chart-wide changes from the control to its frames and runs the dialogs that edit a
 * chart's settings. Most calls first resolve a frame id or the current index to a frame window,
 * and do nothing or give back null or a default when there is none. The dialog calls share one
 * sequence: ConfigTargetWindow picks the window, PrepareConfigMainFrame fills the dialog before
 * its pages are made, FinishConfigMainFrame gives it the chart afterwards, and RunConfigMainFrame
 * shows it and keeps two choices. One of those, m_bEachPeriodProperty, later decides whether
 * ChangeDataPeriodInfo saves and loads a settings file per period.
 */
#pragma once

// The control's chart-wide switches, the frames' chart settings, the market-map settings,
// the configuration dialogs and the template window's save and apply messages. Compiled
// once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ConfigDialogChoice.h"

#include "ChartDialogs/ChartConfigInfo.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Window.h"

#include <QFileInfo>

#include "ChartHostLog.h"
#include "ChartTaskAllBar.h"

namespace chart_host_property {

// WM_SIZE's lParam that lays a window out again without a size of its own.
constexpr LPARAM kRelayout = 0x10001;
// The control event that refreshes the tool bar and the task bar.
constexpr WPARAM kBarsRefreshEvent = 26;
// With this page choice or the next one, DoConfigPropertyEvent also tells the dialog which object
// was selected.
constexpr int kAllPagesWithObject = 1;
constexpr int kObjectPageAlone = 8;
constexpr int kBindingPages = 10;

// The message parameter is a pointer to zero-terminated UTF-16 text, which is copied; 0 gives an
// empty string. The sender's text has to stay valid until the handler is done.
inline QString WideText(LPARAM text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

} // namespace chart_host_property

// Stores the switch in the control where it has a member for it, then passes it to the frames. A
// resize of 1 lays the control out again, even when the type was not accepted.
template <class Interface>
void CChartCtrlBase<Interface>::ChangeMainPropertyType(ENMainPropertyType type, int value, int resize)
{
    using namespace chart_host_property;
    // The switches of the control's own bars: no frame takes part.
    if (type == 3 || type == 4 || type == 5) {
        // A value of 0 stores 2, and 1 brings back the status the bar had before. For types 3 and
        // 4 other values change nothing.
        if (type == 3 && (value == 0 || value == 1))
            m_nTaskBarStatus = value == 0 ? 2 : m_nTaskBarPrevStatus;
        else if (type == 4 && (value == 0 || value == 1))
            m_nToolBarStatus = value == 0 ? 2 : m_nToolBarPrevStatus;
        else if (type == 5)
            m_nShowEventBar = value;
        if (resize == 1)
            SendSize(kRelayout);
        return;
    }
    // After this the types 0, 1, 2, 6, 7, 8, 11, 12 and 13 remain.
    if (type < 0 || type == 9 || type == 10 || type > 13) {
        if (resize == 1)
            SendSize(kRelayout);
        return;
    }
    // A value other than 0 or 1 leaves the stored status alone, yet it still reaches the windows
    // in the loop below.
    if (type == 0 && (value == 0 || value == 1))
        m_nTopBarStatus = value == 0 ? 2 : m_nTopBarPrevStatus;
    else if (type == 6)
        m_bAutoScroll = value;
    else if (type == 7)
        m_bFrameSyncEvent = value;
    else if (type == 8)
        m_bScrollSync = value;

    // Scroll sync is held by the control alone, so the frames are not told.
    if (type != 8) {
        for (ChartFrame* frame : m_arChartManager) {
            ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
            if (!frame)
                continue;
            switch (type) {
            case 0:
                if (window)
                    window->SetShowTopBar(value);
                break;
            case 1:
                // An unchanged title bar skips the new layout of the frame.
                if (frame->GetShowTitleBar() == value)
                    break;
                // SetShowBars takes both states at once, so the scroll bar's present one is handed
                // back unchanged.
                frame->SetShowBars(frame->GetShowScrollBar(), value);
                if (window) {
                    if (CBasicBlock* pane = window->GetBasicBlock())
                        pane->SetShowTitleBar(value);
                    // Written into the window's own record, so a settings dialog opened later
                    // shows the same title bar state as the frame.
                    if (CProperty_BASE* kept = window->GetChartGlobalProperty(0, 0))
                        kept->m_frame.m_titleBarShown = value;
                }
                ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, kRelayout);
                break;
            case 2:
                frame->SetShowBars(value, frame->GetShowTitleBar());
                ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, kRelayout);
                break;
            case 6:
                frame->SetAutoScroll(value);
                break;
            case 7:
                frame->SetFrameSync(value);
                break;
            case 11:
                if (window)
                    window->SetFastModeViewSize(value);
                break;
            case 12:
                if (window)
                    window->SetMaxCompareCount(value);
                break;
            case 13:
                if (window)
                    window->SetMaxDataSize(value);
                break;
            default:
                break;
            }
        }
    }
    if (type == 1 || type == 2)
        ::SendMessage(GetSafeHwnd(), WM_CHART_CTRL_EVENT, kBarsRefreshEvent, 0);
    if (resize == 1)
        SendSize(kRelayout);
}

template <class Interface>
CProperty_BASE* CChartCtrlBase<Interface>::GetChartGlobalProperty(int frameId, int refresh, int withHistory)
{
    // A negative id asks for a default setting of the caller's own.
    if (frameId < 0)
        return new CProperty_BASE();
    // From here the pointer comes from the window and is not a new record as above; it is null
    // when the id has no window.
    ChartFrameWindow* window = FrameWindow(frameId);
    return window ? window->GetChartGlobalProperty(refresh, withHistory) : nullptr;
}

// A negative id gives null here, not a default record as in GetChartGlobalProperty.
template <class Interface>
CProperty_YLAYER* CChartCtrlBase<Interface>::GetChartGlobalProperty_YLayer(int frameId, int layer)
{
    ChartFrameWindow* window = frameId < 0 ? nullptr : FrameWindow(frameId);
    CProperty_BASE* record = window ? window->GetChartGlobalProperty(1, 1) : nullptr;
    return record ? record->GetYLayer(layer) : nullptr;
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeChartGlobalProperty(int frameId, CProperty_BASE* record)
{
    ChartFrameWindow* window = frameId < 0 ? nullptr : FrameWindow(frameId);
    if (!window || !record)
        return;
    // The frame applies a copy as a workspace's setting; the caller keeps its record.
    window->SetChartWorkspacePropMode(1);
    window->SetChartGlobalProperty(*record);
    window->LoadChartStatus(0, 0, 1, 0);
    // Comes last, so the control's own frame type stands after the record has been applied.
    window->SetChartFrameType(m_nChartFrameType);
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeColorTbl(int)
{
    // The bars take the current colours when they repaint; the index is not kept.
    for (ChartFrame* frame : m_arChartManager)
        if (frame)
            frame->ChangeMainTheme(-1);
    if (m_pTaskBar)
        m_pTaskBar->ChangeTheme(-1);
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeFrameSkinType()
{
    if (m_pTaskBar)
        m_pTaskBar->ChangeFrameSkinType(1, -1);
    for (ChartFrame* frame : m_arChartManager)
        if (frame)
            frame->ChangeTitleSkin(1);
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnFrameSkinChange(WPARAM, LPARAM)
{
    ChangeFrameSkinType();
    return 1;
}

// Returns a copy, with default values when the id is negative or has no pane.
template <class Interface> tagMarketMapConfigInfo CChartCtrlBase<Interface>::GetMMConfigProperty(int frameId)
{
    CBasicBlock* pane = frameId < 0 ? nullptr : FramePane(frameId);
    return pane ? pane->GetMMConfigProperty() : tagMarketMapConfigInfo();
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeMMConfigProperty(int frameId, tagMarketMapConfigInfo* record)
{
    CBasicBlock* pane = frameId < 0 ? nullptr : FramePane(frameId);
    if (pane && record)
        pane->ChangeMMConfigProperty(record);
}

// ===== The configuration dialogs

template <class Interface> ChartFrameWindow* CChartCtrlBase<Interface>::ConfigTargetWindow()
{
    // The focused frame, the first when the index is outside the list.
    if (m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size())
        m_nCurrentChartIndex = 0;
    // The corrected index stays in the member: 5 with three frames becomes 0. In an empty list
    // value() gives null, and so does this method.
    ChartFrame* frame = m_arChartManager.value(m_nCurrentChartIndex, nullptr);
    return frame && frame->GetSafeHwnd() ? frame->GetChartWnd() : nullptr;
}

// Unlike ConfigTargetWindow it leaves the index as it is: a negative one means the first frame,
// while one past the end gives null.
template <class Interface> ChartFrameWindow* CChartCtrlBase<Interface>::TemplTargetWindow()
{
    ChartFrame* frame = m_arChartManager.value(m_nCurrentChartIndex < 0 ? 0 : m_nCurrentChartIndex, nullptr);
    return frame ? frame->GetChartWnd() : nullptr;
}

template <class Interface> int CChartCtrlBase<Interface>::IsTradeAlertOn()
{
    if constexpr (IsGraph)
        return 0;
    else {
        // The flag belongs to the chart control's class, so the shared base has to cast itself
        // down to reach it.
        const auto* chart = dynamic_cast<const CChartCtrl*>(this);
        return chart && chart->m_bTradeAlert ? 1 : 0;
    }
}

// Describes the selection to ChooseConfigDialog and opens what it picks: none, a compact dialog or
// the main one. The choice is kept in m_eLastConfigDialog, which becomes None when there is no
// chart to edit.
template <class Interface>
void CChartCtrlBase<Interface>::DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name,
                                                      ENSelectObjKindType kind, int pane, int object, int element)
{
    using namespace chart_host_property;
    ChartFrameWindow* window = ConfigTargetWindow();
    CProperty_BASE* chart = window ? window->GetChartGlobalProperty(1, 1) : nullptr;
    if (!chart) {
        m_eLastConfigDialog = ConfigDialog::None;
        return;
    }
    ConfigDialogSituation situation;
    situation.graphControl = IsGraph;
    situation.designMode = m_bChartDesignMode;
    situation.tradeAlert = IsTradeAlertOn();
    situation.frameType = m_nChartFrameType;
    situation.kind = kind;
    situation.name = name;
    situation.pane = pane;
    situation.object = object;
    situation.chart = chart;
    const ConfigDialogChoice choice = ChooseConfigDialog(situation);
    m_eLastConfigDialog = choice.dialog;
    if (choice.dialog == ConfigDialog::None)
        return;
    // The compact dialogs get the same selection in a request, but neither the page choice nor the
    // element.
    if (choice.dialog != ConfigDialog::MainFrame) {
        MiniChartObjectRequest request;
        request.control = this;
        request.chartWindow = dynamic_cast<QWidget*>(window);
        request.chart = chart;
        request.sysFolder = m_strPathChtSys;
        request.userFolder = m_strPathChtUser;
        request.trNumber = m_strChtTRNumber;
        request.frameIndex = frameIndex;
        request.name = name;
        request.kind = kind;
        request.pane = pane;
        request.object = object;
        request.graphControl = IsGraph;
        RunCompactConfigDialog(choice.dialog, request, window->IsUserPriceData());
        return;
    }

    CConfigMainFrameDlg dialog(this);
    // The pages are made between these two calls: the first sets the paths, modes and page choice,
    // the second the period, decimals and chart.
    PrepareConfigMainFrame(dialog, what, window, chart);
    dialog.MakeConfigChartFrame();
    FinishConfigMainFrame(dialog, window, chart);
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* each = m_arChartManager[i];
        // Frames without a window are left out, but i remains the position in the list, so the
        // indexes given to the dialog can have gaps.
        ChartFrameWindow* eachWindow = each && each->GetSafeHwnd() ? each->GetChartWnd() : nullptr;
        if (!eachWindow)
            continue;
        tagChartCONFIGInfo info;
        info.m_bCurrent = i == m_nCurrentChartIndex ? 1 : 0;
        info.m_strTitle = each->GetChartTitle();
        info.m_hChartWnd = WindowFromObject(dynamic_cast<QWidget*>(eachWindow));
        const int period = eachWindow->GetPacketPeriodType();
        // A negative period type is passed on as 4, as in FinishConfigMainFrame.
        info.m_nPeriodType = period < 0 ? 4 : period;
        info.m_nDecimals = GetMainFloatPoint(each->GetDlgCtrlID());
        dialog.AddChartConfigInfo(info);
        // With several frames each one's settings are added under its index. A single frame needs
        // just the count and index, since FinishConfigMainFrame has already set its chart.
        if (m_arChartManager.size() > 1)
            dialog.AddChartConfigInfo(i, eachWindow->GetChartGlobalProperty(1, 1));
        else
            dialog.SetCharFrameCount_Index(int(m_arChartManager.size()), i);
    }
    if (what == kAllPagesWithObject || what == kObjectPageAlone)
        dialog.SetChartSELKindInfo(frameIndex, name, kind, pane, object, element);
    dialog.SetAccountList(m_arAccountList);
    RunConfigMainFrame(dialog);
}

template <class Interface>
void CChartCtrlBase<Interface>::DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name,
                                                      ENSelectObjKindType kind, int pane, int object)
{
    DoConfigPropertyEvent(what, frameIndex, name, kind, pane, object, 0);
}

template <class Interface>
void CChartCtrlBase<Interface>::DoConfigPropertyBinding(ENConfigProperty what, QStringList& items)
{
    // An empty list takes the ordinary way, where ChooseConfigDialog may pick another dialog or
    // none. With items it is the main dialog.
    if (items.isEmpty()) {
        DoConfigPropertyEvent(what, -1, QString(), -1, -1, -1, 0);
        return;
    }
    ChartFrameWindow* window = ConfigTargetWindow();
    CProperty_BASE* chart = window ? window->GetChartGlobalProperty(1, 1) : nullptr;
    if (!chart) {
        m_eLastConfigDialog = ConfigDialog::None;
        return;
    }
    m_eLastConfigDialog = ConfigDialog::MainFrame;
    CConfigMainFrameDlg dialog(this);
    PrepareConfigMainFrame(dialog, what, window, chart);
    // The items go in before the pages are made, along with the other preparations.
    dialog.SetBindingItemList(items);
    dialog.MakeConfigChartFrame();
    FinishConfigMainFrame(dialog, window, chart);
    RunConfigMainFrame(dialog);
}

template <class Interface>
void CChartCtrlBase<Interface>::PrepareConfigMainFrame(CConfigMainFrameDlg& dialog, ENConfigProperty what,
                                                       ChartFrameWindow* window, CProperty_BASE*)
{
    using namespace chart_host_property;
    dialog.SetPropertyDesignMode(m_bChartDesignMode);
    dialog.SetPropertyDataBinding(what == kBindingPages ? 1 : 0);
    if (IsGraph && what == kBindingPages)
        dialog.SetGraphBindingType(1);
    dialog.SetParentCtrl(GetSafeHwnd());
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.SetFX_Order_Chart(m_nFXOrderChart);
    dialog.SetChartFrameType(m_nChartFrameType);
    dialog.SetConfigProperty(what);
    if (!IsGraph)
        dialog.SetTradeAlert(IsTradeAlertOn());
    // The window interface is cast across to its widget, from which the platform handle is found.
    dialog.SetParentWnd(WindowFromObject(dynamic_cast<QWidget*>(window)));
}

template <class Interface>
void CChartCtrlBase<Interface>::FinishConfigMainFrame(CConfigMainFrameDlg& dialog, ChartFrameWindow* window,
                                                      CProperty_BASE* chart)
{
    const int period = window->GetPacketPeriodType();
    dialog.SetPacketPeriodType(period < 0 ? 4 : period);
    // ConfigTargetWindow has already brought the index into range, so this is the frame the window
    // belongs to. Without a frame the decimals are given as -1.
    ChartFrame* frame = m_arChartManager.value(m_nCurrentChartIndex, nullptr);
    dialog.SetPacketFloatingPoint(frame ? GetMainFloatPoint(frame->GetDlgCtrlID()) : -1);
    dialog.SetEachPeriodProperty(m_bEachPeriodProperty);
    dialog.SetChart(chart);
}

template <class Interface> void CChartCtrlBase<Interface>::RunConfigMainFrame(CConfigMainFrameDlg& dialog)
{
    // Blocks until the dialog closes; the choices are then read from the dialog object, which the
    // caller still holds.
    dialog.DoModal();
    // The user's two choices count however the dialog closed.
    m_nConfigOption = dialog.IsAllFrameApply();
    m_bEachPeriodProperty = dialog.IsPeriodProperty();
}

// ===== Period changes with a setting per period

template <class Interface> QString CChartCtrlBase<Interface>::PeriodPropertyFile(int period) const
{
    // Period 3 gives 3_LastChartPeriod.lcp in the save folder. No frame id is part of the name, so
    // the frames of a screen share one file per period.
    return GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("%1_LastChartPeriod.lcp").arg(period);
}

// Saves the old period's setting, switches the period, then loads the new one's setting, in that
// order. On a mini chart going from 2 to 3 with no file for 3, the file for 2 is written, the
// period changes and the displayed setting stays.
template <class Interface>
void CChartCtrlBase<Interface>::ChangeDataPeriodInfo(int frameId, int period, int value, int keep, int fxBuySell)
{
    ChartFrameWindow* window = FrameWindow(frameId);
    if (!window)
        return;
    // Read before the switch, because it names the file the present setting is saved to.
    const int old = window->GetPacketPeriodType();
    // Needs the caller's request, the user's choice in the dialog, a real change of period and a
    // form that saves and loads; otherwise just the period is set.
    const bool perPeriod = keep == 1 && m_bEachPeriodProperty == 1 && period != old && m_bForm_NeedSaveLoad == 1;
    const QString file = PeriodPropertyFile(period);
    // A full chart applies its defaults without the file; other charts keep what they show.
    const bool loads = perPeriod && (m_nChartFrameType == CHART_FRAME_TYPE_FULL || QFileInfo::exists(file));
    QString key;
    QList<CANALDraw*>* orderLines = nullptr;
    if (perPeriod) {
        window->SaveChartPropertyFile(PeriodPropertyFile(old));
        if (m_bANALItemLink == 1) {
            key = window->SaveANALToolsOfCode(-1);
        }
        // An FX order chart's lines stay across the new period's setting; they are taken
        // only when that setting is applied, which hands them back.
        if (m_nFXOrderChart == 1 && loads)
            orderLines = window->GetANALNewObjectList();
    }
    window->SetPacketPeriodType(period);
    window->SetPeriodTypeValue(period, value);
    if (!loads)
        return;
    if (!window->LoadChartPropertyFile(file, 0, fxBuySell)) {
        // A refused file left the chart, its drawings included, as it was.
        if (orderLines)
            window->DeleteANALObjectLists(orderLines);
        orderLines = nullptr;
    }
    // The tools saved before the switch are asked for by their key when m_bANALPeriodChange is on;
    // when it is 0 the key is cleared first.
    if (m_bANALItemLink == 1) {
        if (m_bANALPeriodChange == 0)
            key.clear();
        window->LoadAutoAnalList(key, 1);
    }
    // Put back after the setting and the tools are loaded. After a refused load the pointer is
    // null and nothing is handed back.
    if (orderLines)
        window->SetANALObjectLists(orderLines, 1);
}

// ===== The template window's messages

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartTemplSave(WPARAM wParam, LPARAM lParam)
{
    using namespace chart_host_property;
    ChartFrameWindow* window = TemplTargetWindow();
    // Both parameters carry text pointers. A failed save goes to the log alone, as the sender gets
    // 1 in either case.
    if (window && !window->SaveChartTempl(WideText(LPARAM(wParam)), WideText(lParam)))
        qCWarning(lcChartHost) << "the template was not saved:" << WideText(LPARAM(wParam));
    return 1;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartTemplApply(WPARAM, LPARAM lParam)
{
    using namespace chart_host_property;
    ChartFrameWindow* window = TemplTargetWindow();
    // Just lParam carries text here. A missing window is passed over without a log entry, and the
    // answer is 1 whatever happened.
    if (window && !window->LoadChartTemplEvent(WideText(lParam), -1, 0))
        qCWarning(lcChartHost) << "the template was not applied:" << WideText(lParam);
    return 1;
}
