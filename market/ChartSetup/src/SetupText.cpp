/*
 * Reads numbers from the start of a text with the C library, and normalises colour texts through
 * CColorRes.
 */
#include "SetupText.h"

#include "ResourceStore/ColorRes.h"

#include <cstdlib>

long LeadingLong(const QString& text)
{
    // The local array keeps the bytes alive while strtol reads them; a value out of range comes
    // back as the nearest limit of long.
    const QByteArray bytes = text.toLatin1();
    return std::strtol(bytes.constData(), nullptr, 10);
}

double LeadingReal(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}

QString NormalColorText(const QString& text)
{
    CColorRes color;
    color.FromString(text);
    return color.ToPropertyString();
}
