#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// UTF-16 form files as the designer writes them: little-endian with a byte-order mark.
inline QByteArray Utf16File(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Little-endian UTF-16 bytes without a byte-order mark.
inline QString Utf16Text(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The text of a UTF-16 file; a marker text when the byte-order mark is missing.
inline QString Utf16FileText(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xff\xfe"))
        return QStringLiteral("<no byte-order mark>");
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder(bytes.mid(2));
}
