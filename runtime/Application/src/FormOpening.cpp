// Opening forms: screens by TR code, form files (in a window or a dialog), forms from
// XML elements, the form-update check before a file opens, the list of open screen forms
// and closing a form through the library that made it.
#include "AppImpl.h"

#include "AppLog.h"

#include "CommonKit/XmlNode.h"
#include "FormContainers/StdFormContainer.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Modules.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

namespace {

// The message that asks the main frame to open a screen.
constexpr UINT kOpenScreenMessage = WM_USER + 1;
// The menu kind of a screen that is opened although it is no screen entry.
constexpr int kAlwaysOpenedKind = 9;
// Forms inside another control; they are no screens of their own.
const QStringList kInnerFormTags = {QStringLiteral("subform"), QStringLiteral("compositeScr"),
                                    QStringLiteral("MbyNForm")};

} // namespace

HWND CAppImpl::MainHandle() const
{
    return m_pMainWnd ? WindowFromObject(m_pMainWnd) : HWND(0);
}

CFormMaker CAppImpl::FormMaker(BOOL runtime)
{
    if (runtime) {
        if (!m_runForms.create)
            m_runForms = {&CreateMainForm, &DestroyMainForm};
        return m_runForms;
    }
    if (!m_designFormsLoaded) {
        m_designFormsLoaded = true;
        const QString library = QStringLiteral("DesignerPanels.dll");
        m_designLibrary = LoadLibrary(library);
        if (m_designLibrary) {
            m_designForms.create =
                reinterpret_cast<IFormCtrl* (*)()>(GetProcAddress(m_designLibrary, "CreateDesignForm"));
            m_designForms.destroy =
                reinterpret_cast<void (*)(IFormCtrl*)>(GetProcAddress(m_designLibrary, "DestroyDesignForm"));
        } else {
            AppLog(__LINE__, CLog::LOG_ERROR, "Can not Load Dll : %s", library);
        }
    }
    return m_designForms;
}

void CAppImpl::DestroyForm(IFormCtrl* form, const CFormMaker& maker)
{
    if (!form)
        return;
    if (!maker.destroy) {
        AppLog(__LINE__, CLog::LOG_ERROR, "The library that made the form is not loaded; the form is not freed");
        return;
    }
    maker.destroy(form);
}

int CAppImpl::OpenScreen(HWND target, const QString& code, const QString& args, int single)
{
    IMenuItemData* item = m_dataManager.menu.FindByTrCode(code);
    if (item && !item->IsScreen() && item->GetKind() != kAlwaysOpenedKind)
        return 0;
    // A single opening must not reuse a screen that is open already.
    const bool clearReuse = single == 1 && item;
    const int reuse = clearReuse ? item->GetReuseFlag() : 0;
    if (clearReuse)
        item->SetReuseFlag(0);
    const QString codeText = code;
    const QString argsText = args;
    SendMessage(target ? target : MainHandle(), kOpenScreenMessage, WPARAM(codeText.utf16()),
                argsText.isEmpty() ? LPARAM(0) : LPARAM(argsText.utf16()));
    if (clearReuse)
        item->SetReuseFlag(reuse);
    return 0;
}

IFormCtrl* CAppImpl::OpenForm(HWND parent, IComDialog* dialog, const QString& path, const QString& checkPath,
                              BOOL runtime, const QString& args, const QString& trCode, CCtrlBase* parentControl,
                              const CXmlNode& keepValues, int openFlag)
{
    if (!CheckFormUpdate(parent, checkPath))
        return nullptr;
    const CFormMaker maker = FormMaker(runtime);
    IFormCtrl* form = maker.create ? maker.create() : nullptr;
    if (!form)
        return nullptr;

    form->SetApplication(this);
    if (dialog)
        form->SetFormDlg(dialog);
    if (!keepValues.IsNull())
        form->SetKeepValue(keepValues);
    if (!args.isEmpty())
        form->SetArgument(args);
    IMenuItemData* item = m_dataManager.menu.FindByFormFile(path);
    form->SetMenuItem(item);
    if (!trCode.isEmpty())
        form->SetTrCode(trCode);
    else if (item)
        form->SetTrCode(item->GetTrCode());
    if (parentControl) {
        if (CCtrlBase* self = form->FindControl(QString()))
            self->SetParentControl(parentControl);
    }

    if (!form->Open(parent, path, openFlag)) {
        DestroyForm(form, maker);
        return nullptr;
    }
    // Sub-forms belong to their control, and the designer's forms are no screens.
    if (!m_bDesignMode && !parentControl)
        m_forms.append(form);
    m_formMadeAtRunTime.insert(form, runtime != FALSE);
    return form;
}

IFormCtrl* CAppImpl::OpenFormFile(HWND parent, const QString& path, BOOL runtime, const QString& args,
                                  const QString& trCode, CCtrlBase* parentControl, const CXmlNode& keepValues,
                                  int openFlag)
{
    return OpenForm(parent, nullptr, path, path, runtime, args, trCode, parentControl, keepValues, openFlag);
}

