/*
 * Describes the import wizard's layout and registers it with the module under IDD_DATA_WIZARD_DLG,
 * the id CDataWizardDlg hands to its base class. The dialog finds its controls by the ids given
 * here, so both sides must keep using the same ones.
 */
#include "data/DataWizardTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/DataWizardIds.h"

namespace chart_dialogs {

using namespace data_wizard;
using namespace template_controls;

void AddDataWizardTemplate(ResourceModule& module)
{
    DialogTemplate dialog;
    // Sizes are in dialog units. The wide rows start at 7 and are 173 wide, ending at 180, which
    // leaves the same margin of 7 on the right; the bottom buttons end at 253 + 13 = 266 of 267.
    dialog.units = QSize(187, 267);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("데이터 관리 마법사");
    // As in Win32 templates, a combo box's height of 100 includes its dropped list, which is why
    // it may reach over the rows below.
    dialog.controls = {
        GroupBox("", QRect(7, 4, 173, 24)),
        RadioButton(IDC_WIZARD_BASIC, "기본(DTOHLC)", QRect(12, 13, 54, 10)),
        RadioButton(IDC_WIZARD_ALL, "전체", QRect(70, 13, 32, 10)),
        RadioButton(IDC_WIZARD_INDIVIDUAL, "개별", QRect(106, 13, 32, 10)),
        RadioButton(IDC_WIZARD_OVERLAY, "중복", QRect(142, 13, 32, 10)),
        Label(IDC_STATIC, "Name", QRect(7, 35, 22, 8)),
        Edit(IDC_WIZARD_NAME, QRect(32, 33, 148, 12)),
        Label(IDC_WIZARD_LINE1, "", QRect(7, 50, 173, 9)),
        Label(IDC_WIZARD_LINE2, "", QRect(7, 60, 173, 9)),
        Label(IDC_WIZARD_LINE3, "", QRect(7, 70, 173, 9)),
        GroupBox("Delimeter", QRect(7, 81, 173, 26)),
        ComboBox(IDC_WIZARD_DELIMITER, QRect(12, 90, 72, 100)),
        Label(IDC_STATIC, "User", QRect(90, 92, 18, 8)),
        Edit(IDC_WIZARD_USER_DELIMITER, QRect(110, 90, 64, 12)),
        {IDC_WIZARD_PREVIEW, QStringLiteral("SysListView32"), QString(), QRect(7, 111, 173, 70), 0, true},
        CheckBox(IDC_WIZARD_DATE_CHECK, "Date", QRect(7, 187, 35, 10)),
        ComboBox(IDC_WIZARD_DATE_FIELD, QRect(45, 185, 135, 100)),
        CheckBox(IDC_WIZARD_TIME_CHECK, "Time", QRect(7, 202, 35, 10)),
        ComboBox(IDC_WIZARD_TIME_FIELD, QRect(45, 200, 135, 100)),
        Label(IDC_STATIC, "입력할 데이터 컬럼", QRect(7, 218, 70, 8)),
        ComboBox(IDC_WIZARD_INPUT_FIELD, QRect(80, 215, 100, 100)),
        CheckBox(IDC_WIZARD_RECENT_ON_TOP, "최근일이상단으로", QRect(7, 231, 100, 10)),
        Label(IDC_STATIC, "※기본,전체 데이터 로딩시 리얼데이터 수신이 중지 됩니다", QRect(7, 243, 173, 8)),
        PushButton(IDC_WIZARD_OK, "확인", QRect(76, 253, 50, 13)),
        PushButton(IDC_WIZARD_CLOSE, "종료", QRect(130, 253, 50, 13)),
    };
    module.AddDialog(IDD_DATA_WIZARD_DLG, dialog);
}

} // namespace chart_dialogs
