#pragma once

#include "platform/Export.h"
#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

class CCtrlBase;
class IFormCtrl;
class IGrapperListener;
class QWidget;

// The selection-handle window of a form in the designer: a transparent window over the
// form that holds the selection and turns mouse and keyboard input into design edits. A
// run-time form has none (IFormCtrl::GetControlGrapperWnd answers null). Controls repaint
// it through GetWnd after their geometry changed. The order of the operations is shared
// by every implementation.
class KAVRA_EXPORT IControlGrapperWnd {
public:
    // The selection itself, in selection order.
    virtual QList<CCtrlBase*>& GetSelection() = 0;
    virtual int SetListener(IGrapperListener* listener) = 0;
    // 1 when the message was consumed, 0 when it goes on to its target.
    virtual int HandleMessage(MSG* message, IFormCtrl* form) = 0;
    // This window.
    virtual QWidget* GetWnd() = 0;
    virtual int Select(CCtrlBase* control, UINT keyFlags, int x, int y) = 0;
    virtual void SetGridVisible(int visible) = 0;
    virtual void SetGuideLinesVisible(int visible) = 0;
    virtual int IsGridVisible() = 0;
    virtual int IsGuideLinesVisible() = 0;
    virtual void LoadGuideLines(const QString& path) = 0;
    virtual void SetMargin(int margin) = 0;
    virtual int GetMargin() = 0;
    virtual void SetTabOrderMode(int mode) = 0;
    virtual int GetTabOrderMode() = 0;
    virtual void SetNextTabOrder(int order) = 0;
    virtual int GetNextTabOrder() = 0;
    virtual void SetTabOrderDisplay(int display) = 0;
    virtual int GetTabOrderDisplay() = 0;

protected:
    ~IControlGrapperWnd() = default;
};
