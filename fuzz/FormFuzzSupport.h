#pragma once

#include "FuzzSupport.h"

#include "CtrlRegistry/CtrlFactory.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "TestInstall.h"
#include "platform/Window.h"

#include <QApplication>
#include <QWidget>

// What the targets of the form runtime share: a temporary installation, a window to host
// forms, and the controls of the installation's control registry. They link FormContainers
// (or FormControls and CtrlRegistry), Memory, LogService and KavraTestInstall.

// The view or dialog a form lives in; never shown, so that no form window is painted.
class FuzzHostWindow : public QWidget, public IWindowProc {
public:
    FuzzHostWindow()
    {
        resize(640, 480);
        m_handle.Create(this, this);
    }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

// A temporary installation for the files of the target; it goes when the process ends.
inline TestInstall& FuzzInstall()
{
    static TestInstall folder;
    FUZZ_CHECK(folder.isValid());
    return folder;
}

// The Qt application, the installation with the registry of the given controls, and the
// control factory loaded from it; logging off (the records of every refused input would
// only cost time). Once per process, before the first form.
inline void PrepareFormFuzzing(const char* registryXml)
{
    FuzzApplication<QApplication>();
    TestInstall& install = FuzzInstall();
    CLog::SetLoggingLevel(0);
    FUZZ_CHECK(install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"), registryXml));
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                          install.path(QStringLiteral("Data/CtrlRegistry.xml")));
    CCtrlFactory::ClearMemory();
    FUZZ_CHECK(CCtrlFactory::Load() == 1);
}
