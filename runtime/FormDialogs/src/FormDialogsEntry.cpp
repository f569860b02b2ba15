#include "FormDialogs/FormDialogsEntry.h"

#include "DlgEnvOption.h"
#include "FormDialog.h"
#include "FormDownloadDlg.h"
#include "LinkFormDlg.h"
#include "PromptDlg.h"
#include "LogService/Log.h"

#include <QString>

#include <new>

namespace {

using Factory = CComDialogBase* (*)(QWidget* parent);

template <class T>
CComDialogBase* make(QWidget* parent)
{
    return new (std::nothrow) T(parent);
}

struct Row {
    const char16_t* typeId;
    // Null while the dialog is not made by this library yet.
    Factory create;
};

const Row kRows[] = {
    {u"Runtime.FormDialog.1", &make<CFormDialog>},
    {u"Runtime.PromptDialog.1", &make<CPromptDlg>},
    {u"Runtime.DlgEnvOption.1", &make<DLGenvoption>},
    {u"Runtime.LinkFormDlg.1", &make<CLinkFormDlg>},
    {u"Runtime.DlgFormDownload.1", &make<CFormDownloadDlg>},
};

const Row* findRow(const char16_t* typeId)
{
    if (!typeId)
        return nullptr;
    const QStringView id(typeId);
    for (const Row& row : kRows) {
        if (id == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

} // namespace

IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent)
{
    const Row* row = findRow(typeId);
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
    if (!dialog || !findRow(typeId))
        return;
    // Every dialog of this library is a CComDialogBase.
    delete static_cast<CComDialogBase*>(dialog);
}
