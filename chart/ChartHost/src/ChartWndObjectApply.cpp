// What the object and mark dialogs send back to the chart window (wParam 0 Apply, 1 OK,
// lParam the dialog's record valid during the call), and the item rotation's timer. The
// records go to the chart area or the main pane, which change, redraw and save them.
#include "ChartWnd.h"

#include "ChartToolKinds.h"

#include "ChartDialogs/BaseLineInfo.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartWidgets/ANALTextEdit.h"

#include "FormulaCalc/LogicRecords.h"
#include "FormulaCalc/OptimizeRecords.h"

#include "ChartKernel/ChartMessages.h"

#include <cfloat>

namespace {

constexpr WPARAM kObsClearHistory = 6;
constexpr int kScatterKind = 15;
constexpr int kScatterGraphKind = 36;
constexpr int kKagiKind = 14;

template <class Record> const Record* RecordOf(LPARAM lParam)
{
    return reinterpret_cast<const Record*>(lParam);
}

// A dialog's record handed to the chart area, which applies it and saves it on OK.
template <class Record>
bool ToChain(CBlockChain* chain, void (CBlockChain::*change)(const Record*, int), LPARAM lParam, int save)
{
    if (chain && lParam)
        (chain->*change)(RecordOf<Record>(lParam), save);
    return true;
}

} // namespace

bool CChartWnd::OnToolObjectMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    CBlockChain* chain = m_pBlockChain.get();
    CBasicBlock* pane = m_pBasicBlock;
    const int save = int(wParam);
    result = 1;
    switch (message) {
    case WM_CHART_ANAL_TEXT_KILLFOCUS:
        if (!lParam || !pane) {
            result = -1;
            return true;
        }
        pane->SetANALTextKillFocus(RecordOf<tagANALTextKillFocus>(lParam));
        return true;
    case WM_CHART_COMPARE_BASE_APPLY:
        return ToChain(chain, &CBlockChain::ChangeCompareBaseInfo, lParam, save);
    case WM_CHART_SWING_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicSwingPoint, lParam, save);
    case WM_CHART_PATTERN_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicPatternInfo, lParam, save);
    case WM_CHART_SIGNAL_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicSignalInfo, lParam, save);
    case WM_CHART_REGION_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicRegionInfo, lParam, save);
    case WM_CHART_OPTIMIZE_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicOptimizeInfo, lParam, save);
    case WM_CHART_NEWS_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicNewsInfo, lParam, save);
    case WM_CHART_ISSUE_APPLY:
        return ToChain(chain, &CBlockChain::ChangeLogicIssueInfo, lParam, save);
    case WM_CHART_BASELINE_APPLY: {
        if (!pane || !lParam)
            return true;
        const tagBaseLineInfo& info = *RecordOf<tagBaseLineInfo>(lParam);
        int inUse = 0;
        for (const tagBaseLineEntry& line : info.lines)
            inUse += line.nOn != 0 ? 1 : 0;
        pane->SetBaseLineInfo(info, inUse);
        RedrawChart();
        return true;
    }
    case WM_CHART_OPTIMIZE_SHOW_SYMBOL:
    case WM_CHART_OPTIMIZE_SHOW_INDICA:
        if (pane && wParam && lParam) {
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
            pane->DoOptimizeApply(name, RecordOf<tagOptimizeSymbolInd>(lParam),
                                  message == WM_CHART_OPTIMIZE_SHOW_INDICA ? 1 : 0);
            RedrawChart();
        }
        return true;
    case WM_CHART_OPTIMIZE_CLEAR:
        if (pane) {
            pane->DoOptimizeClear();
            RedrawChart();
        }
        return true;
    case WM_CHART_OBS_EVENT:
        if (wParam == kObsClearHistory && pane)
            pane->InitEventHistoryData();
        return true;
    case WM_CHART_COMPLEX_PRICE_APPLY:
        result = OnComplexCalcChange(wParam, lParam);
        return true;
    default:
        return false;
    }
}

LRESULT CChartWnd::OnComplexCalcChange(WPARAM wParam, LPARAM lParam)
{
    CBasicBlock* pane = m_pBasicBlock;
    // The dialog takes no answer: 0 whatever was done.
    if (!pane || !lParam)
        return 0;
    const tagComplexPriceInfo& info = *RecordOf<tagComplexPriceInfo>(lParam);
    if (info.CalcObj_Type != -1)
        pane->SetCalcObj_Type(info.CalcObj_Type);
    if (info.CalcObjI_Info != -1)
        pane->SetCalcObjI_Info(info.CalcObjI_Info);
    if (info.CalcObjD_Info != DBL_MAX)
        pane->SetCalcObjD_Info(info.CalcObjD_Info);
    if (info.CalcObjD_Value != DBL_MAX)
        pane->SetCalcObjD_Value(info.CalcObjD_Value);
    // The dialog edits the overlaid special chart while one is shown, else the pane's own.
    const int overlay = int(pane->GetCalcPriceKind());
    const int kind = overlay != -1 ? overlay : int(pane->GetPriceKind());
    if (kind == kKagiKind)
        pane->SetCalcObj_KagiSwing(info.CalcObj_KagiSwing);
    if (kind == kScatterKind || kind == kScatterGraphKind)
        pane->SetCalcObj_Scatter(info.CalcObj_Scatter);
    // The calculated price object is rebuilt from the new settings (not read again from
    // the file), except on a scatter chart, which only keeps them.
    if (kind != kScatterKind)
        pane->AddComplexCalcObject(ENPriceKindType(kind), 0);
    // OK keeps the parameters for the item's market.
    if (wParam == 1)
        pane->SaveObjBasicInfo_PriceRatio();
    RedrawChart();
    return 0;
}
