#include "ChartDialogs/ToolDialogs.h"

#include "ChartDialogs/ToolDialogRequest.h"
#include "ChartDialogs/ToolKinds.h"
#include "tools/ToolDialogRunners.h"

#include "ChartKernel/ChartMessages.h"

ToolDialogFamily ToolDialogFamilyOf(int toolKind, int pointKind)
{
    if (toolKind >= ANAL_TOOL_ARROW_UP && toolKind <= ANAL_TOOL_ARROW_RIGHT)
        return ToolDialogFamily::Arrow;
    switch (toolKind) {
    case ANAL_TOOL_POSITION_INFO:
    case ANAL_TOOL_REGION_INFO:
        return ToolDialogFamily::Info;
    case ANAL_TOOL_TEXT:
        return ToolDialogFamily::Text;
    case ANAL_TOOL_SYMBOL:
        return ToolDialogFamily::Symbol;
    case ANAL_TOOL_POINTS_INFO:
        return ToolDialogFamily::Zigzag;
    case ANAL_TOOL_SIGNAL:
        return ToolDialogFamily::Signal;
    default:
        break;
    }
    if (pointKind == ANAL_NPOINT_FREE)
        return ToolDialogFamily::Free;
    if (pointKind == ANAL_NPOINT_ONE && toolKind != ANAL_TOOL_TARGET_RETURN && toolKind != ANAL_TOOL_STOP_LOSS)
        return ToolDialogFamily::OnePoint;
    if (toolKind >= ANAL_TOOL_PRICE_RANGE && toolKind <= ANAL_TOOL_PRICE_CHANGE)
        return ToolDialogFamily::Diff;
    return ToolDialogFamily::NPoint;
}

UINT ToolDialogApplyMessage(ToolDialogFamily family)
{
    switch (family) {
    case ToolDialogFamily::Arrow: return WM_CHART_ANAL_ARROW_APPLY;
    case ToolDialogFamily::Info: return WM_CHART_ANAL_VALUE_APPLY;
    case ToolDialogFamily::Text: return WM_CHART_ANAL_TEXT_APPLY;
    case ToolDialogFamily::Symbol: return WM_CHART_ANAL_SYMBOL_APPLY;
    case ToolDialogFamily::Zigzag: return WM_CHART_ANAL_POINTS_APPLY;
    case ToolDialogFamily::Signal: return WM_CHART_ANAL_SIGNAL_APPLY;
    case ToolDialogFamily::Free: return WM_CHART_ANAL_FREEPOINT_APPLY;
    case ToolDialogFamily::OnePoint: return WM_CHART_ANAL_ONEPOINT_APPLY;
    case ToolDialogFamily::Diff: return WM_CHART_ANAL_NEXPOINT_APPLY;
    case ToolDialogFamily::NPoint: return WM_CHART_ANAL_NPOINT_APPLY;
    }
    return 0;
}

QString ToolDialogClassName(ToolDialogFamily family)
{
    switch (family) {
    case ToolDialogFamily::Arrow: return QStringLiteral("CAnalysisArrowDlg");
    case ToolDialogFamily::Info: return QStringLiteral("CAnalysisInfoDlg");
    case ToolDialogFamily::Text: return QStringLiteral("CAnalysisTextDlg");
    case ToolDialogFamily::Symbol: return QStringLiteral("CAnalysisSymbolDlg");
    case ToolDialogFamily::Zigzag: return QStringLiteral("CAnalysisZigzagDlg");
    case ToolDialogFamily::Signal: return QStringLiteral("CAnalysisSignalDlg");
    case ToolDialogFamily::Free: return QStringLiteral("CAnalysisFreeDlg");
    case ToolDialogFamily::OnePoint: return QStringLiteral("CAnalysis1PointDlg");
    case ToolDialogFamily::Diff: return QStringLiteral("CAnalysisDiffDlg");
    case ToolDialogFamily::NPoint: return QStringLiteral("CAnalysisNPointDlg");
    }
    return QString();
}

int RunChartToolDialog(const ChartToolDialogRequest& request)
{
    // Without the tool's settings there is nothing to show.
    if (!request.records)
        return 0;
    using namespace tool_dialogs;
    switch (ToolDialogFamilyOf(request.toolKind, request.pointKind)) {
    case ToolDialogFamily::Arrow: return RunArrowDialog(request);
    case ToolDialogFamily::Info: return RunInfoDialog(request);
    case ToolDialogFamily::Text: return RunTextDialog(request);
    case ToolDialogFamily::Symbol: return RunSymbolDialog(request);
    case ToolDialogFamily::Zigzag: return RunZigzagDialog(request);
    case ToolDialogFamily::Signal: return RunSignalDialog(request);
    case ToolDialogFamily::Free: return RunFreeDialog(request);
    case ToolDialogFamily::OnePoint: return RunOnePointDialog(request);
    case ToolDialogFamily::Diff: return RunDiffDialog(request);
    case ToolDialogFamily::NPoint: return RunNPointDialog(request);
    }
    return 0;
}
