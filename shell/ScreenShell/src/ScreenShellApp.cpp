#include "ScreenShell/ScreenShellApp.h"

#include "ScreenShell/AboutDlg.h"
#include "ScreenShell/CommandIds.h"
#include "ScreenShell/CrashReport.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShots.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include <sys/resource.h>

#include <cerrno>

namespace {

CScreenShellApp* g_theApp = nullptr;

const QString kNotFromLauncher = QStringLiteral("This program can not run directly. please use launcher program.");

// How far the process is raised: the nice value that stands for a high priority class.
constexpr int kHighPriorityNice = -10;

} // namespace

CScreenShellApp* ShellApp()
{
    return g_theApp;
}

CScreenShellApp::CScreenShellApp(const QStringList& arguments)
    : m_strWndClass(kMainWindowClass)
    , m_arguments(arguments)
{
    g_theApp = this;
}

CScreenShellApp::~CScreenShellApp()
{
    // The main frame goes before the object the frames read their lists from.
    m_pScreenShots.reset();
    m_pMainWnd.reset();
    if (g_theApp == this)
        g_theApp = nullptr;
}

QString CScreenShellApp::ArgumentRefusal(const QStringList& arguments)
{
    if (arguments.size() < 3)
        return kNotFromLauncher + QStringLiteral("[1]");
    // The switch is compared exactly: "-MAIN" is not the launcher's.
    if (arguments.at(1) != QLatin1String("-main"))
        return kNotFromLauncher + QStringLiteral("[2]");
    return {};
}

QString CScreenShellApp::SameFolderRefusal()
{
    // Another process of this very program file; a copy installed in another folder is
    // another file and does not count.
    if (FindProcessesByPath(ProgramPath(), true).isEmpty())
        return {};
    return QStringLiteral("There is a program running in the same location.\nPlease shut down and run again.");
}

void CScreenShellApp::ShowRefusal(const QString& text)
{
    ShellLog(__LINE__, CLog::LOG_ERROR, "%s", text);
    MessageBox(static_cast<QWidget*>(nullptr), text, kAppTitle, MB_OK);
}

BOOL CScreenShellApp::ReadStartArguments()
{
    if (const QString refusal = ArgumentRefusal(m_arguments); !refusal.isEmpty()) {
        ShowRefusal(refusal);
        return FALSE;
    }
    const QString mode = m_arguments.at(2);
    if (mode == QLatin1String("-offline")) {
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("OffLine"), QStringLiteral("1"));
        CMemoryImpl::NewNameSpace(QStringLiteral("Login"));
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERSYSTEM"), QStringLiteral("49"));
    } else if (!mode.isEmpty()) {
        // "-X<server>": the server name follows the switch character.
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("FTPServer"), mode.mid(1));
    }
    if (m_arguments.size() == 4 && m_arguments.at(3).contains(QLatin1String("-restart:")))
        m_strRestart = m_arguments.at(3);
    return TRUE;
}

void CScreenShellApp::RaisePriority()
{
    // Only a privileged user may raise a process on this system; otherwise the program runs
    // at the ordinary priority, which is no reason to stop.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && current > kHighPriorityNice && setpriority(PRIO_PROCESS, 0, kHighPriorityNice) != 0)
        ShellLog(__LINE__, CLog::LOG_INFO, "The process priority stays %d.", current);
}

BOOL CScreenShellApp::RegisterMainWindowClass()
{
    // The class is the name under which the main frame publishes its window; the frame
    // registers it with its handle (a failure there fails the frame).
    m_strWndClass = kMainWindowClass;
    return TRUE;
}

void CScreenShellApp::ApplyStartTheme()
{
    // Start-up always applies the first theme; others come with the main frame's switch.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"),
                          QStringLiteral("%1/%2/").arg(CMemoryImpl::GetImageDir(), m_arrThemeFolders.value(0)));
    CResourceFactory::DoThemeChange(
        QStringLiteral("%1/I18N/vi/%2.xml").arg(CMemoryImpl::GetDataDir(), m_arrThemeResources.value(0)));
}

BOOL CScreenShellApp::InitInstance()
{
    m_strRestart.clear();
    m_nChildMaximized = 0;
    if (!ReadStartArguments())
        return FALSE;
    RaisePriority();
    if (const QString refusal = SameFolderRefusal(); !refusal.isEmpty()) {
        ShowRefusal(refusal);
        return FALSE;
    }
    if (!RegisterMainWindowClass())
        return FALSE;
    m_strRegistryKey = m_strWndClass;
    LoadThemeList();
    ApplyStartTheme();
    // Crash report: faults from here on are reported; the values follow the login.
    InstallCrashReport(QStringLiteral("ScreenShell"), CMemoryImpl::GetTempDir(), CMemoryImpl::GetMainDir());

    // Screens are documents that only the main frame creates; the command line asks for
    // none, so nothing else is made here.
    m_pMainWnd = std::make_unique<CMainFrame>();
    if (!m_pMainWnd->LoadFrame()) {
        m_pMainWnd.reset();
        return FALSE;
    }
    // Crash report: the login's values.
    SetCrashReportValuesFromLogin();
    m_pMainWnd->show();
    m_pMainWnd->update();
    if (const QString folder = CScreenShots::FolderFrom(m_arguments); !folder.isEmpty()) {
        m_pScreenShots = std::make_unique<CScreenShots>(m_pMainWnd.get(), folder, CScreenShots::WaitFrom(m_arguments));
        m_pScreenShots->Start();
    }
    return TRUE;
}

QString CScreenShellApp::GetProfileKeyPath() const
{
    // Settings of the program lie under Software\<key>\<program name>.
    return m_strRegistryKey.isEmpty() ? QString()
                                      : QStringLiteral("Software\\%1\\%2").arg(m_strRegistryKey, kAppTitle);
}

BOOL CScreenShellApp::OnCommand(UINT id)
{
    switch (id) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return TRUE;
    default:
        return FALSE;
    }
}

void CScreenShellApp::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd.get());
    about.exec();
}

QPrinter& CScreenShellApp::GetPrinter()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

void CScreenShellApp::OnFilePrintSetup()
{
    QPageSetupDialog setup(&GetPrinter(), m_pMainWnd.get());
    setup.exec();
}

int CScreenShellApp::ExitInstance()
{
    return 0;
}
