/*
 * Builds the OK and Cancel button box that the design dialogs place in their layouts. The box is a
 * child of the dialog, which therefore deletes it.
 */
#include "DialogButtons.h"

#include "FormDialogs/ComDialogBase.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* MakeOkCancel(CComDialogBase* dialog, const std::function<void()>& ok,
                               const std::function<void()>& cancel)
{
    auto* ends = new QDialogButtonBox(dialog);
    QPushButton* okButton = ends->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelButton = ends->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    CComDialogBase::SetDlgCtrlID(okButton, IDOK);
    CComDialogBase::SetDlgCtrlID(cancelButton, IDCANCEL);
    // The dialog is the connection's context, so the handlers, which may capture it, are
    // disconnected when it is destroyed.
    QObject::connect(ends, &QDialogButtonBox::accepted, dialog, ok);
    QObject::connect(ends, &QDialogButtonBox::rejected, dialog, cancel);
    return ends;
}
