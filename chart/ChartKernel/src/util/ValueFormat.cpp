#include "ChartKernel/ValueFormat.h"

#include "ChartKernel/ChartTypes.h"
#include "util/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using chart_text::FormatNumber;

namespace {

using chart_text::kNotAvailable;
// The longest text a formatter writes: its work area holds 29 characters.
constexpr qsizetype kLongestText = 29;
constexpr double kLargestShown = 1e18;
constexpr double kZeroBelow = 1e-8;

QString wholeNumber(double value)
{
    return FormatNumber(QStringLiteral("%.0f"), value);
}

// The number written with the format, with thousands separators when asked for and the
// number is 1000 or more in magnitude; "N/A" when the text would not fit the work area.
QString formatFitting(const QString& format, double shown, int comma)
{
    QString text = FormatNumber(format, shown);
    if (text.size() > kLongestText)
        return kNotAvailable;
    if (comma == 1 && (shown >= 1000 || shown <= -1000))
        InsertCommaWithSpace(text, 3);
    return text;
}

// A field width or decimal count that cannot give a text that fits.
bool tooWide(int count)
{
    return count > kLongestText;
}

// "N/A" padded as a number in a field of width characters with decimals places would be.
QString paddedNotAvailable(int width, int decimals)
{
    qsizetype spaces = qMax(0, width - 3);
    if (decimals > 0)
        spaces += qsizetype(decimals) + 1;
    spaces = qMin(spaces, kLongestText - kNotAvailable.size());
    return kNotAvailable + QString(spaces, u' ');
}

bool isUnshowable(double value)
{
    return std::isnan(value) || std::fabs(value) > kLargestShown || value == CHART_EMPTY_VALUE
        || value == CHART_NO_MAXIMUM;
}

// Decimal places of a unit as MakeFloatFormatData(unit) counts them.
QString unitFormat(double unit)
{
    double x = chart_text::ReadLeadingDouble(FormatNumber(QStringLiteral("%.2f"), 1.0 / unit));
    int places = 0;
    // 1/unit has at most 309 whole digits; the bound only stops an infinite quotient.
    do {
        x /= 10;
        ++places;
    } while (std::trunc(x) > 1 && places < 400);
    return QStringLiteral("%.") + QString::number(places) + u'f';
}

// The format of a decimal scale: that of its unit 10^-N for 1-7 decimal places, "%.f"
// for the others. Made once: the Y scale writes a label with it at every repaint.
const QString& decimalScaleFormat(int decimalScale)
{
    static const QString formats[8] = {
        MakeFloatFormatData(1.0),  MakeFloatFormatData(1e-1), MakeFloatFormatData(1e-2), MakeFloatFormatData(1e-3),
        MakeFloatFormatData(1e-4), MakeFloatFormatData(1e-5), MakeFloatFormatData(1e-6), MakeFloatFormatData(1e-7)};
    return formats[decimalScale >= 1 && decimalScale <= 7 ? decimalScale : 0];
}

// The main form's steps 1, 2 and 4 for a format: zeroing, limits, the text and separators.
QString formatOnUnit(double value, double shown, const QString& format, int comma)
{
    if (std::fabs(value) < kZeroBelow) {
        value = 0;
        shown = 0;
    }
    if (isUnshowable(value))
        return kNotAvailable;
    return formatFitting(format, shown, comma);
}

} // namespace

QString MakeFloatFormatData(int width, int decimals)
{
    if (width >= 1 && decimals > 0)
        return QStringLiteral("%") + QString::number(width) + u'.' + QString::number(decimals) + u'f';
    return QStringLiteral("%.f");
}

QString MakeFloatFormatData(double unit)
{
    if (unit > 1.0)
        return QStringLiteral("%") + wholeNumber(std::trunc(unit)) + QStringLiteral(".f");
    if (unit == 1.0 || unit == 0.0)
        return QStringLiteral("%.f");
    return unitFormat(unit);
}

