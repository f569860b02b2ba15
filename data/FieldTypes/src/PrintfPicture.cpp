#include "PrintfPicture.h"

#include "CrtNumbers.h"

namespace kavra::fieldtypes {

namespace {

constexpr int kMaxWidth = 1023;

// Literal text of a picture with "%%" read as "%"; false at a lone "%".
bool appendLiteral(const QString& picture, qsizetype& i, QString& out)
{
    while (i < picture.size()) {
        const QChar c = picture.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < picture.size() && picture.at(i + 1) == QLatin1Char('%')) {
            out += c;
            i += 2;
            continue;
        }
        return true; // a conversion starts here
    }
    return true;
}

bool readNumber(const QString& picture, qsizetype& i, QByteArray& spec)
{
    int value = 0;
    while (i < picture.size() && picture.at(i).isDigit() && picture.at(i).unicode() < 128) {
        value = value * 10 + (picture.at(i).unicode() - '0');
        if (value > kMaxWidth)
            return false;
        spec += char(picture.at(i).unicode());
        ++i;
    }
    return true;
}

bool startsWith(const QString& picture, qsizetype i, const char* text)
{
    return QStringView(picture).mid(i).startsWith(QLatin1String(text));
}

} // namespace

bool CPrintfPicture::Parse(const QString& picture, Kind kind)
{
    m_prefix.clear();
    m_suffix.clear();
    m_spec = "%";
    qsizetype i = 0;
    appendLiteral(picture, i, m_prefix);
    if (i >= picture.size())
        return false; // no conversion at all
    ++i; // the "%"

    while (i < picture.size() && QStringLiteral("-+ #0").contains(picture.at(i)))
        m_spec += char(picture.at(i++).unicode());
    if (!readNumber(picture, i, m_spec))
        return false;
    if (i < picture.size() && picture.at(i) == QLatin1Char('.')) {
        m_spec += '.';
        ++i;
        if (!readNumber(picture, i, m_spec))
            return false;
    }

    // Length modifier, as the Windows run-time reads it.
    int bits = 0; // 0: none given
    bool wideDouble = false;
    if (startsWith(picture, i, "I64")) {
        bits = 64, i += 3;
    } else if (startsWith(picture, i, "I32")) {
        bits = 32, i += 3;
    } else if (startsWith(picture, i, "ll")) {
        bits = 64, i += 2;
    } else if (startsWith(picture, i, "hh")) {
        bits = 8, i += 2;
    } else if (startsWith(picture, i, "h")) {
        bits = 16, i += 1;
    } else if (startsWith(picture, i, "l")) {
        bits = 32, i += 1;
    } else if (startsWith(picture, i, "L")) {
        wideDouble = true, i += 1;
    }
    if (i >= picture.size())
        return false;
    const char conversion = picture.at(i).unicode() < 128 ? char(picture.at(i).unicode()) : '\0';
    ++i;

    if (kind == Kind::Double) {
        if (!conversion || !QByteArray("fFeEgGaA").contains(conversion))
            return false;
        if (bits != 0 && bits != 32) // only "l" (ignored) may stand before a double
            return false;
        m_spec += conversion;
    } else {
        if (wideDouble || !conversion || !QByteArray("diuoxX").contains(conversion))
            return false;
        m_bits = bits == 0 ? 32 : bits; // a plain %d reads 32 bits
        m_unsigned = conversion != 'd' && conversion != 'i';
        m_spec += "ll";
        m_spec += conversion;
    }

    appendLiteral(picture, i, m_suffix);
    return i >= picture.size(); // a second conversion is refused
}

QString CPrintfPicture::PrintDouble(double value, int maxChars) const
{
    return (m_prefix + PrintNumberC(m_spec.constData(), value, maxChars) + m_suffix).left(maxChars);
}

QString CPrintfPicture::PrintInteger(std::int64_t value, int maxChars) const
{
    QString number;
    if (m_unsigned) {
        unsigned long long narrowed = static_cast<std::uint64_t>(value);
        if (m_bits < 64)
            narrowed &= (1ULL << m_bits) - 1;
        number = PrintNumberC(m_spec.constData(), narrowed, maxChars);
    } else {
        long long narrowed = value;
        if (m_bits == 32)
            narrowed = static_cast<std::int32_t>(value);
        else if (m_bits == 16)
            narrowed = static_cast<std::int16_t>(value);
        else if (m_bits == 8)
            narrowed = static_cast<std::int8_t>(value);
        number = PrintNumberC(m_spec.constData(), narrowed, maxChars);
    }
    return (m_prefix + number + m_suffix).left(maxChars);
}

} // namespace kavra::fieldtypes
