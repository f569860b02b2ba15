#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"
#include "platform/Modules.h"

#include <QString>

class CXmlNode;
class ITypeImpl;

// One entry of the control registry: a type id, the module that makes it and the id the
// module knows it by. An entry loads its module itself and releases it when deleted.
class KAVRA_EXPORT CCtrlInfo {
public:
    CCtrlInfo() = default;
    ~CCtrlInfo();
    CCtrlInfo(const CCtrlInfo&) = delete;
    CCtrlInfo& operator=(const CCtrlInfo&) = delete;

    // Fills the entry from its element: the element name is the type id; the attributes
    // "ProgID", "ActiveX", "Persist", "WindowLess", "ModuleDLL", "WrapCtrl" and "Icon".
    // The module named by "ModuleDLL" (in the Bin folder) is loaded at once.
    void Parse(const CXmlNode& node);
    // A new control from the module (the wrapper's id for an ActiveX entry, else the
    // ProgID), or null.
    ITypeImpl* CreateControl();
    // Hands a control back to the module with the same id.
    void DestroyControl(ITypeImpl* control);

    QString m_strTypeId;
    QString m_strProgID;
    QString m_strWrapCtrl;
    QString m_strCategory;
    QString m_strIcon;
    PFN_CreateFormControl m_fnCreate = nullptr;
    PFN_DestroyFormControl m_fnDestroy = nullptr;
    HMODULE m_hModule = nullptr;
    int m_bActiveX = 0;
    int m_bPersist = 0;
    int m_bWindowLess = 0;
    // Passed to SetActiveXInfo; the registry file has no attribute for it.
    QString m_strActiveXText;

private:
    QString ModuleId() const { return m_bActiveX ? m_strWrapCtrl : m_strProgID; }
    void LoadModule(const QString& fileName);
    void ReleaseModule();
};
