// The templates of the picker panes: borderless child dialogs in the 8-point "MS Shell Dlg"
// font, each holding its one control.
#include "objects/pickers/PickerTemplates.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ObjectPickerIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

DialogTemplate PaneTemplate(QSize units, UINT control, const char* className, QRect rect)
{
    DialogTemplate dialog;
    dialog.units = units;
    dialog.fontFace = QStringLiteral("MS Shell Dlg");
    dialog.pointSize = 8;
    dialog.style = WS_CHILD;
    // The pane has no border; its tree or list has one.
    dialog.controls = {{control, QString::fromLatin1(className), QString(), rect, WS_BORDER, true}};
    return dialog;
}

DialogTemplate TreePane(QSize units, QRect tree)
{
    return PaneTemplate(units, object_picker::IDC_PICKER_TREE, "SysTreeView32", tree);
}

} // namespace

void AddObjectPickerTemplates(ResourceModule& module)
{
    using namespace object_picker;
    module.AddDialog(IDD_OBJ_INDICA, TreePane(QSize(86, 88), QRect(0, 0, 86, 87)));
    module.AddDialog(IDD_OBJ_USER, TreePane(QSize(155, 87), QRect(0, 0, 155, 86)));
    module.AddDialog(IDD_OBJ_ANALY, TreePane(QSize(155, 87), QRect(0, 0, 155, 87)));
    module.AddDialog(IDD_OBJ_OPTIMIZE,
                     PaneTemplate(QSize(116, 87), IDC_PICKER_LIST, "SysListView32", QRect(0, 0, 115, 86)));
    module.AddDialog(IDD_OBJ_MARKET, TreePane(QSize(86, 88), QRect(0, 0, 86, 87)));
    module.AddDialog(IDD_OBJ_REGION, TreePane(QSize(155, 87), QRect(0, 0, 155, 87)));
}

} // namespace chart_dialogs
