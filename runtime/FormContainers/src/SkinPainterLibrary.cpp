/*
 * Loads the painter module by its configured name, makes one painter from it and publishes that in
 * CCtrlBase::m_pSkinPainter. Load has to succeed before CreateSharedPainter, which needs the
 * factory function found there. The destructor works backwards: shared pointer, painter, module.
 */
#include "SkinPainterLibrary.h"

#include "ContainerLog.h"
#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

CSkinPainterLibrary& CSkinPainterLibrary::Shared()
{
    // Destroyed when this library is unloaded, after every form.
    static CSkinPainterLibrary library;
    return library;
}

CSkinPainterLibrary::~CSkinPainterLibrary()
{
    if (m_painter) {
        if (CCtrlBase::m_pSkinPainter == m_painter)
            CCtrlBase::m_pSkinPainter = nullptr;
        // The painter's code lives in the module, so it has to go before FreeLibrary.
        if (m_destroy)
            m_destroy(m_painter);
        m_painter = nullptr;
    }
    if (m_module)
        FreeLibrary(m_module);
}

bool CSkinPainterLibrary::Load()
{
    if (m_module)
        return true;
    const QString name = CMemoryImpl::GetValue2(QStringLiteral("File"), QStringLiteral("SkinPainterDLL"));
    HMODULE module = name.isEmpty() ? nullptr : LoadLibrary(name);
    if (!module) {
        CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_CRITICAL);
        CLog::Log("Critical Error : Can't find skinpainter dll");
        return false;
    }
    m_module = module;
    m_create = reinterpret_cast<PFN_CreateSkinPainter>(GetProcAddress(module, "CreateSkinPainter"));
    m_destroy = reinterpret_cast<PFN_DestroySkinPainter>(GetProcAddress(module, "DestroySkinPainter"));
    return true;
}

void CSkinPainterLibrary::CreateSharedPainter()
{
    // Without the factory export m_create is null and the shared pointer stays as it is.
    if (CCtrlBase::m_pSkinPainter || !m_create)
        return;
    m_painter = m_create();
    CCtrlBase::m_pSkinPainter = m_painter;
}
