// Messages between open screens: broadcasts to the main frame and the top-level forms,
// link information to the forms of a group, user messages to one group on one virtual
// screen, theme changes, and the texts of edit controls of a form named by its window
// handle. Every form is one of the open-form list.
#include "AppImpl.h"

#include "AppLog.h"

#include "FormControls/CtrlBase.h"
#include "FormControls/StdEditCtrl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "platform/Window.h"

#include <QWidget>

namespace {

// The main window's message for link information of the group and wider scopes, and its
// question for the form that takes scope 5.
constexpr UINT kLinkInfoToMain = 1131;
constexpr UINT kLinkTargetForm = 1036;
// The message a form of a group gets from SendToFormGroup.
constexpr UINT kFormGroupMessage = 1030;

bool IsTopLevel(IFormCtrl* form)
{
    return form->GetTopMostParent(nullptr) == form;
}

HWND HandleOfWidget(QWidget* window)
{
    return window ? WindowFromObject(window) : HWND(0);
}

} // namespace

void CAppImpl::BroadMessage(CCtrlBase* sender, const QString& type, const QString& message, const QString& extra,
                            int value)
{
    if (auto* main = dynamic_cast<IMainIF*>(m_pMainWnd))
        main->OnBroadMessage(sender, type, message, extra, value);
    const QList<IFormCtrl*> forms = m_forms;
    for (IFormCtrl* form : forms) {
        if (!IsTopLevel(form) || form->FindControl(QString()) == sender)
            continue;
        form->OnBroadMessage(sender, QString(type), QString(message), QString(extra), value);
    }
}

void CAppImpl::BroadLinkInfo(CCtrlBase* sender, int scope, const QString& groupId, const QString& linkData)
{
    if (scope == 0 || linkData.isEmpty())
        return;
    const int groupNo = groupId.toInt();
    QStringList keys;
    const qsizetype tab = linkData.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        keys = linkData.left(tab).split(QLatin1Char(','));
    const HWND mainWindow = HandleOfWidget(m_pMainWnd);
    IFormCtrl* senderForm = sender ? sender->GetFormCtrl() : nullptr;

    if (scope == 3 || scope == 4) {
        SendMessage(mainWindow, kLinkInfoToMain, 3, LPARAM(&linkData));
        // A series key may keep to the sender's virtual screen, as the user configured.
        bool currentScreenOnly = false;
        for (const QString& key : std::as_const(keys)) {
            if (key.startsWith(QLatin1String("LDC_SERIES"))) {
                currentScreenOnly = CMemoryImpl::GetConfig(QStringLiteral("MainConfig"),
                                                           QStringLiteral("BasicConfig::LinkScope"), QString())
                                    == QLatin1String("Cur");
                break;
            }
        }
        const QList<IFormCtrl*> forms = m_forms;
        for (IFormCtrl* form : forms) {
            if (!IsTopLevel(form))
                continue;
            if (scope == 3 && (groupNo == 0 || form->GetFormGroup() != groupNo))
                continue;
            if (senderForm && form->GetFormHwnd() == senderForm->GetFormHwnd())
                continue;
            if (currentScreenOnly && senderForm && form->GetVirtualScreen() != senderForm->GetVirtualScreen())
                continue;
            QString text = linkData;
            form->ApplyLinkInfo(sender, scope, text);
        }
        return;
    }
    if (scope == 5) {
        auto* target = reinterpret_cast<IFormCtrl*>(SendMessage(mainWindow, kLinkTargetForm, 0, 0));
        // Only a form of the open-form list is taken at its word.
        if (target && m_forms.contains(target)) {
            QString text = linkData;
            target->ApplyLinkInfo(sender, 5, text);
        }
        return;
    }
    if (scope == 1 || scope == 2)
        AppLog(__LINE__, CLog::LOG_WARNING,
               "FORM, For connection information in a consolidated screen, use method of Form.");
}

LRESULT CAppImpl::SendToFormGroup(int group, int virtualScreen, WPARAM wParam, LPARAM lParam)
{
    LRESULT answer = 0;
    const QList<IFormCtrl*> forms = m_forms;
    for (IFormCtrl* form : forms) {
        if (form->GetFormGroup() == group && form->GetVirtualScreen() == virtualScreen)
            answer = SendMessage(form->GetFormHwnd(), kFormGroupMessage, wParam, lParam);
    }
    return answer;
}

void CAppImpl::NotifyThemeChanged()
{
    const QList<IFormCtrl*> forms = m_forms;
    for (IFormCtrl* form : forms) {
        form->ThemeChanged();
        IFormFrame* frame = nullptr;
        form->GetTopMostParent(&frame);
        QWidget* window = frame ? CCtrlBase::WidgetOf(frame->GetHwnd()) : nullptr;
        if (!window) {
            QWidget* formWindow = CCtrlBase::WidgetOf(form->GetFormHwnd());
            window = formWindow ? formWindow->parentWidget() : nullptr;
        }
        if (window)
            window->update();
    }
}

// ---- edit texts of a form named by its window handle

long CAppImpl::HandleFromText(const QString& text)
{
    // The leading decimal number of the text, as a window handle; only the window of an
    // open form counts, so that no script can make up an object to be called.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value == 0)
        return 0;
    return FormOfHandle(HWND(value)) ? long(value) : 0;
}

IFormCtrl* CAppImpl::FormOfHandle(HWND window)
{
    if (!window)
        return nullptr;
    for (IFormCtrl* form : std::as_const(m_forms)) {
        if (form->GetFormHwnd() == window)
            return form;
    }
    return nullptr;
}

CStdEditCtrl* CAppImpl::EditOfForm(const QString& formHandle, const QString& controlName)
{
    IFormCtrl* form = FormOfHandle(HWND(HandleFromText(formHandle)));
    if (!form || controlName.isEmpty())
        return nullptr;
    return dynamic_cast<CStdEditCtrl*>(form->FindControl(controlName));
}

BOOL CAppImpl::SetControlText(const QString& formHandle, const QString& controlName, const QString& text)
{
    CStdEditCtrl* edit = EditOfForm(formHandle, controlName);
    if (!edit)
        return FALSE;
    edit->setText(text);
    return TRUE;
}

QString CAppImpl::GetControlText(const QString& formHandle, const QString& controlName)
{
    CStdEditCtrl* edit = EditOfForm(formHandle, controlName);
    QString text;
    if (edit)
        edit->getText(text);
    return text;
}
