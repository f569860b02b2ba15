/*
 * Holds one field value as text, together with its formatted text and a flag telling whether that
 * text is out of date. Assignments convert to text and go through Assign, which raises the flag
 * only when the text differs; SetCachedValue stores a formatted text and lowers it. Number reads
 * parse the start of the stored text each time.
 */
#include "FieldTypes/FieldItem.h"

#include "CrtNumbers.h"
#include "LocaleFormat.h"

#include <utility>

using namespace kavra::fieldtypes;

CFieldItem::CFieldItem() = default;

// Copies the cached text and the flags too, unlike the assignment below.
CFieldItem::CFieldItem(const CFieldItem& other) = default;

CFieldItem::~CFieldItem() = default;

// Takes over only the value and marks the item changed even when the texts are equal, because the
// cached text here may have been made with another format.
CFieldItem& CFieldItem::operator=(const CFieldItem& other)
{
    if (this != &other)
        m_strValue = other.m_strValue;
    m_bChanged = 1;
    return *this;
}

CFieldItem& CFieldItem::operator=(const QString& text)
{
    Assign(text);
    return *this;
}

CFieldItem& CFieldItem::operator=(const char16_t* text)
{
    // A null pointer is stored as an empty text.
    Assign(text ? QString::fromUtf16(text) : QString());
    return *this;
}

CFieldItem& CFieldItem::operator=(int value)
{
    Assign(QString::number(value));
    return *this;
}

CFieldItem& CFieldItem::operator=(long value)
{
    Assign(QString::number(value));
    return *this;
}

CFieldItem& CFieldItem::operator=(float value)
{
    Assign(FloatToVariantText(value));
    return *this;
}

CFieldItem& CFieldItem::operator=(double value)
{
    Assign(DoubleToVariantText(value));
    return *this;
}

CFieldItem::operator int() const
{
    return ReadLeadingInt(m_strValue);
}

CFieldItem::operator long() const
{
    // Read as 64 bits and then narrowed to long, whose width depends on the platform.
    return long(ReadLeadingInt64(m_strValue));
}

CFieldItem::operator float() const
{
    return float(ReadLeadingDouble(m_strValue));
}

CFieldItem::operator double() const
{
    // Takes the text as it stands; apostrophes and group separators are handled only in
    // CField::GetAtDouble.
    return ReadLeadingDouble(m_strValue);
}

void CFieldItem::SetCachedValue(const QString& text)
{
    m_strCachedValue = text;
    m_bChanged = 0;
}

void CFieldItem::Swap(CFieldItem& other)
{
    // Value, cached text and flag move together, so each cached text stays with the value it was
    // made from.
    std::swap(m_strValue, other.m_strValue);
    std::swap(m_strCachedValue, other.m_strCachedValue);
    std::swap(m_bChanged, other.m_bChanged);
}

void CFieldItem::Assign(const QString& text)
{
    // An equal text keeps the cached one usable and saves formatting it again.
    if (text == m_strValue)
        return;
    m_strValue = text;
    m_bChanged = 1;
}
