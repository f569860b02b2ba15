#include "optimizer/OptimizeReportTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/OptimizeReportIds.h"

namespace chart_dialogs {

using namespace optimize_report;
using namespace template_controls;

void AddOptimizeReportTemplate(ResourceModule& module)
{
    DialogTemplate dialog;
    dialog.units = QSize(618, 641);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("매매 결과 보고서");
    ControlTemplate help = PushButton(IDC_REPORT_HELP, "도움말", QRect(453, 7, 35, 14));
    help.visible = false;
    dialog.controls = {
        PushButton(IDC_REPORT_CLOSE, "종료", QRect(579, 4, 32, 14)),
        help,
        PushButton(IDC_REPORT_SAVE, "저장", QRect(513, 4, 32, 14)),
        PushButton(IDC_REPORT_PRINT, "인쇄", QRect(546, 4, 32, 14)),
        Label(IDC_REPORT_HEADER, "", QRect(7, 8, 505, 15)),
        Label(IDC_REPORT_SUMMARY_FRAME, "", QRect(7, 23, 300, 318)),
        Label(IDC_REPORT_HISTORY_FRAME, "", QRect(7, 347, 604, 287)),
        Label(IDC_REPORT_CHART_FRAME, "", QRect(311, 24, 300, 317)),
        Label(IDC_REPORT_CHART_STRIP, "", QRect(312, 25, 297, 21)),
        Label(IDC_REPORT_CHART_TITLE, "매매 분석", QRect(316, 32, 79, 12)),
        ComboBox(IDC_REPORT_GRAPH_TYPE, QRect(516, 29, 91, 193)),
    };
    module.AddDialog(IDD_OPTIMIZE_REPORT, dialog);
}

} // namespace chart_dialogs
