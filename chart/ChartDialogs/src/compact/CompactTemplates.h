/*
 * Describes dialog controls as plain data. Small inline helpers each pick a window class and
 * button style and pass them, with id, text and rectangle, to one common function that returns the
 * ControlTemplate value. The functions declared ahead of them each return one dialog's template.
 * The helpers create no window and share no state.
 */
#pragma once

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

// The dialog templates of the compact chart dialogs, and the few control kinds they are
// written with (places in dialog units).
namespace chart_dialogs {

DialogTemplate ConfigMiniFrameTemplate();
DialogTemplate ConfigMiniChartFrameTemplate();
DialogTemplate ConfigMiniChartFunctionTemplate();
DialogTemplate ConfigMiniChartScreenTemplate();
DialogTemplate ConfigMiniChartFontTemplate();
DialogTemplate TotFrameConfigTemplate();

namespace compact_template {

constexpr DWORD BS_OWNERDRAW = 0x0000000B;
constexpr DWORD ES_NUMBER = 0x00002000;
constexpr DWORD ES_READONLY = 0x00000800;

// The text is read as UTF-8, so a caption may be Korean, while the class name is taken as Latin-1.
// The braces fill ControlTemplate by position, so their order must follow its members.
inline ControlTemplate Control(UINT id, const char* className, const char* text, QRect units, DWORD style,
                               bool visible = true)
{
    return {id, QString::fromLatin1(className), QString::fromUtf8(text), units, style, visible};
}
inline ControlTemplate Check(UINT id, const char* text, QRect units, bool visible = true)
{
    return Control(id, "Button", text, units, BS_AUTOCHECKBOX, visible);
}
inline ControlTemplate Radio(UINT id, const char* text, QRect units)
{
    return Control(id, "Button", text, units, BS_AUTORADIOBUTTON);
}
// The id comes last and defaults to IDC_STATIC; give a frame its own id when code has to show or
// hide it.
inline ControlTemplate Group(const char* text, QRect units, UINT id = IDC_STATIC)
{
    return Control(id, "Button", text, units, BS_GROUPBOX);
}
inline ControlTemplate Push(UINT id, const char* text, QRect units)
{
    return Control(id, "Button", text, units, BS_PUSHBUTTON);
}
inline ControlTemplate Label(const char* text, QRect units)
{
    return Control(IDC_STATIC, "Static", text, units, 0);
}
inline ControlTemplate Picker(UINT id, QRect units)
{
    return Control(id, "Button", "", units, BS_OWNERDRAW);
}
inline ControlTemplate Combo(UINT id, QRect units)
{
    return Control(id, "ComboBox", "", units, 0);
}
// ES_NUMBER and ES_READONLY can be passed as style.
inline ControlTemplate Edit(UINT id, QRect units, DWORD style = 0, bool visible = true)
{
    return Control(id, "Edit", "", units, style, visible);
}
inline ControlTemplate Spin(UINT id, QRect units, bool visible = true)
{
    return Control(id, "msctls_updown32", "", units, 0, visible);
}

} // namespace compact_template

} // namespace chart_dialogs
