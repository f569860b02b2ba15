/*
 * Creates and destroys the design dialogs by type id. Both entry points hand the same kRows table
 * to the shared table functions, so a dialog is added by one row that pairs its id with a
 * MakeTableDialog instance.
 */
#include "DesignerDialogs/DesignerDialogsEntry.h"

#include "BindingDialog.h"
#include "ConfigureColorDlg.h"
#include "GridConfiguration.h"
#include "ListBoxSelDlg.h"
#include "MenuRightsManagement.h"
#include "RecordInform.h"
#include "RequestGenDlg.h"
#include "SelectColorDlg.h"
#include "StrFormatDlg.h"
#include "TemplateSelectDialog.h"

#include "FormDialogs/DialogTypeTable.h"

namespace {

// In the order CreateComDialog tests the ids.
const CDialogTypeRow kRows[] = {
    {u"Design.SelectColor.1", &MakeTableDialog<CDDSelectColor>},
    {u"Design.TemplateSelectDialog.1", &MakeTableDialog<CTemplateSelectDialog>},
    {u"Design.RequestGenDlg.1", &MakeTableDialog<CRequestGenDlg>},
    {u"Design.ListBoxSelDlg.1", &MakeTableDialog<CListBoxSelDlg>},
    {u"Design.GridConfiguration.1", &MakeTableDialog<CGridConfiguration>},
    {u"Design.RecordInform.1", &MakeTableDialog<CRecordInform>},
    {u"Design.Binding.1", &MakeTableDialog<CBindingDialog>},
    {u"Design.MenuRightsManagementDlg.1", &MakeTableDialog<CMenuRightsManagement>},
    {u"Design.StrFormat.1", &MakeTableDialog<CStrFormatDlg>},
    {u"Design.SetColor.1", &MakeTableDialog<CConfigureColor>},
};

} // namespace

IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent)
{
    return CreateTableDialog(kRows, typeId, parent);
}

// Takes the type id along with the dialog, as the lookup goes through the table again; pass the id
// that the dialog was created with.
void DestroyComDialog(const char16_t* typeId, IComDialog* dialog)
{
    DestroyTableDialog(kRows, typeId, dialog);
}
