#pragma once

#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Export.h"

// The entry of the design dialog library. Type ids, compared exactly and in this order:
//
//   "Design.SelectColor.1"             colour choice (values: any string name, the colour
//                                      text "res:%d" or a plain colour's property text)
//   "Design.TemplateSelectDialog.1"    template file choice (any string name: the path)
//   "Design.RequestGenDlg.1"           request layouts (ptr "Application", "DataSource";
//                                      string: the request file)
//   "Design.ListBoxSelDlg.1"           one string of a list (ptr: QStringList*; string:
//                                      the chosen one)
//   "Design.GridConfiguration.1"       design grid size (long "x", "y")
//   "Design.RecordInform.1"            one record's description (ptr "record")
//   "Design.Binding.1"                 item bindings of a control (ptr "BINDABLE",
//                                      "DATASOURCE", "STRINGS" (QStringList*), "FORMCTRL")
//   "Design.MenuRightsManagementDlg.1" menu rights (ptr "Application", "Array")
//   "Design.StrFormat.1"               a display format (string "fmt")
//   "Design.SetColor.1"                the colour table (string: the colour text)
//
// An unknown id gives null. DestroyComDialog deletes the dialog for any of the ten ids.
KAVRA_EXTERN_C IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent);
KAVRA_EXTERN_C void DestroyComDialog(const char16_t* typeId, IComDialog* dialog);
