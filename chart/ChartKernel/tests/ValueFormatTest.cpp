/*
 * Checks how values become text and, for prices, how text becomes a value again: decimal formats,
 * bond prices in fractions, thousands separators, axis labels and a few numeric helpers. The
 * tables pair an input with the exact text, since padding, sign and separators are part of the
 * result. Values that cannot be written, among them the empty value, come out as "N/A". One test
 * repeats such checks under another default locale, as the output must not follow the user's
 * settings.
 */
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueFormat.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace {

// Pins the default locale to one that writes numbers differently, for the length of a test.
class GermanLocale {
public:
    // The old locale is saved in the initialiser, before the body replaces the default, which
    // holds for the whole process.
    GermanLocale() : m_old(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Restoring in the destructor also covers a test that leaves early on a failed assertion.
    ~GermanLocale() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

} // namespace

TEST(ValueFormat, FormatStrings)
{
    // Below 1 the number of decimals is the place of the unit's first nonzero digit: 0.05 gives
    // two, 0.25 just one. Units 0 and 1 give none, and 5 becomes a minimum width, "%5.f".
    const struct {
        double unit;
        const char* format;
    } units[] = {{0.01, "%.2f"}, {0.05, "%.2f"}, {0.1, "%.1f"}, {0.5, "%.1f"}, {0.25, "%.1f"},
                 {0.001, "%.3f"}, {1.0, "%.f"},  {0.0, "%.f"},  {5.0, "%5.f"}, {1e-7, "%.7f"}};
    for (const auto& u : units)
        EXPECT_EQ(s(MakeFloatFormatData(u.unit)), u.format) << u.unit;
    // pow may miss the decimal literal by a last bit; the number of places must come out the same.
    // The expected text is built by arg(), which replaces %1 and leaves the first percent sign.
    for (int places = 1; places <= 7; ++places)
        EXPECT_EQ(MakeFloatFormatData(std::pow(10.0, -places)), QStringLiteral("%.%1f").arg(places));
    // Width and decimals; if either is zero or less, the plain "%.f" comes back.
    EXPECT_EQ(s(MakeFloatFormatData(10, 2)), "%10.2f");
    EXPECT_EQ(s(MakeFloatFormatData(0, 2)), "%.f");
    EXPECT_EQ(s(MakeFloatFormatData(10, 0)), "%.f");
    EXPECT_EQ(s(MakeFloatFormatData(10, -1)), "%.f");
    // A unit too small for a double's reciprocal still ends.
    EXPECT_FALSE(MakeFloatFormatData(4.9e-324).isEmpty());
}

TEST(ValueFormat, BondFractions)
{
    // The part after the mark counts units of the scale: 0.40625 * 32 = 13. Scales 64 and 128
    // still count 32nds and add a half or quarters: 13/64 is 6.5 of them, 1/128 is 0.25. A scale
    // without a notation leaves nothing but the sign.
    const struct {
        double value;
        int scale;
        const char* text;
    } cases[] = {
        {101.5, 8, "101`4"},
        {101.5, 32, "101`16"},
        {101.40625, 32, "101`13"},
        {-99.25, 32, "-99`08"},
        {101 + 13.0 / 64, 64, "101`06.5"},
        {101 + 1.0 / 128, 128, "101`00.25"},
        {101 + 1.0 / 64, 128, "101`00.50"},
        {101 + 3.0 / 128, 128, "101`00.75"},
        {101 + 31.0 / 32, 128, "101`31.00"},
        {5.5, 10, ""},
        {-5.5, 10, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(GetNotationFmt(c.value, c.scale)), c.text) << c.value << " " << c.scale;

    // Scale codes and their denominators; a code without an entry of its own, such as 2, 8 or 78,
    // falls back to 10.
    const int denominators[][2] = {{65, 2}, {66, 4}, {67, 8}, {68, 16}, {69, 10}, {75, 32},
                                   {76, 64}, {77, 128}, {2, 10}, {8, 10}, {78, 10}};
    for (const auto& d : denominators)
        EXPECT_EQ(GetDecimalScaleFromFloat(d[0]), d[1]) << d[0];
}

TEST(ValueFormat, ValuesInTheirDecimalScale)
{
    // Small scales are numbers of decimals, though 10 writes none; from 65 on they are fraction
    // codes. Halves to sixteenths and tenths take one digit, 0.3125 * 16 = 5, and 32nds are padded
    // to two, 0.15625 * 32 = 05. Carrying shows in 101.99: 0.99 * 32 = 31.68 rounds to 32, a full
    // unit, hence 102`00.
    const struct {
        double value;
        int decimalScale;
        int comma;
        const char* text;
    } cases[] = {
        {1234567.891, 2, 1, "1,234,567.89"},
        {1234567.891, 2, 0, "1234567.89"},
        {-1234.5, 1, 1, "-1,234.5"},
        {999.5, 1, 1, "999.5"},
        {0.000000001, 2, 0, "0.00"},
        {1.23456789, 7, 0, "1.2345679"},
        {1234.4, 0, 1, "1,234"},
        {12345.678, 10, 1, "12,346"},
        {1e18, 0, 1, "1,000,000,000,000,000,000"},
        {2e18, 2, 0, "N/A"},
        {CHART_EMPTY_VALUE, 2, 0, "N/A"},
        {CHART_NO_MAXIMUM, 0, 0, "N/A"},
        {101.15625, 75, 0, "101`05"},
        {101.5, 75, 0, "101`16"},
        {1234.25, 75, 1, "1,234`08"},
        {101.5, 65, 0, "101`1"},
        {101.75, 66, 0, "101`3"},
        {101.375, 67, 0, "101`3"},
        {101.3125, 68, 0, "101`5"},
        {101.3, 69, 0, "101`3"},
        {101 + 13.0 / 64, 76, 0, "101`06.5"},
        {101.0078125, 77, 0, "101`00.25"},
        {5.0, 78, 0, ""},
        // The sign belongs to the whole number, not to the count of fractional units.
        {-101.5, 75, 0, "-101`16"},
        {-0.5, 65, 0, "-0`1"},
        {-99.25, 76, 0, "-99`08.0"},
        // A count of fractional units that rounds up to the denominator carries into the
        // whole number.
        {101.99, 75, 0, "102`00"},
        {-101.99, 75, 0, "-102`00"},
        {101.999, 65, 0, "102`0"},
        {999.99, 75, 1, "1,000`00"},
        {-0.999, 66, 0, "-1`0"},
    };
    // Each text again, as a repaint writes it (from the texts written last), and once more
    // after many other numbers have taken the table's places.
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : cases)
            EXPECT_EQ(s(GetYPacketStringOfFormat(c.value, c.decimalScale, c.comma)), c.text)
                << c.value << " scale " << c.decimalScale << " round " << round;
        // After the second pass, 5000 other numbers, 4160 to 9159, are written, each with its
        // comma behind the first digit. The third pass then asks for the first texts again.
        for (int i = 0; round == 1 && i < 5000; ++i)
            EXPECT_EQ(GetYPacketStringOfFormat(4160.0 + i, 0, 1),
                      QString::number(4160 + i).insert(4160 + i >= 10000 ? 2 : 1, u','));
    }
}

TEST(ValueFormat, WidthUnitAutoAndPowerForms)
{
    // "N/A" padded as the number would be: width - 3 spaces, and decimals + 1 more.
    EXPECT_EQ(GetYPacketStringOfFormat(CHART_EMPTY_VALUE, 10, 2, 0), QStringLiteral("N/A") + QString(7 + 3, u' '));
    // Without decimals the additional blank is not added, and a width below 3 pads nothing.
    EXPECT_EQ(s(GetYPacketStringOfFormat(CHART_EMPTY_VALUE, 2, 0, 0)), "N/A");
    // The comma goes in after padding to ten characters, so the text grows to eleven.
    EXPECT_EQ(s(GetYPacketStringOfFormat(1234.5, 10, 2, 1)), "   1,234.50");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1234.5, 10, 2, 0)), "   1234.50");
    // No decimals means the plain format, so the width of 6 has no effect.
    EXPECT_EQ(s(GetYPacketStringOfFormat(1.4, 6, 0, 0)), "1");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1.5, 0, 2, 0)), "N/A");
    // Texts that would not fit the 29-character work area.
    EXPECT_EQ(s(GetYPacketStringOfFormat(1e30, 29, 2, 0)), "N/A");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1.0, 1000000, 2, 0)), "N/A");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1.0, 10, 1000000, 0)), "N/A");
    // The blanks behind "N/A" are held to the same 29 characters.
    EXPECT_LE(GetYPacketStringOfFormat(CHART_EMPTY_VALUE, 1000000, 1000000, 0).size(), 29);

    // A second argument of type double selects the overload that takes a price unit, so 75.0 and
    // 75 reach different functions. A value smaller than its unit is written as zero: 0.03 is
    // below 0.05. Larger values are not rounded to a multiple of the unit, as 1.23 shows.
    EXPECT_EQ(s(GetYPacketStringOfFormat(0.03, 0.05, 0)), "0.00");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1.2345, 0.05, 0)), "1.23");
    EXPECT_EQ(s(GetYPacketStringOfFormat(1234.4, 1.0, 1)), "1,234");
    EXPECT_EQ(s(GetYPacketStringOfFormat(12345.0, 0.01, 1)), "12,345.00");
    // 75.0 is still read as a fraction code, while 5.0 acts as a width of five.
    EXPECT_EQ(s(GetYPacketStringOfFormat(101.5, 75.0, 0)), "101`16");
    EXPECT_EQ(s(GetYPacketStringOfFormat(12.0, 5.0, 0)), "   12");
    EXPECT_EQ(s(GetYPacketStringOfFormat(12.0, 50.0, 0)), "N/A");
    EXPECT_EQ(s(GetYPacketStringOfFormat(CHART_EMPTY_VALUE, 0.01, 0)), "N/A");
    EXPECT_EQ(s(GetYPacketStringOfFormat(CHART_NO_MAXIMUM, 0.01, 0)), "N/A");
    EXPECT_EQ(s(GetYPacketStringOfFormat(3e18, 0.01, 0)), "N/A");

    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(1.234, 0)), "1.234");
    // Trailing zeros are cut after rounding, and a value that rounds to zero loses its minus sign.
    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(2.9999999, 0)), "3");
    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(3.14159, 0)), "3.14159");
    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(-0.000000001, 0)), "0");
    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(1234.5, 1)), "1,234.5");
    EXPECT_EQ(s(GetAutoYPacketStringOfFormat(CHART_EMPTY_VALUE, 0)), "N/A");

    // The value is first multiplied by ten to the second argument, 1.2345 * 1000, and then written
    // with one decimal.
    EXPECT_EQ(s(GetDecimalFloatFormat(1.2345, 3, 1, 0)), "1234.5");
    EXPECT_EQ(s(GetDecimalFloatFormat(1.2345, 3, 1, 1)), "1,234.5");
    // For "N/A" the second argument acts as the width: 5 - 3 blanks, and 2 + 1 more for the
    // decimals.
    EXPECT_EQ(GetDecimalFloatFormat(CHART_EMPTY_VALUE, 5, 2, 0), QStringLiteral("N/A") + QString(2 + 3, u' '));
    EXPECT_EQ(s(GetDecimalFloatFormat(1.0, 0, 2, 0)), "N/A");
    EXPECT_EQ(s(GetDecimalFloatFormat(1.0, 300, 2, 0)), "N/A");
}

