#pragma once

#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/Modules.h"

// The painter library that every control paints with: the module named by the Memory
// value "File" / "SkinPainterDLL". Forms load it when they are made; once loaded it stays
// until this library is unloaded, when the painter made from it is destroyed and the
// module freed.
class CSkinPainterLibrary {
public:
    CSkinPainterLibrary() = default;
    ~CSkinPainterLibrary();
    CSkinPainterLibrary(const CSkinPainterLibrary&) = delete;
    CSkinPainterLibrary& operator=(const CSkinPainterLibrary&) = delete;

    // The library of the process.
    static CSkinPainterLibrary& Shared();

    // Loads the module when it is not loaded yet; a failure is logged (critical) and
    // tried again by the next call. True when the module is loaded.
    bool Load();
    // Makes the painter all controls share (CCtrlBase::m_pSkinPainter) when none is set
    // and the module is loaded.
    void CreateSharedPainter();
    bool IsLoaded() const { return m_module != nullptr; }

private:
    HMODULE m_module = nullptr;
    PFN_CreateSkinPainter m_create = nullptr;
    PFN_DestroySkinPainter m_destroy = nullptr;
    // The painter this library made, destroyed with it.
    ISkinPainter* m_painter = nullptr;
};
