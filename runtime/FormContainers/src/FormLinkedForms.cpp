// Linked forms of a screen: the system and user lists of screens that a screen's context
// menu offers, the menu itself with the user menu of the script, and the handlers that
// open a linked screen with the screen's link information or edit the user's links.
#include "FormContainers/StdFormContainer.h"

#include "FormWnd.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/UtilFunc.h"
#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/UserFormLinks.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Window.h"

#include <QWidget>

namespace {

const char kLinkedFormsLogSource[] = "StdFormContainer.cpp";
// The system linked screens when the form names none.
const QString kDefaultSystemLinkedForms = QStringLiteral("0020,0021,0022,0023");
// The dialog that edits the user's linked screens, and the favourites dialog.
const QString kLinkFormDlgType = QStringLiteral("Runtime.LinkFormDlg.1");
const QString kEnvOptionDlgType = QStringLiteral("Runtime.DlgEnvOption.1");
// The main window is told that the favourites changed.
constexpr UINT kFavoritesChanged = WM_USER + 4;

bool IsDesignRunMode()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RunMode"))
           == QLatin1String("Design");
}

// A dialog of the form's menu by its type id; logged when the dialog library lacks it.
IComDialog* CreateMenuDialog(IApplication* application, const QString& type, QWidget* parent)
{
    IComDialog* dialog = application ? application->CreateDialogByType(type, 1, parent) : nullptr;
    if (application && !dialog) {
        CLog::SetInfo(__LINE__, kLinkedFormsLogSource, CLog::LOG_WARNING);
        CLog::Log("Cannot Create %s", type);
    }
    return dialog;
}

} // namespace

void CStdFormContainer::MakeSystemLinkedForm(const QString& list)
{
    if (IsDesignRunMode())
        return;
    QString text = list.trimmed();
    if (text.isEmpty())
        text = kDefaultSystemLinkedForms;
    m_arrSystemLinkedForm.clear();
    CUtilFunc::GetArgs(text, &m_arrSystemLinkedForm, QLatin1Char(','));
}

void CStdFormContainer::MakeUserLinkedForm()
{
    if (!IsRunMode() || IsDesignRunMode())
        return;
    m_arrUserLinkedForm.clear();
    if (m_strTrCode.isEmpty())
        return;
    // The screen's own links, as the linked-screen dialog keeps them, come first; a
    // screen the user linked nothing to offers the list all screens share.
    CUserFormLinks* links = m_pApplication ? m_pApplication->GetUserFormLinks() : nullptr;
    if (links) {
        m_arrUserLinkedForm = links->GetLinks(m_strTrCode);
        if (!m_arrUserLinkedForm.isEmpty())
            return;
    }
    const QString text = CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage::MyPage"));
    if (QString(text).remove(QLatin1Char('|')).trimmed().isEmpty())
        return;
    for (const QString& piece : text.split(QLatin1Char('|'))) {
        const QString code = piece.trimmed();
        if (code.isEmpty())
            break;
        m_arrUserLinkedForm.append(code);
    }
}

void CStdFormContainer::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    if (!menu)
        return;
    CMenuStore* table = m_pApplication ? m_pApplication->GetMenu() : nullptr;
    const bool showSections = !(m_pParentCtrl && m_pParentCtrl->GetTag() == QLatin1String("subform"));
    const auto addLinkedScreens = [&](const QStringList& codes, int base) {
        for (int i = 0; i < codes.size(); ++i) {
            IMenuItemData* entry = table ? table->FindByTrCode(codes.at(i)) : nullptr;
            if (!entry || entry->GetTrCode() == m_strTrCode)
                continue;
            menu->AddRMenu(QLatin1Char('-') + entry->GetDisplayName(), base + i, CContextMenu::KindRun, this,
                           &CStdFormContainer::fnCFLinkedForm, 0);
        }
    };

    if (!m_strTrCode.isEmpty()) {
        if (showSections && !m_arrSystemLinkedForm.isEmpty()) {
            menu->AddRMenu(CMemoryImpl::I18NScreen(QStringLiteral("Set Menu")), 0, CContextMenu::KindRun, this,
                           nullptr, 0);
            addLinkedScreens(m_arrSystemLinkedForm, LinkedFormSystemBase);
        }
        if (!m_pParentCtrl && !m_arrUserLinkedForm.isEmpty()) {
            menu->AddRMenu(CMemoryImpl::I18NScreen(QStringLiteral("Linked Menu")), 0, CContextMenu::KindRun, this,
                           nullptr, 0);
            addLinkedScreens(m_arrUserLinkedForm, LinkedFormUserBase);
        }
        int command = UserMenuBase;
        for (const QString& item : std::as_const(m_arrUserMenu)) {
            if (item == QLatin1String("="))
                menu->AddRMenu(QString(), -1, CContextMenu::KindRun, this, nullptr, 0);
            else if (item.startsWith(QLatin1Char('*')))
                menu->AddRMenu(item.mid(1), 0, CContextMenu::KindRun, this, &CStdFormContainer::OnUserMenu, 0);
            else
                menu->AddRMenu(item, command++, CContextMenu::KindRun, this, &CStdFormContainer::OnUserMenu, 0);
        }
    }

    // The controls under the cursor add their own entries.
    if (m_pWnd) {
        CPoint client(m_pWnd->mapFromGlobal(point.ToQPoint()));
        QList<CCtrlBase*> controls;
        GetControlsPtInRect(client, controls);
        for (CCtrlBase* control : std::as_const(controls)) {
            if (control != this)
                control->OnContextMenu(menu, point);
        }
    }

    // The user reaches the settings of the screen's own linked screens and the favourites last.
    if (!m_strTrCode.isEmpty() && !m_pParentCtrl) {
        menu->AddRMenu(QString(), -1, CContextMenu::KindRun, this, nullptr, 0);
        menu->AddRMenu(CMemoryImpl::I18NScreen(QStringLiteral("Linked Screens...")), LinkedFormConfigId,
                       CContextMenu::KindRun, this, &CStdFormContainer::fnCFUserLinkedFormCfg, 0);
        menu->AddRMenu(CMemoryImpl::I18NScreen(QStringLiteral("Add to Favorites")), AddToFavoriteId,
                       CContextMenu::KindRun, this, &CStdFormContainer::fnCFAddToFavorite, 0);
    }
}

