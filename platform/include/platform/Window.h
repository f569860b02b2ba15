#pragma once

#include "platform/Export.h"
#include "platform/WinMessages.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Window handles and numbered messages.
//
// Any QObject (a QWidget, or a plain QObject standing for a message-only window) can
// own a handle: it registers a window procedure and gets a 32-bit handle that is unique
// among all processes of the user. Messages to the handle run the procedure on the
// thread the owner lives in, as Windows does:
//  - SendMessage calls it and returns its result; from another thread (or another
//    process) it blocks until the owner thread has handled it, and while it waits the
//    blocked thread still handles messages sent to its own windows.
//  - PostMessage queues it on the owner thread's event loop.

class IWindowProc {
public:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~IWindowProc() = default;
};

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Registers a window. The owner decides the thread the procedure runs on; the procedure
// must stay valid until UnregisterWindow (or DestroyWindow). A window with a title or a
// class name is published so that FindWindow finds it, also from other processes.
KAVRA_EXPORT HWND RegisterWindow(QObject* owner, IWindowProc* proc, const QString& title = {},
                                 const QString& className = {});
// Removes the handle. Messages still queued for it are dropped; senders waiting on it get 0.
KAVRA_EXPORT void UnregisterWindow(HWND hWnd);

KAVRA_EXPORT LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Like SendMessage, but gives up after timeoutMs (the receiver may still handle it later).
// Returns FALSE on time-out or when the window does not exist.
KAVRA_EXPORT BOOL SendMessageTimeout(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT timeoutMs, LRESULT* result);
KAVRA_EXPORT BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Inside a window procedure: lets the thread that sent the message being handled go on at
// once with the result, while the procedure continues. FALSE (nothing happens) when the
// message came from this thread or was answered already.
KAVRA_EXPORT BOOL ReplyMessage(LRESULT result);

// WM_TIMER every elapse milliseconds, or a call of timerProc when given.
KAVRA_EXPORT UINT_PTR SetTimer(HWND hWnd, UINT_PTR idEvent, UINT elapse, TIMERPROC timerProc = nullptr);
KAVRA_EXPORT BOOL KillTimer(HWND hWnd, UINT_PTR idEvent);

KAVRA_EXPORT BOOL IsWindow(HWND hWnd);
// Sends WM_DESTROY and WM_NCDESTROY to the procedure and removes the handle.
KAVRA_EXPORT BOOL DestroyWindow(HWND hWnd);

KAVRA_EXPORT BOOL SetWindowText(HWND hWnd, const QString& text);
KAVRA_EXPORT QString GetWindowText(HWND hWnd);
KAVRA_EXPORT QString GetClassName(HWND hWnd);
// Finds a published window by class name and title; an empty argument matches any.
KAVRA_EXPORT HWND FindWindow(const QString& className, const QString& title);
KAVRA_EXPORT UINT RegisterWindowMessage(const QString& name);
KAVRA_EXPORT DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId);
KAVRA_EXPORT DWORD GetCurrentProcessId();
// The process that sent or posted the message this thread is handling: for a message from
// another process the process the transport found at the other end of the connection (not
// anything the message says about itself), else this process; 0 outside a message.
KAVRA_EXPORT DWORD GetMessageSenderProcessId();

// Default handling: WM_SETTEXT (lParam: zero-terminated UTF-16 text), WM_GETTEXT,
// WM_GETTEXTLENGTH and WM_CLOSE (destroys the window).
KAVRA_EXPORT LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The window system's own handling of a system command (wParam of WM_SYSCOMMAND) on a
// window: SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE change its state, SC_CLOSE sends WM_CLOSE
// to its handle (or closes it when it has none). FALSE for any other command.
KAVRA_EXPORT BOOL DefSysCommand(QWidget* window, UINT command);

// The owner object of a handle in this process, or null.
KAVRA_EXPORT QObject* WindowOwner(HWND hWnd);
// The handle an object of this process registered (the lowest when it registered several),
// or 0. Libraries handed a widget by pointer find the handle to send it messages.
KAVRA_EXPORT HWND WindowFromObject(const QObject* owner);

// Handles messages sent to this thread's windows by other threads or processes. A thread
// without a Qt event loop that owns windows calls this to let senders through.
KAVRA_EXPORT void ProcessSentMessages();

// A message-only window: a QObject with a handle whose messages go to a function.
class KAVRA_EXPORT CMessageWindow : public QObject, public IWindowProc {
public:
    using Handler = std::function<LRESULT(UINT, WPARAM, LPARAM)>;

    explicit CMessageWindow(Handler handler = {}, const QString& title = {}, const QString& className = {},
                            QObject* parent = nullptr);
    ~CMessageWindow() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Handler m_handler;
    HWND m_hWnd = 0;
};

// Owns a registration for the lifetime of a member: unregisters on destruction.
class KAVRA_EXPORT CWindowHandle {
public:
    CWindowHandle() = default;
    ~CWindowHandle() { Reset(); }
    CWindowHandle(const CWindowHandle&) = delete;
    CWindowHandle& operator=(const CWindowHandle&) = delete;

    HWND Create(QObject* owner, IWindowProc* proc, const QString& title = {}, const QString& className = {})
    {
        Reset();
        m_hWnd = RegisterWindow(owner, proc, title, className);
        return m_hWnd;
    }
    void Reset()
    {
        if (m_hWnd) {
            UnregisterWindow(m_hWnd);
            m_hWnd = 0;
        }
    }
    HWND Get() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

private:
    HWND m_hWnd = 0;
};
