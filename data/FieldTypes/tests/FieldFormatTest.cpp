#include "FieldTypes/FieldFormat.h"

#include "PinnedLocale.h"

#include <gtest/gtest.h>

namespace {

// A text of a table row: plain, UTF-16 (for non-ASCII texts) or made by the test.
struct Text {
    Text(const char* text) : value(QString::fromUtf8(text)) {}
    Text(const char16_t* text) : value(QString::fromUtf16(text)) {}
    Text(const QString& text) : value(text) {}
    QString value;
};

struct Case {
    const char16_t* format;
    Text value;
    Text expected;
};

QString Formatted(const QString& format, const QString& value)
{
    CFieldFormat f;
    f.SetFormat(format);
    return f.Format(value);
}

void ExpectCases(const std::initializer_list<Case>& cases)
{
    for (const Case& c : cases) {
        const QString format = QString::fromUtf16(c.format);
        EXPECT_EQ(Formatted(format, c.value.value), c.expected.value)
            << "format " << format.toStdString() << ", value '" << c.value.value.toStdString() << "'";
    }
}

TEST(FieldFormatTest, WorkedExamples)
{
    PinnedLocale locale(UnitedStates());
    ExpectCases({
        {u"COMMA(3)", "1234567", "1,234,567"},
        {u"COMMA(3)", "-1234567.891", "-1,234,567.891"},
        {u"COMMA(3)", "0001234", "1,234"},
        {u"COMMA(3)", ".5", "0.5"},
        {u"COMMA(4)", "123456789", "1,2345,6789"},
        {u"DFMT(%.2f),COMMA(3),RPAD( %)", "1234567.891", "1,234,567.89 %"},
        {u"LFMT(%lld),COMMA(3)", "0001234567", "1,234,567"},
        {u"LFMT(%04d)", "42", "0042"},
        {u"SCALE(2)", "12345", "123.45"},
        {u"SCALE(2)", "12.34", "12.34"},
        {u"LEGO(4-2-2)", "20231219", "2023-12-19"},
        {u"DATELONG(yyyy/MM/dd)", "20231219", "2023/12/19"},
        {u"DATESHORT(yy.MM.dd)", "231219", "23.12.19"},
        {u"TIMELONG(HH:mm:ss)", "93015", "09:30:15"},
        {u"TIMELONG(HH:mm:ss)", "256100", "25:61:00"},
        {u"TRIM(RIGHT)", "  ab  ", "ab  "},
        {u"ABS()", "-1,234", "1,234"},
        {u"ZERO(-)", "0.00", "-"},
        {u"MUL(100)", "1.5", "150"},
        {u"DECODE(1=Buy;2=Sell)", "2", "Sell"},
        {u"DECODE(1=Buy;2=Sell)", "3", "3"},
        {u"NONE()", "1234", "1234"},
        {u"COMMA (3)", "1234", "1234"},
    });
}

TEST(FieldFormatTest, EdgeCases)
{
    PinnedLocale locale(UnitedStates());
    const QString longValue(2000, QLatin1Char('7'));
    const QString value250(250, QLatin1Char('x'));
    ExpectCases({
        {u"", longValue, longValue.left(1023)},
        {u",,,", "12345", "12345"},
        {u"COMMA(3)", "", ""},
        {u"DATELONG()", "231219", "00231219"},
        {u"DATELONG(yyyy/MM/dd)", "99920231219", "2023/12/19"},
        {u"DATELONG(yyyy/MM/dd)", "20231219093015", "19093015"},
        {u"DATELONG(yyyy/MM/dd)", "20230230", "20230230"},
        {u"DATELONG(yyyy/MM/dd)", "16001231", "16001231"},
        {u"TIMESHORT(HH:mm)", "0930151", "0930151"},
        {u"TIMELONG(HH:mm:ss)", "0930151", "0930151"},
        {u"TIMESHORT(HH:mm)", "256100", "256100"},
        {u"COMMA(3)", "1,234", "1,,234"},
        {u"COMMA(3)", "12.", "12"},
        {u"COMMA(3)", "-0012", "-0,012"},
        {u"COMMA(3)", "-.5", "-0.5"},
        {u"COMMA(3)", "000", "0"},
        {u"COMMA(3)", " 1234", "1,234"},
        {u"SCALE(3)", "1.5", "1.5"},
        {u"SCALE(2)", "5", "0.05"},
        {u"SCALE(2)", "-5", "-0.05"},
        {u"SCALE(2)", "45", "0.45"},
        {u"SCALE(0)", "45", "45"},
        {u"RPAD(12345)", value250, value250},
        {u"LPAD(12345)", value250, value250},
        {u"RPAD(1234)", value250, value250 + "1234"},
        {u"LPAD(<)", "5", "<5"},
        {u"ZERO(n/a)", "abc", "n/a"},
        {u"ZERO(n/a)", "0.01", "0.01"},
        {u"DECODE(10=Ten;2=Two)", "10", "Ten"},
        {u"DECODE(10=Ten;2=Two)", "2", "Two"},
        {u"DECODE(01=One)", "1", "1"},
        {u"DECODE(x;1=One)", "", ""},
        {u"LEGO(8-2)", "1234567890", "12345678-90"},
        {u"LEGO(8-2)", "12345678", "12345678-"},
        {u"LEGO(8-2)", "1234", "1234"},
        {u"LEGO(8-2)", "1234567890123", "12345678-90"},
        {u"LEGO(3--2)", "12345", "123--45"},
        {u"TRIM(LEFT)", "  ab  ", "  ab"},
        {u"TRIM(ALL)", "  ab  ", "ab"},
        {u"TRIM()", "  ab  ", "ab"},
        {u"ABSX()", "-5", "5"},
        {u"DIVIDE(4)", "10", "2.5"},
        {u"DIV(0)", "10", "#DIV0"},
        {u"MUL(3)", "0.1", "0.3"},
        {u"MUL(1)", "1e20", "1E+20"},
        {u"DIV(3)", "1", "0.333333333333333"},
        {u"comma(3)", "1234", "1234"},
        {u"COMMA(3", "1234", "1234"},
        {u"COMMA(3)x,RPAD(!)", "1234", "1,234!"},
        {u"  COMMA(3)", "1234", "1,234"},
        // The first two letters are told apart by the low byte of their code.
        {u"\u0143OMMA(3)", "1234", "1,234"},
        {u"RPAD(a(b)c)", "x", "xa(b)c"},
    });
}

TEST(FieldFormatTest, DatesAndTimesFollowThePictureAndTheLocale)
{
    {
        PinnedLocale locale(UnitedStates());
        ExpectCases({
            {u"DATELONG(dddd MMMM d yyyy)", "20231219", "Tuesday December 19 2023"},
            // A comma always ends a piece, so a picture cannot hold one.
            {u"DATELONG(dddd, MMMM d, yyyy)", "20231219", "20231219"},
            {u"DATELONG(ddd d MMM yy)", "20230105", "Thu 5 Jan 23"},
            {u"DATELONG('Day' d 'of' M ''yy)", "20230105", "Day 5 of 1 '23"},
            {u"DATELONG()", "20231219", "Tuesday, December 19, 2023"},
            {u"TIMELONG(h:mm tt)", "133015", "1:30 PM"},
            {u"TIMELONG(hh:mm:ss t)", "003015", "12:30:15 A"},
            {u"TIMELONG(H:m:s)", "090503", "9:5:3"},
            {u"TIMESHORT()", "133015", "13:30:15"},
        });
    }
    PinnedLocale locale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    ExpectCases({
        {u"DATELONG(yyyy년 M월 d일 dddd)", "20231219", u"2023년 12월 19일 화요일"},
        {u"TIMELONG(tt h:mm)", "133015", u"오후 1:30"},
    });
}

TEST(FieldFormatTest, NumbersAndCurrencyFollowTheLocale)
{
    {
        PinnedLocale locale(UnitedStates());
        ExpectCases({
            {u"NUMBER()", "1234567.891", "1,234,567.89"},
            {u"NUMBER()", "-1234.5", "-1,234.50"},
            {u"NUMBER()", ".5", "0.50"},
            {u"NUMBER()", "9.995", "10.00"},
            {u"NUMBER()", "1,234", "1,234"},
            {u"NUMBER()", "+5", "+5"},
            {u"NUMBER()", "abc", "abc"},
            {u"CURRENCY()", "1234.5", "$1,234.50"},
            {u"CURRENCY()", "12a", "12a"},
        });
    }
    PinnedLocale locale(QLocale(QLocale::German, QLocale::Germany));
    ExpectCases({
        {u"NUMBER()", "1234567.891", "1.234.567,89"},
        // Values are read with "." whatever the locale; results of MUL and DIV carry the
        // user's decimal separator, printf pictures never do.
        {u"MUL(2)", "1.25", "2,5"},
        {u"DFMT(%.2f)", "1.5", "1.50"},
        {u"ZERO(-)", "0,5", "-"},
        {u"CURRENCY()", "1234.5", u"1.234,50\u00a0€"},
    });
}

// A printf picture from a layout is used only when it is one number conversion of the
// kind its code prints; otherwise the code is left out and the value passes unchanged.
TEST(FieldFormatTest, PrintfPicturesAreCheckedBeforeUse)
{
    PinnedLocale locale(UnitedStates());
    ExpectCases({
        {u"DFMT(Price: %08.3f USD)", "12.3456", "Price: 0012.346 USD"},
        {u"DFMT(100%% %.1f)", "5", "100% 5.0"},
        {u"DFMT(%lf)", "2", "2.000000"},
        {u"DFMT(%Le)", "1234", "1.234000e+03"},
        {u"DFMT(%.2f)", "abc", "0.00"},
        {u"DFMT(%s)", "12", "12"},
        {u"DFMT(%d)", "12", "12"},
        {u"DFMT(%n)", "12", "12"},
        {u"DFMT(%*f)", "12", "12"},
        {u"DFMT(%.2f %.2f)", "12", "12"},
        {u"DFMT(no conversion)", "12", "12"},
        {u"DFMT(%.2f%)", "12", "12"},
        {u"DFMT(%hf)", "12", "12"},
        {u"DFMT(%5000f)", "12", "12"},
        {u"LFMT(%f)", "12", "12"},
        {u"LFMT(%s)", "12", "12"},
        {u"LFMT(%c)", "65", "65"},
        {u"LFMT(%Ld)", "12", "12"},
        {u"LFMT(%lld)", "4294967297", "4294967297"},
        {u"LFMT(%I64d)", "-4294967297", "-4294967297"},
        {u"LFMT(%d)", "4294967297", "1"},
        {u"LFMT(%ld)", "2147483648", "-2147483648"},
        {u"LFMT(%hd)", "65537", "1"},
        {u"LFMT(%u)", "-1", "4294967295"},
        {u"LFMT(%llx)", "255", "ff"},
        {u"LFMT(%+5d)", "42", "  +42"},
        {u"LFMT(%lld)", "99999999999999999999", "9223372036854775807"},
        {u"LFMT(%d원)", "1500", u"1500원"},
    });
}

TEST(FieldFormatTest, ZeroAndNegativeArgumentsAreRejected)
{
    PinnedLocale locale(UnitedStates());
    ExpectCases({
        {u"COMMA(0)", "1234567", "1234567"},
        {u"COMMA()", "1234567", "1234567"},
        {u"COMMA(-1)", "1234567", "1234567"},
        {u"COMMA(x)", "1234567", "1234567"},
        {u"COMMA(0),RPAD(!)", "1234567", "1234567!"},
        {u"SCALE(-1)", "12345", "12345"},
    });
}

TEST(FieldFormatTest, SetFormatReplacesTheCodes)
{
    CFieldFormat format;
    format.SetFormat(QStringLiteral("COMMA(3)"));
    EXPECT_EQ(format.Format(QStringLiteral("1234")), QStringLiteral("1,234"));
    format.SetFormat(QStringLiteral("RPAD(%)"));
    EXPECT_EQ(format.GetFormat(), QStringLiteral("RPAD(%)"));
    EXPECT_EQ(format.Format(QStringLiteral("1234")), QStringLiteral("1234%"));
    format.SetFormat(QString());
    EXPECT_EQ(format.Format(QStringLiteral("1234")), QStringLiteral("1234"));
}

} // namespace
