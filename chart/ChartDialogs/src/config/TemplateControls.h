/*
 * Small inline builders that turn an id, text and rectangle into a ControlTemplate, each fixing
 * the window class and button style for one kind of control. They keep no state, so a page
 * template can call them in any order inside its control list.
 */
#pragma once

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

// The controls a page template is written with, each at its place in dialog units; the
// texts are UTF-8.
namespace chart_dialogs::template_controls {

inline ControlTemplate GroupBox(const char* text, QRect units)
{
    // The shared IDC_STATIC means a group box cannot be looked up by id.
    return {IDC_STATIC, QStringLiteral("Button"), QString::fromUtf8(text), units, BS_GROUPBOX, true};
}

inline ControlTemplate CheckBox(UINT id, const char* text, QRect units, bool visible = true)
{
    return {id, QStringLiteral("Button"), QString::fromUtf8(text), units, BS_AUTOCHECKBOX, visible};
}

inline ControlTemplate RadioButton(UINT id, const char* text, QRect units)
{
    return {id, QStringLiteral("Button"), QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, true};
}

inline ControlTemplate PushButton(UINT id, const char* text, QRect units)
{
    return {id, QStringLiteral("Button"), QString::fromUtf8(text), units, BS_PUSHBUTTON, true};
}

// Takes an id, unlike GroupBox, so a text that changes at run time can be found; a fixed one can
// pass IDC_STATIC.
inline ControlTemplate Label(UINT id, const char* text, QRect units, bool visible = true)
{
    return {id, QStringLiteral("Static"), QString::fromUtf8(text), units, 0, visible};
}

inline ControlTemplate Edit(UINT id, QRect units, bool visible = true)
{
    return {id, QStringLiteral("Edit"), QString(), units, 0, visible};
}

inline ControlTemplate Spin(UINT id, QRect units, bool visible = true)
{
    // Describes the arrows alone; the number field beside them needs its own Edit entry and id.
    return {id, QStringLiteral("msctls_updown32"), QString(), units, 0, visible};
}

inline ControlTemplate ComboBox(UINT id, QRect units)
{
    return {id, QStringLiteral("ComboBox"), QString(), units, 0, true};
}

} // namespace chart_dialogs::template_controls
