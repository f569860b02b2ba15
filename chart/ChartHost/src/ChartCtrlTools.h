#pragma once

// Objects, drawing tools and function tools through the control: which frames a request
// reaches, and the function tools the control carries out itself. Compiled once for both
// controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartHostLog.h"
#include "ChartToolKinds.h"
#include "TimedMessageWindow.h"

#include <QFile>

#include <cfloat>

namespace chart_ctrl_tools {

// The focused frame's chart window, and every linked frame's while the focused frame is
// linked; nothing when the focused frame has no window.
template <class Each> void ForFocusedOrLinked(const QList<ChartFrame*>& frames, ChartFrame* current, Each each)
{
    if (!current || !current->GetSafeHwnd())
        return;
    const bool linked = current->IsFrameSync() == 1;
    for (ChartFrame* frame : frames) {
        if (!frame || !frame->GetSafeHwnd() || !frame->GetChartWnd())
            continue;
        if (frame == current || (linked && frame->IsFrameSync() == 1))
            each(*frame->GetChartWnd());
    }
}

} // namespace chart_ctrl_tools

template <class Interface>
void CChartCtrlBase<Interface>::AddFMChartObj(ENObjectKindType kind, int yScale, const QString& name, int option)
{
    chart_ctrl_tools::ForFocusedOrLinked(m_arChartManager, GetChartIndexManger(GetCurrentChartIndex()),
                                         [&](ChartFrameWindow& wnd) { wnd.AddFMChartObject(kind, yScale, name, option); });
}

template <class Interface>
void CChartCtrlBase<Interface>::AddMKChartObj(ENObjectYScaleType yScale, const QString& name, int notify, int option)
{
    chart_ctrl_tools::ForFocusedOrLinked(m_arChartManager, GetChartIndexManger(GetCurrentChartIndex()),
                                         [&](ChartFrameWindow& wnd) { wnd.AddMKChartObj(yScale, name, notify, option); });
}

template <class Interface>
void CChartCtrlBase<Interface>::AddFMChartObject(int frameId, ENObjectKindType kind, int yScale, const QString& name,
                                                 int option)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->AddFMChartObject(kind, yScale, name, option);
}

template <class Interface> int CChartCtrlBase<Interface>::GetANALToolType(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetANALToolType() : -1;
}

namespace chart_ctrl_tools {

// The symbol settings the user saved, read while the symbol window is hidden so that the
// edits of a shown window stay as they are.
inline void ReadSymbolSettings(const QString& file, tagANALSymbolInfo& info)
{
    const QString section = QStringLiteral("SYMBOL");
    info.nSymbolIndex = GetPrivateProfileInt(section, QStringLiteral("SymbolIndex"), 9, file);
    info.font.strFontName = GetPrivateProfileString(section, QStringLiteral("FontName"), QStringLiteral("굴림"), file).left(30);
    info.font.nFontSize = GetPrivateProfileInt(section, QStringLiteral("FontSize"), 9, file);
    info.font.nFontWeight = GetPrivateProfileInt(section, QStringLiteral("FontWeight"), 400, file);
    info.font.nFontItalic = GetPrivateProfileInt(section, QStringLiteral("FontItalic"), 0, file);
    info.crTextColor = COLORREF(GetPrivateProfileInt(section, QStringLiteral("TextColor"), 0, file));
    info.crBackColor = COLORREF(GetPrivateProfileInt(section, QStringLiteral("BackColor"), 0xFFFFFF, file));
    info.nFillBack = GetPrivateProfileInt(section, QStringLiteral("FillBack"), 0, file);
}

// The symbol tool shows the symbol window (kind 39); no tool (-1) hides the one it showed.
inline void FollowSymbolTool(CChartCtrl& chart, int kind)
{
    if (kind == chart_tools::kToolSymbol) {
        CAnalysisSymbolDlg* palette = chart.SymbolDlg();
        if (palette && palette->isVisible())
            return;
        const QString file = GetPath(chart.GetPathChtUser()) + QStringLiteral("ANALToolProperty.atp");
        if (QFile::exists(ResolvePath(file))) {
            ReadSymbolSettings(file, chart.m_symbolInfo);
            if (palette)
                palette->InitSymbolDlg(0);
        }
        chart.m_bShowSymbolDlg = TRUE;
        if (palette)
            palette->show();
    } else if (kind == ANAL_TOOL_NONE && chart.m_bShowSymbolDlg) {
        if (chart.m_pSymbolDlg && chart.m_pSymbolDlg->isVisible())
            chart.m_pSymbolDlg->hide();
        chart.m_bShowSymbolDlg = FALSE;
    }
}

} // namespace chart_ctrl_tools

