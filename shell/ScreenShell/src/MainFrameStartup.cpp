// The main frame's creation in its order, the start event that follows it, and the
// per-user copies of the configuration files made on the way.
#include "ScreenShell/MainFrame.h"

#include "LinkRecord.h"
#include "ShellLog.h"

#include "CommonKit/XmlParser.h"
#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/BoardCodeLists.h"
#include "ScreenShell/FramePosition.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/TextFile.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>

int CMainFrame::s_registrationPauseMs = 1000;

namespace {

constexpr int kRegistrationAttempts = 5;

QString value(const char* nameSpace, const char* key, const QString& defaultValue = QString())
{
    return CMemoryImpl::GetValue2(QString::fromLatin1(nameSpace), QString::fromLatin1(key), defaultValue);
}

void setValue(const char* nameSpace, const char* key, const QString& text)
{
    CMemoryImpl::SetValue(QString::fromLatin1(nameSpace), QString::fromLatin1(key), text);
}

// The copy keeps the old user file until the new one is complete.
void copyOver(const QString& from, const QString& to)
{
    CMemoryImpl::MakeSavePath(to);
    QFile source(from);
    QString error;
    if (!source.open(QIODevice::ReadOnly) || !WriteFileAtomically(to, source.readAll(), &error))
        ShellLog(__LINE__, CLog::LOG_ERROR, "Failed to copy %s to %s.", from, to);
}

} // namespace

QString CMainFrame::UserId()
{
    const QString id = value("Login", "USERID").trimmed();
    return id.isEmpty() ? QStringLiteral("Guest") : id;
}

void CMainFrame::CopyUserConfigFiles()
{
    const QString dataDir = CMemoryImpl::GetDataDir();
    const QString userDir = CMemoryImpl::GetUserDataDir() + QLatin1Char('/') + CMemoryImpl::SafeFolderName(UserId());

    // The chart comparison file follows the default's version.
    const QString chartDefault = dataDir + QStringLiteral("/PriceCompareChartdefault.cfg");
    const QString chartUser = userDir + QStringLiteral("/PriceCompareChart.cfg");
    if (!QFileInfo::exists(chartUser)
        || GetPrivateProfileInt(QStringLiteral("VERSION"), QStringLiteral("version"), 0, chartUser)
            != GetPrivateProfileInt(QStringLiteral("VERSION"), QStringLiteral("version"), 0, chartDefault))
        copyOver(chartDefault, chartUser);
}

void CMainFrame::CopyBoardConfigFiles()
{
    const QString dataDir = CMemoryImpl::GetDataDir();
    const QString userDir = CMemoryImpl::GetUserDataDir() + QLatin1Char('/') + CMemoryImpl::SafeFolderName(UserId());

    const QString boardDefault = dataDir + QStringLiteral("/boarddefault.cfg");
    const QString boardUser = userDir + QStringLiteral("/board.cfg");
    BoardCodeLists::RebuildBoardCodeLists(g_pApplication, boardDefault);
    if (!QFileInfo::exists(boardUser)
        || GetPrivateProfileInt(QStringLiteral("COMPLEXALLCODE"), QStringLiteral("COUNT"), 0, boardUser) <= 0)
        copyOver(boardDefault, boardUser);
    else
        BoardCodeLists::RefreshBoardCodeLists(g_pApplication, boardUser);

    const QString matchingUser = userDir + QStringLiteral("/MatchingBoard.cfg");
    if (!QFileInfo::exists(matchingUser))
        copyOver(dataDir + QStringLiteral("/MatchingBoarddefault.cfg"), matchingUser);
}

void CMainFrame::LoadMasters()
{
    CXmlParser parser;
    if (!g_pApplication || !parser.Open(CMemoryImpl::GetDataDir() + QStringLiteral("/config.xml")))
        return;
    const CXmlNode master = parser.GetRoot().GetChild(QStringLiteral("Master"));
    if (!master)
        return;
    for (CXmlNode child = master.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        QString name = child.GetNodeName().trimmed();
        if (!name.isEmpty())
            g_pApplication->LoadMaster(name);
    }
}

