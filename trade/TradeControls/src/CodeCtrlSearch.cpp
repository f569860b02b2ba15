// The code search forms: the popup under the combo while the user types and the search
// dialog of the search button.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeSearchArgs.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {

const QString kCodeSearchDialogType = QStringLiteral("Runtime.FormDialog.1");

bool searchBlocked(CCodeCtrl& ctrl)
{
    IFormCtrl* form = ctrl.GetFormCtrl();
    return !ctrl.IsRunMode() || (form && form->IsLoading());
}

} // namespace

void CCodeCtrl::ClosePopup(bool send)
{
    if (!m_hPopupWnd || !IsWindow(m_hPopupWnd)) {
        m_hPopupWnd = 0;
        return;
    }
    if (send)
        SendMessage(m_hPopupWnd, WM_CLOSE, 0, 0);
    else
        PostMessage(m_hPopupWnd, WM_CLOSE, 0, 0);
    m_hPopupWnd = 0;
}

void CCodeCtrl::ShowSearchPopup(const QString& typed)
{
    if (searchBlocked(*this) || !m_pWindow)
        return;
    m_pWindow->hidePopup();
    const QString name = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QStringLiteral("Pop"));
    if (name.isEmpty() || !QFileInfo::exists(CMemoryImpl::GetFormSystemDir() + u'/' + name))
        return;
    const QRect anchor(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size());
    const QString args = CodeSearchPopupArgs(m_nCodeDlgType, m_strCodeDlgItem, typed, m_bNoSearchOnPopup);
    ClosePopup(true);
    IApplication* app = Application();
    if (!app)
        return;
    m_pPopupDlg = app->RunDialog(QStringLiteral("System/") + name, args, QString(), int(WS_POPUP), anchor.left(),
                                 anchor.top() + anchor.height());
    if (!m_pPopupDlg)
        return;
    m_pPopupDlg->SetValuePtr(QStringLiteral("CtrlWnd"), reinterpret_cast<void*>(quintptr(m_hWnd)));
    m_pPopupDlg->DoModelessDlg(m_pWindow, nullptr, nullptr, 1, 0);
    m_hPopupWnd = m_pPopupDlg->GetHwnd();
    if (m_bNoSearchOnPopup && m_pEdit) {
        m_pWindow->activateWindow();
        m_pWindow->setFocus();
        m_pEdit->deselect();
        m_pEdit->end(false);
    }
}

void CCodeCtrl::OpenCodeSearchDialog()
{
    if (searchBlocked(*this) || !m_pWindow)
        return;
    const bool tree = CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig::CodeWndType"),
                                             QString()) == u"Tree";
    const QString name = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"),
                                                tree ? QStringLiteral("Tree") : QStringLiteral("Grid"));
    const QString path = CMemoryImpl::GetFormSystemDir() + u'/' + name;
    if (name.isEmpty() || !QFileInfo::exists(path))
        return;
    IApplication* app = Application();
    if (!app)
        return;
    QWidget* formWindow = m_pFormCtrl ? WidgetOf(m_pFormCtrl->GetFormHwnd()) : nullptr;
    IComDialog* dialog = app->CreateFormDialogForFile(path, formWindow);
    if (!dialog) {
        m_bSetByProgram = 1;
        SetCode(QString());
        return;
    }
    const QRect anchor(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size());
    QWidget* main = app->GetMainWnd();
    const int mainBottom = main ? main->frameGeometry().bottom() + 1 : anchor.bottom() + 1 + 1000;
    dialog->SetValueLong(QStringLiteral("Top"),
                         CodeSearchDialogTop(anchor.top(), anchor.top() + anchor.height(), mainBottom));
    dialog->SetValueLong(QStringLiteral("CodeDlg"), 1);
    dialog->SetValueLong(QStringLiteral("Left"), anchor.left());
    dialog->SetValueString(QStringLiteral("Title"), CMemoryImpl::I18N(QStringLiteral("Code Search")));
    dialog->SetValueString(QStringLiteral("Args"), CodeSearchFilter(m_nCodeDlgType, m_strCodeDlgItem));
    if (dialog->DoModalDlg(m_pFormCtrl) == IDCANCEL) {
        app->DestroyDialogByType(kCodeSearchDialogType, dialog, 0);
        return;
    }
    // A form closes its dialog with a text; a dialog that keeps no "ReturnValue" hands
    // that text back instead.
    QString code;
    if (!dialog->GetValueString(QStringLiteral("ReturnValue"), code))
        code = dialog->GetRetString();
    app->DestroyDialogByType(kCodeSearchDialogType, dialog, 0);
    m_bSetByProgram = 1;
    SetCode(code);
}
