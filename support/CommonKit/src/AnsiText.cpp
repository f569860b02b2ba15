#include "AnsiText.h"

#include "platform/CodePage.h"

namespace commonkit {

QByteArray ToAnsiText(const QString& text)
{
    return ToAnsi(text, CP_ACP);
}

QString FromAnsiText(const char* bytes, int length)
{
    return FromAnsi(QByteArray(bytes, length), CP_ACP);
}

} // namespace commonkit
