#include "LinkCopyData.h"

#include "platform/Window.h"

namespace linkcopy {

QString ReadText(const COPYDATASTRUCT* data)
{
    if (!data || !data->lpData || data->cbData < 2)
        return {};
    const auto* chars = static_cast<const char16_t*>(data->lpData);
    const qsizetype limit = qsizetype(data->cbData / 2);
    qsizetype length = 0;
    while (length < limit && chars[length] != 0)
        ++length;
    return QString::fromUtf16(chars, length);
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