template <class Interface> void CChartCtrlBase<Interface>::ChangeANALToolType(ENANALToolType kind, int param, int keepToolBar)
{
    if (m_wndTitleTip.IsShown())
        m_wndTitleTip.Hide();
    // With several frames the control tells the user once (a single frame's chart window
    // tells it itself); a message already up, this one or another, is left to run its time.
    if (m_arChartManager.size() > 1 && EnsureTimedMessageWindow(m_pMessageDlg, this)
        && chart_tools::IsThreePointTool(kind) && !m_pMessageDlg->isVisible() && m_nChartFrameSize > 1)
        DisplayUserMessage(QString::fromUtf16(chart_tools::ThreePointText()), chart_tools::kThreePointMs);
    if constexpr (!IsGraph)
        chart_ctrl_tools::FollowSymbolTool(static_cast<CChartCtrl&>(*this), kind);
    // The tool-set manager is one modal dialog for the whole control: the focused frame's
    // window opens it once (each frame would open it again in turn). The graph control has
    // no symbol palette: its symbol tool is the focused frame's alone.
    if (kind == chart_tools::kToolSetManager || (IsGraph && kind == chart_tools::kToolSymbol)) {
        ChartFrame* focused = GetChartIndexManger(GetCurrentChartIndex());
        if (focused && focused->GetChartWnd())
            focused->GetChartWnd()->ChangeANALToolType(kind, param);
    } else {
        // The scroll bar's tool buttons cover the trend-line commands and plain mouse mode.
        const bool scrollBarTool = (kind >= 1 && kind <= 6) || kind == ANAL_TOOL_NONE;
        for (ChartFrame* frame : m_arChartManager) {
            if (!frame)
                continue;
            if (scrollBarTool)
                frame->ChangeANALToolImage(kind, param);
            if (frame->GetChartWnd())
                frame->GetChartWnd()->ChangeANALToolType(kind, param);
        }
    }
    if (keepToolBar != 0 || !m_pToolBar)
        return;
    // The tool bar's buttons follow the tool the frames now hold.
    ResetToolBarButtons();
}

namespace chart_ctrl_tools {

// Function tools the control carries out itself.
enum : int {
    kConfig = 101,
    kIndicaConfig = 102,
    kChartSaveLoad = 111,
    kLocationLine = 127,
    kTitleBar = 128,
    kScrollBar = 129,
    kAutoScroll = 130,
    kScrollSync = 131,
    kScrollSetup = 132,
    kEventWatch = 133,
    kDayWeekMonthMinute = 136,
    kDayWeekMonth = 137,
    kMinuteSecondTick = 138,
    kOrderSetup = 141,
    kCompareScale = 142,
    kMoreData = 144,
    kIndicaAdd = 145,
    kTemplates = 158,
};

// The host's code for "more data wanted".
constexpr WORD kHostMoreData = 48;

} // namespace chart_ctrl_tools

namespace chart_ctrl_tools {

// The configuration pages the settings tools open.
constexpr int kConfigPage = 0;
constexpr int kIndicaConfigPage = 8;
constexpr int kLocationLinePage = 9;

// The order-line defaults ("주문 기본 설정") over the screen's settings file, modal.
inline void RunOrderSettings(QWidget* parent, const QString& userFolder, const QString& trNumber)
{
    CAnalysisOrderConfigDlg dialog(parent);
    dialog.SetPathChtInfo(userFolder);
    dialog.SetChtTRNumber(trNumber);
    dialog.DoModal();
}

} // namespace chart_ctrl_tools

