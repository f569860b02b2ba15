#pragma once

#include "RecordingWindow.h"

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
        texts.append(lParam ? WideText(lParam) : QString());
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QStringList texts;
};
