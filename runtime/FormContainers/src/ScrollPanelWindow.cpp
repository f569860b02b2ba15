/*
 * Does the first steps of creating a container control: it connects the control to its form and
 * script, then to its parent window, and stops with null when the parent has no widget.
 */
#include "ScrollPanelWindow.h"

#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace formcontainers {

QWidget* BeginContainerWindow(CCtrlBase* control, HWND parent, IFormCtrl* form, int id, const char* logSource)
{
    // The form and its script are set before the parent is checked, so they stay set even when
    // null is returned.
    control->m_pFormCtrl = form;
    if (form)
        control->SetScript(form->GetScript());
    QWidget* holder = CCtrlBase::WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, logSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", control->GetClassNameW());
        return nullptr;
    }
    control->m_hParentWnd = parent;
    control->SetControlId(short(id));
    return holder;
}

} // namespace formcontainers
