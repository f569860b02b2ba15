#pragma once

#include "RecordingWindow.h"

#include "ChartPaint/BasicBlock.h"

#include <QString>
#include <QStringList>

// The wide text a message carries in its lParam (valid only during the call).
inline QString WideText(LPARAM lParam)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
}

// A window that also keeps the wide text of each message.
struct TextRecordingWindow : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The data windows' refresh notices carry a flag, not a text.
        const bool notice = message == WM_CHART_DATAGRID_UPDATE || message == WM_CHART_DATATRACE_UPDATE
                            || message == WM_CHART_DATAWATCH_UPDATE;
        texts.append(lParam && !notice ? WideText(lParam) : QString());
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    // The texts of the messages of one kind, in order.
    QStringList Texts(UINT message) const
    {
        QStringList shown;
        for (qsizetype i = 0; i < messages.size(); ++i)
            if (messages.at(i).message == message)
                shown.append(texts.at(i));
        return shown;
    }
    QStringList texts;
};
