// The form window's behaviour: painting, size changes, the wait cursor that holds off
// input while the screen waits for data, the tooltip of the controls, the status-bar text
// for the host, and the form-wide redraw and origin reset.
#include "FormContainers/StdFormContainer.h"

#include "ContainerChildren.h"
#include "FormWindowState.h"

#include "CommonKit/MemDC.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "platform/GdiColor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

using formcontainers::ForEachChild;

CFormWindowState::~CFormWindowState()
{
    ShowWaitCursor(false);
}

void CFormWindowState::ShowWaitCursor(bool show)
{
    if (show == waitCursorShown)
        return;
    // A disabled window shows no cursor of its own: the wait cursor is the application's.
    if (show)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    waitCursorShown = show;
}

void CFormWindowStateDeleter::operator()(CFormWindowState* state) const
{
    delete state;
}

CFormWindowState& CStdFormContainer::WindowState()
{
    if (!m_pWindowState)
        m_pWindowState.reset(new CFormWindowState);
    return *m_pWindowState;
}

// ---- painting and size

void CStdFormContainer::OnPaint(QPainter* dc, const CRect& clip)
{
    // Drawn off screen and copied at once, so that nothing flickers.
    CMemDC memory(dc, clip.ToQRect());
    memory->fillRect(clip.ToQRect(), ColorFromRef(GetBackColor()));
    CRect area = clip;
    RedrawWindowLessChild(memory, area);
}

void CStdFormContainer::OnSize(UINT type, int width, int height)
{
    if (m_nResizeType == RESIZE_FIXED)
        return;
    if (m_nResizeType == RESIZE_HORIZONTAL)
        width = m_rcReal.Width();
    else if (m_nResizeType == RESIZE_VERTICAL)
        height = m_rcReal.Height();
    ResizeChildren(int(type), width, height);
    if (!m_bLoading)
        EventCall(QStringLiteral("OnSize"), nullptr, QStringLiteral("iidd"), width, height, m_ZoomRate.m_dX,
                  m_ZoomRate.m_dY);
}

void CStdFormContainer::RedrawFormWindow()
{
    QWidget* window = GetCtrlWindow();
    if (!window)
        return;
    // Enabling updates repaints the window and every child in the next paint cycle.
    window->setUpdatesEnabled(true);
    window->update();
}

// ---- wait cursor: only the top form of a chain of forms counts

LRESULT CStdFormContainer::OnSetCursor()
{
    const bool waiting = m_nWaitCount >= 1;
    if (QWidget* window = GetCtrlWindow()) {
        if (waiting)
            window->setCursor(Qt::WaitCursor);
        else
            window->unsetCursor();
    }
    if (waiting || m_pWindowState)
        WindowState().ShowWaitCursor(waiting);
    return waiting ? 1 : 0;
}

void CStdFormContainer::SetWaitCursor()
{
    if (!m_bScreenBlock) {
        PostMessage(m_hWnd, WM_SETCURSOR);
        return;
    }
    IFormCtrl* top = GetTopParent();
    if (top && top != this) {
        // The top form's window holds off the input of the whole screen; this one stays
        // enabled, so that nothing is left disabled when the top form's wait ends.
        top->SetWaitCursor();
        return;
    }
    if (QWidget* window = GetCtrlWindow())
        window->setEnabled(false);
    ++m_nWaitCount;
    PostMessage(m_hWnd, WM_SETCURSOR);
}

void CStdFormContainer::ReleaseWaitCursor()
{
    IFormCtrl* top = GetTopParent();
    if (top && top != this) {
        top->ReleaseWaitCursor();
        return;
    }
    if (--m_nWaitCount > 0)
        return;
    ResetWaitCursor();
}

void CStdFormContainer::ResetWaitCursor()
{
    IFormCtrl* top = GetTopParent();
    if (top && top != this) {
        top->ResetWaitCursor();
        return;
    }
    m_nWaitCount = 0;
    if (QWidget* window = GetCtrlWindow())
        window->setEnabled(true);
    PostMessage(m_hWnd, WM_SETCURSOR);
}

// ---- tooltip

void CStdFormContainer::AddTooltip(HWND window, const QString& text)
{
    if (!IsRunMode())
        return;
    CFormTooltip& tooltip = WindowState().tooltip;
    tooltip.SetFont(m_ZoomFont);
    tooltip.SetWindowTool(WidgetOf(window), text);
}

void CStdFormContainer::AddTooltip(const QString& text, const RECT* rect, int id)
{
    if (!IsRunMode() || !rect)
        return;
    CFormTooltip& tooltip = WindowState().tooltip;
    tooltip.SetFont(m_ZoomFont);
    tooltip.SetRectTool(GetCtrlWindow(), id, CRect(*rect), text);
}

// ---- host, redraw and origin

void CStdFormContainer::AddLogMessage(const QString& text, BYTE level)
{
    CLog::SetStatusBar(text);
    // The text lives until the host has taken it: the message is sent, not posted.
    const auto textParameter = WPARAM(text.utf16());
    IFormFrame* frame = HostingFrame();
    if (frame && frame->GetHwnd()) {
        SendMessage(frame->GetHwnd(), kWmStatusText, textParameter, LPARAM(level));
        return;
    }
    if (m_pFormDlg)
        SendMessage(m_pFormDlg->GetHwnd(), kWmStatusText, textParameter, LPARAM(level));
}

void CStdFormContainer::ResetOriginRect()
{
    // The container passes its origin on to every child as well.
    CRect origin = m_rcOrigin;
    SetDesignRect(origin);
    ForEachChild(m_arrPane, [](CCtrlBase* child) {
        CRect childOrigin = *child->GetOriginRect();
        child->SetDesignRect(childOrigin);
    });
    EventCall(QStringLiteral("OnResetOriginRect"), nullptr, QStringLiteral("i"), m_nSizeType);
}
