#include "AnsiText.h"

#include "platform/CodePage.h"

namespace commonkit {

QByteArray ToAnsiText(const QString& text)
{
    return ToAnsi(text, CP_ACP);
}

QString FromAnsiText(const char* bytes, int length)
{
    // Read in place: the decoder reads the bytes during the call only.
    return FromAnsi(QByteArray::fromRawData(bytes, length), CP_ACP);
}

} // namespace commonkit
