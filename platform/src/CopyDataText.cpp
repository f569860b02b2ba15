#include "platform/CopyDataText.h"

QString CopyDataText(const COPYDATASTRUCT* data)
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
