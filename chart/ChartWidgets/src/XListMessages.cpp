/*
 * Registers the list's window messages by name on the first call and returns the same table on
 * later calls.
 */
#include "ChartWidgets/XListMessages.h"

#include "platform/Window.h"

const CXListMessages& XListMessages()
{
    // The names fill the fields of CXListMessages in declaration order, so a new one must stand at
    // its field's position.
    static const CXListMessages messages{
        RegisterWindowMessage(QStringLiteral("WM_XLISTCTRL_CHECKBOX_CLICKED")),
        RegisterWindowMessage(QStringLiteral("WM_XLISTCTRL_COMBO_SELECTION")),
        RegisterWindowMessage(QStringLiteral("WM_XLISTCTRL_COLOR_CHANGE")),
        RegisterWindowMessage(QStringLiteral("WM_XLISTCTRL_END_LABEL_EDIT")),
        RegisterWindowMessage(QStringLiteral("WM_XCOMBOLIST_VK_RETURN")),
        RegisterWindowMessage(QStringLiteral("WM_XCOMBOLIST_VK_ESCAPE")),
        RegisterWindowMessage(QStringLiteral("WM_XCOMBOLIST_LBUTTONUP")),
        RegisterWindowMessage(QStringLiteral("WM_XCOMBOLIST_KEYDOWN")),
    };
    return messages;
}
