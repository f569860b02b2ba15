#pragma once

#include "RuntimeInterfaces/IApplication.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

// The exports of the Application library.

// Creates the one application object of the process: opens the day log, names the
// LinkManager window and makes sure the LinkManager runs. The configuration name is only
// written to the log. Never null.
KAVRA_EXTERN_C IApplication* CreateApplication(const char16_t* configName);
// Stops the LinkManager (unless the designer program is installed), releases what the
// object loaded and deletes it. Forms and modeless dialogs still open are not closed.
KAVRA_EXTERN_C void DestroyApplication(IApplication* app);
// Opens a form file by name under the parent window.
KAVRA_EXTERN_C IFormCtrl* OpenFormEx(IApplication* app, HWND parent, const char16_t* formName);
