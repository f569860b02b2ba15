// The preset tables are made from whole mantissas and powers of ten, written as texts and
// read back: the texts the dialogs list and the numbers the calculations use are one and the
// same, with no rounding noise from multiplying decimals.
#include "ChartKernel/SpecialPresets.h"

#include <cfloat>

namespace {

constexpr int kDecades = 9;
constexpr double kDecadeLow[kDecades + 1] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int kPnfPresets = 15;
// Box sizes in units of L / 100: 0.05, 0.1, 0.15, 0.2 and 0.3 of the decade's lower bound.
constexpr int kPnfBoxMantissa[5] = {5, 10, 15, 20, 30};
constexpr int kReversePresets = 12;
constexpr int kReverseMantissa[kReversePresets] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// The decade's index 0 (L = 0.001) to 8 (L = 100000), -1 outside; the lower bound included.
int DecadeOf(double value)
{
    if (!(value >= kDecadeLow[0]) || !(value < kDecadeLow[kDecades]))
        return -1;
    int d = 0;
    while (value >= kDecadeLow[d + 1])
        ++d;
    return d;
}

// mantissa x 10^exponent in plain decimals, without trailing zeros; minDecimals 1 writes
// "1.0" for a whole number.
QString DecimalText(int mantissa, int exponent, int minDecimals)
{
    while (mantissa % 10 == 0 && mantissa != 0) {
        mantissa /= 10;
        ++exponent;
    }
    QString digits = QString::number(mantissa);
    if (exponent >= 0)
        return digits + QString(exponent, QLatin1Char('0')) + (minDecimals > 0 ? QStringLiteral(".0") : QString());
    const int decimals = -exponent;
    if (digits.size() <= decimals)
        digits = QString(decimals - digits.size() + 1, QLatin1Char('0')) + digits;
    digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return digits;
}

// The decade's lower bound is 10^(decade - 3); mantissas count in hundredths of it.
int MantissaExponent(int decade) { return decade - 3 - 2; }

QString PnfPresetText(int decade, int preset)
{
    return DecimalText(kPnfBoxMantissa[preset / 3], MantissaExponent(decade), 0) + QLatin1Char('x') +
           QString::number(2 + preset % 3);
}

int ReverseDecade(double level) { return DecadeOf(level / 10.0); }

} // namespace

QStringList GetPNFPresetTexts(double level)
{
    const int decade = DecadeOf(level);
    QStringList texts;
    if (decade < 0)
        return texts;
    for (int i = 0; i < kPnfPresets; ++i)
        texts.append(PnfPresetText(decade, i));
    texts.append(SPECIAL_PRESET_USER);
    return texts;
}

double GetPNFAutoBoxSize(double level, int preset, int& reversal)
{
    if (unsigned(preset) >= unsigned(kPnfPresets))
        return DBL_MAX;
    reversal = -1;
    const int decade = DecadeOf(level);
    if (decade < 0)
        return DBL_MAX;
    const QString text = PnfPresetText(decade, preset);
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    reversal = text.mid(x + 1).toInt();
    return text.left(x).toDouble();
}

double GetPNFRangeBoxSize(double range, int preset)
{
    int reversal = -1;
    return GetPNFAutoBoxSize(range, preset, reversal);
}

QStringList GetReversePresetTexts(double level)
{
    const int decade = ReverseDecade(level);
    QStringList texts;
    if (decade < 0)
        return texts;
    for (int mantissa : kReverseMantissa)
        texts.append(DecimalText(mantissa, MantissaExponent(decade), 1));
    texts.append(SPECIAL_PRESET_USER);
    return texts;
}

double GetAutoReverseValue(double level, int preset)
{
    if (unsigned(preset) >= unsigned(kReversePresets))
        return 0.0;
    const int decade = ReverseDecade(level);
    if (decade < 0)
        return 0.0;
    return DecimalText(kReverseMantissa[preset], MantissaExponent(decade), 1).toDouble();
}
