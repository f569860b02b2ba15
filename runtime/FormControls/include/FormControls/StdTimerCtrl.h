#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QLabel>
#include <QPointer>
#include <QString>


// Raises the form's script event "OnTimer" every Interval seconds, or milliseconds with
// Precision 1 ("Standard.TimerCtrl.1"). Enable starts with off: the timer runs once a form
// file or a script switches Enable on, or a script sets Interval on the live control. In
// the designer it is a bordered box titled "Timer"; a running form hides it.
class KAVRA_EXPORT CStdTimerCtrl : public CCtrlBase, public IWindowProc {
public:
    // The window timer's id.
    static constexpr UINT_PTR kTimerId = 100;

    CStdTimerCtrl();
    ~CStdTimerCtrl() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int setEnable(const QString& text) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The period in milliseconds.
    UINT Period() const;
    bool IsTimerRunning() const { return m_nTimerId != 0; }
    QLabel* Window() const { return m_pWindow.data(); }

    int m_nInterval = 1;
    // 0 seconds, 1 milliseconds.
    int m_nPrecision = 0;
    // The running window timer, 0 when none.
    UINT_PTR m_nTimerId = 0;

private:
    void StartTimer();
    void StopTimer();
    // Stops the timer and starts it again with the stored interval when it is not 0.
    void Restart();
    void DeleteWindow();

    QPointer<QLabel> m_pWindow;
};