QString GetNotationFmt(double value, int scale)
{
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole;
    const QString head = sign + wholeNumber(whole) + QChar(CHART_FRACTION_SEPARATOR);
    switch (scale) {
    case 8:
        return head + wholeNumber(std::trunc(fraction * 8));
    case 32:
        return head + FormatNumber(QStringLiteral("%02.0f"), std::trunc(fraction * 32));
    case 64: {
        const QString tenths = FormatNumber(QStringLiteral("%03.0f"), std::trunc(fraction * 64 * 5.0));
        return head + tenths.left(2) + u'.' + tenths.mid(2, 1);
    }
    case 128: {
        QString quarters = FormatNumber(QStringLiteral("%03.0f"), std::trunc(fraction * 128 * 2.5));
        const QChar last = quarters.isEmpty() ? QChar() : quarters.back();
        quarters += (last == u'2' || last == u'7') ? u'5' : u'0';
        return head + quarters.left(2) + u'.' + quarters.mid(2, 2);
    }
    default:
        return sign;
    }
}

int GetDecimalScaleFromFloat(int decimalScale)
{
    switch (decimalScale) {
    case 65: return 2;
    case 66: return 4;
    case 67: return 8;
    case 68: return 16;
    case 75: return 32;
    case 76: return 64;
    case 77: return 128;
    default: return 10;
    }
}

namespace {

// The texts of the numbers written last, by value, decimal scale and separator: a chart writes
// the same labels, marks and titles on every repaint, and the text follows from these alone.
// One table per thread: painting on images may happen on any thread.
class WrittenNumbers {
public:
    template <class Write>
    QString Of(double value, int decimalScale, int comma, const Write& write)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const std::uint64_t mixed = (bits ^ (bits >> 29) ^ (std::uint64_t(std::uint32_t(decimalScale)) << 7)
                                     ^ (std::uint64_t(std::uint32_t(comma)) << 17))
            * 0x9E3779B97F4A7C15ull;
        Entry& entry = m_entries[mixed >> (64 - kBits)];
        if (entry.used && entry.bits == bits && entry.decimalScale == decimalScale && entry.comma == comma)
            return entry.text;
        entry.text = write();
        entry.bits = bits;
        entry.decimalScale = decimalScale;
        entry.comma = comma;
        entry.used = true;
        return entry.text;
    }

private:
    static constexpr int kBits = 10;
    struct Entry {
        std::uint64_t bits = 0;
        int decimalScale = 0;
        int comma = 0;
        bool used = false;
        QString text;
    };
    Entry m_entries[1 << kBits];
};

QString WriteYPacketString(double value, int decimalScale, int comma);

} // namespace

QString GetYPacketStringOfFormat(double value, int decimalScale, int comma)
{
    thread_local WrittenNumbers written;
    return written.Of(value, decimalScale, comma, [&] { return WriteYPacketString(value, decimalScale, comma); });
}

namespace {

QString WriteYPacketString(double value, int decimalScale, int comma)
{
    if (std::fabs(value) < kZeroBelow)
        value = 0;
    if (isUnshowable(value))
        return kNotAvailable;
    if (decimalScale >= 76) {
        const int scale = decimalScale == 76 ? 64 : decimalScale == 77 ? 128 : 10;
        return GetNotationFmt(value, scale);
    }
    const bool fractional = decimalScale >= 65;
    if (!fractional)
        return formatOnUnit(value, value, decimalScaleFormat(decimalScale), comma);
    // The count of fractional units, without a sign of its own: the whole part carries it
    // (so -101.5 in thirty-seconds is -101`16, as the fraction notation writes it). A count
    // that rounds up to the denominator is one more whole unit (102`00, not 101`32).
    const int denominator = GetDecimalScaleFromFloat(decimalScale);
    double whole = std::trunc(value);
    QString count = wholeNumber(denominator * std::fabs(value - whole));
    if (count.toDouble() >= denominator) {
        whole += value < 0 ? -1 : 1;
        count = QStringLiteral("0");
    }
    QString text = formatOnUnit(value, whole, decimalScaleFormat(decimalScale), comma);
    if (value < 0 && !text.startsWith(u'-'))
        text.prepend(u'-');
    if (decimalScale == 75 && count.size() < 2)
        count.prepend(u'0');
    return text + QChar(CHART_FRACTION_SEPARATOR) + count;
}

} // namespace

QString GetYPacketStringOfFormat(double value, int width, int decimals, int comma)
{
    if (value == CHART_EMPTY_VALUE)
        return paddedNotAvailable(width, decimals);
    if (width <= 0 || tooWide(width) || tooWide(decimals))
        return kNotAvailable;
    return formatFitting(MakeFloatFormatData(width, decimals), value, comma);
}

