/*
 * Finds the form file for a screen id, opens it inside a host control and closes it again.
 * ResolveHostedScreen only builds the path and does not check that the file exists; a failure
 * shows up in OpenHostedScreen, which tells the user and returns null. The HostedScreen value
 * carries the path and menu data from one step to the next.
 */
#include "HostedScreen.h"

#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuStore.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QWidget>

namespace formcontrols {

HostedScreen ResolveHostedScreen(IApplication* application, const QString& screen)
{
    HostedScreen hosted;
    const QString folder = CMemoryImpl::GetFormDir();
    CMenuStore* menu = application ? application->GetMenu() : nullptr;
    IMenuItemData* entry = menu ? menu->FindNode(screen) : nullptr;
    // An entry that is not a screen is treated like an unknown id: with the folder "Form", the id
    // "1001" gives "Form/1001.xml". A menu entry's file name gets no extension added.
    if (entry && entry->IsScreen()) {
        hosted.inMenu = true;
        hosted.trCode = entry->GetTrCode();
        hosted.title = entry->GetTitle();
        hosted.path = folder + QLatin1Char('/') + entry->GetFormFile().trimmed();
    } else {
        hosted.path = folder + QLatin1Char('/') + screen + QStringLiteral(".xml");
    }
    return hosted;
}

void ReportMissingScreen(const HostedScreen& screen)
{
    const QString code = screen.inMenu ? screen.trCode : QStringLiteral("NULL");
    // Both values go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the path stays as it is.
    AfxMessageBox(QStringLiteral("Cannot find file: %1 (TrCode: %2)").arg(screen.path, code));
}

IFormCtrl* OpenHostedScreen(CCtrlBase& host, const HostedScreen& screen, const QString& argument, int openFlag)
{
    IFormCtrl* owner = host.m_pFormCtrl;
    IApplication* application = owner ? owner->GetApplication() : nullptr;
    if (!application || !host.m_hWnd) {
        ReportMissingScreen(screen);
        return nullptr;
    }
    IFormCtrl* form = application->OpenFormFile(host.m_hWnd, screen.path, host.IsRunMode() ? TRUE : FALSE, argument,
                                                screen.inMenu ? screen.trCode : QString(), &host, CXmlNode(),
                                                openFlag);
    if (!form) {
        ReportMissingScreen(screen);
        return nullptr;
    }
    if (CCtrlBase* self = form->FindControl(QString()))
        self->SetParentControl(&host);
    // The owner cannot be null here, since without it there would be no application and the method
    // would have returned above.
    form->SetZoomRate(owner->GetZoomRate());
    return form;
}

int CloseHostedForm(IFormCtrl* form)
{
    if (!form)
        return 0;
    // The window is asked from the form, so this must come before CloseForm, after which the form
    // may no longer be used.
    if (QWidget* window = HostedWindow(form))
        window->hide();
    if (IApplication* application = form->GetApplication())
        application->CloseForm(form);
    return 1;
}

QWidget* HostedWindow(IFormCtrl* form)
{
    return form ? CCtrlBase::WidgetOf(form->GetFormHwnd()) : nullptr;
}

} // namespace formcontrols
