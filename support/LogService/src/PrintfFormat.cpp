#include "LogService/PrintfFormat.h"

#include <cstdio>
#include <string>
#include <vector>

std::int64_t CFormatArg::toInt() const
{
    switch (m_kind) {
    case Kind::Int:
        return m_int;
    case Kind::UInt:
    case Kind::Pointer:
        return static_cast<std::int64_t>(m_uint);
    case Kind::Double:
        return static_cast<std::int64_t>(m_double);
    case Kind::Text:
        return m_text.trimmed().toLongLong();
    }
    return 0;
}

std::uint64_t CFormatArg::toUInt() const
{
    switch (m_kind) {
    case Kind::Int:
        return static_cast<std::uint64_t>(m_int);
    case Kind::UInt:
    case Kind::Pointer:
        return m_uint;
    case Kind::Double:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(m_double));
    case Kind::Text:
        return m_text.trimmed().toULongLong();
    }
    return 0;
}

double CFormatArg::toDouble() const
{
    switch (m_kind) {
    case Kind::Int:
        return double(m_int);
    case Kind::UInt:
    case Kind::Pointer:
        return double(m_uint);
    case Kind::Double:
        return m_double;
    case Kind::Text:
        return m_text.trimmed().toDouble();
    }
    return 0;
}

QString CFormatArg::toText() const
{
    switch (m_kind) {
    case Kind::Int:
        return QString::number(m_int);
    case Kind::UInt:
        return QString::number(m_uint);
    case Kind::Pointer:
        return QStringLiteral("0x") + QString::number(m_uint, 16);
    case Kind::Double:
        return QString::number(m_double, 'f', 6);
    case Kind::Text:
        return m_text;
    }
    return {};
}

namespace {

// One conversion printed with the C library into a buffer sized by a first measuring call.
template <typename T>
QString printOne(const std::string& spec, T value)
{
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0)
        return {};
    std::vector<char> buffer(size_t(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    return QString::fromUtf8(buffer.data(), size);
}

QString pad(const QString& text, int width, bool left, QChar fill = QLatin1Char(' '))
{
    if (width <= text.size())
        return text;
    const QString padding(width - text.size(), fill);
    return left ? text + padding : padding + text;
}

bool isLengthChar(QChar c)
{
    switch (c.unicode()) {
    case 'h': case 'l': case 'L': case 'q': case 'j': case 'z': case 't': case 'w': case 'I':
        return true;
    default:
        return false;
    }
}

} // namespace

QString FormatPrintf(const char* format, std::initializer_list<CFormatArg> args)
{
    return FormatPrintf(QString::fromUtf8(format ? format : ""), args);
}

namespace {

QString formatRange(const QString& format, const CFormatArg* first, const CFormatArg* last)
{
    struct Range {
        const CFormatArg* first;
        const CFormatArg* last;
        const CFormatArg* begin() const { return first; }
        const CFormatArg* end() const { return last; }
        std::size_t size() const { return std::size_t(last - first); }
    } args{first, last};
    QString out;
    out.reserve(format.size() + 16 * int(args.size()));
    auto next = args.begin();
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype start = i++;
        if (i < n && format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        std::string flags;
        while (i < n && QStringLiteral("-+ #0").contains(format.at(i)))
            flags += char(format.at(i++).unicode());
        int width = -1;
        bool starWidth = false;
        if (i < n && format.at(i) == QLatin1Char('*')) {
            starWidth = true;
            ++i;
        } else {
            while (i < n && format.at(i).isDigit())
                width = (width < 0 ? 0 : width) * 10 + format.at(i++).digitValue();
        }
        int precision = -1;
        bool starPrecision = false;
        if (i < n && format.at(i) == QLatin1Char('.')) {
            ++i;
            precision = 0;
            if (i < n && format.at(i) == QLatin1Char('*')) {
                starPrecision = true;
                ++i;
            } else {
                while (i < n && format.at(i).isDigit())
                    precision = precision * 10 + format.at(i++).digitValue();
            }
        }
        while (i < n && isLengthChar(format.at(i))) {
            // "I32" / "I64" carry digits after the I.
            if (format.at(i) == QLatin1Char('I') && i + 2 < n && format.at(i + 1).isDigit())
                i += 2;
            ++i;
        }
        if (i >= n) {
            out += format.mid(start);
            break;
        }
        const char conv = char(format.at(i).unicode());
        ++i;
        if (starWidth) {
            if (next == args.end()) {
                out += format.mid(start, i - start);
                continue;
            }
            width = int(next->toInt());
            ++next;
            if (width < 0) {
                flags += '-';
                width = -width;
            }
        }
        if (starPrecision) {
            if (next == args.end()) {
                out += format.mid(start, i - start);
                continue;
            }
            precision = int(next->toInt());
            ++next;
        }
        if (!QByteArrayLiteral("diuoxXcsSfFeEgGaAp").contains(conv) || next == args.end()) {
            out += format.mid(start, i - start);
            continue;
        }
        const CFormatArg& arg = *next++;
        const bool left = flags.find('-') != std::string::npos;
        std::string spec = "%" + flags;
        if (width >= 0)
            spec += std::to_string(width);
        if (precision >= 0)
            spec += "." + std::to_string(precision);
        switch (conv) {
        case 'd':
        case 'i':
            if (arg.kind() == CFormatArg::Kind::Text && precision < 0) {
                // A text where a number was expected is shown as the text.
                out += pad(arg.toText(), width, left);
                break;
            }
            out += printOne(spec + "lld", static_cast<long long>(arg.toInt()));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            out += printOne(spec + "ll" + conv, static_cast<unsigned long long>(arg.toUInt()));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            out += printOne(spec + conv, arg.toDouble());
            break;
        case 'c': {
            QString text;
            if (arg.kind() == CFormatArg::Kind::Text)
                text = arg.toText().left(1);
            else
                text = QString(QChar(char16_t(arg.toUInt() & 0xFFFF)));
            out += pad(text, width, left);
            break;
        }
        case 's':
        case 'S': {
            QString text = arg.toText();
            if (precision >= 0)
                text.truncate(precision);
            out += pad(text, width, left);
            break;
        }
        case 'p':
            out += pad(QStringLiteral("%1").arg(arg.toUInt(), 2 * int(sizeof(void*)), 16, QLatin1Char('0')).toUpper(),
                       width, left);
            break;
        }
    }
    return out;
}

} // namespace

QString FormatPrintf(const QString& format, std::initializer_list<CFormatArg> args)
{
    return formatRange(format, args.begin(), args.end());
}

QString FormatPrintf(const QString& format, const QList<CFormatArg>& args)
{
    return formatRange(format, args.constData(), args.constData() + args.size());
}