QString GetYPacketStringOfFormat(double value, double unit, int comma)
{
    if (value == CHART_EMPTY_VALUE)
        return kNotAvailable;
    if (unit >= 65.0)
        return GetYPacketStringOfFormat(value, int(std::fmin(std::trunc(unit), 1000.0)), comma);
    if (std::fabs(value) < kZeroBelow || std::fabs(value) < unit)
        value = 0;
    if (std::isnan(value) || std::fabs(value) > kLargestShown)
        return kNotAvailable;
    if (unit == 0.0 || unit == 1.0)
        return formatFitting(QStringLiteral("%.0f"), value, comma);
    if (tooWide(int(std::fmin(unit, 1000.0))))
        return kNotAvailable;
    return formatOnUnit(value, value, MakeFloatFormatData(unit), comma);
}

QString GetAutoYPacketStringOfFormat(double value, int comma)
{
    const QString written = FormatNumber(QStringLiteral("%f"), value);
    const qsizetype point = written.indexOf(u'.');
    const QString fraction = point >= 0 ? written.mid(point + 1) : QString();
    qsizetype decimals = fraction.size();
    if (fraction.size() >= 5) {
        decimals = fraction.size() - 1;
        for (qsizetype i = 0; i + 1 < fraction.size(); ++i) {
            const QChar c = fraction[i];
            if (c == fraction[i + 1] && (c == u'9' || c == u'0')) {
                decimals = i;
                break;
            }
        }
    }
    const double unit = decimals > 0 ? std::pow(10.0, -double(decimals)) : 1.0;
    return formatOnUnit(value, value, MakeFloatFormatData(unit), comma);
}

QString GetDecimalFloatFormat(double value, int power, int decimals, int comma)
{
    if (value == CHART_EMPTY_VALUE)
        return paddedNotAvailable(power, decimals);
    if (power <= 0 || tooWide(power) || tooWide(decimals))
        return kNotAvailable;
    const double shown = value * std::pow(10.0, power);
    return formatFitting(MakeFloatFormatData(power, decimals), shown, comma);
}

double GetPriceValueOfFormat(const QString& text, int decimalScale)
{
    // Thousands separators never carry a value.
    QString number = text;
    number.remove(u',');
    if (decimalScale < 65)
        return chart_text::ReadLeadingDouble(number);
    const qsizetype separator = number.indexOf(CHART_FRACTION_SEPARATOR);
    const bool negative = number.trimmed().startsWith(u'-');
    if (decimalScale > 77) {
        number.replace(CHART_FRACTION_SEPARATOR, u'.');
        return chart_text::ReadLeadingDouble(number);
    }
    if (separator < 0)
        return decimalScale >= 76 ? CHART_EMPTY_VALUE : chart_text::ReadLeadingDouble(number);
    const QStringView view(number);
    const double whole = chart_text::ReadLeadingDouble(view.left(separator));
    double fraction = 0;
    if (decimalScale == 76)
        fraction = chart_text::ReadLeadingDouble(view.mid(separator + 1, 4)) * 10 / 5 * 0.015625;
    else if (decimalScale == 77)
        fraction = chart_text::ReadLeadingDouble(view.mid(separator + 1, 5)) * 10 / 2.5 * 0.0078125;
    else // the count of the scale's units, as the formatters write it
        fraction = chart_text::ReadLeadingDouble(view.mid(separator + 1)) / GetDecimalScaleFromFloat(decimalScale);
    return whole + (negative ? -fraction : fraction);
}

double GetDepressedValue(double value, int digits)
{
    if (digits == 0 || value == CHART_EMPTY_VALUE)
        return value;
    if (digits > 0)
        return value / std::pow(10.0, digits);
    return value * std::pow(10.0, -double(digits));
}

double GetDiffValueOfFloat(double a, double b, int n, int order)
{
    if (order == 1)
        return std::fmax(a, b) - std::fmin(a, b);
    return a - b;
}

int CompareFloat(double a, double b, double tolerance)
{
    if (b - tolerance < a && a < b + tolerance)
        return 0;
    return a > b ? 1 : -1;
}
