/*
 * Helper functions that act on a control, window or form passed in and keep no state of their own.
 * The zoom functions all depend on CanZoom, so they leave values unchanged until the control has a
 * form; TakeForm therefore stores the form before it zooms. Widget helpers turn a window handle
 * into a widget through CCtrlBase::WidgetOf and fall back to a neutral result when there is none.
 * For tooltips, ShownTooltip makes the text and RegisterTooltip hands a text to the form.
 */
#include "CtrlWindowOps.h"

#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WinScroll.h"

#include <QWidget>

#include <algorithm>

namespace formcontrols {

bool CanZoom(CCtrlBase& ctrl)
{
    return ctrl.m_pFormCtrl && !ctrl.IsImportCtrl();
}

int Zoomed(CCtrlBase& ctrl, int value, char axis)
{
    if (CanZoom(ctrl))
        ctrl.m_pFormCtrl->AdjustZoom(value, axis);
    return value;
}

void ZoomRect(CCtrlBase& ctrl, CRect& rect)
{
    if (CanZoom(ctrl))
        ctrl.m_pFormCtrl->AdjustZoom(rect);
}

void NormalizeRect(CCtrlBase& ctrl, CRect& rect)
{
    if (CanZoom(ctrl))
        ctrl.m_pFormCtrl->NormalizeZoom(rect);
}

// Only the position is zoomed; the width is already the current one. Example: if the form turns a
// design left of 20 into 40 and the control is 50 wide, the place runs from 40 to 90.
CRealRect PlaceAtLeft(CCtrlBase& ctrl, int designLeft)
{
    CRect place = ctrl.m_rcReal.GetRect();
    place.left = Zoomed(ctrl, designLeft, 'x');
    place.right = place.left + ctrl.m_rcReal.Width();
    return CRealRect(place);
}

CRealRect PlaceAtTop(CCtrlBase& ctrl, int designTop)
{
    CRect place = ctrl.m_rcReal.GetRect();
    place.top = Zoomed(ctrl, designTop, 'y');
    place.bottom = place.top + ctrl.m_rcReal.Height();
    return CRealRect(place);
}

QWidget* MovedWindow(CCtrlBase& ctrl)
{
    QWidget* window = ctrl.GetCtrlWindow();
    if (ctrl.m_pWrapWnd && window) {
        window = window->parentWidget();
        // If either parent level is missing the result is null, not the inner window.
        window = window ? window->parentWidget() : nullptr;
    }
    return window;
}

CPoint ScrollPosition(HWND window)
{
    if (!window)
        return CPoint();
    return CPoint(GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT));
}

void InvalidateOn(HWND window, const CRect& rect)
{
    if (QWidget* widget = CCtrlBase::WidgetOf(window))
        widget->update(rect.ToQRect());
}

void InvalidateWhole(QWidget* window)
{
    if (window)
        window->update();
}

CRect ClientRectOf(HWND window)
{
    const QWidget* widget = CCtrlBase::WidgetOf(window);
    return widget ? CRect(widget->rect()) : CRect();
}

CPoint ClientToScreen(HWND window, CPoint point)
{
    const QWidget* widget = CCtrlBase::WidgetOf(window);
    return widget ? CPoint(widget->mapToGlobal(point.ToQPoint())) : point;
}

CPoint ScreenToClient(HWND window, CPoint point)
{
    const QWidget* widget = CCtrlBase::WidgetOf(window);
    return widget ? CPoint(widget->mapFromGlobal(point.ToQPoint())) : point;
}

void ApplyFont(QWidget* window, const CFontRes& font)
{
    if (!window)
        return;
    window->setFont(font.IsEmpty() ? QFont() : font.GetFont());
    window->update();
}

void ShowAndRedraw(QWidget* window, int show)
{
    if (!window)
        return;
    window->setVisible(show != 0);
    window->update();
}

void TakeForm(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id)
{
    ctrl.m_pFormCtrl = form;
    ctrl.SetScript(form ? form->GetScript() : nullptr);
    ctrl.m_hParentWnd = parent;
    ctrl.SetControlId(short(id));
    // CanZoom reads the form stored above, so a true answer also means that form is not null.
    if (CanZoom(ctrl))
        form->AdjustZoom(ctrl.m_rcReal);
}

QWidget* BeginCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source)
{
    QWidget* holder = CCtrlBase::WidgetOf(parent);
    if (!holder) {
        // Even a failed creation leaves the control with its form and script, but the parent, the
        // id and the zoomed rectangle are not set.
        ctrl.m_pFormCtrl = form;
        ctrl.SetScript(form ? form->GetScript() : nullptr);
        CLog::SetInfo(__LINE__, source, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", QString::fromLatin1(source));
        return nullptr;
    }
    TakeForm(ctrl, parent, form, id);
    return holder;
}

bool AnswerTextMessage(UINT message, WPARAM wParam, LPARAM lParam, const QString& text, LRESULT& result)
{
    if (message == WM_GETTEXTLENGTH) {
        result = text.size();
        return true;
    }
    if (message != WM_GETTEXT)
        return false;
    auto* buffer = reinterpret_cast<char16_t*>(lParam);
    result = 0;
    if (!buffer || wParam == 0)
        return true;
    // wParam counts the closing zero too. Example: "hello" with wParam 4 copies 3 characters, puts
    // the zero at index 3 and answers 3. A wParam of 0 was handled above, as it would give -1
    // here.
    const qsizetype count = std::min<qsizetype>(text.size(), qsizetype(wParam) - 1);
    std::copy_n(text.utf16(), count, buffer);
    buffer[count] = 0;
    result = count;
    return true;
}

QString ShownTooltip(CCtrlBase& ctrl)
{
    // Works on a copy, so the stored tooltip keeps its "^" signs and its untranslated text.
    QString text = ctrl.IsDesignMode() && ctrl.m_hParentWnd ? I18NScreen(ctrl.m_strTooltip) : ctrl.m_strTooltip;
    text.replace(QLatin1Char('^'), QLatin1Char('\n'));
    return text;
}

void RegisterTooltip(CCtrlBase& ctrl, const QString& text)
{
    if (!ctrl.m_pFormCtrl)
        return;
    // A windowed control whose window does not exist yet registers nothing, so it has to be
    // registered again once m_hWnd is set.
    if (ctrl.GetControlType() & CTL_TYPE_WINDOWLESS) {
        // The container shows the tip over the control's place; a hidden control has none.
        const CRect place = ctrl.m_rcReal.GetRect();
        ctrl.m_pFormCtrl->AddTooltip(ctrl.m_bShow ? text : QString(), &place, ctrl.m_nCtrlId);
    } else if (ctrl.m_hWnd) {
        ctrl.m_pFormCtrl->AddTooltip(ctrl.m_hWnd, text);
    }
}

} // namespace formcontrols
