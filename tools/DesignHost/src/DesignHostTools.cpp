/*
 * Fills the Tools menu and runs the design dialogs behind it modally. The four Run functions check
 * their arguments, do what their dialog needs beforehand and hand over to RunDesignDialog, which
 * makes the dialog by type id, passes it values by name, runs it and destroys it. What differs
 * between dialogs comes in as a setup callback: the request generator gets a file or a data
 * source, while the menu rights dialog needs the menu store filled first. -1 is returned when no
 * dialog could be made.
 */
#include "DesignHostTools.h"

#include "DataKeeper/MenuStore.h"
#include "FeedSource/DataSourceImpl.h"
#include "FormDialogs/ComDialogBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

// An id serves twice in a run: CreateDialogByType makes the dialog by it, and DestroyDialogByType
// must get the same one back.
const QString kMenuRightsType = QStringLiteral("Design.MenuRightsManagementDlg.1");
const QString kRequestGenType = QStringLiteral("Design.RequestGenDlg.1");
const QString kColourTableType = QStringLiteral("Design.SetColor.1");

} // namespace

void AddDesignHostTools(QMainWindow* window, IApplication* application,
                        const std::function<CCtrlBase*()>& selectedSource)
{
    QMenu* tools = window->menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addAction(QStringLiteral("Menu &rights..."), window,
                     [window, application] { RunMenuRightsDialog(application, window); });
    tools->addAction(QStringLiteral("Request &generator..."), window,
                     [window, application] { RunRequestGenDialog(application, window, QString()); });
    // The function is captured by value because the action outlives this call. It is asked at the
    // moment of the click, so the selection of that moment counts; with no function or no data
    // source, the null control makes RunRequestGenOnSource return -1.
    QAction* onSource = tools->addAction(QStringLiteral("Request generator on the &data source..."), window,
                                         [window, application, selectedSource] {
                                             RunRequestGenOnSource(application, window,
                                                                   selectedSource ? selectedSource() : nullptr);
                                         });
    // Offered only while a data source is selected.
    QObject::connect(tools, &QMenu::aboutToShow, window,
                     [onSource, selectedSource] { onSource->setEnabled(selectedSource && selectedSource()); });
    tools->addAction(QStringLiteral("&Colour table..."), window,
                     [window, application] { RunColourTableDialog(application, window); });
}

namespace {

// Makes a design dialog by type, gives it the application (and what `setup` adds), runs
// it modally with the steps in its loop and destroys it through the library.
int RunDesignDialog(IApplication* application, QWidget* parent, const QString& type,
                    const std::function<void(IComDialog*)>& setup, const std::function<void(CComDialogBase*)>& steps)
{
    IComDialog* dialog = application->CreateDialogByType(type, 0, parent);
    if (!dialog)
        return -1;
    // The application goes in before the setup, so a value set there finds the dialog already
    // connected to it.
    dialog->SetValuePtr(QStringLiteral("Application"), application);
    if (setup)
        setup(dialog);
    // If the dialog is not built on CComDialogBase the cast gives null; the steps are then dropped
    // and the dialog waits for the user.
    auto* base = dynamic_cast<CComDialogBase*>(dialog->AsCDialog());
    // DoModalDlg blocks, so the steps have to be queued before it: a timer of 0 ms fires once an
    // event loop runs, here the dialog's own. With the dialog as context object, the call is
    // dropped if the dialog is gone by then.
    if (steps && base)
        QTimer::singleShot(0, base, [base, steps] { steps(base); });
    const int result = dialog->DoModalDlg(nullptr);
    application->DestroyDialogByType(type, dialog, 0);
    return result;
}

} // namespace

int RunMenuRightsDialog(IApplication* application, QWidget* parent, const std::function<void(CComDialogBase*)>& steps)
{
    if (!application)
        return -1;
    CMenuStore* menu = application->GetMenu();
    // The shell loads the menu when it builds its menus; the host has no shell.
    if (menu && menu->GetRoots().isEmpty())
        menu->Load(QStringLiteral("%1/MainMenu%2.xml").arg(CMemoryImpl::GetDataDir(), CMemoryImpl::GetLanguage()));
    return RunDesignDialog(application, parent, kMenuRightsType, {}, steps);
}

int RunRequestGenDialog(IApplication* application, QWidget* parent, const QString& file,
                        const std::function<void(CComDialogBase*)>& steps)
{
    if (!application)
        return -1;
    // Capturing the file by reference holds because RunDesignDialog calls the setup before it
    // returns.
    return RunDesignDialog(application, parent, kRequestGenType, [&file](IComDialog* dialog) {
        if (!file.isEmpty())
            dialog->SetValueString(QStringLiteral("File"), file);
    }, steps);
}

int RunRequestGenOnSource(IApplication* application, QWidget* parent, CCtrlBase* control,
                          const std::function<void(CComDialogBase*)>& steps)
{
    // The dialog edits the definition of the data-source object itself.
    auto* source = dynamic_cast<CDataSourceImpl*>(control);
    // A null control and a control of another kind both come out of the cast as null and end here.
    if (!application || !source)
        return -1;
    return RunDesignDialog(application, parent, kRequestGenType, [source](IComDialog* dialog) {
        dialog->SetValuePtr(QStringLiteral("DataSource"), source);
    }, steps);
}

int RunColourTableDialog(IApplication* application, QWidget* parent, const std::function<void(CComDialogBase*)>& steps)
{
    if (!application)
        return -1;
    return RunDesignDialog(application, parent, kColourTableType, {}, steps);
}
