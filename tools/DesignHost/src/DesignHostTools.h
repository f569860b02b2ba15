#pragma once

#include <QString>

#include <functional>

class IApplication;
class CComDialogBase;
class QMainWindow;
class QWidget;

class CCtrlBase;

// The host's Tools menu: the design dialogs a designer or administrator opens beside the
// form (the menu rights dialog, the request generator on a file or on the selected data
// source, the colour table). `selectedSource` gives the data-source control selected on the
// form (null when the selection holds none).
void AddDesignHostTools(QMainWindow* window, IApplication* application,
                        const std::function<CCtrlBase*()>& selectedSource = {});

// Opens the menu rights dialog over the application's menu store (loaded from the menu
// file of the language when it is empty) and runs it modally; steps, when given, run in
// its loop and end it. The modal result, or -1 when the dialog cannot be made.
int RunMenuRightsDialog(IApplication* application, QWidget* parent,
                        const std::function<void(CComDialogBase*)>& steps = {});

// Opens the request generator in file mode on a request layout file given below the
// request folder ("\\gen\\380013.xml"; empty opens none) and runs it modally; steps as
// above. The modal result, or -1 when the dialog cannot be made.
int RunRequestGenDialog(IApplication* application, QWidget* parent, const QString& file,
                        const std::function<void(CComDialogBase*)>& steps = {});

// Opens the request generator on a data-source control of the form (its definition edited
// in place) and runs it modally; steps as above. -1 when the control is no data source of
// the request kind, or without a dialog.
int RunRequestGenOnSource(IApplication* application, QWidget* parent, CCtrlBase* source,
                          const std::function<void(CComDialogBase*)>& steps = {});

// Opens the colour table of the theme and runs it modally; steps as above.
int RunColourTableDialog(IApplication* application, QWidget* parent,
                         const std::function<void(CComDialogBase*)>& steps = {});
