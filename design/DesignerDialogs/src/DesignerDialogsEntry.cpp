#include "DesignerDialogs/DesignerDialogsEntry.h"

#include "BindingDialog.h"
#include "ConfigureColorDlg.h"
#include "GridConfiguration.h"
#include "ListBoxSelDlg.h"
#include "SelectColorDlg.h"
#include "TemplateSelectDialog.h"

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

// In the order CreateComDialog tests the ids.
const Row kRows[] = {
    {u"Design.SelectColor.1", &make<CDDSelectColor>},
    {u"Design.TemplateSelectDialog.1", &make<CTemplateSelectDialog>},
    {u"Design.RequestGenDlg.1", nullptr},
    {u"Design.ListBoxSelDlg.1", &make<CListBoxSelDlg>},
    {u"Design.GridConfiguration.1", &make<CGridConfiguration>},
    {u"Design.RecordInform.1", nullptr},
    {u"Design.Binding.1", &make<CBindingDialog>},
    {u"Design.MenuRightsManagementDlg.1", nullptr},
    {u"Design.StrFormat.1", nullptr},
    {u"Design.SetColor.1", &make<CConfigureColor>},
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
    return row && row->create ? row->create(parent) : nullptr;
}

void DestroyComDialog(const char16_t* typeId, IComDialog* dialog)
{
    if (!dialog || !findRow(typeId))
        return;
    // Every dialog of this library is a CComDialogBase, deleted through its destructor.
    delete static_cast<CComDialogBase*>(dialog);
}
