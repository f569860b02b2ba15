// What the chart window reports back after it checked the event rules on real-time data:
// each rule stored again, and a fired rule's text, which turns into the combination notice
// once every enabled rule has fired.
#include "ChartPaint/BasicBlock.h"

#include "ChartHostWindow.h"
#include "PaneLog.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <string>

void CBasicBlock::SetEventHistoryData(int i, const tagEventHistoryInfo& rule)
{
    if (i < 0 || i >= m_EventHistory.size()) {
        qCWarning(lcChartPane) << "SetEventHistoryData" << i << "of" << m_EventHistory.size();
        return;
    }
    m_EventHistory[i] = rule;
}

int CBasicBlock::SetEventHistoryResult(int i, const QString& text)
{
    if (i < 0 || i >= m_EventHistory.size()) {
        qCWarning(lcChartPane) << "SetEventHistoryResult" << i << "of" << m_EventHistory.size();
        return -1;
    }
    m_EventHistory[i].nExtra = text.isEmpty() ? 0 : 1;
    if (text.isEmpty())
        return -1;

    // The combination fires only when every enabled rule has fired.
    int enabled = 0;
    for (const tagEventHistoryInfo& rule : m_EventHistory) {
        if (rule.nOrderCheck != 1)
            continue;
        ++enabled;
        if (rule.nExtra == 0)
            return -1;
    }
    if (enabled == 0)
        return -1;

    const int order = m_EventHistoryOrder;
    if (order == 1 || order == 2) {
        QString notice = text;
        const qsizetype bracket = text.indexOf(u']');
        if (enabled >= 2 && bracket >= 0)
            notice = text.left(bracket) + QStringLiteral("이벤트 조합 발생");
        // The text lives for the call only: the control copies it.
        const std::u16string wide = notice.toStdU16String();
        if (m_ParentCtrl)
            SendMessage(m_ParentCtrl, WM_CHART_OBS_EVENT,
                        order == 2 ? CHART_OBS_EVENT_COMBINED_ORDERED : CHART_OBS_EVENT_COMBINED,
                        reinterpret_cast<LPARAM>(wide.c_str()));
        return enabled;
    }
    if (order == 3 && m_ParentCtrl && m_ParentMger) {
        if (const HWND host = ChartHostWindow(m_ParentCtrl)) {
            tagEventOrderNotice notice;
            notice.strCode = m_BaseCode;
            const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(m_ParentMger)));
            SendMessage(host, WM_CHART_HOST_EVENT, WPARAM(unsigned(id)) * 65536 + CHART_HOST_EVENT_ORDER,
                        reinterpret_cast<LPARAM>(&notice));
        }
    }
    return -1;
}
