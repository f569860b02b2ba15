/*
 * Describes the configuration window's dialogs as data: a captioned frame without controls, a
 * tabbed child dialog, and a child dialog with one area in place of the tabs. Three of the
 * functions fill a DialogTemplate and return it by value; the last registers page templates in the
 * module it is given. Positions are dialog units within the dialog holding the control. Both child
 * dialogs take their bottom row from one helper, so a change there reaches both.
 */
#include "config/ConfigTemplates.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

// The buttons and check boxes both inner dialogs have, on the row at y.
QList<ControlTemplate> buttonRow(int y, int width)
{
    // The push buttons are placed from the right edge, the check boxes from the left. With width
    // 407 the last button starts at 361 and ends at 401, 6 units short of the edge. The check
    // boxes are 10 high against 16 for the buttons, so y + 3 centres them in the row.
    return {
        {IDC_CONFIG_ALL_FRAME, kButtonClass, QStringLiteral("현재 화면의 복수차트 모두 적용"), QRect(64, y + 3, 118, 10),
         BS_AUTOCHECKBOX, false},
        {IDC_CONFIG_EACH_PERIOD, kButtonClass, QStringLiteral("주기별 별도 저장"), QRect(186, y + 3, 72, 10),
         BS_AUTOCHECKBOX, true},
        {IDC_CONFIG_OK, kButtonClass, QStringLiteral("확인"), QRect(width - 132, y, 40, 16), BS_PUSHBUTTON, true},
        {IDC_CONFIG_APPLY, kButtonClass, QStringLiteral("적용"), QRect(width - 89, y, 40, 16), BS_PUSHBUTTON, true},
        {IDC_CONFIG_CLOSE, kButtonClass, QStringLiteral("종료"), QRect(width - 46, y, 40, 16), BS_PUSHBUTTON, true},
    };
}

} // namespace

DialogTemplate ConfigMainFrameTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(410, 310);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = QStringLiteral("Plotwise 환경설정");
    return dialog;
}

DialogTemplate ConfigMainTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(407, 312);
    dialog.style = WS_CHILD | WS_CLIPCHILDREN;
    // The tab strip ends at y 18, exactly where the page area starts. The area's 395 by 262 must
    // match the size of the page templates.
    dialog.controls = {
        {IDC_CONFIG_TAB, QStringLiteral("SysTabControl32"), QString(), QRect(6, 3, 395, 15), 0, true},
        {IDC_CONFIG_PAGE_AREA, QStringLiteral("Static"), QString(), QRect(6, 18, 395, 262), 0, false},
        {IDC_CONFIG_CHART_COMBO, QStringLiteral("ComboBox"), QString(), QRect(12, 24, 178, 12), 0, true},
        {IDC_CONFIG_PREVIEW_AREA, QStringLiteral("Static"), QString(), QRect(12, 24, 180, 150), 0, true},
        {IDC_CONFIG_RESET, kButtonClass, QStringLiteral("설정초기화"), QRect(6, 290, 52, 16), BS_PUSHBUTTON, true},
    };
    // The page buttons of the first layout stay in the template, hidden.
    const std::pair<UINT, const char*> pageButtons[] = {
        {IDC_CONFIG_BTN_BASELINE, "기준선"},   {IDC_CONFIG_BTN_OBJECTS, "지표설정"}, {IDC_CONFIG_BTN_REGION, "차트영역"},
        {IDC_CONFIG_BTN_COMPOSITION, "전체설정"}, {IDC_CONFIG_BTN_TYPE, "차트유형"}, {IDC_CONFIG_BTN_FUNCTION, "화면기능"},
        {IDC_CONFIG_BTN_FILES, "저장관리"},    {IDC_CONFIG_BTN_XY, "XY축영역"},       {IDC_CONFIG_BTN_SCREEN, "화면표시"},
    };
    // These share one rectangle at the reset button's corner, so making one visible would cover
    // that button.
    for (const auto& [id, text] : pageButtons)
        dialog.controls.append({id, kButtonClass, QString::fromUtf8(text), QRect(6, 290, 40, 14), BS_PUSHBUTTON, false});
    dialog.controls += buttonRow(290, 407);
    return dialog;
}

DialogTemplate ConfigSoloTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(406, 284);
    dialog.style = WS_CHILD | WS_CLIPCHILDREN;
    dialog.controls = {
        {IDC_CONFIG_SOLO_AREA, QStringLiteral("Static"), QString(), QRect(5, 8, 396, 252), 0, false},
        {IDC_CONFIG_CHART_COMBO, QStringLiteral("ComboBox"), QString(), QRect(5, 4, 200, 12), 0, false},
    };
    dialog.controls += buttonRow(264, 406);
    return dialog;
}

void AddPendingConfigPageTemplates(ResourceModule& module)
{
    DialogTemplate page;
    page.units = QSize(395, 262);
    page.style = WS_CHILD;
    // One description serves both ids, since the pages differ in nothing but the id.
    for (const UINT id : {IDD_CONFIG_PAGE_REGION, IDD_CONFIG_PAGE_TYPE})
        module.AddDialog(id, page);
}

} // namespace chart_dialogs
