#include "FormDialogs/FormDialogsEntry.h"

#include "DlgEnvOption.h"
#include "FormDialog.h"
#include "FormDownloadDlg.h"
#include "LinkFormDlg.h"
#include "PromptDlg.h"
#include "FormDialogs/DialogTypeTable.h"
#include "LogService/Log.h"

#include <QString>

namespace {

const CDialogTypeRow kRows[] = {
    {u"Runtime.FormDialog.1", &MakeTableDialog<CFormDialog>},
    {u"Runtime.PromptDialog.1", &MakeTableDialog<CPromptDlg>},
    {u"Runtime.DlgEnvOption.1", &MakeTableDialog<DLGenvoption>},
    {u"Runtime.LinkFormDlg.1", &MakeTableDialog<CLinkFormDlg>},
    {u"Runtime.DlgFormDownload.1", &MakeTableDialog<CFormDownloadDlg>},
};

} // namespace

IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent)
{
    const CDialogTypeRow* row = FindDialogType(kRows, typeId);
    if (!row)
        return nullptr;
    if (!row->create) {
        CLog::SetInfo(__LINE__, "FormDialogs", CLog::LOG_ERROR);
        CLog::Log("%s Dialog Create Error", QString::fromUtf16(typeId));
        return nullptr;
    }
    return row->create(parent);
}

void DestroyComDialog(const char16_t* typeId, IComDialog* dialog)
{
    DestroyTableDialog(kRows, typeId, dialog);
}
