#pragma once

#include "platform/WinMessages.h"

#include <QString>

#include <vector>

class QObject;

namespace kavra::platform::detail {

// The private message that carries a descendant search to the ancestor's thread (and
// process): a copy-data record with the class name in UTF-16; the answer is the handle. It
// lies above the 16-bit range of window messages, so no window procedure ever sees it.
constexpr UINT kFindDescendantMessage = 0x7FFF0001u;

// Messages whose lParam is a COPYDATASTRUCT whose bytes travel with the message.
inline bool carriesCopyData(UINT message)
{
    return message == WM_COPYDATA || message == kFindDescendantMessage;
}

struct LocalHandle {
    HWND hWnd = 0;
    const QObject* owner = nullptr;
    QString className;
};

// The windows of this process, in handle order (implemented with the registry).
std::vector<LocalHandle> localHandles();

// Runs the search for a window of this process on its thread.
LRESULT findDescendantHere(HWND ancestor, const COPYDATASTRUCT* request);

} // namespace kavra::platform::detail
