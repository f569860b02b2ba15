#include "CtrlRegistry/CtrlInfo.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/UtilFunc.h"
#include "CommonKit/XmlNode.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

namespace {

const char* const kInfoLogSource = "CtrlInfo";

void logError(int line, const QString& text)
{
    CLog::SetInfo(line, kInfoLogSource, CLog::LOG_ERROR);
    CLog::Write(text);
}

const char16_t* utf16(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

CCtrlInfo::~CCtrlInfo()
{
    ReleaseModule();
}

void CCtrlInfo::Parse(const CXmlNode& node)
{
    m_strTypeId = node.GetNodeName();
    const auto attributes = node.GetAttributes();
    for (const auto& [name, value] : attributes) {
        if (name == QLatin1String("ProgID"))
            m_strProgID = value;
        else if (name == QLatin1String("ActiveX"))
            m_bActiveX = CUtilFunc::ToInt(value);
        else if (name == QLatin1String("Persist"))
            m_bPersist = CUtilFunc::ToInt(value);
        else if (name == QLatin1String("WindowLess"))
            m_bWindowLess = CUtilFunc::ToInt(value);
        else if (name == QLatin1String("ModuleDLL"))
            LoadModule(value);
        else if (name == QLatin1String("WrapCtrl"))
            m_strWrapCtrl = value;
        else if (name == QLatin1String("Icon"))
            m_strIcon = value;
    }
    if (!m_hModule)
        return;

    // Only the module's own exports count (GetProcAddress does not look into the
    // libraries it links, which export the same names).
    m_fnCreate = reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(m_hModule, "CreateFormControl"));
    m_fnDestroy = reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(m_hModule, "DestroyFormControl"));
    if (!m_fnCreate) {
        CLog::SetInfo(__LINE__, kInfoLogSource, CLog::LOG_ERROR);
        CLog::Log("Plugin has no Create function");
    }
    if (!m_fnDestroy) {
        CLog::SetInfo(__LINE__, kInfoLogSource, CLog::LOG_ERROR);
        CLog::Log("Plugin has no Destroy function");
    }
    if (m_fnCreate && !m_fnDestroy) {
        // Its controls could only be freed by another library, or never: none are made.
        const QString path = GetModuleFileName(m_hModule);
        CLog::SetInfo(__LINE__, kInfoLogSource, CLog::LOG_ERROR);
        CLog::Log("%s is not used: it creates controls but cannot destroy them", path);
        ReleaseModule();
    }
}

void CCtrlInfo::LoadModule(const QString& fileName)
{
    ReleaseModule();
    const QString path = CMemoryImpl::GetBinDir() + QLatin1Char('/') + fileName;
    m_hModule = LoadLibrary(path);
    if (!m_hModule) {
        CLog::SetInfo(__LINE__, kInfoLogSource, CLog::LOG_ERROR);
        CLog::Log("%s DLL Load Fail", path);
    }
}

void CCtrlInfo::ReleaseModule()
{
    m_fnCreate = nullptr;
    m_fnDestroy = nullptr;
    if (m_hModule) {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}

ITypeImpl* CCtrlInfo::CreateControl()
{
    if (!m_fnCreate) {
        logError(__LINE__, m_bActiveX ? QStringLiteral("m_fnCreate is NULL for ActiveX")
                                      : QStringLiteral("m_fnCreate is NULL"));
        return nullptr;
    }
    if (m_bActiveX) {
        // ActiveX placeholder: there is no ActiveX on this system. The wrapper stands in
        // the object's place with the common members and keeps its persisted state, so
        // that forms holding such objects open and save unchanged.
        CLog::SetInfo(__LINE__, kInfoLogSource, CLog::LOG_ERROR);
        CLog::Log("ActiveX control %s cannot be created: ActiveX is not available", m_strProgID);
        ITypeImpl* wrapper = m_fnCreate(utf16(m_strWrapCtrl));
        if (wrapper) {
            wrapper->SetActiveXInfo(m_bPersist, m_bWindowLess, m_strActiveXText);
            // No class id: nothing maps the object's name to one here.
            wrapper->DefineClass(QString(), m_strProgID);
        }
        return wrapper;
    }
    const QString id = ModuleId();
    return m_fnCreate(utf16(id));
}

void CCtrlInfo::DestroyControl(ITypeImpl* control)
{
    if (control && m_fnDestroy) {
        const QString id = ModuleId();
        m_fnDestroy(utf16(id), control);
    }
}
