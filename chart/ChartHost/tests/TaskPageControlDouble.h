#pragma once

// The chart control as the task pages see it: a focused frame id, the focus changes and the
// objects it is asked to add, its own window, and a host window that copies each notice
// during the call ("<frame> load <code> <name> <market> <event>" for an item request,
// "<frame> code <n> <text>" for the others).

#include "RecordingWindow.h"
#include "TaskPage.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"

#include "ChartKernel/ChartMessages.h"

#include <QStringList>

class TaskPageControlDouble : public ITaskPageControl {
public:
    explicit TaskPageControlDouble(int frameId) : m_frameId(frameId) {}
    int IsFrameSyncEvent() override { return sync; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int user) override
    {
        added.append(QStringLiteral("sync %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(user));
    }
    HWND ControlHwnd() override { return control.hwnd; }
    int GetCurrentChartID() override { return m_frameId; }
    void ChangeFrameFocus(int frameId) override { focused.append(frameId); }
    HWND HostHwnd() override { return host.hwnd; }

    class Host : public RecordingWindow {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CHART_HOST_NOTIFY && LOWORD(wParam) == CHART_HOST_LOAD_ITEM) {
                const auto* r = reinterpret_cast<const tagCommRequest*>(lParam);
                notices.append(QStringLiteral("%1 load %2 %3 %4 %5")
                                   .arg(HIWORD(wParam))
                                   .arg(r->strCode, r->strName)
                                   .arg(r->nMarket)
                                   .arg(r->nEventValue));
            } else if (message == WM_CHART_HOST_NOTIFY) {
                notices.append(QStringLiteral("%1 code %2 %3")
                                   .arg(HIWORD(wParam))
                                   .arg(LOWORD(wParam))
                                   .arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))));
            }
            return RecordingWindow::WindowProc(message, wParam, lParam);
        }
        QStringList notices;
    } host;
    RecordingWindow control;
    int sync = 0;
    QStringList added;
    QList<int> focused;

private:
    int m_frameId;
};
