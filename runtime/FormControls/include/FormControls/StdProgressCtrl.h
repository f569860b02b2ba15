#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

#include <QProgressBar>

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

    int getMinPos(QString& out);
    int setMinPos(const QString& text);
    int getMaxPos(QString& out);
    int setMaxPos(const QString& text);
    int getCurPos(QString& out);
    int setCurPos(const QString& text);
    int getBarSelColor(QString& out);
    int setBarSelColor(const QString& text);
    int getBarBackColor(QString& out);
    int setBarBackColor(const QString& text);
    int getBorder(QString& out);
    int setBorder(const QString& text);

    QProgressBar* Window() const { return m_pWindow.data(); }

    int m_nMinPos = 0;
    int m_nMaxPos = 100;
    int m_nCurPos = 0;
    CColorRes m_clrBarSel;
    CColorRes m_clrBarBack;
    int m_bBorder = 1;

private:
    void DeleteWindow();
    // Sends the colours (and the border of the window as created) to the window.
    void ApplyColors();

    QPointer<QProgressBar> m_pWindow;
    // The border the window was made with: a change shows at the next Create.
    bool m_bWindowBorder = true;
};
