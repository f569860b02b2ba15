#pragma once

#include <QString>

class CCtrlBase;

// What the designer host hears from the selection-handle window of a design form
// (IControlGrapperWnd::SetListener). The order of the operations is shared by every host.
class IGrapperListener {
public:
    // 0: the selection was replaced or cleared; 1: the selected controls moved or resized.
    virtual void OnSelChanged(int moved) = 0;
    // The registry's factory index of the control type chosen in the palette, negative for
    // the pointer.
    virtual int GetCurTool() = 0;
    virtual void SetCurTool(int tool) = 0;
    // Controls were created, pasted or deleted (always 1).
    virtual void OnControlsChanged(int changed) = 0;
    // An edit is about to be applied, or the form became dirty.
    virtual void OnModified() = 0;
    // Two operations the handle window never calls; hosts may use them among themselves.
    virtual void OnHostReserved1() {}
    virtual void OnHostReserved2() {}
    // The "Events" menu: the host writes the handler head from `eventText` (the event's
    // signature) into the screen's script.
    virtual void AddEventHandler(CCtrlBase* control, const QString& controlName, const QString& eventName,
                                 const QString& eventText) = 0;

protected:
    ~IGrapperListener() = default;
};
