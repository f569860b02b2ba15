/*
 * Prepares a control for its window in two stages: form and script first, then the parent handle
 * and id, which stay untouched when the parent has no widget.
 */
#include "ContainerWindowCreate.h"

#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace formcontainers {

QWidget* BeginContainerCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source)
{
    ctrl.m_pFormCtrl = form;
    if (form)
        ctrl.SetScript(form->GetScript());
    QWidget* holder = CCtrlBase::WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, source, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", ctrl.GetClassNameW());
        return nullptr;
    }
    ctrl.m_hParentWnd = parent;
    ctrl.SetControlId(short(id));
    return holder;
}

} // namespace formcontainers
