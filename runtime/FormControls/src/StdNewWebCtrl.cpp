// The web control whose page title becomes the main window's caption.
#include "FormControls/StdNewWebCtrl.h"

#include "ControlLog.h"
#include "FormControls/WebBrowser.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QLabel>

CStdNewWebCtrl::CStdNewWebCtrl()
{
    DefineClass(QStringLiteral("{6BC52109-E7A9-4dc4-BBAA-5623AD73D7AB}"), QStringLiteral("Standard.NewWebControl.1"));
}

CStdNewWebCtrl::~CStdNewWebCtrl() = default;

const char* CStdNewWebCtrl::LogSource() const
{
    return kNewWebLogSource;
}

QString CStdNewWebCtrl::DataFace() const
{
    return QStringLiteral("굴림체");
}

void CStdNewWebCtrl::OnBrowserReady()
{
    CWebBrowser* browser = GetBrowser();
    browser->DisableScriptDialogs();
    // The screen's first page fires no "OnNavComplete".
    browser->OpenUrl(m_strURL, {});
    browser->SetHandler(CWebBrowser::TitleChanged, [this] { ShowTitle(); });
}

void CStdNewWebCtrl::NavigateToURL()
{
    // The callable stays: later pages (links, history, reloads) report the address set here.
    GetBrowser()->OpenUrl(m_strURL, [this] { FireNavComplete(m_strURL); });
}

void CStdNewWebCtrl::ShowTitle()
{
    QWidget* main = nullptr;
    if (IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr)
        main = app->GetMainWnd();
    if (!main && GetWebWindow())
        main = GetWebWindow()->window();
    if (main && GetBrowser())
        main->setWindowTitle(GetBrowser()->GetPageTitle());
}
