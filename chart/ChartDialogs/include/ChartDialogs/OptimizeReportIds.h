#pragma once

#include "platform/WinTypes.h"

// The optimizer report's template and controls.
namespace optimize_report {

constexpr UINT IDD_OPTIMIZE_REPORT = 25046;

constexpr UINT IDC_REPORT_CLOSE = 25046;       // "종료"
constexpr UINT IDC_REPORT_HELP = 25058;        // "도움말", hidden
constexpr UINT IDC_REPORT_SAVE = 25062;        // "저장"
constexpr UINT IDC_REPORT_PRINT = 25064;       // "인쇄"
constexpr UINT IDC_REPORT_HEADER = 29277;      // the header line
constexpr UINT IDC_REPORT_SUMMARY_FRAME = 29140;
constexpr UINT IDC_REPORT_HISTORY_FRAME = 29141;
constexpr UINT IDC_REPORT_CHART_FRAME = 29285;
constexpr UINT IDC_REPORT_CHART_STRIP = 29284;
constexpr UINT IDC_REPORT_CHART_TITLE = 29283; // "◁ 매매 분석 ▷"
constexpr UINT IDC_REPORT_GRAPH_TYPE = 29280;  // the graph types

// The windows the report makes over its frames.
constexpr UINT IDC_REPORT_SUMMARY_GRID = 1001;
constexpr UINT IDC_REPORT_HISTORY_GRID = 1002;
constexpr UINT IDC_REPORT_CHART = 1003;

} // namespace optimize_report
