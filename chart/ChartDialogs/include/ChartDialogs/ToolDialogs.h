#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

struct ChartToolDialogRequest;

// Which property dialog a drawn tool opens, by its kind and its point kind, rows tested from
// the top: the arrows 65-68, position and range info 53/54, the text box 38, the symbol 39,
// connected lines 55, the trading signal 56, then free points (point kind 4), one point
// (point kind 0, but the stop tools 46 and 47), the price range, difference and change line
// 17-19, and the N-point dialog for every other kind.
enum class ToolDialogFamily {
    Arrow,    // CAnalysisArrowDlg
    Info,     // CAnalysisInfoDlg
    Text,     // CAnalysisTextDlg
    Symbol,   // CAnalysisSymbolDlg
    Zigzag,   // CAnalysisZigzagDlg
    Signal,   // CAnalysisSignalDlg
    Free,     // CAnalysisFreeDlg
    OnePoint, // CAnalysis1PointDlg
    Diff,     // CAnalysisDiffDlg
    NPoint,   // CAnalysisNPointDlg
};

KAVRA_EXPORT ToolDialogFamily ToolDialogFamilyOf(int toolKind, int pointKind);
// The message the family's dialog sends the chart window (WM_CHART_ANAL_*_APPLY).
KAVRA_EXPORT UINT ToolDialogApplyMessage(ToolDialogFamily family);
// The family's dialog class name.
KAVRA_EXPORT QString ToolDialogClassName(ToolDialogFamily family);

// Opens the tool's dialog modally with the request's record and settings; 1 when the user
// applied at least once (the dialog's IsChangedProperty), 0 otherwise or without a record.
KAVRA_EXPORT int RunChartToolDialog(const ChartToolDialogRequest& request);
