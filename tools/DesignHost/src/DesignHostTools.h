#pragma once

#include <QString>

#include <functional>

class IApplication;
class CComDialogBase;
class QMainWindow;
class QWidget;

// The host's Tools menu: the design dialogs a designer or administrator opens beside the
// form (the menu rights dialog and the request generator).
void AddDesignHostTools(QMainWindow* window, IApplication* application);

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
