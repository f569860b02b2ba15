#include "ChartKernel/PostedText.h"

#include "platform/Window.h"

#include <memory>

BOOL PostMessageWithText(HWND window, UINT message, WPARAM wParam, const QString& text)
{
    auto copy = std::make_unique<QString>(text);
    if (!PostMessage(window, message, wParam, reinterpret_cast<LPARAM>(copy.get())))
        return FALSE;
    copy.release(); // the receiver's now
    return TRUE;
}

QString TakePostedText(LPARAM lParam)
{
    const std::unique_ptr<QString> text(reinterpret_cast<QString*>(lParam));
    return text ? *text : QString();
}
