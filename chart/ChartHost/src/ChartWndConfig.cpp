// The chart window's part of the configuration: the setting a host hands in, and the
// configuration dialog the window asks its control for.
#include "ChartManager.h"
#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/GraphCtrl.h"

#include "ChartDialogs/ConfigMiniFrameDlg.h"
#include "ChartDialogs/ObjectMarketMapDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartHostLog.h"

namespace wnd_config {

// The selection kinds a full chart configures as the whole chart rather than one object.
bool IsWholeChartSelection(int kind)
{
    return kind == -1 || kind == 0 || kind == 7;
}

constexpr int kMarketMapPriceKind = 42;
constexpr int kComparePriceKind = 3;
// The compact dialog's mode for a bound chart.
constexpr int kCompactBindMode = 11;

} // namespace wnd_config

void CChartWnd::SetChartGlobalProperty(const CProperty_BASE& record)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    m_pGlobalProperty->CopyProperty(&record);
}

void CChartWnd::ConfigChartProperty(int what)
{
    using namespace wnd_config;
    const bool graphTarget = m_nFrameType == 6 || m_nFrameType == 8 || m_eOwnerType == ChartFrameOwner::Graph;
    auto* chart = graphTarget ? nullptr : dynamic_cast<CChartCtrl*>(m_pOwnerCtrl);
    auto* graph = graphTarget ? dynamic_cast<CGraphCtrl*>(m_pOwnerCtrl) : nullptr;
    if (!chart && !graph)
        return;
    const int frameId = m_pParentMger ? m_pParentMger->GetDlgCtrlID() : -1;
    const int index = chart ? chart->GetChartIndex(frameId) : graph->GetChartIndex(frameId);
    CBasicBlock* pane = m_pBasicBlock;
    const int selected = m_nSelObjKind;
    const QString name = pane ? pane->GetObjectSelectedName() : QString();
    const int block = pane ? pane->GetObjectSelectedBlock() : -1;
    const int object = pane ? pane->GetObjectSelectedIndex() : -1;
    const int element = pane ? pane->GetObjectSelectedElmIndex() : -1;
    const int paneKind = pane ? pane->GetChartSELKind() : -1;
    const auto ask = [&](int kind, const QString& text, int selKind, int selBlock, int selObject, int selElement) {
        if (chart)
            chart->DoConfigPropertyEvent(kind, index, text, selKind, selBlock, selObject, selElement);
        else
            graph->DoConfigPropertyEvent(kind, index, text, selKind, selBlock, selObject);
    };

    switch (m_nFrameType) {
    case 0:
        if (what == 0)
            ask(1, QString(), -1, -1, -1, 0);
        else if (what == 1)
            ask(8, QString(), -1, -1, -1, 0);
        else if (!IsWholeChartSelection(selected))
            ask(8, name, selected, block, object, element);
        else
            ask(1, name, paneKind, block, 0, 0);
        return;
    case 1:
        if (pane && (selected == 3 || selected == 4 || (selected == 0 && pane->GetObjPriceType() == kComparePriceKind)))
            pane->CallLogicProperty();
        else if (selected == 0)
            ask(0, QString(), 0, -1, -1, 0);
        else if (selected == 1 || selected == 2)
            // A click on an object's title selects it without classifying the pane (only a
            // double click does), so the compact dialog goes by the selected object's kind.
            ask(0, name, pane ? int(pane->GetObjectSelectedKind()) : -1, block, object, 0);
        else
            ask(0, QString(), -1, -1, -1, 0);
        return;
    case 6:
        if (pane && pane->GetObjPriceType() == kMarketMapPriceKind) {
            ShowMarketMapDlg();
            return;
        }
        ask(0, QString(), -1, -1, -1, 0);
        return;
    case 7:
    case 8:
        if (selected != -1) {
            ask(10, name, selected, block, object, 0);
            return;
        }
        break;
    default:
        break;
    }
    // Frame types 2, 7 and 8 without a selection use the window's own compact dialog.
    if (m_nFrameType == 2 || m_nFrameType == 7 || m_nFrameType == 8)
        RunCompactConfigDialog();
}

void CChartWnd::RunCompactConfigDialog()
{
    CConfigMiniFrameDlg dialog(this);
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.SetParentCtrl(m_pOwnerCtrl);
    dialog.SetParentWnd(this);
    if (m_nFrameType == 7)
        dialog.SetPropertyBaseType(wnd_config::kCompactBindMode);
    // The dialog edits the chart's setting as it stands and sends its results back.
    dialog.SetChart(GetChartGlobalProperty(1, 0));
    dialog.DoModal();
}

void CChartWnd::ShowMarketMapDlg()
{
    if (!m_pBasicBlock || !m_pBasicBlock->IsAnalysisChart())
        return;
    CObjectMarketMapDlg dialog(this);
    dialog.m_Config = m_pBasicBlock->GetMMConfigProperty();
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.SetParentWnd(GetSafeHwnd());
    dialog.DoModal();
}

void CChartWnd::SaveToolsOfItemLink()
{
    if (m_bItemLink == 1)
        SaveANALToolsOfCode(-1);
}

void CChartWnd::LoadToolsAfterFirstAnswer(int finish)
{
    // The drawings are placed by their dates, so they come back once the new item's
    // records are in.
    if (!m_bLoadToolsAfterAnswer || (finish != 0 && finish != 100))
        return;
    m_bLoadToolsAfterAnswer = 0;
    LoadAutoAnalList(QString(), m_bLoadToolsKeep);
    m_bLoadToolsKeep = 0;
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
