// The chart window's command routing: menu commands, run-time popups and tool buttons.
#include "ChartWndCommands.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWnd.h"
#include "ChartHost/MsgChecktoday.h"

#include "platform/MessageBox.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QAction>
#include <QMenu>

namespace chart_host {

namespace {

struct TableRow {
    UINT first, last;
    WndCommand action;
    // The value of the first identifier; later identifiers of the row count up from it.
    int value;
};

constexpr TableRow kMainTable[] = {
    {32799, 32799, WndCommand::NormalPrice, -1},
    {32800, 32805, WndCommand::SpecialPrice, 10},
    {32806, 32806, WndCommand::CalcPriceDlg, -1},
    {32810, 32810, WndCommand::IndicatorConfig, -1},
    {32812, 32814, WndCommand::Arrange, 0},
    {32818, 32818, WndCommand::DataGrid, -1},
    {32824, 32824, WndCommand::AutoRotate, -1},
    {32825, 32825, WndCommand::ControlToolBar, -1},
    {32826, 32826, WndCommand::MiniIndicaAdd, -1},
    {32827, 32827, WndCommand::InitialChart, -1},
    {32829, 32830, WndCommand::OrderSignal, 1},
    {32831, 32831, WndCommand::CalcPriceDlg, -1},
    {32840, 32840, WndCommand::SaveChart, -1},
    {32843, 32843, WndCommand::ExcelChart, -1},
    {32846, 32846, WndCommand::Pdf, -1},
    {32848, 32848, WndCommand::InitialMark, -1},
    {32898, 32898, WndCommand::CompareTopBar, -1},
    {32899, 32899, WndCommand::BasicChart, -1},
    {32901, 32901, WndCommand::Replay, -1},
    {32902, 32902, WndCommand::Config, -1},
    {32903, 32903, WndCommand::DeleteAllTools, -1},
    {32904, 32904, WndCommand::DataTrace, -1},
    {32905, 32905, WndCommand::DataWatch, -1},
    {32906, 32909, WndCommand::ToolTipMode, 0},
    {32910, 32910, WndCommand::FormulaManager, -1},
    {32911, 32911, WndCommand::Optimizer, -1},
    {32912, 32912, WndCommand::Template, -1},
    {32915, 32915, WndCommand::Print, -1},
    {32920, 32920, WndCommand::ImportClipboard, -1},
    {32923, 32923, WndCommand::RealExcel, -1},
    {32924, 32924, WndCommand::ImageClipboard, -1},
    {32925, 32925, WndCommand::ImageFile, -1},
};

// The export kinds of 32916-32919 and the import kinds of 32921-32922 are not in order.
constexpr int kExportKinds[] = {3, 1, 0, 2};
constexpr int kImportKinds[] = {2, 0};

} // namespace

WndCommandRow FindWndCommand(UINT id)
{
    if (id >= 32916 && id <= 32919)
        return {WndCommand::ExportData, kExportKinds[id - 32916]};
    if (id == 32921 || id == 32922)
        return {WndCommand::ImportFile, kImportKinds[id - 32921]};
    for (const TableRow& row : kMainTable)
        if (id >= row.first && id <= row.last)
            return {row.action, row.value < 0 ? -1 : row.value + int(id - row.first)};
    return {};
}

} // namespace chart_host

using chart_host::WndCommand;

CChartCtrl* CChartWnd::OwnerChartCtrl() const
{
    return m_eOwnerType == ChartFrameOwner::Chart ? dynamic_cast<CChartCtrl*>(m_pOwnerCtrl) : nullptr;
}

void CChartWnd::EndContinuousDrawing()
{
    if (m_pBlockChain)
        m_pBlockChain->OnRbtnReleaseContinue();
    if (m_pBasicBlock) {
        m_pBasicBlock->InitANALToolDraw();
        m_pBasicBlock->SetANALNewDraw(0);
        m_pBasicBlock->SetANALToolType(-1);
    }
}