template <class Interface> void CChartCtrlBase<Interface>::ChangeFUNCToolType(int tool, int value, int onlyCurrent)
{
    using namespace chart_ctrl_tools;
    if (m_wndTitleTip.IsShown())
        m_wndTitleTip.Hide();
    // The graph control takes the value itself where the chart control takes "value is 1".
    const int on = IsGraph ? value : value == 1 ? 1 : 0;
    switch (tool) {
    case kDayWeekMonthMinute:
        OnImpFrameResize(9, 26);
        return;
    case kDayWeekMonth:
        OnImpFrameResize(10, 12);
        return;
    case kMinuteSecondTick:
        OnImpFrameResize(11, IsGraph ? 15 : 0);
        return;
    case kMoreData:
        if (const HWND host = WindowFromObject(m_pParentWnd))
            ::PostMessage(host, WM_CHART_HOST_NOTIFY, kHostMoreData, 0);
        return;
    case kAutoScroll:
        ChangeAutoScrollBar(on, 1);
        if (value == 1)
            ChangeScrollBarWnd(m_nCurrentChartIndex, 100);
        return;
    case kScrollSync:
        m_bScrollSync = on;
        return;
    case kEventWatch:
        ResizeEventBar(IsGraph ? (value != 0 ? 1 : 0) : on);
        return;
    case kConfig:
    case kIndicaConfig:
    case kLocationLine: {
        const int page = tool == kConfig ? kConfigPage : tool == kIndicaConfig ? kIndicaConfigPage : kLocationLinePage;
        if constexpr (IsGraph)
            DoConfigPropertyEvent(page, -1, QString(), -1, -1, -1);
        else
            DoConfigPropertyEvent(page, -1, QString(), -1, -1, -1, 0);
        return;
    }
    case kScrollSetup:
        // The frames' scroll-bar buttons, the same wizard as the settings menu's row.
        RunUserScrollWizard();
        return;
    case kIndicaAdd:
        // The indicator-add dialog over the focused frame's chart.
        if (ChartFrame* frame = GetChartIndexManger(GetCurrentChartIndex()); frame && frame->GetChartWnd())
            frame->GetChartWnd()->CallMiniChartIndicaAdd();
        return;
    default:
        break;
    }
    // The graph control has none of these three; they reach its frames, which do nothing.
    if constexpr (!IsGraph) {
        switch (tool) {
        case kChartSaveLoad:
            OnTopbarPopupWorksSl();
            return;
        case kOrderSetup:
            CallOrderConfigInfo();
            return;
        case kTemplates:
            // Cleared first, so the template window is always shown, never toggled away.
            m_bShowChartTempl = FALSE;
            DoChartTemplEvent();
            return;
        default:
            break;
        }
    }
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (onlyCurrent == 1 && i != m_nCurrentChartIndex)
            continue;
        if (!frame || !frame->GetChartWnd())
            continue;
        if (tool == kTitleBar || tool == kScrollBar) {
            const bool title = tool == kTitleBar;
            if (value == (title ? frame->GetShowTitleBar() : frame->GetShowScrollBar()))
                continue;
            if (title) {
                frame->SetShowBars(frame->GetShowScrollBar(), value);
                frame->GetChartWnd()->SetShowTitleBar(on);
            } else {
                frame->SetShowBars(value, frame->GetShowTitleBar());
                // With one scroll bar for all frames the frame shows the shared one or not.
                if (frame->GetAutoScroll() == 1)
                    frame->SetScrollBarHolder(on);
            }
            if (const HWND hwnd = frame->GetSafeHwnd())
                ::SendMessage(hwnd, WM_SIZE, 0, 0x10001);
            continue;
        }
        frame->GetChartWnd()->ChangeFUNCToolType(tool, value, DBL_MAX);
    }
}

template <class Interface> int CChartCtrlBase<Interface>::GetFuncToolType(int, int tool)
{
    using namespace chart_ctrl_tools;
    if (tool == kAutoScroll)
        return m_bAutoScroll;
    if (tool == kScrollSync)
        return m_bScrollSync;
    // The graph control keeps no comparison scale of its own.
    if (tool == kCompareScale && !IsGraph) {
        ChartFrame* frame = GetChartIndexManger(m_nCurrentChartIndex);
        return frame && frame->GetChartWnd() ? frame->GetChartWnd()->GetCompareScaleType() : -1;
    }
    return -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::ChangeObjectProperty(int frameId, int kind, int block, int object, unsigned long colour,
                                                    int style, int width)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return 0;
    // A pane the chart does not have is refused here rather than read past the panes.
    if (block < 0 || block >= pane->GetBlockCount()) {
        qCWarning(lcChartHost) << "ChangeObjectProperty: pane" << block << "outside the" << pane->GetBlockCount()
                               << "panes ignored";
        return 0;
    }
    return pane->ChangeObjectProperty(kind, block, object, colour, style, width);
}

template <class Interface>
int CChartCtrlBase<Interface>::ChangeObjectProperty(int frameId, int kind, const QString& name, unsigned long colour,
                                                    int style, int width)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangeObjectProperty(kind, name, colour, style, width) : 0;
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeTitleName(int frameId, long mode, long block, long object, const QString& name)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ChangeTitleName(mode, block, object, name);
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeObjectCode(int frameId, long mode, long block, long object, const QString& code,
                                                 const QString& name, int market, int division)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ChangeObjectCode(mode, block, object, code, name, market, division);
}

template <class Interface>
int CChartCtrlBase<Interface>::Change_FX_Buy_Sell(int frameId, EnFXBuySellType side, int notify, int redraw)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->Change_FX_Buy_Sell(side, notify, redraw) : 0;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddChartCompareObject(int frameId, const QString& name, int block, const QString& code,
                                                     int market, int division)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return 0;
    // The host names the item before its code; the pane takes the code first, the market
    // and division as texts, no task, and the block last.
    return pane->AddCompareChartObj(code, name, QString::number(market), QString(), QString::number(division), -1,
                                    block);
}

