#pragma once

#include "platform/Export.h"
#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QString>

class CCtrlBase;
class IComDialog;
class IFormCtrl;
class QWidget;

// The window that hosts a form: a screen's frame in the main window (frame type 1) or a
// form dialog (frame type 2). A form finds it by walking up its parent windows.
class KAVRA_EXPORT IFormFrame {
public:
    virtual IFormCtrl* GetFormCtrl() = 0;
    virtual int GetFrameType() = 0;
    // The view that holds the form, or null.
    virtual QWidget* GetView() = 0;
    virtual void IProcessZoom(int level, int notify) = 0;
    virtual int GetSizeType() = 0;
    virtual void SetDisableZoom(int disable) = 0;
    virtual void SetLockFormClose(int lock) = 0;
    virtual int GetLockFormClose() = 0;
    // An object the frame knows by name that the form itself does not; null when none.
    virtual CCtrlBase* FindControl(const QString& name) = 0;
    // The frame's lock word, set while a hosted form switches screens.
    virtual int* GetLockFlag() = 0;
    virtual void SetModalDialog(IComDialog* dialog) = 0;
    virtual BOOL PreTranslateMessage(MSG* message) = 0;
    virtual HWND GetHwnd() = 0;

protected:
    ~IFormFrame() = default;
};
