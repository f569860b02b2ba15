/*
 * Joins a control to its form and parent window and sets the window's geometry.
 */
#include "ControlWindow.h"

#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QWidget>

#include <cmath>

QWidget* PlaceControlWindow(QWidget* window, CCtrlBase& control, HWND parent, IFormCtrl* form, int id,
                            const char* source, const char* failure)
{
    // Form and script are stored before the parent is checked, so they are set even when null is
    // returned.
    control.m_pFormCtrl = form;
    control.SetScript(form ? form->GetScript() : nullptr);
    QWidget* holder = CCtrlBase::WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, source, CLog::LOG_ERROR);
        CLog::Log("%s", QString::fromLatin1(failure));
        return nullptr;
    }
    control.m_hParentWnd = parent;
    control.SetControlId(short(id));
    // The zoom changes m_rcReal in place and so must come before the geometry is read; import
    // controls skip it.
    if (form && !control.IsImportCtrl())
        form->AdjustZoom(control.m_rcReal);
    window->setParent(holder);
    const CRealRect& rect = control.m_rcReal;
    window->setGeometry(int(std::lround(rect.m_dLeft)), int(std::lround(rect.m_dTop)), rect.Width(), rect.Height());
    return holder;
}