void CStdFormContainer::OnUserMenu(int, const QString& text, const CPoint&)
{
    EventCall(QStringLiteral("OnUserMenu"), nullptr, QStringLiteral("s"), text);
}

void CStdFormContainer::fnCFLinkedForm(int id, const QString&, const CPoint& point)
{
    QString controlName;
    QString argument;
    if (m_pWnd) {
        CPoint client(m_pWnd->mapFromGlobal(point.ToQPoint()));
        if (CCtrlBase* control = GetControlByPos(client)) {
            controlName = control->GetName();
            if (control->GetTag() == QLatin1String("ugrid"))
                argument = control->GetLinkValue();
        }
    }
    if (argument.isEmpty())
        argument = MakeLinkInfoData();

    QString trCode;
    if (id >= LinkedFormSystemBase && id < LinkedFormUserBase)
        trCode = m_arrSystemLinkedForm.value(id - LinkedFormSystemBase);
    else if (id >= LinkedFormUserBase && id < LinkedFormUserBase + 200)
        trCode = m_arrUserLinkedForm.value(id - LinkedFormUserBase);
    if (trCode.isEmpty())
        return;

    QString answer;
    EventCall(QStringLiteral("OnOpenLinkedForm"), &answer, QStringLiteral("sss"), trCode, controlName, argument);
    if (!answer.isEmpty())
        argument = answer;
    if (!m_pApplication)
        return;
    QWidget* mainWindow = m_pApplication->GetMainWnd();
    m_pApplication->OpenScreen(mainWindow ? WindowFromObject(mainWindow) : HWND(0), trCode, argument, 0);
}

void CStdFormContainer::fnCFAddToFavorite(int, const QString&, const CPoint&)
{
    IComDialog* dialog = CreateMenuDialog(m_pApplication, kEnvOptionDlgType, m_pWnd);
    if (!dialog)
        return;
    CMenuStore* table = m_pApplication->GetMenu();
    if (IMenuItemData* entry = table ? table->FindByTrCode(m_strTrCode) : nullptr)
        dialog->SetValueString(QStringLiteral("Name"), entry->GetDisplayName());
    dialog->SetValuePtr(QStringLiteral("Application"), m_pApplication);
    if (dialog->DoModalDlg(this) == 1) {
        // The dialog wrote the favourites: the store (the data manager's first object) and
        // the main window catch up.
        if (auto* favorites = static_cast<CFavoriteStore*>(m_pApplication->GetDataObjectA()))
            favorites->Load();
        if (QWidget* mainWindow = m_pApplication->GetMainWnd())
            SendMessage(WindowFromObject(mainWindow), kFavoritesChanged, 0, 0);
    }
    m_pApplication->DestroyDialogByType(kEnvOptionDlgType, dialog, 1);
}

void CStdFormContainer::fnCFUserLinkedFormCfg(int, const QString&, const CPoint&)
{
    IComDialog* dialog = CreateMenuDialog(m_pApplication, kLinkFormDlgType, m_pWnd);
    if (!dialog)
        return;
    dialog->SetValuePtr(QStringLiteral("Application"), m_pApplication);
    dialog->SetValuePtr(QStringLiteral("Array"), &m_arrUserLinkedForm);
    if (dialog->DoModalDlg(this) == 1) {
        void* chosen = nullptr;
        if (dialog->GetValuePtr(QStringLiteral("Array"), chosen) && chosen) {
            m_arrUserLinkedForm = *static_cast<QStringList*>(chosen);
            // The linked-form store (the data manager's second object) keeps the screen's
            // links and saves them.
            if (auto* links = static_cast<CUserFormLinks*>(m_pApplication->GetDataObjectB())) {
                links->SetLinks(m_strTrCode, m_arrUserLinkedForm);
                links->Save();
            }
        }
    }
    m_pApplication->DestroyDialogByType(kLinkFormDlgType, dialog, 1);
}

void CStdFormContainer::fnCFsystemLinkedFormCfg(int, const QString&, const CPoint&) {}

int CStdFormContainer::OnRButtonUpMenu(const CPoint& screenPoint)
{
    if (m_pParentCtrl || !m_pWnd || QWidget::mouseGrabber())
        return 0;
    CPoint client(m_pWnd->mapFromGlobal(screenPoint.ToQPoint()));
    const bool running = IsRunMode();
    if (CCtrlBase* control = GetControlByPos(client)) {
        if (running && control->IsIgnoreRMenu(&client))
            return 0;
    } else if (running && m_bIgnoreRMenu) {
        return 1;
    }
    MakeUserLinkedForm();
    CContextMenu menu;
    CPoint point = screenPoint;
    OnContextMenu(&menu, point);
    menu.TransformTexts([](const QString& text) { return CMemoryImpl::I18N(text); });
    menu.Track(screenPoint, m_pWnd, running ? 1 : 0);
    return 1;
}
