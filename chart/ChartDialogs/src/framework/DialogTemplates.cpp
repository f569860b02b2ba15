#include "framework/DialogTemplates.h"
// Workspaces
#include "workspace/FrameWorkSpaceTemplate.h"

#include "compact/CompactTemplates.h"
#include "compact/MiniChartTypeTemplates.h"
#include "compact/MiniIndicateTemplate.h"
#include "compact/MiniIndicateTemplates.h"
#include "config/BaseLinePageTemplate.h"
#include "config/ChartRegionPageTemplate.h"
#include "config/ConfigTemplates.h"
#include "config/FunctionPageTemplate.h"
#include "config/XYRegionPageTemplate.h"
#include "config/charttype/ChartTypePageTemplate.h"
#include "config/charttype/ChartTypePaneTemplates.h"
#include "config/composition/CompositionPageTemplate.h"
#include "config/screen/ScreenPageTemplate.h"
#include "data/DataWindowTemplates.h"
#include "objdlg/LogicDialogTemplates.h"
#include "objects/IndicatePageTemplate.h"
#include "objects/pickers/PickerTemplates.h"
#include "objdlg/ObjectDialogTemplates.h"
#include "styles/ChartStyleDlgTemplate.h"
#include "tools/LineToolTemplates.h"
#include "tools/OrderDialogTemplates.h"
#include "tools/MarkToolTemplates.h"
#include "data/DataRepeatTemplate.h"
#include "data/DataWizardTemplate.h"
#include "data/EventObserveTemplate.h"
#include "objects/IndicatePageTemplate.h"
#include "objects/pickers/PickerTemplates.h"
#include "styles/ChartStyleDlgTemplate.h"
#include "tools/AnalysisManagerTemplate.h"
#include "formula/FormulaPageTemplates.h"
#include "optimizer/OptimizeTemplates.h"
#include "optimizer/OptimizeReportTemplate.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/ObjectDialogIds.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

DialogTemplate messageWindowTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(181, 23);
    dialog.style = WS_POPUP | DS_MODALFRAME | WS_CLIPCHILDREN;
    dialog.controls = {
        {IDC_MESSAGE_LABEL, QStringLiteral("Static"), QStringLiteral("서버 조회 중입니다."), QRect(0, 0, 168, 23),
         SS_CENTER | SS_CENTERIMAGE, true},
        {IDC_MESSAGE_STOP, QStringLiteral("Button"), QStringLiteral("취\n소"), QRect(165, 0, 15, 23), BS_MULTILINE,
         false},
    };
    return dialog;
}

DialogTemplate progressWindowTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(215, 16);
    dialog.style = WS_POPUP | DS_MODALFRAME | WS_SYSMENU;
    dialog.controls = {
        {IDC_PROGRESS_BAR, QStringLiteral("msctls_progress32"), QString(), QRect(0, 0, 183, 18), WS_BORDER, true},
        {IDC_PROGRESS_COUNT, QStringLiteral("Static"), QStringLiteral("0/0"), QRect(187, 5, 21, 8), 0, true},
    };
    return dialog;
}

// The adjustment-ratio figures over the Y position the next adjustment tool takes.
DialogTemplate analysisAdjustTemplate()
{
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    DialogTemplate dialog;
    dialog.units = QSize(186, 258);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("조정백뷴율");
    dialog.controls = {
        {IDC_ADJUST_LIST, QStringLiteral("SysListView32"), QString(), QRect(7, 7, 172, 138), 0, true},
        {IDC_STATIC, button, QStringLiteral("다음 선택시 적용할 Y축 위치"), QRect(7, 150, 172, 28), BS_GROUPBOX, true},
        {IDC_ADJUST_SNAP_SELECT, button, QStringLiteral("선택"), QRect(13, 162, 32, 10), BS_AUTORADIOBUTTON, true},
        {IDC_ADJUST_SNAP_OPEN, button, QStringLiteral("시가"), QRect(46, 162, 32, 10), BS_AUTORADIOBUTTON, true},
        {IDC_ADJUST_SNAP_CLOSE, button, QStringLiteral("종가"), QRect(79, 162, 32, 10), BS_AUTORADIOBUTTON, true},
        {IDC_ADJUST_SNAP_HIGH, button, QStringLiteral("고가"), QRect(112, 162, 32, 10), BS_AUTORADIOBUTTON, true},
        {IDC_ADJUST_SNAP_LOW, button, QStringLiteral("저가"), QRect(145, 162, 32, 10), BS_AUTORADIOBUTTON, true},
        {IDC_STATIC, label, QStringLiteral("※ 조정백분율 계산식"), QRect(7, 184, 172, 9), 0, true},
        {IDC_STATIC, label, QStringLiteral("세점 각 캔들 종가를 가격1,2,3 으로 지정"), QRect(7, 195, 172, 9), 0, true},
        {IDC_STATIC, label, QStringLiteral("(가격2-가격3) / (가격2-가격1)*100"), QRect(7, 206, 172, 9), 0, true},
        {IDC_STATIC, label, QStringLiteral("(가격2 - (가격2-가격1)) * 0.333~0.60"), QRect(7, 217, 172, 9), 0, true},
        {UINT(IDOK), button, QStringLiteral("확인"), QRect(68, 234, 50, 16), BS_DEFPUSHBUTTON, true},
    };
    return dialog;
}

} // namespace

void AddChartDialogsTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_MESSAGE_DLG, messageWindowTemplate());
    module.AddDialog(IDD_STATUS_PROGRESS_DLG, progressWindowTemplate());
    module.AddDialog(IDD_ANALYSIS_ADJUST_DLG, analysisAdjustTemplate());
    AddBaseLinePageTemplate(module);
    module.AddDialog(function_page::IDD_FUNCTION_PAGE, FunctionPageTemplate());
    module.AddDialog(IDD_CONFIG_MAIN_FRAME, ConfigMainFrameTemplate());
    module.AddDialog(IDD_CONFIG_MAIN, ConfigMainTemplate());
    module.AddDialog(IDD_CONFIG_SOLO, ConfigSoloTemplate());
    AddPendingConfigPageTemplates(module);
    module.AddDialog(screen_page::IDD_CONFIG_SUB_SCREEN, ScreenPageTemplate());
    module.AddDialog(mini_ids::IDD_CONFIG_MINI_FRAME, ConfigMiniFrameTemplate());
    module.AddDialog(mini_ids::IDD_CONFIG_MINI_CHART_FRAME, ConfigMiniChartFrameTemplate());
    module.AddDialog(mini_ids::IDD_CONFIG_MINI_CHART_FUNCTION, ConfigMiniChartFunctionTemplate());
    module.AddDialog(mini_ids::IDD_CONFIG_MINI_CHART_SCREEN, ConfigMiniChartScreenTemplate());
    module.AddDialog(mini_ids::IDD_CONFIG_MINI_CHART_FONT, ConfigMiniChartFontTemplate());
    module.AddDialog(mini_ids::IDD_TOT_FRAME_CONFIG, TotFrameConfigTemplate());
    AddChartStyleDlgTemplate(module);
    // Workspaces
    AddFrameWorkSpaceTemplate(module);
    AddChartTypePageTemplates(module);
    AddChartTypePaneTemplates(module);
    module.AddDialog(chart_region_page::IDD_CHART_REGION_PAGE, ChartRegionPageTemplate());
    module.AddDialog(xy_region_page::IDD_XY_REGION_PAGE, XYRegionPageTemplate());
    AddIndicatePageTemplate(module);
    AddMiniChartTypeTemplates(module);
    module.AddDialog(composition_page::IDD_COMPOSITION_PAGE, CompositionPageTemplate());
    AddObjectPickerTemplates(module);
    AddDataWindowTemplates(module);
    AddLineToolTemplates(module);
    AddOrderDialogTemplates(module);
    AddMarkToolTemplates(module);
    AddEventObserveTemplate(module);
    AddDataRepeatTemplate(module);
    AddDataWizardTemplate(module);
    AddAnalysisManagerTemplate(module);
    AddMiniIndicateTemplate(module);
    AddMiniIndicateTemplates(module);
    AddLogicObjectTemplates(module);
    module.AddDialog(object_dialog_ids::IDD_OBJECT_INDICA_1LINE, ObjectIndica1LineTemplate());
    module.AddDialog(object_dialog_ids::IDD_OBJECT_INDICA_NLINE, ObjectIndicaNLineTemplate());
    module.AddDialog(object_dialog_ids::IDD_OBJECT_INDICA_MA, ObjectIndicaMATemplate());
    module.AddDialog(object_dialog_ids::IDD_OBJECT_INDICA_COM, ObjectIndicaCOMTemplate());
    module.AddDialog(object_dialog_ids::IDD_OBJECT_INDICA_OVERLAP, ObjectIndicaOverlapTemplate());
    module.AddDialog(object_dialog_ids::IDD_NOTICE_LINE, NoticeLineTemplate());
    formula_manager::AddFormulaManagerTemplates(module);
    AddOptimizeTemplates(module);
    AddOptimizeReportTemplate(module);
}

} // namespace chart_dialogs
