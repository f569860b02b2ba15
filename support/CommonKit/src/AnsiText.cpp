#include "AnsiText.h"

#include <QStringDecoder>

QString commonkit::DecodeFileText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return FromAnsiText(bytes.constData(), int(bytes.size()));
}

#if __has_include("platform/CodePage.h")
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

#else
// Until the platform's code pages are there.
#include <iconv.h>

namespace commonkit {

static QByteArray Convert(const char* to, const char* from, const QByteArray& in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    QByteArray out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
            ++src;
            --srcLeft;
        }
    }
    iconv_close(cd);
    out.truncate(out.size() - int(dstLeft));
    return out;
}

QByteArray ToAnsiText(const QString& text)
{
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return Convert("CP949", "UTF-16LE", utf16);
}

QString FromAnsiText(const char* bytes, int length)
{
    const QByteArray utf16 = Convert("UTF-16LE", "CP949", QByteArray(bytes, length));
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
}

} // namespace commonkit
#endif
