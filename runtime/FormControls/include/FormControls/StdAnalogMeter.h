#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>

// The analog meter of the screens ("Standard.AnalogMeterCtrl.1"): a plain child window in
// the system's button-face colour that a form places, moves, zooms, shows and hides
// through the common members. It paints no face of its own and binds nothing.
class KAVRA_EXPORT CStdAnalogMeter : public CCtrlBindableBase, public IWindowProc {
public:
    CStdAnalogMeter();
    ~CStdAnalogMeter() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QWidget* GetMeterWindow() const { return m_pWindow; }

private:
    void DeleteWindow();
    QPointer<QWidget> m_pWindow;
};
