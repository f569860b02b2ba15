// The start of a user's work: run or design mode, the offline identity or the login form,
// and the user's folders.
#include "AppImpl.h"

#include "AppLog.h"
#include "Memory/MemoryImpl.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kApplication = QStringLiteral("Application");
const QString kLogin = QStringLiteral("Login");

// The server choice before and after the login form; only their equality matters, so
// the default is a fixed placeholder.
QString serverChoice()
{
    return CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::CONNECT"),
                                  QStringLiteral("0.0.0.0"));
}

// The web controls render in the newest mode the browser offers: the program gets a
// value under the emulation key unless it has one already.
void setBrowserEmulation()
{
    HKEY key = nullptr;
    if (RegCreateKey(HKEY_CURRENT_USER,
                     QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\"
                                    "FEATURE_BROWSER_EMULATION"),
                     &key)
        != ERROR_SUCCESS)
        return;
    const QString program = QFileInfo(ProgramPath()).fileName();
    DWORD number = 0;
    QString text;
    if (RegQueryDwordValue(key, program, &number) == ERROR_FILE_NOT_FOUND
        && RegQueryStringValue(key, program, &text) == ERROR_FILE_NOT_FOUND)
        RegSetDwordValue(key, program, 9000);
    RegCloseKey(key);
}

// The user's folder below the UserData folder. The id comes from the login, so it is
// taken as one safe folder name: it can never name a folder elsewhere.
QString userFolder()
{
    return CMemoryImpl::GetPrivateUserDataDir();
}

void setOfflineIdentity()
{
    const struct {
        const char* key;
        const char* value;
    } identity[] = {
        {"USERID", "testid"},       {"USERTP", "H"},        {"IP", "127.0.0.1"},
        {"MAC", "00-00-00-00-00-00"}, {"ChannelType", "1"}, {"ConnectType", "0"},
        {"USERSYSTEM", "1,2,3,4,5,6,7,8,9,10"},
    };
    for (const auto& value : identity)
        CMemoryImpl::SetValue(kLogin, QLatin1String(value.key), QLatin1String(value.value));
    QDir().mkpath(userFolder());
}

} // namespace

BOOL CAppImpl::Login(QWidget* mainWindow)
{
    m_pMainWnd = mainWindow;
    setBrowserEmulation();

    m_bDesignMode =
        QCoreApplication::applicationName().compare(QLatin1String("ScreenComposer"), Qt::CaseInsensitive) == 0;
    CMemoryImpl::SetValue(kApplication, QStringLiteral("RunMode"),
                          m_bDesignMode ? QStringLiteral("Design") : QStringLiteral("Run"));

    if (CMemoryImpl::GetValue2(kApplication, QStringLiteral("OffLine"), QStringLiteral("0")) == QLatin1String("1")) {
        setOfflineIdentity();
        return TRUE;
    }
    return RunLoginForm();
}

BOOL CAppImpl::RunLoginForm()
{
    const QString path =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"), QStringLiteral("."))
        + QStringLiteral("/login.xml");
    IComDialog* dialog = CreateFormDialogForFile(path, nullptr);
    if (!dialog) {
        // Without the login form nobody can log in: the program ends.
        AppLog(__LINE__, CLog::LOG_ERROR, "The login form %s cannot be shown.", path);
        return FALSE;
    }
    DWORD style = kPopupStyle;
    dialog->SetValuePtr(QStringLiteral("STYLE"), &style);
    dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("N-Arc Application"));
    const QString restart = CMemoryImpl::GetValue2(kApplication, QStringLiteral("restart"), QStringLiteral("0"));
    if (!restart.isEmpty())
        dialog->SetValueString(QStringLiteral("Args"), restart);

    const QString serverBefore = serverChoice();
    const int answer = dialog->DoModalDlg(nullptr);
    DestroyDialogByType(kFormDialogType, dialog, 0);

    if (answer == 2) {
        if (serverChoice() != serverBefore
            && !QFileInfo::exists(CMemoryImpl::GetDataDir() + QStringLiteral("/devconfig.xml")))
            RestartWithOtherServer();
        return FALSE;
    }
    const QString folder = userFolder();
    QDir().mkpath(folder + QStringLiteral("/KeepValue"));
    return TRUE;
}

void CAppImpl::RestartWithOtherServer()
{
    const QString program = CMemoryImpl::GetMainDir() + QStringLiteral("/OrvaneDataComm.exe");
    QString error;
    if (!StartProgram(program, {QStringLiteral("-main"), QStringLiteral("-run")}, nullptr, {}, &error))
        AppLog(__LINE__, CLog::LOG_ERROR, "Cannot restart through %s: %s", program, error);
}
