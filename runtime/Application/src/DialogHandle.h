#pragma once

#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Modules.h"

#include <QString>

// One dialog library as one dialog type id sees it. A library used by several type ids is
// loaded once per type id (the loader counts the references); each handle frees its own
// reference once.
class CDialogHandle {
public:
    CDialogHandle(const QString& typeId, HMODULE library);
    ~CDialogHandle();
    CDialogHandle(const CDialogHandle&) = delete;
    CDialogHandle& operator=(const CDialogHandle&) = delete;

    const QString m_strTypeId;
    HMODULE m_hLibrary = nullptr;
    // The library's entry points; either may be missing.
    PFN_CreateComDialog m_pfnCreate = nullptr;
    PFN_DestroyComDialog m_pfnDestroy = nullptr;
};

// The library file of a dialog type id's group word (the text before its first "."):
// "Runtime" FormDialogs, "Design" DesignerDialogs, "ChartBox" ChartSetup. Empty for other
// groups.
QString DialogLibraryName(const QString& typeId);
