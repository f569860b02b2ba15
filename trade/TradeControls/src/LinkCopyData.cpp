#include "LinkCopyData.h"

#include "platform/CopyDataText.h"
#include "platform/Window.h"

namespace linkcopy {

QString ReadText(const COPYDATASTRUCT* data)
{
    return CopyDataText(data);
}

LRESULT SendText(HWND to, HWND from, ULONG_PTR code, const QString& text)
{
    if (!to)
        return 0;
    COPYDATASTRUCT data{code, 0, nullptr};
    if (!text.isEmpty()) {
        data.cbData = DWORD(text.size() * 2 + 2);
        // utf16() ends with a NUL, which the byte count includes.
        data.lpData = const_cast<void*>(static_cast<const void*>(text.utf16()));
    }
    return SendMessage(to, WM_COPYDATA, WPARAM(from), LPARAM(&data));
}

} // namespace linkcopy
