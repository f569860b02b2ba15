#include "Application/Application.h"

#include "AppImpl.h"
#include "AppLog.h"
#include "FormPaths.h"

#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Process.h"

#include <QDate>

IApplication* CreateApplication(const char16_t* configName)
{
    // The day log; "ShowError" = "No" keeps log-file failures off the screen. It is opened
    // before the object is made, so that a failure to open the database is recorded too.
    const QString logFolder =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Log"), QStringLiteral("."));
    const QString showError =
        CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("ShowError"), QStringLiteral("."));
    CLog::SetLogFile(CLog::DayLogFile(logFolder, QDate::currentDate()),
                     showError.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0 ? FALSE : TRUE);
    CLog::SetInfo(__LINE__, kAppLogSource, CLog::LOG_INFO);
    CLog::Write(configName ? QString::fromUtf16(configName) : QString());

    auto* app = new CAppImpl;

    // Every part of the system finds the LinkManager window by this title.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                          CAppImpl::LinkManagerTitle(ProgramPath()));
    app->GetLinkManagerWnd();
    return app;
}

void DestroyApplication(IApplication* app)
{
    auto* impl = static_cast<CAppImpl*>(app);
    if (!impl)
        return;
    // With the designer installed the LinkManager keeps serving it.
    if (!CAppImpl::IsDesignerInstalled())
        impl->CloseLinkManager();
    impl->ReleaseLoaded();
    delete impl;
}

IFormCtrl* OpenFormEx(IApplication* app, HWND parent, const char16_t* formName)
{
    if (!app)
        return nullptr;
    const QString name = formName ? QString::fromUtf16(formName) : QString();
    const QString folder =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"), QStringLiteral("."));
    const QString path = application::FormFileIn(folder, QStringLiteral("/"), name);
    if (path.isEmpty())
        return nullptr;
    IFormCtrl* form = app->OpenFormFile(parent, path, TRUE, QString(), QString(), nullptr, CXmlNode(), 1);
    CMenuStore* menu = app->GetMenu();
    IMenuItemData* item = menu ? menu->FindByFormFile(name) : nullptr;
    if (form && item)
        form->SetTrCode(item->GetTrCode());
    return form;
}
