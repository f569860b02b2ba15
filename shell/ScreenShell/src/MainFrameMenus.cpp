// The main menu: the frame's own menu with the catalogue's screens and the user's own
// menu, shown by the top menu bar; the commands of the user menu, the custom tab screens
// and the tool-bar buttons; the top menu bar's services to the screens.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/ToolbarCatalogue.h"
#include "DataKeeper/UserFormLinks.h"
#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/MessageBox.h"

#include <QMdiArea>
#include <QMenu>

namespace {

// The user menu's lines; command ids cover no more screens than this anyway.
constexpr int kMaxUserMenuLines = 10000;
constexpr int kCustomTabSettings = 9950;
constexpr int kFirstTabScreen = 9951;
// The system screen that opens the configuration dialog at the page of its argument.
constexpr int kConfigurationScreen = 1;

QString userMenuValue(const QString& key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserMyMenu"), key);
}

// The first top-level entries are the frame's File and View.
void removeFrameEntries(QMenu* menu)
{
    for (int i = 0; i < 2 && !menu->actions().isEmpty(); ++i) {
        QAction* entry = menu->actions().first();
        menu->removeAction(entry);
        if (QMenu* popup = entry->menu(); popup && popup->parent() == menu)
            delete popup;
        else if (entry->parent() == menu)
            delete entry;
    }
}

QMenu* myMenuOf(QMenu* menu)
{
    const int position = CMainFrame::FindMenuItemByText(menu, QStringLiteral("MyMenu"));
    return position >= 0 ? menu->actions().at(position)->menu() : nullptr;
}

} // namespace

QString CMainFrame::MainMenuPath()
{
    return QStringLiteral("%1/MainMenu%2.xml").arg(CMemoryImpl::GetDataDir(), CMemoryImpl::GetLanguage());
}

QString CMainFrame::CurrentThemeFolder() const
{
    const CScreenShellApp* app = ShellApp();
    return app ? app->m_arrThemeFolders.value(m_nThemeNo - 1) : QString();
}

// ---- the top menu bar and the main menu

QMenu* CMainFrame::MakeMainMenu(bool loadCatalogue)
{
    QMenu* menu = LoadMenuResource(IDR_MAINFRAME, this);
    if (CMenuStore* catalogue = g_pApplication ? g_pApplication->GetMenu() : nullptr) {
        if (loadCatalogue) {
            // A menu that does not load leaves the catalogue as it was: the frame's own
            // menu alone at the first start.
            m_bMenuLoaded = catalogue->Load(MainMenuPath()) ? 1 : 0;
            if (!m_bMenuLoaded)
                MessageBox(this, QStringLiteral("Menu Load Failed"), kAppTitle, MB_OK);
        }
        catalogue->FillMenu(menu);
    }
    AppendHelpMenu(menu);
    if (CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("MainMenuT")).toUpper() == u"YES")
        removeFrameEntries(menu);
    // Themes: the configured names and the current theme's mark.
    UpdateThemeEntries(menu);
    return menu;
}

void CMainFrame::ShowMainMenu(QMenu* menu, bool refresh)
{
    BuildUserMyMenu(menu);
    UpdateBarEntries(menu);
    if (m_pTopMenu) {
        m_pTopMenu->LoadMenuFromMenu(menu);
        m_pTopMenu->DoThemeChange(CurrentThemeFolder());
        if (refresh)
            m_pTopMenu->Refresh();
    }
    ClearMyMenu(menu);
    // The bar may still point into the menu it showed until it has taken the new one.
    delete m_pMainMenu;
    m_pMainMenu = menu;
}

void CMainFrame::RebuildMainMenu()
{
    ShowMainMenu(MakeMainMenu(false), false);
}

void CMainFrame::LoadToolbarCatalogues()
{
    if (!g_pApplication)
        return;
    if (CToolbarCatalogue* toolbar = g_pApplication->GetToolbarCatalogue())
        toolbar->Load(CMemoryImpl::GetDataDir() + QStringLiteral("/ToolBar.xml"));
    if (CUserFormLinks* links = g_pApplication->GetUserFormLinks())
        links->Load(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/UserFormLink.xml"));
}

// ---- the user's own menu

int CMainFrame::FindMenuItemByText(QMenu* menu, const QString& text)
{
    const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i]->text().trimmed().contains(text))
            return i;
    }
    return -1;
}

