// The condition watch manager of the main frame. Its library is a control plug-in of the
// market layer, which the shell does not link: the frame loads it by name, as the runtime
// loads control libraries, and reaches the manager through the library's exports.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/Modules.h"

namespace {

using CreateManagerFn = void* (*)(QWidget* parent, IApplication* app);
using DestroyManagerFn = void (*)(void* manager);
using DescribeItemFn = int (*)(void* manager, const char16_t* id, QString* fields);

const char kConditionWatchLibrary[] = "ConditionWatch.dll";

} // namespace

void CMainFrame::CreateConditionWatchManager()
{
    if (m_pConditionWatch)
        return;
    QString error;
    HMODULE module = LoadLibrary(QString::fromLatin1(kConditionWatchLibrary), 0, &error);
    const auto create = module ? reinterpret_cast<CreateManagerFn>(GetProcAddress(module, "ConditionWatchCreateManager"))
                               : nullptr;
    const auto describe =
        module ? reinterpret_cast<DescribeItemFn>(GetProcAddress(module, "ConditionWatchDescribeItem")) : nullptr;
    m_pDestroyConditionWatch =
        module ? reinterpret_cast<DestroyManagerFn>(GetProcAddress(module, "ConditionWatchDestroyManager")) : nullptr;
    if (!create || !describe || !m_pDestroyConditionWatch) {
        CLog::SetInfo(__LINE__, "MainFrm", 2);
        CLog::Log("The condition watch is not available: %s", error.isEmpty() ? QString::fromLatin1(kConditionWatchLibrary) : error);
        if (module)
            FreeLibrary(module);
        m_pDestroyConditionWatch = nullptr;
        return;
    }
    // The library stays loaded for the life of the process: posted popups and the
    // application object may still name the manager's classes.
    m_pConditionWatch = create(this, g_pApplication);
    if (g_pApplication)
        g_pApplication->SetSharedPointer(m_pConditionWatch);
    SetConditionItemLookup([this, describe](const QString& id, ConditionPopupItem* item) {
        QString fields[5];
        if (!m_pConditionWatch || !describe(m_pConditionWatch, reinterpret_cast<const char16_t*>(id.utf16()), fields))
            return false;
        item->movingScreen = fields[0];
        item->targetIndexDisp = fields[1];
        item->targetValue = fields[2];
        item->code = fields[3];
        item->contents = fields[4];
        return true;
    });
}

void CMainFrame::DestroyConditionWatchWindow()
{
    if (!m_pConditionWatch)
        return;
    void* manager = m_pConditionWatch;
    m_pConditionWatch = nullptr;
    SetConditionItemLookup({});
    if (g_pApplication && g_pApplication->GetSharedPointer() == manager)
        g_pApplication->SetSharedPointer(nullptr);
    // The manager saves the condition file as it goes.
    m_pDestroyConditionWatch(manager);
}
