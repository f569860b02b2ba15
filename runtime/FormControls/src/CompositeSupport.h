#pragma once

#include "LogService/Log.h"
#include "platform/GdiColor.h"
#include "platform/MessageBox.h"

#include <QString>

// Log lines and message boxes of the composite form, under its own log source.
inline constexpr const char* kCompositeLogSource = "CompositeForm";

inline void compositeLog(int level, int line, const QString& text)
{
    CLog::SetInfo(line, kCompositeLogSource, level);
    CLog::Log("%s", text);
}

inline void compositeMessage(HWND owner, const QString& text)
{
    MessageBox(owner, text, QString(), MB_OK);
}
