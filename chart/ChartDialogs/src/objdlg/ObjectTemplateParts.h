#pragma once

#include "config/TemplateControls.h"

#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

// The pieces every chart-object dialog's template is made of, beyond the shared controls.
namespace chart_dialogs::object_templates {

inline constexpr DWORD kObjectDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A report list with its border.
inline ControlTemplate ObjectList(UINT id, QRect units)
{
    return {id, QStringLiteral("SysListView32"), QString(), units, WS_BORDER, true};
}

// A colour picker's place: a push button the dialog binds its picker to.
inline ControlTemplate ColourButton(UINT id, QRect units)
{
    return template_controls::PushButton(id, "", units);
}

} // namespace chart_dialogs::object_templates
