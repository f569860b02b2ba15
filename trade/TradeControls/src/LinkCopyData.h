#pragma once

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QString>

// The copy-data texts the link controls exchange with programs outside the terminal:
// NUL-terminated UTF-16, the byte count with the terminator in cbData.
namespace linkcopy {

// The characters of the block up to the first NUL, never more than cbData / 2 of them.
QString ReadText(const COPYDATASTRUCT* data);
// Sends WM_COPYDATA with the code and the text (cbData = characters × 2 + 2) from `from`
// to `to`; an empty text is sent without data. The receiver's answer, 0 when it is gone.
LRESULT SendText(HWND to, HWND from, ULONG_PTR code, const QString& text);

} // namespace linkcopy
