#pragma once

#include <QString>

class CCtrlBase;
class IApplication;
class IFormCtrl;
class QWidget;

// Opening screens inside a control (the sub-form and the M-by-N form host forms of their
// own): a screen id becomes a form file through the application's menu store, the form is
// opened as a child of the control's window, and a screen that cannot be opened is shown
// to the user.
namespace formcontrols {

struct HostedScreen {
    // The form file to open.
    QString path;
    // The menu entry's TR code; empty when the menu does not know the screen.
    QString trCode;
    bool inMenu = false;
    // The menu entry's title; empty when the menu does not know the screen.
    QString title;
};

// A screen id known to the menu is its entry's form file in the form folder; any other id
// is taken for a form file name without extension.
HostedScreen ResolveHostedScreen(IApplication* application, const QString& screen);

// Opens the screen as a child of the host control's window through the owner form's
// application: a run-time form while the owner's script runs, else a design form, with the
// menu entry's TR code, the host as parent control and no kept values. The form gets the
// host as parent control and the owner's zoom ratio. Null (and the "Cannot find file" box)
// when it did not open.
IFormCtrl* OpenHostedScreen(CCtrlBase& host, const HostedScreen& screen, const QString& argument, int openFlag);

// The box shown when a screen's form cannot be opened.
void ReportMissingScreen(const HostedScreen& screen);

// Destroys a hosted form through its application; 0 for none.
int CloseHostedForm(IFormCtrl* form);

// The window of a hosted form, or null.
QWidget* HostedWindow(IFormCtrl* form);

} // namespace formcontrols
