// Form dialogs: wrapping an open form, a dialog that loads a form file itself, forms run
// as dialogs by TR code or file name, and the list of modeless dialogs.
#include "AppImpl.h"

#include "AppLog.h"
#include "FormPaths.h"

#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuItemData.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QFileInfo>

#include <QWidget>

namespace {

// The right a user needs on a menu item to open it.
constexpr int kOpenRight = 1;

// Null when the handle has no owner or the owner is not a QWidget; the callers test for it or pass
// it on as the parent.
QWidget* WidgetOfHandle(HWND handle)
{
    return qobject_cast<QWidget*>(WindowOwner(handle));
}

} // namespace

IComDialog* CAppImpl::CreateFormDialog(IFormCtrl* form)
{
    return CreateFormDialogIn(form, m_pMainWnd);
}

// Ties the two objects together in both directions: the dialog gets the form as a value, the form
// gets the dialog through SetFormDlg. When no dialog can be created the form is left untouched, so
// closing it stays with the caller.
IComDialog* CAppImpl::CreateFormDialogIn(IFormCtrl* form, QWidget* parent)
{
    if (!form)
        return nullptr;
    IComDialog* dialog = CreateDialogByType(kFormDialogType, 1, parent);
    if (!dialog)
        return nullptr;
    dialog->SetValuePtr(QStringLiteral("Application"), static_cast<IApplication*>(this));
    dialog->SetValuePtr(QStringLiteral("Form"), form);
    form->SetFormDlg(dialog);
    return dialog;
}

IComDialog* CAppImpl::CreateFormDialogForFile(const QString& formPath, QWidget* parent)
{
    // A dialog for a missing file would open empty: the caller gets none and shows its
    // own error.
    if (!QFileInfo(ResolvePath(formPath)).isFile()) {
        AppLog(__LINE__, CLog::LOG_ERROR, "The form file %s does not exist.", formPath);
        return nullptr;
    }
    IComDialog* dialog = CreateDialogByType(kFormDialogType, 1, parent);
    if (!dialog)
        return nullptr;
    dialog->SetValuePtr(QStringLiteral("Application"), static_cast<IApplication*>(this));
    // Here "Form" is a path in a string, not a pointer as in CreateFormDialogIn, and there is no
    // form object yet to call SetFormDlg on.
    dialog->SetValueString(QStringLiteral("Form"), formPath);
    return dialog;
}

// Passes ownParent as false, so the dialog is created under the main window and `style` counts
// even when the title is empty.
IComDialog* CAppImpl::RunDialog(const QString& codeOrFile, const QString& args, const QString& title, int style,
                                int left, int top)
{
    return RunFormDialog(MainHandle(), nullptr, false, codeOrFile, args, title, style, left, top);
}

IComDialog* CAppImpl::RunDialogMain(QWidget* parent, const QString& codeOrFile, const QString& args,
                                    const QString& title, int style, int left, int top)
{
    // Without a parent the form is opened with handle 0 and the dialog gets a null parent; the
    // main window does not step in.
    return RunFormDialog(parent ? WindowFromObject(parent) : HWND(0), parent, true, codeOrFile, args, title, style,
                         left, top);
}

IComDialog* CAppImpl::RunDialogHandle(HWND parent, const QString& codeOrFile, const QString& args,
                                      const QString& title, int style, int left, int top)
{
    return RunFormDialog(parent, WidgetOfHandle(parent), true, codeOrFile, args, title, style, left, top);
}

IComDialog* CAppImpl::RunFormDialog(HWND parentHandle, QWidget* parentWindow, bool ownParent,
                                    const QString& codeOrFile, const QString& args, const QString& title, int style,
                                    int left, int top)
{
    // The text is tried as a TR code first. An item found supplies the form file; otherwise the
    // text itself is the file name.
    IMenuItemData* item = m_dataManager.menu.FindByTrCode(codeOrFile);
    if (item && !m_dataManager.menu.HasRight(item, kOpenRight))
        return nullptr;
    const QString path =
        application::FormFileIn(CMemoryImpl::GetFormDir(), QStringLiteral("/"), item ? item->GetFormFile() : codeOrFile);
    if (path.isEmpty())
        return nullptr;
    IFormCtrl* form = OpenFormFile(parentHandle, path, TRUE, args, QString(), nullptr, CXmlNode(), 0);
    if (!form)
        return nullptr;
    IComDialog* dialog = ownParent ? CreateFormDialogIn(form, parentWindow) : CreateFormDialog(form);
    if (!dialog) {
        // Nobody would ever show or close a form without its dialog.
        CloseForm(form);
        return nullptr;
    }

    // With a parent of its own and no title, the dialog takes kPopupStyle whatever `style` says:
    // RunDialogHandle with style 5 passes 5 only when a title is given, RunDialog passes 5 either
    // way.
    SetFormDialogValues(dialog, ownParent && title.isEmpty() ? kPopupStyle : DWORD(style), args, title, item, left,
                        top);

    // Comes last, so that the dialog has its style, title and position before the form's window is
    // shown.
    if (QWidget* window = WidgetOfHandle(form->GetFormHwnd()))
        window->show();
    return dialog;
}

// Hands over just what the caller gave: style 0, empty texts and negative positions are not passed
// on. A given title wins over the menu item's name.
void CAppImpl::SetFormDialogValues(IComDialog* dialog, DWORD style, const QString& args, const QString& title,
                                   IMenuItemData* item, int left, int top)
{
    // The dialog receives the address of this copy, which is valid only until the function
    // returns.
    DWORD dialogStyle = style;
    if (dialogStyle != 0)
        dialog->SetValuePtr(QStringLiteral("STYLE"), &dialogStyle);
    if (!args.isEmpty())
        dialog->SetValueString(QStringLiteral("Args"), args);
    if (!title.isEmpty())
        dialog->SetValueString(QStringLiteral("Title"), title);
    else if (item)
        dialog->SetValueString(QStringLiteral("Title"), item->GetName());
    if (item)
        dialog->SetValueString(QStringLiteral("TrCode"), item->GetTrCode());
    // 0 is a real position and a negative number means none was given: left 0 with top -1 sets
    // "Left" alone.
    if (top >= 0)
        dialog->SetValueLong(QStringLiteral("Top"), top);
    if (left >= 0)
        dialog->SetValueLong(QStringLiteral("Left"), left);
}

void CAppImpl::ShowModelessDialogs(BOOL show)
{
    // The loops run over a copy, so they hold even if showing or hiding a dialog changes the
    // member list.
    const QList<IComDialog*> dialogs = m_modelessDialogs;
    const auto showOne = [show](IComDialog* dialog) {
        const HWND handle = dialog->GetHwnd();
        if (!IsWindow(handle) || !dialog->IsModal())
            return;
        if (QWidget* window = WidgetOfHandle(handle))
            window->setVisible(show != FALSE);
    };
    if (show) {
        for (IComDialog* dialog : dialogs)
            showOne(dialog);
    } else {
        // Hiding walks the list backwards, the reverse of the order used for showing.
        for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it)
            showOne(*it);
    }
}

void CAppImpl::CloseModelessDialogs()
{
    // A closing dialog may take itself off the list.
    const QList<IComDialog*> dialogs = m_modelessDialogs;
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        if (IsWindow((*it)->GetHwnd()))
            (*it)->Exit(2, QString(), nullptr);
    }
    m_modelessDialogs.clear();
}