template <class Interface> int CChartCtrlBase<Interface>::IsCompareAutoRotate(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->IsCompareAutoRotate() : 0;
}

template <class Interface> void CChartCtrlBase<Interface>::StopCompareAutoRotate(int frameId)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->KillCompareAutoRotate();
}

template <class Interface> void CChartCtrlBase<Interface>::RestartCompareAutoRotate(int frameId)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->RestartCompareAutoRotate();
}

template <class Interface> int CChartCtrlBase<Interface>::ReposCompareLists(int frameId, int split, int resize)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->ReposCompareLists(split, resize) : -1;
}

namespace chart_ctrl_tools {

constexpr int kNewsListScale = 7;

// The record at the slot the host sized, or null (logged) for a slot outside the list.
template <class List> auto* SlotOf(List& list, int slot, int kind)
{
    if (slot < 0 || slot >= list.size()) {
        qCWarning(lcChartHost) << "AddChartBlockObj: slot" << slot << "of kind" << kind << "outside the"
                               << list.size() << "records ignored";
        return static_cast<decltype(&list[0])>(nullptr);
    }
    return &list[slot];
}

} // namespace chart_ctrl_tools

template <class Interface>
void CChartCtrlBase<Interface>::AddChartBlockObj(CProperty_BASE* record, int layerIndex, int kind, const QString& name,
                                                 const QString& second, int value, int slot)
{
    using chart_ctrl_tools::SlotOf;
    if (!record)
        return;
    if (layerIndex >= record->m_yLayers.size()) {
        qCWarning(lcChartHost) << "AddChartBlockObj: the record has no layer" << layerIndex << "- ignored";
        return;
    }
    CProperty_YLAYER& layer =
        layerIndex < 0 ? static_cast<CProperty_YLAYER&>(record->m_price) : record->m_yLayers[layerIndex];
    switch (kind) {
    case 1:
        layer.m_hasVolume = 1;
        layer.m_volume.make();
        return;
    case 2:
    case 3:
    case 4:
        if (CProperty_INDICA* object = SlotOf(layer.m_indicators, slot, kind)) {
            object->m_objectKind = kind;
            object->m_logicName = name;
            if (kind == 3) {
                object->m_compareCode = second;
                object->m_compareMarket = QString::number(value);
            } else if (name == QStringLiteral("뉴스_목록")) {
                object->m_yScaleType = chart_ctrl_tools::kNewsListScale;
            }
        }
        return;
    case 8:
        if (auto* object = SlotOf(layer.m_strategies, slot, kind))
            object->m_logicName = name;
        return;
    case 9:
        if (auto* object = SlotOf(layer.m_signals, slot, kind))
            object->m_logicName = name;
        return;
    case 10:
        if (auto* object = SlotOf(layer.m_patterns, slot, kind))
            object->m_logicName = name;
        return;
    case 11:
        if (auto* object = SlotOf(layer.m_regions, slot, kind))
            object->m_logicName = name;
        return;
    case 12:
        // The graph control keeps no fills.
        if constexpr (!IsGraph) {
            if (auto* object = SlotOf(layer.m_fills, slot, kind))
                object->m_logicName = name;
        }
        return;
    default:
        return;
    }
}

template <class Interface>
int CChartCtrlBase<Interface>::AddNewsContents(int frameId, double dateTime, const QString& text)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->AddNewsContentData(dateTime, text) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddNewsContents(const QString& code, double dateTime, const QString& text)
{
    int result = -1;
    for (ChartFrame* frame : m_arChartManager) {
        if (!frame || !frame->GetSafeHwnd() || !frame->GetChartWnd() || frame->GetChartWnd()->GetBaseCode() != code)
            continue;
        if (CBasicBlock* pane = frame->GetChartWnd()->GetBasicBlock())
            result = pane->AddNewsContentData(dateTime, text);
    }
    return result;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartANALApply(WPARAM wParam, LPARAM lParam)
{
    ChartFrame* frame = GetChartIndexManger(GetCurrentChartIndex());
    if (!frame || !frame->GetSafeHwnd() || !frame->GetChartWnd())
        return -1;
    if (lParam == 0) {
        const auto* name = reinterpret_cast<const char16_t*>(wParam);
        if (!name)
            return -1;
        frame->GetChartWnd()->MakeChartANALApply(QString::fromUtf16(name), 1);
    } else {
        frame->GetChartWnd()->SaveANALToolsOfCode(0);
    }
    return 1;
}
