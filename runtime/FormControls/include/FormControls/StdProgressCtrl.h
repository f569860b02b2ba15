#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QProgressBar>
#include <QString>


// A progress bar with its own bar and background colours ("Standard.ProgressCtrl.1").
// Its position is the control's kept value.
class KAVRA_EXPORT CStdProgressCtrl : public CCtrlBase, public IWindowProc {
public:
    CStdProgressCtrl();
    ~CStdProgressCtrl() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int Update() override { return 1; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QProgressBar* Window() const { return m_pWindow.data(); }

    int m_nMinPos = 0;
    int m_nMaxPos = 100;
    int m_nCurPos = 0;
    CColorRes m_clrBarSel;
    CColorRes m_clrBarBack;
    int m_bBorder = 1;

private:
    void DeleteWindow();
    // Send the range, the position and the colours (with the border of the window as
    // created) to the window.
    void ApplyRange();
    void ApplyPosition();
    void ApplyColors();

    QPointer<QProgressBar> m_pWindow;
    // The border the window was made with: a change shows at the next Create.
    bool m_bWindowBorder = true;
};
