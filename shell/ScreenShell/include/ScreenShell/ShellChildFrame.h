#pragma once

#include "platform/Window.h"

#include <QMdiSubWindow>
#include <QString>

class IFormCtrl;

// A screen's frame inside the main frame's MDI area, as the main frame sees it. The frame
// has a window handle (the bars and the screens name it in their messages to the main
// frame); what it does with a message is its own.
class CShellChildFrame : public QMdiSubWindow, public IWindowProc {
public:
    explicit CShellChildFrame(QWidget* parent = nullptr);
    ~CShellChildFrame() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The frame that owns the handle, or null when the handle is not a screen's frame of
    // this process.
    static CShellChildFrame* FromHandle(HWND hWnd);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The virtual screen the frame belongs to.
    virtual int GetVirtualScreen() const = 0;
    virtual void SetVirtualScreen(int screen) = 0;
    // Shows and activates the frame: -1 the ordinary call, -2 hides an always-on-top frame
    // while a screen is maximized; other values are show commands.
    virtual void ShowFrame(int showCommand) = 0;
    // 1 while the frame refuses to close.
    virtual int GetDisableStandalone() = 0;
    // True while the frame is kept above the other screens.
    virtual bool IsAlwaysTopMost() = 0;
    // The form of the frame's active view, or null.
    virtual IFormCtrl* GetActiveForm() = 0;
    // The screen's display name (the title of its document).
    virtual QString GetDocumentTitle() = 0;
    // The frame's window goes: it leaves the screen bar. Called once, before the frame is
    // deleted, by whoever destroys the window.
    virtual void OnFrameDestroy() {}
    // True once the frame's window is going (it no longer counts as an open screen).
    bool IsDestroyed() const { return m_bDestroyed; }

protected:
    void MarkDestroyed() { m_bDestroyed = true; }

private:
    CWindowHandle m_hWnd;
    bool m_bDestroyed = false;
};
