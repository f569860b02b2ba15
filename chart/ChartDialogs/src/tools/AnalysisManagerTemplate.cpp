#include "tools/AnalysisManagerTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/AnalysisManagerIds.h"

namespace chart_dialogs {

using namespace analysis_manager;
using namespace template_controls;

void AddAnalysisManagerTemplate(ResourceModule& module)
{
    DialogTemplate dialog;
    dialog.units = QSize(320, 190);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.controls = {
        Label(IDC_STATIC, "시장", QRect(7, 8, 18, 8)),
        ComboBox(IDC_MANAGER_MARKET, QRect(27, 6, 72, 120)),
        Label(IDC_STATIC, "코드/명 찾기", QRect(106, 8, 44, 8)),
        Edit(IDC_MANAGER_SEARCH, QRect(152, 6, 72, 12)),
        PushButton(IDC_MANAGER_DELETE_ALL, "현재시장 전체삭제", QRect(230, 5, 83, 14)),
        {IDC_MANAGER_LIST, QStringLiteral("SysListView32"), QString(), QRect(7, 24, 306, 140), 0, true},
        PushButton(IDC_MANAGER_SAVE, "현재화면추세선저장", QRect(7, 170, 84, 14)),
        PushButton(IDC_MANAGER_DELETE, "삭제", QRect(147, 170, 40, 14)),
        PushButton(IDC_MANAGER_APPLY, "적용", QRect(189, 170, 40, 14)),
        PushButton(IDC_MANAGER_OK, "확인", QRect(231, 170, 40, 14)),
        PushButton(IDC_MANAGER_CLOSE, "종료", QRect(273, 170, 40, 14)),
    };
    module.AddDialog(IDD_ANALYSIS_MANAGER_DLG, dialog);
}

} // namespace chart_dialogs
