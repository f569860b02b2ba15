#pragma once

#include "RuntimeInterfaces/IApplication.h"

#include <QString>

// The process-wide values of the terminal program.

// The application object of the process: made before the shell's own application object
// and destroyed after it (CApplicationGlobal); null before and after.
extern IApplication* g_pApplication;
// True while the screens are shown maximized.
extern bool g_bScreensMaximized;
// The one screen frame kept above the other screens, or 0.
extern HWND g_hTopMostChild;

// The class of the main window, by which other processes find it, and the registry key of
// the program's settings.
inline const QString kMainWindowClass = QStringLiteral("ZORA.ScreenHost.1");
// The application title: the caption of the program's message boxes.
inline const QString kAppTitle = QStringLiteral("ScreenShell");

// Holds g_pApplication for the life of the program: the constructor creates the
// application object, the destructor destroys it (when one was made) and clears the
// pointer. The two functions are the Application library's exports unless a test gives
// others.
class CApplicationGlobal {
public:
    CApplicationGlobal();
    CApplicationGlobal(PFN_CreateApplication create, PFN_DestroyApplication destroy);
    ~CApplicationGlobal();
    CApplicationGlobal(const CApplicationGlobal&) = delete;
    CApplicationGlobal& operator=(const CApplicationGlobal&) = delete;

private:
    PFN_DestroyApplication m_destroy = nullptr;
};
