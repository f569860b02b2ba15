#include "ScreenShell/ShellGlobals.h"

#include "Application/Application.h"

IApplication* g_pApplication = nullptr;
bool g_bScreensMaximized = false;
HWND g_hTopMostChild = 0;

CApplicationGlobal::CApplicationGlobal()
    : CApplicationGlobal(&CreateApplication, &DestroyApplication)
{
}

CApplicationGlobal::CApplicationGlobal(PFN_CreateApplication create, PFN_DestroyApplication destroy)
    : m_destroy(destroy)
{
    g_pApplication = create ? create(u"config.xml") : nullptr;
}

CApplicationGlobal::~CApplicationGlobal()
{
    if (g_pApplication && m_destroy)
        m_destroy(g_pApplication);
    g_pApplication = nullptr;
}