int CMainFrame::OnCreate()
{
    CLog::SetLoggingLevel(LoggingMaskFor(value("Application", "LogLevel", QStringLiteral("E"))));
    setValue("Application", "RunMode", QStringLiteral("Run"));
    setValue("Application", "LayoutState", QStringLiteral("None"));
    if (const CScreenShellApp* app = ShellApp(); app && g_pApplication)
        setValue("Application", "restart", app->m_strRestart);

    // First registration with the LinkManager; it confirms during the send.
    if (g_pApplication) {
        if (const HWND linkManager = g_pApplication->GetLinkManagerWnd())
            RegisterWithLinkManager(linkManager);
        if (!g_pApplication->Login(this)) {
            g_pApplication->CloseLinkManager();
            return -1;
        }
    }
    CreateProcWnd();

    if (value("Login", "MenuKind") == u"07") {
        setValue("Login", "USERSYSTEM", QStringLiteral("19"));
        if (g_pApplication) {
            QString ignored;
            g_pApplication->ExecSql(QByteArrayLiteral("delete from AcntTbl"), ignored, nullptr);
            g_pApplication->ExecSql(QByteArrayLiteral("delete from AcntTbl_ByGroup"), ignored, nullptr);
        }
    }

    OpenDataLoadCheck();
    StartLinkTimer();
    ReadFramePositionRecord();
    CopyUserConfigFiles();

    CMemoryImpl::LoadConfig(QStringLiteral("MainConfig"));
    m_strMaxStates = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                             QStringLiteral("VSMaxState"), QStringLiteral("0000000000"));

    ConfirmLinkManagerRegistration(kRegistrationAttempts, s_registrationPauseMs);

    if (QFileInfo::exists(CMemoryImpl::GetDataDir() + QStringLiteral("/devconfig.xml"))) {
        m_bDevelopment = true;
        setValue("Application", "DownloadServer", QStringLiteral("test"));
    } else {
        setValue("Application", "DownloadServer", QStringLiteral("real"));
    }
    OnUpdateFrameTitle(TRUE);

    // The skinned caption, when the installation asks for it; then the stored theme,
    // whatever was applied before.
    if (CMemoryImpl::GetValue2(QStringLiteral("Theme"), QStringLiteral("Use"), QString())
            .compare(QStringLiteral("Yes"), Qt::CaseInsensitive)
        == 0) {
        m_themeHelper.Init(this);
        m_themeHelper.DoThemeChange(CurrentThemeFolder());
    }
    m_nThemeNo = -1;
    ChangeTheme(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"),
                                        QStringLiteral("ThemeIdx"), QStringLiteral("1"))
                    .toInt(),
                0);
    // Window services: the font of new screens, the machine, the icon.
    LoadFontConfig(0);
    CollectSystemInfo();
    SetMainIcon();

    // The top menu bar, the screen bar and the MDI tab strip; the menu: the frame's own,
    // the catalogue's screens and the user's menu; the tool-bar catalogue and the form links.
    CreateMenuAndScreenBars();
    CreateWorkspaceTabs();
    LoadDesktopBackground();
    ShowMainMenu(MakeMainMenu(true), true);
    // A script's RefreshMainMenu shows the catalogue's entries as they are now.
    if (CMenuStore* catalogue = g_pApplication ? g_pApplication->GetMenu() : nullptr)
        catalogue->AddRefreshListener(this, [this] { RebuildMainMenu(); });
    LoadToolbarCatalogues();
    // The short keys: the table from the screen catalogue, then the user's own keys.
    InitShortKeyTable();
    LoadUserHotKeys();

    if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("System"), QStringLiteral("LogPacket"),
                                QString())
            .compare(QStringLiteral("Yes"), Qt::CaseInsensitive)
        == 0)
        CLog::SetRealTime(1, m_hWnd);
    InstallPaintTheme();

    OpenHiddenForm();
    RegisterRawInput();
    LoadMasters();
    CopyBoardConfigFiles();
    CreateBars();
    CreateFrameStatusBar();
    UpdateBarEntries(m_pMainMenu);
    LoadWorldTime();

    SetTimer(m_hWnd, TM_USER_ALARM, 1000);
    PostMessage(m_hWnd, WM_SHELL_APP_START);
    SetTimer(m_hWnd, TM_AUTOSAVE_LAYOUT, 3600000);
    SetTimer(m_hWnd, TM_IDLE_TICK, 30000);
    CreateConditionWatchManager();
    return 0;
}

void CMainFrame::OpenHiddenForm()
{
    const QString hiddenForm = value("File", "HiddenForm").trimmed();
    if (hiddenForm.isEmpty() || !g_pApplication)
        return;
    m_pHiddenForm = g_pApplication->OpenFormFile(m_hWnd, hiddenForm, TRUE, QString(), QString(), nullptr, CXmlNode(), 0);
    if (m_pHiddenForm)
        m_pHiddenForm->CallOnLoad(0);
}

LRESULT CMainFrame::OnApplicationStart(WPARAM, LPARAM)
{
    CallApplicationScript(QStringLiteral("Application_OnStart"), 0, false);
    m_nLinkWatchTimer = SetTimer(m_hWnd, TM_CHECK_CONNECT, 5000);
    SetTimer(m_hWnd, TM_TRIM_MEMORY, 600000);
    if (!m_bMenuLoaded && g_pApplication)
        g_pApplication->MessageBoxDlg(QStringLiteral("menu load failure"),
                                      QStringLiteral("Menu Loading is failed!!!\\n\\nOnly the default menu is "
                                                     "available.\\n\\nPlease check and reconnect."),
                                      QString(), QStringLiteral("width=300|height=120|type=no"));
    LoadCodeHistory();
    // The news and order popups wait hidden for their first news or order.
    CreateRealPopups();
    PostMessage(m_hWnd, WM_SHELL_RESTORE_LAYOUT, 2, 0);
    return 1;
}
