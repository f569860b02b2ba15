#pragma once

// The keys the chart reacts to, as virtual keys: the platform's table for the navigation
// keys, the numeric pad's *, + and - (and the main keys' + and -, which zoom the same way)
// added here.

#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <QKeyEvent>

namespace chart_host {

constexpr UINT VK_CHART_MULTIPLY = 0x6A;
constexpr UINT VK_CHART_ADD = 0x6B;
constexpr UINT VK_CHART_SUBTRACT = 0x6D;

inline UINT ChartVirtualKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Asterisk:
        return VK_CHART_MULTIPLY;
    case Qt::Key_Plus:
        return VK_CHART_ADD;
    case Qt::Key_Minus:
        return VK_CHART_SUBTRACT;
    default:
        return VirtualKeyOf(event->key());
    }
}

// The keys the control consumes once the focused chart window had them: *, +, -, Delete,
// End, Page Up, Page Down and the arrows.
constexpr bool IsConsumedChartKey(UINT key)
{
    return key == VK_CHART_MULTIPLY || key == VK_CHART_ADD || key == VK_CHART_SUBTRACT || key == VK_DELETE
        || key == VK_END || key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
}

} // namespace chart_host