IFormCtrl* CAppImpl::OpenFormFileInDialog(IComDialog* dialog, const QString& path, BOOL runtime, const QString& args,
                                          const QString& trCode, CCtrlBase* parentControl,
                                          const CXmlNode& keepValues, int openFlag)
{
    if (!dialog)
        return nullptr;
    // The check and the log see single separators; the form opens the path as given.
    QString normal = path;
    normal.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    normal.replace(QStringLiteral("//"), QStringLiteral("/"));
    AppLog(__LINE__, CLog::LOG_INFO, "DLG OPEN: '%s' - '%s'", trCode, normal);
    return OpenForm(dialog->GetHwnd(), dialog, path, normal, runtime, args, trCode, parentControl, keepValues,
                    openFlag);
}

IFormCtrl* CAppImpl::OpenFormFromXML(HWND parent, const CXmlNode& node, BOOL runtime)
{
    const CFormMaker maker = FormMaker(runtime);
    IFormCtrl* form = maker.create ? maker.create() : nullptr;
    if (!form)
        return nullptr;
    form->SetApplication(this);
    if (!form->OpenFromXML(parent, node, 1)) {
        DestroyForm(form, maker);
        return nullptr;
    }
    m_forms.append(form);
    m_formMadeAtRunTime.insert(form, runtime != FALSE);
    return form;
}

void CAppImpl::CloseForm(IFormCtrl* form)
{
    if (!form)
        return;
    IScript* script = form->GetScript();
    const auto made = m_formMadeAtRunTime.constFind(form);
    // A form without an engine (its language has none) is freed by the library that
    // made it when this object made it; a form of unknown origin is left alone.
    if (!script && made == m_formMadeAtRunTime.cend())
        return;
    const qsizetype at = m_forms.lastIndexOf(form);
    if (at >= 0)
        m_forms.removeAt(at);
    // A running engine marks a run-time form; the designer's forms have an idle one.
    const bool runtime = script ? script->IsEnabled() != 0 : made.value();
    m_formMadeAtRunTime.remove(form);
    DestroyForm(form, FormMaker(runtime ? TRUE : FALSE));
}

int CAppImpl::CheckFormUpdate(HWND parent, const QString& path)
{
    const QString ipConfig = QStringLiteral("IPconfig");
    const QString switchKey = QStringLiteral("LOGININFO::UpdateScreen");
    QString update = CMemoryImpl::GetConfig(ipConfig, switchKey, QString());
    if (update.isNull() && !m_bLoginSettingsRead) {
        // The switch is one of the user's login settings, which the network channel reads in
        // its own process: this process reads them as the channel does, keeping what is set.
        // Once: a file without the switch is not read again at every form.
        m_bLoginSettingsRead = true;
        CMemoryImpl::LoadConfig(ipConfig, CMemoryImpl::GetValue(QStringLiteral("Directory::UserData"))
                                              + QStringLiteral("\\qvxlogin.xml"),
                                TRUE);
        update = CMemoryImpl::GetConfig(ipConfig, switchKey, QString());
    }
    if (update.isNull())
        update = QStringLiteral("Y");
    if (update.toUpper() == QLatin1String("N"))
        return 1;

    m_hUpdateParent = parent;
    if (!m_pFormDownloadDlg) {
        auto* parentWindow = qobject_cast<QWidget*>(WindowOwner(parent));
        m_pFormDownloadDlg = CreateDialogByType(kFormDownloadDialog, 1, parentWindow);
        if (!m_pFormDownloadDlg) {
            // Without the updater the form file on this machine is all there is.
            AppLog(__LINE__, CLog::LOG_WARNING, "The form %s cannot be brought up to date; it opens as it is", path);
            return 1;
        }
        m_pFormDownloadDlg->SetValuePtr(QStringLiteral("Parent"), &m_hUpdateParent);
        m_pFormDownloadDlg->SetMyPtr(&m_pFormDownloadDlg);
    }
    m_pFormDownloadDlg->SetValuePtr(QStringLiteral("Parent"), &m_hUpdateParent);

    QString windowsPath = path;
    windowsPath.replace(QStringLiteral("//"), QStringLiteral("\\"));
    windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return m_pFormDownloadDlg->SetValueString(QStringLiteral("UpdateForm"), windowsPath);
}

BOOL CAppImpl::FindFormByTrCode(const QString& trCode, IFormCtrl** found)
{
    return FindTopLevelForm(trCode, -1, found);
}

BOOL CAppImpl::FindFormByTrCodeInFrame(const QString& trCode, int frameNo, IFormCtrl** found)
{
    return FindTopLevelForm(trCode, frameNo < 0 ? -2 : frameNo, found);
}

BOOL CAppImpl::FindTopLevelForm(const QString& trCode, int frameNo, IFormCtrl** found)
{
    if (found)
        *found = nullptr;
    for (IFormCtrl* form : std::as_const(m_forms)) {
        if (!IsWindow(form->GetFormHwnd()) || form->GetTrCode() != trCode)
            continue;
        CCtrlBase* self = form->FindControl(QString());
        CCtrlBase* holder = self ? self->GetParentControl() : nullptr;
        if (holder && kInnerFormTags.contains(holder->GetTag()))
            continue;
        if (frameNo != -1) {
            // A screen frame's number is the virtual screen it stands on, which the
            // forms it hosts take from it.
            IFormFrame* frame = nullptr;
            form->GetTopMostParent(&frame);
            if (!frame || frame->GetFrameType() != 1 || form->GetVirtualScreen() != frameNo)
                continue;
        }
        if (found)
            *found = form;
        return TRUE;
    }
    return FALSE;
}