TEST(ValueFormat, TheUsersLocaleDoesNotChangeNumbers)
{
    // German swaps the roles of comma and point, so a formatter or parser that used the default
    // locale would fail here.
    GermanLocale german;
    EXPECT_EQ(s(GetYPacketStringOfFormat(1234567.891, 2, 1)), "1,234,567.89");
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("1,234.5"), 2), 1234.5);
    EXPECT_EQ(s(GetXPacketStringOfFormat(20180227.0, 5, 0, 0)), "Feb-2018");
}

TEST(ValueFormat, PricesReadBack)
{
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("1,234.5"), 2), 1234.5);
    // 6.5 of 32 is 0.203125, the reverse of the formatter's count.
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("101`06.5"), 76), 101.203125);
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("-99`08.0"), 76), -99.25);
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("101`00.25"), 77), 101.0078125);
    // Scale 77 needs the fraction mark; a bare whole number is not a price there.
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("101"), 77), CHART_EMPTY_VALUE);
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("101`3"), 69), 101.3);
    EXPECT_EQ(GetPriceValueOfFormat(QStringLiteral("101`5"), 78), 101.5);

    // Every fractional scale reads back what its formatter wrote.
    const double values[] = {101.5, 101.25, 99.375, -101.5, 0.0625, 1234.75};
    // Scale 69 is left out, as tenths cannot hold values such as 101.25.
    for (const int scale : {65, 66, 67, 68, 75, 76, 77}) {
        for (const double value : values) {
            // A value the scale cannot hold would be rounded in its text and could not come back:
            // 99.375 * 2 = 198.75 is not whole. From sixteenths on the listed values all fit.
            if (scale == 65 && value * 2 != std::trunc(value * 2))
                continue;
            if (scale == 66 && value * 4 != std::trunc(value * 4))
                continue;
            if (scale == 67 && value * 8 != std::trunc(value * 8))
                continue;
            // Written with commas, so reading 1,234.75 back has to take them out.
            const QString text = GetYPacketStringOfFormat(value, scale, 1);
            EXPECT_EQ(GetPriceValueOfFormat(text, scale), value) << s(text) << " scale " << scale;
        }
    }
}