BOOL CChartWnd::OnCmdMsg(UINT id, int code)
{
    using namespace chart_host;
    // A state request: only the window's own update command is handled here.
    if (code == -1)
        return id == kCmdUiHandled ? TRUE : FALSE;
    BOOL handled = FALSE;
    if (code == 0 && m_nFrameType != 6 && m_pBasicBlock)
        handled = RunCommand(id);
    // Tool buttons select their drawing tool whatever came before, as the tool bar does.
    if (id >= kCmdToolFirst && id <= kCmdToolLast) {
        ChangeANALToolType(ENANALToolType(id - kCmdToolFirst), 1);
        handled = TRUE;
    }
    return handled;
}

BOOL CChartWnd::RunCommand(UINT id)
{
    using namespace chart_host;
    CChartCtrl* control = OwnerChartCtrl();
    const bool symbolDlg = control && control->m_bShowSymbolDlg;
    // A continuous drawing waiting for its release takes only its end.
    if (!symbolDlg && m_pBasicBlock->IsANALContinue() && m_pBasicBlock->GetANALToolType() >= 0 && !m_bContinueDraw) {
        if (id != kCmdDelete)
            return FALSE;
        EndContinuousDrawing();
        if (const HWND owner = WindowFromObject(m_pOwnerCtrl))
            ::SendMessage(owner, WM_CHART_CTRL_EVENT, 11, 0);
        return TRUE;
    }
    // A drawing selected at the last right press: its own three commands only.
    if (!symbolDlg && m_bRBtnANALSelected == 1) {
        if (id == kCmdDelete) {
            if (!m_pBasicBlock->DeleteANALList(0, 0))
                ShowChartMessage(QStringLiteral("ERROR! AnalysisTool Delete"), 1500);
            else
                RedrawChart();
        } else if (id == kCmdThird) {
            if (!m_pBasicBlock->CopyANALSELTool())
                ShowChartMessage(QStringLiteral("ERROR! AnalysisTool Copy"), 1500);
            else
                RedrawChart();
        } else if (id == kCmdProperty) {
            CallDrawingProperty();
        } else {
            return FALSE;
        }
        return TRUE;
    }
    // A chart object selected: its popup's commands only.
    if (m_nSelObjKind != -1 && m_nSelObjKind != 0)
        return RunObjectCommand(id);
    if (id >= CHART_FORM_LINK_FIRST && id <= CHART_FORM_LINK_LAST) {
        if (control) {
            tagFormLinkInfo link = control->GetFormLinkInfo(int(id));
            if (link.nCommandID >= 0)
                SendHostEvent(CHART_HOST_FORM_LINK, reinterpret_cast<LPARAM>(&link));
        }
        return TRUE;
    }
    if (id >= kCmdFavouriteFirst) {
        AddFavouriteIndicator(id);
        return TRUE;
    }
    if (id >= kCmdMainFirst && id <= kCmdMainLast)
        return RunMainCommand(id);
    return FALSE;
}

