// Dialogs made by type id through the dialog libraries, one library handle per type id.
#include "AppImpl.h"

#include "AppLog.h"
#include "DialogHandle.h"

CDialogHandle::CDialogHandle(const QString& typeId, HMODULE library) : m_strTypeId(typeId), m_hLibrary(library)
{
    if (!m_hLibrary)
        return;
    m_pfnCreate = reinterpret_cast<PFN_CreateComDialog>(GetProcAddress(m_hLibrary, "CreateComDialog"));
    m_pfnDestroy = reinterpret_cast<PFN_DestroyComDialog>(GetProcAddress(m_hLibrary, "DestroyComDialog"));
}

CDialogHandle::~CDialogHandle()
{
    if (m_hLibrary)
        FreeLibrary(m_hLibrary);
}

QString DialogLibraryName(const QString& typeId)
{
    const QString group = typeId.section(QLatin1Char('.'), 0, 0);
    if (group == QLatin1String("Runtime"))
        return QStringLiteral("FormDialogs.dll");
    if (group == QLatin1String("Design"))
        return QStringLiteral("DesignerDialogs.dll");
    if (group == QLatin1String("ChartBox"))
        return QStringLiteral("ChartSetup.dll");
    return {};
}

CDialogHandle* CAppImpl::LoadDialogLibrary(const QString& typeId)
{
    for (CDialogHandle* handle : std::as_const(m_dialogLibraries)) {
        if (handle->m_strTypeId == typeId)
            return handle;
    }
    const QString library = DialogLibraryName(typeId);
    HMODULE module = library.isEmpty() ? nullptr : LoadLibrary(library);
    if (!module) {
        // A type id of no known group names no library; the type id tells which.
        AppLog(__LINE__, CLog::LOG_ERROR, "Can not Load Dll : %s", library.isEmpty() ? typeId : library);
        return nullptr;
    }
    auto* handle = new CDialogHandle(typeId, module);
    m_dialogLibraries.append(handle);
    return handle;
}

IComDialog* CAppImpl::CreateDialogByType(const QString& typeId, int, QWidget* parent)
{
    CDialogHandle* handle = LoadDialogLibrary(typeId);
    if (!handle || !handle->m_pfnCreate)
        return nullptr;
    return handle->m_pfnCreate(reinterpret_cast<const char16_t*>(typeId.utf16()), parent);
}

void CAppImpl::DestroyDialogByType(const QString& typeId, IComDialog* dialog, int)
{
    CDialogHandle* handle = LoadDialogLibrary(typeId);
    if (!handle)
        return;
    if (!handle->m_pfnDestroy) {
        AppLog(__LINE__, CLog::LOG_ERROR,
               "The function pointer of the dialog destroyer is NULL. Does not reclaim resources in the dialog "
               "box.'%s'",
               typeId);
        return;
    }
    handle->m_pfnDestroy(reinterpret_cast<const char16_t*>(typeId.utf16()), dialog);
}