TEST(ValueFormat, ThousandsSeparators)
{
    // Commas already there and outer blanks are removed first, then the digits before the point
    // are grouped from the right. The sign is kept out of the grouping, or "-123" would become
    // "-,123". A group of 0 changes nothing.
    const struct {
        const char* before;
        unsigned int group;
        const char* after;
    } cases[] = {
        {"+1234", 3, "+1,234"},   {"123", 3, "123"},         {".5", 3, ".5"},
        {"-1234567.50", 3, "-1,234,567.50"}, {"-123", 3, "-123"}, {"-1234", 3, "-1,234"},
        {"1,2,34", 3, "1,234"},   {" 1234 ", 3, "1,234"},    {"12345678", 4, "1234,5678"},
        {"12345", 0, "12345"},    {"", 3, ""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.before);
        InsertComma(text, c.group);
        EXPECT_EQ(s(text), c.after) << c.before;
    }

    // Here the outer blanks stay, so each inserted comma makes the text longer.
    const struct {
        const char* before;
        const char* after;
    } spaced[] = {{"   1234.50", "   1,234.50"}, {"1234  ", "1,234  "}, {"   ", ""}, {" -1234567", " -1,234,567"},
                  {" .5", " .5"}};
    for (const auto& c : spaced) {
        QString text = QString::fromUtf8(c.before);
        InsertCommaWithSpace(text, 3);
        EXPECT_EQ(s(text), c.after) << c.before;
    }

    // Blanks further in count as well: two in front and one before the 3. GetRightCharCount stops
    // at the first character that does not match, so "12 a" gives 0.
    EXPECT_EQ(GetLeftCharCount(QStringLiteral("  12 3"), QStringLiteral(" ")), 3);
    // Matches do not overlap here, unlike in GetCharCount.
    EXPECT_EQ(GetLeftCharCount(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(GetLeftCharCount(QStringLiteral("abc"), QString()), 0);
    EXPECT_EQ(GetLeftCharCount(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(GetRightCharCount(QStringLiteral("12  "), QStringLiteral(" ")), 2);
    EXPECT_EQ(GetRightCharCount(QStringLiteral("12 a"), QStringLiteral(" ")), 0);
    EXPECT_EQ(GetRightCharCount(QStringLiteral("abab"), QStringLiteral("ab")), 2);
}

TEST(ValueFormat, AxisLabels)
{
    const double v = 20180227093015.0;
    // The number picks the layout; those without one, such as 1 and 19, give "N/A".
    const struct {
        int sect;
        const char* text;
    } layouts[] = {{0, "2018/02/27"}, {1, "N/A"},     {2, "2018"},     {3, "2018/02"},  {4, "02"},
                   {5, "Feb-2018"},   {6, "02/27"},   {7, "Feb/27"},   {8, "N/A"},      {9, "27-09:30"},
                   {10, "27"},        {11, "27"},     {12, "N/A"},     {13, "27-09"},   {14, "09"},
                   {15, "09:30"},     {16, "09:30:15"}, {17, "N/A"},   {18, "2018/02/27-09:30:15"}, {19, "N/A"}};
    for (const auto& l : layouts)
        EXPECT_EQ(s(GetXPacketStringOfFormat(v, l.sect, 0, 0)), l.text) << l.sect;

    // Of the last two arguments, the second cuts the time to hours and the first to hours and
    // minutes.
    EXPECT_EQ(s(GetXPacketStringOfFormat(v, 18, 0, 1)), "2018/02/27-09");
    EXPECT_EQ(s(GetXPacketStringOfFormat(v, 18, 1, 0)), "2018/02/27-09:30");
    EXPECT_EQ(s(GetXPacketStringOfFormat(20180227.0, 18, 0, 0)), "2018/02/27");
    // A plain date has no time fields, so a time layout shows -1 for them; a plain time in a date
    // layout does the same below. Layout 18 instead writes just the part that is there.
    EXPECT_EQ(s(GetXPacketStringOfFormat(20180227.0, 16, 0, 0)), "-1:-1:-1");
    EXPECT_EQ(s(GetXPacketStringOfFormat(93015.0, 18, 0, 0)), "09:30:15");
    EXPECT_EQ(s(GetXPacketStringOfFormat(93015.0, 0, 0, 0)), "-001/-1/-1");
    // Seventeen digits end in milliseconds, which are cut. Doubles of this size are 4 apart, so
    // the last digit may be inexact, but not the seconds.
    EXPECT_EQ(s(GetXPacketStringOfFormat(20180227093015123.0, 16, 0, 0)), "09:30:15");
    EXPECT_EQ(s(GetXPacketStringOfFormat(CHART_EMPTY_VALUE, 0, 0, 0)), "N/A");
    EXPECT_EQ(s(GetXPacketStringOfFormat(0.0, 0, 0, 0)), "0");
    EXPECT_EQ(s(GetXPacketStringOfFormat(1e300, 0, 0, 0)), "N/A");

    EXPECT_EQ(s(GetXPacketDateString(20180227.0, 0)), "2018/02/27");
    EXPECT_EQ(s(GetXPacketDateString(20180227.0, 1)), "2018-02-27");
    EXPECT_EQ(s(GetXPacketDateString(20180227.0, 2)), "2018:02:27");
    // Separators go into the date; the time digits follow as they are.
    EXPECT_EQ(s(GetXPacketDateString(v, 0)), "2018/02/27093015");
    EXPECT_EQ(s(GetXPacketDateString(20180227093015123.0, 0)), "2018/02/27093015");
    EXPECT_EQ(s(GetXPacketDateString(930.0, 0)), "930");
    EXPECT_EQ(s(GetXPacketDateString(CHART_EMPTY_VALUE, 0)), "N/A");

    EXPECT_EQ(s(GetXPacketTimeString(93000.0, 0)), "09:30:00");
    EXPECT_EQ(s(GetXPacketTimeString(153000.0, 0)), "15:30:00");
    // The codes differ from the date's: 0 is a colon and 2 a slash here, the other way round
    // there.
    EXPECT_EQ(s(GetXPacketTimeString(93015.0, 1)), "09-30-15");
    EXPECT_EQ(s(GetXPacketTimeString(v, 2)), "09/30/15");
    EXPECT_EQ(s(GetXPacketTimeString(59.0, 0)), "59");
    EXPECT_EQ(s(GetXPacketTimeString(-1e37, 0)), "N/A");
    EXPECT_EQ(s(GetXPacketTimeString(-1e21, 0)), "N/A");
    EXPECT_EQ(s(GetXPacketTimeString(CHART_EMPTY_VALUE, 0)), "N/A");
}

TEST(ValueFormat, NumericHelpers)
{
    // Divides by ten to the second argument; a negative one multiplies, 1.5 * 100 = 150. The
    // division may be off in the last bit, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(GetDepressedValue(12345.0, 2), 123.45);
    EXPECT_EQ(GetDepressedValue(1.5, -2), 150.0);
    EXPECT_EQ(GetDepressedValue(7.0, 0), 7.0);
    EXPECT_EQ(GetDepressedValue(CHART_EMPTY_VALUE, 2), CHART_EMPTY_VALUE);
    EXPECT_EQ(GetDiffValueOfFloat(1.0, 3.0, 0, 0), -2.0);
    // A last argument of 1 gives the distance without its sign.
    EXPECT_EQ(GetDiffValueOfFloat(1.0, 3.0, 0, 1), 2.0);
    EXPECT_EQ(GetDiffValueOfFloat(3.0, 1.0, 0, 1), 2.0);
    EXPECT_EQ(CompareFloat(1.0, 1.05, 0.1), 0);
    EXPECT_EQ(CompareFloat(1.2, 1.05, 0.1), 1);
    EXPECT_EQ(CompareFloat(0.9, 1.05, 0.1), -1);
    // The difference must be strictly below the tolerance to count as equal, so with a tolerance
    // of 0 even equal numbers compare as -1.
    EXPECT_EQ(CompareFloat(1.0, 1.0, 0.0), -1);
}