BOOL CChartWnd::RunObjectCommand(UINT id)
{
    using namespace chart_host;
    const QString name = m_pBasicBlock->GetObjectSelectedName();
    switch (id) {
    case kCmdDelete:
        if (m_pBlockChain)
            m_pBlockChain->DeleteSelectedChartObj();
        return TRUE;
    case kCmdProperty:
        // The swing points and a strategy's display ("매매전략설정") have the pane's own
        // dialogs. An object the user double-clicked keeps the dialog that double click
        // opens (the news marks' dialog among them); one selected by its title alone gets
        // the configuration of the selected object.
        if (m_nSelObjKind == 7 || m_nSelObjKind == 8)
            m_pBasicBlock->CallLogicProperty();
        else if (m_pBasicBlock && m_pBasicBlock->GetChartSELKind() != -1)
            OnObjectDoubleClicked();
        else
            ConfigChartProperty(-1);
        return TRUE;
    case kCmdThird:
        if (m_nSelObjKind == 8) {
            OptimizeSelectedStrategy();
        } else if (m_nSelObjYScale == 7) {
            // A news mark opens the host's news screen for the item at the selected news
            // bar's date, as its double click does.
            SendNewsLink();
        } else if (const HWND owner = WindowFromObject(m_pOwnerCtrl)) {
            // The control registers the object as a favourite indicator.
            const std::u16string text = name.toStdU16String();
            ::SendMessage(owner, WM_CHART_CTRL_EVENT, 7, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return TRUE;
    case kCmdFormula:
    case kCmdFormulaHelp:
        CallIBEditorDlg(m_nSelObjKind, name, id == kCmdFormulaHelp ? 1 : 0);
        return TRUE;
    default:
        return FALSE;
    }
}

void CChartWnd::AddFavouriteIndicator(UINT id)
{
    MakeMenus();
    QAction* action = chart_host::FindMenuCommand(m_menuChart.get(), int(id));
    const QString text = action ? action->text() : QString();
    if (text.isEmpty() || int(m_pBasicBlock->GetIndicaYScaleType(text)) == -1)
        return;
    AddFMChartObject(ENObjectKindType(2), int(m_pBasicBlock->GetIndicaYScaleType(text)), text,
                     m_pBasicBlock->GetSystemChartObj(ENObjectKindType(2), text));
}

BOOL CChartWnd::RunMainCommand(UINT id)
{
    using namespace chart_host;
    CChartCtrl* control = OwnerChartCtrl();
    const WndCommandRow row = FindWndCommand(id);
    const QPoint centre = mapToGlobal(rect().center());
    switch (row.action) {
    case WndCommand::NormalPrice:
    case WndCommand::SpecialPrice:
        m_pBasicBlock->SetCalcPriceKind(ENPriceKindType(row.value));
        AddComplexCalcObject(row.value);
        RedrawChart();
        break;
    case WndCommand::Arrange:
        ChangeBlockArrange(row.value, 1);
        break;
    case WndCommand::DataGrid:
        ChangeShowDataGridDlg(m_bShowDataGrid ? 0 : 1);
        break;
    case WndCommand::ControlToolBar:
        if (control)
            control->OnCmdMsg(32816, 0);
        break;
    case WndCommand::InitialChart:
        ShowInitialChart();
        break;
    case WndCommand::OrderSignal:
        m_pBasicBlock->AddOrderSignal(CPoint(m_ptRButton.x(), m_ptRButton.y()), row.value, 1);
        break;
    case WndCommand::Pdf:
        SaveChartPDF(-1);
        break;
    case WndCommand::InitialMark:
        DoNewChartStatus();
        break;
    case WndCommand::CompareTopBar:
        if (m_nFrameType != 0 && control)
            SendHostEvent(42, control->IsShowCompareTopBar());
        break;
    case WndCommand::BasicChart:
        RunBasicChart();
        break;
    case WndCommand::DeleteAllTools:
        // The tool that deletes every drawing of the chart (and their files).
        ChangeANALToolType(ENANALToolType(2), 1);
        break;
    case WndCommand::ToolTipMode:
        if (m_pBlockChain)
            m_pBlockChain->SetShowToolTipWnd(row.value);
        // "해제" and "텍스트" leave no data tool tip open beside the pointer.
        if (row.value == 0 || row.value == 1)
            ChangeShowDataToolTipDlg(0);
        if (m_bFrameFocus)
            if (const HWND owner = WindowFromObject(m_pOwnerCtrl))
                ::SendMessage(owner, WM_CHART_CTRL_EVENT, 26, 0);
        break;
    case WndCommand::FormulaManager:
        // "수식관리자" opens on what is selected in the chart (nothing, from the general menu).
        CallIBEditorDlg(m_nSelObjKind, m_pBasicBlock->GetObjectSelectedName(), 0);
        break;
    case WndCommand::Optimizer:
        RunOptimizeDlg();
        break;
    // The data windows, replay, exports, imports and pictures of the chart window. The value
    // windows start at the window's centre; the trace is filled there and shows once the
    // mouse moves over the chart, which it follows.
    case WndCommand::DataTrace:
        ChangeShowDataTraceDlg(m_bShowDataTrace ? 0 : 1, centre.x(), centre.y(), 1);
        break;
    case WndCommand::DataWatch:
        ChangeShowDataWatchDlg(m_bShowDataWatch ? 0 : 1, centre.x(), centre.y());
        break;
    case WndCommand::Replay:
        ChangeShowDataRepeatDlg(m_bShowDataRepeat ? 0 : 1);
        break;
    case WndCommand::ExportData:
        SaveChartData(row.value, 1);
        break;
    case WndCommand::ImportClipboard:
        LoadClipUserData();
        break;
    case WndCommand::ImportFile:
        LoadFileUserData(row.value);
        break;
    case WndCommand::ImageClipboard:
        SaveClipboardImage(-1);
        break;
    case WndCommand::ImageFile:
        SaveChartImage(-1);
        break;
    case WndCommand::ExcelChart:
        if (m_pBlockChain)
            m_pBlockChain->SaveDataToExcelChart();
        break;
    case WndCommand::RealExcel:
        if (m_pBlockChain)
            m_pBlockChain->DoRealExcel();
        break;
    // Dialogs and print of the chart window and its control.
    case WndCommand::CalcPriceDlg:
        CallCalcPriceDlg();
        break;
    case WndCommand::AutoRotate:
        // A refused toggle ends the routing at once.
        if (DoCompareAutoRotate() == 0)
            return FALSE;
        break;
    case WndCommand::Template:
        if (control)
            control->DoChartTemplEvent();
        break;
    case WndCommand::Print:
        PrintChart();
        break;
    // Identifiers of the range without a row.
    case WndCommand::None:
        break;
    // The mini-chart indicator dialog over this chart.
    case WndCommand::MiniIndicaAdd:
        CallMiniChartIndicaAdd();
        break;
    // The configuration pages and the chart's save.
    case WndCommand::IndicatorConfig:
    case WndCommand::Config:
    case WndCommand::SaveChart:
        RunSettingsCommand(id);
        break;
    }
    if (id == kCmdCurrency)
        ToggleCurrencyScale();
    if ((id == kCmdQuote || id == kCmdComposite) && m_pBasicBlock->GetPriceKind() == 42) {
        tagMarketMapInfo cell = m_pBasicBlock->GetMarketMapSelectInfo();
        cell.strKey = id == kCmdQuote ? QStringLiteral("3201") : QStringLiteral("5201");
        SendHostEvent(16, reinterpret_cast<LPARAM>(&cell));
    }
    return TRUE;
}

void CChartWnd::ToggleCurrencyScale()
{
    m_dCurrencyRate = 1.0;
    m_pBasicBlock->ClearPacketType(ENPacketMemoryType(9));
    if (m_pBasicBlock->GetCurrencyScaleType() == 1) {
        m_pBasicBlock->SetCurrencyScaleType(0);
        SendHostEvent(3, reinterpret_cast<LPARAM>(&m_CommRequest));
    } else {
        m_pBasicBlock->SetCurrencyScaleType(1);
        SendHostEvent(46, reinterpret_cast<LPARAM>(&m_CommRequest));
    }
}

void CChartWnd::RunBasicChart()
{
    CChartCtrl* control = OwnerChartCtrl();
    if (control && control->IsUseFormChartInit()) {
        SendHostEvent(14, 0);
        return;
    }
    CMsgChecktoday notice(nullptr);
    notice.GetPathChtUser(m_strPathChtUser);
    if (!notice.IsCheckOpenTodayOnce(QString()) && notice.DoModal() == IDCANCEL)
        return;
    InitChartProperty(0, m_strItemCode, m_strMarketCode, 0);
}

void CChartWnd::ChangeBlockArrange(int type, int redraw)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->ChangeBlockArrange(type);
    if (redraw == 1)
        RedrawChart();
}