int CMainFrame::BuildUserMyMenu(QMenu* menu)
{
    if (!menu || userMenuValue(QStringLiteral("Use")).compare(QStringLiteral("1"), Qt::CaseInsensitive) != 0)
        return -1;
    const int count = std::min(userMenuValue(QStringLiteral("Count")).toInt(), kMaxUserMenuLines);
    if (count <= 0)
        return -1;

    QMenu* container = myMenuOf(menu);
    if (!container) {
        container = new QMenu(QStringLiteral("MyMenu"), menu);
        menu->insertMenu(menu->actions().value(1), container);
    }
    int insertAt = 0;
    QMenu* folder = nullptr;
    QString number;
    for (int i = 0; i < count; ++i) {
        const QString line = userMenuValue(QStringLiteral("List%1").arg(i));
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        const QString kind = line.left(comma).trimmed();
        const QString rest = line.mid(comma + 1);
        const qsizetype second = rest.indexOf(QLatin1Char(','));
        // Without a second comma the line is a name, and the number stays the last one.
        QString name = rest;
        if (second >= 0) {
            number = rest.left(second).trimmed();
            name = rest.mid(second + 1);
        }
        QMenu* into = folder ? folder : container;
        if (kind == u"F") {
            auto* popup = new QMenu(name, container);
            container->insertMenu(container->actions().value(insertAt++), popup);
            folder = popup;
        } else if (kind == u"S") {
            into->addSeparator();
        } else if (kind == u"M") {
            QAction* entry = into->addAction(QStringLiteral("[%1] %2").arg(number, name));
            entry->setData(int(ID_USER_MENU_FIRST) + number.toInt());
            ++insertAt;
        } else if (kind == u"-") {
            folder = nullptr;
        }
    }
    return 0;
}

int CMainFrame::ClearMyMenu(QMenu* menu)
{
    QMenu* container = myMenuOf(menu);
    if (!container)
        return -1;
    container->clear();
    // Its folders are its children and go with it.
    if (container->parent() == menu)
        delete container;
    else
        menu->removeAction(container->menuAction());
    return 0;
}

// ---- commands

void CMainFrame::SendOpenScreen(const QString& screenNo, const QString& args)
{
    SendMessage(m_hWnd, WM_SHELL_OPEN_SCREEN, WPARAM(screenNo.utf16()), args.isEmpty() ? 0 : LPARAM(args.utf16()));
}

void CMainFrame::OnUserMenuCommand(UINT id)
{
    const int screen = int(id) - int(ID_USER_MENU_FIRST);
    if (screen < 0)
        return;
    // The custom tab screens open their user tab, numbered as the custom-tab commands
    // number it; the settings screen itself takes no tab.
    SendOpenScreen(QString::asprintf("%04d", screen),
                   screen >= kFirstTabScreen ? QStringLiteral("Tab%1").arg(screen - kFirstTabScreen) : QString());
}

void CMainFrame::OnCustomTabCommand(UINT id)
{
    if (int(id) == kCustomTabSettings) {
        const QString page = FormatString("%s%s", QStringLiteral("1012,"), I18NScreen(QStringLiteral("Custom tab settings")));
        ShowConfigPage(kConfigurationScreen, LPARAM(page.utf16()));
        return;
    }
    SendOpenScreen(QString::number(id), QStringLiteral("Tab%1").arg(int(id) - kFirstTabScreen));
}

void CMainFrame::OnToolbarCommand(UINT id)
{
    IApplication* application = g_pApplication;
    CToolbarCatalogue* toolbar = application ? application->GetToolbarCatalogue() : nullptr;
    const CToolbarItem* item = toolbar ? toolbar->FindByCommandId(LOWORD(id)) : nullptr;
    if (!item)
        return;
    CMenuStore* catalogue = application->GetMenu();
    IMenuItemData* entry = catalogue ? catalogue->FindByScreenNo(item->GetTarget()) : nullptr;
    switch (item->GetKind()) {
    case CToolbarItem::KindScreen:
        if (entry)
            application->OpenScreen(m_hWnd, entry->GetScreenNo(), QString(), 0);
        break;
    case CToolbarItem::KindModalDialog:
        if (entry)
            RunModalScreen(entry);
        break;
    case CToolbarItem::KindProgram:
        if (!RunShellFile(item->GetTarget()))
            application->MessageBoxDlg(QStringLiteral("Execution Errors"),
                                       I18NScreen(QStringLiteral("The file cannot be executed.")), QString(),
                                       QStringLiteral("width=320|height=100|type=ok"));
        break;
    default:
        break;
    }
}

void CMainFrame::OnUpdateToolbarCommand(CCmdUI* cmdUI)
{
    IApplication* application = g_pApplication;
    CToolbarCatalogue* toolbar = application ? application->GetToolbarCatalogue() : nullptr;
    const CToolbarItem* item = toolbar ? toolbar->FindByCommandId(LOWORD(cmdUI->m_nID)) : nullptr;
    if (!item || item->GetKind() == CToolbarItem::KindProgram)
        return;
    CMenuStore* catalogue = application->GetMenu();
    if (IMenuItemData* entry = catalogue ? catalogue->FindByScreenNo(item->GetTarget()) : nullptr)
        cmdUI->Enable(catalogue->HasRight(entry, 1) != 0);
}

// ---- the top menu bar's services

void CMainFrame::AddHistoryMenu(const QString& screenNo, const QString& displayName)
{
    if (m_pTopMenu)
        m_pTopMenu->AddHistoryMenu(screenNo, displayName);
}

void CMainFrame::CloseTopMenu()
{
    if (m_pTopMenu)
        m_pTopMenu->SelectedMenuItem();
}

QPoint CMainFrame::GetSearchBoxPos() const
{
    // Without a top menu bar: the top-left corner of the screen area.
    return m_pTopMenu ? m_pTopMenu->GetPos() : m_wndMDIClient->mapToGlobal(QPoint(0, 0));
}
