// The display formats of fields (CFieldFormat, CField's formatted values), their codes,
// validation patterns and the decode tables, in the user's locale (C, English, German or
// Korean, chosen by the first byte). The second byte chooses the run:
// - Any format text, validation pattern and value, or codes with any numbers as arguments:
//   formatting runs without fault, gives the same text twice, from a second format made
//   from the same text, from the field's cached and one-call formats, and from the
//   format's codes applied one after another; it never gives more than 1023 characters,
//   and an empty value stays empty. A pattern validates the same value the same way
//   twice, and the value's own text, escaped, validates it.
// - A whole number, a double, a date or a time through a format that keeps it (grouping,
//   printf pictures, scale, MUL and DIV, NUMBER, date and time pictures): reading the
//   formatted text back (C library, Qt's locale) gives back the value, or the value
//   rounded where the format rounds.
// - A DECODE list of codes and names: every code formats to its first name.
// - The bytes of a decode file: as many names as codes, no name holds the end mark, and
//   every code is found again in the sorted table.
// Seeds: the formats, values and patterns of the library's tests (FieldFormatTest,
// FieldTest) in the forms above, and the decode file of DecodeFileTest turned into the
// Korean code page by iconv, written with Python's struct.
#include "FuzzSupport.h"

#include "FieldTypes/Field.h"
#include "FieldTypes/FieldFormat.h"

#include "DecodeTable.h"
#include "TestInstall.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxChars = 1023;

QString formatted(const QString& format, const QString& value)
{
    CFieldFormat f;
    f.SetFormat(format);
    return f.Format(value);
}

// ---- any format, pattern and value

void checkAnyFormat(const QString& format, const QString& pattern, const QString& value)
{
    CFieldFormat f;
    f.SetFormat(format);
    const QString once = f.Format(value);
    FUZZ_CHECK(f.Format(value) == once);
    FUZZ_CHECK(formatted(format, value) == once);
    FUZZ_CHECK(once.size() <= kMaxChars);
    if (value.isEmpty())
        FUZZ_CHECK(once.isEmpty());

    // The codes one after another, as long as no code empties the value (a format stops
    // at an empty value only at its start).
    QString stepwise = value;
    bool emptied = false;
    for (const QString& piece : format.left(kMaxChars).split(QLatin1Char(','))) {
        emptied = emptied || stepwise.isEmpty();
        stepwise = formatted(piece, stepwise);
    }
    if (!emptied)
        FUZZ_CHECK(stepwise == once);

    // A field with the format: its cached text, the text made again after the value
    // changed, and a format for one call agree.
    CField field;
    field.Add(value);
    if (!format.isEmpty()) {
        field.SetFieldFormat(format);
        FUZZ_CHECK(field.GetFmtAt(0) == once);
        FUZZ_CHECK(field.GetFmtAt(0) == once);
        field.SetAt(0, value + QLatin1Char('1'));
        field.GetFmtAt(0);
        field.SetAt(0, value);
        FUZZ_CHECK(field.GetFmtAt(0) == once);
    }
    FUZZ_CHECK(field.GetFmtValAt(0, format) == once);

    // Validation answers the same twice; a value formats whatever it answers.
    field.SetValidRE(pattern);
    const int valid = field.IsValidData(value);
    FUZZ_CHECK(valid == 0 || valid == 1);
    FUZZ_CHECK(field.IsValidData(value) == valid);
    FUZZ_CHECK(field.IsValidData(once) == field.IsValidData(once));

    // The value's own text, every special character escaped, matches it whole. (A zero
    // character escapes to "\0", which a following digit would turn into another octal.)
    QString plain = value;
    plain.remove(QChar(0));
    field.SetValidRE(QLatin1Char('^') + QRegularExpression::escape(plain) + QLatin1Char('$'));
    FUZZ_CHECK(field.IsValidData(plain) == 1);
}

// ---- numbers, dates and times read back

// The formatted text in the "C" notation: without the locale's group separators, with
// its decimal point and minus sign as "." and "-".
QString plainNumber(QString text, bool grouped)
{
    const QLocale locale;
    if (grouped)
        text.remove(locale.groupSeparator());
    text.replace(locale.decimalPoint(), QStringLiteral("."));
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    return text;
}

double cDouble(const QString& text, bool* ok)
{
    const QByteArray latin = text.toLatin1();
    char* end = nullptr;
    const double value = std::strtod(latin.constData(), &end);
    *ok = !latin.isEmpty() && end == latin.constData() + latin.size();
    return value;
}

bool near(double back, double expected, double absolute, double relative)
{
    return std::abs(back - expected) <= absolute + std::abs(expected) * relative;
}

void checkWholeNumber(FuzzInput& in)
{
    const qint64 value = in.number<qint64>();
    const QString text = QString::number(value);
    bool ok = false;
    switch (in.below(7)) {
    case 0: { // grouping removes nothing but adds commas
        const int group = 1 + in.below(9);
        FUZZ_CHECK(formatted(QStringLiteral("COMMA(%1)").arg(group), text).remove(QLatin1Char(',')) == text);
        break;
    }
    case 1: { // printf pictures that print all 64 bits, with the text around them
        static const struct {
            const char* picture;
            const char* before;
            const char* after;
        } pictures[] = {{"%lld", "", ""},    {"%I64d", "", ""},    {"%+lld", "", ""},    {"% lld", "", ""},
                        {"%025lld", "", ""}, {"%-25lld", "", ""},  {"%lli", "", ""},     {"x=%lld;", "x=", ";"},
                        {"%%%lld%%", "%", "%"}};
        const auto& p = pictures[in.below(int(std::size(pictures)))];
        const QString back = formatted(QStringLiteral("LFMT(%1)").arg(QLatin1String(p.picture)), text);
        const QLatin1String before(p.before);
        const QLatin1String after(p.after);
        FUZZ_CHECK(back.startsWith(before) && back.endsWith(after));
        const QString number = back.mid(before.size(), back.size() - before.size() - after.size()).trimmed();
        FUZZ_CHECK(number.toLongLong(&ok) == value && ok);
        break;
    }
    case 2: { // hexadecimal and octal of the unsigned 64 bits
        const bool hex = in.below(2);
        const QString back = formatted(hex ? QStringLiteral("LFMT(%llx)") : QStringLiteral("LFMT(%llo)"), text);
        FUZZ_CHECK(back.toULongLong(&ok, hex ? 16 : 8) == quint64(value) && ok);
        break;
    }
    case 3: { // a 32-bit picture keeps a number of 32 bits
        const QString back = formatted(QStringLiteral("LFMT(%d)"), text);
        if (value >= INT_MIN && value <= INT_MAX)
            FUZZ_CHECK(back == text);
        else
            FUZZ_CHECK(back.toInt(&ok) == qint32(quint32(quint64(value))) && ok);
        break;
    }
    case 4: { // the decimal point moved left: the digits stay
        const int places = in.below(24);
        const QString back = formatted(QStringLiteral("SCALE(%1)").arg(places), text);
        FUZZ_CHECK(QString(back).remove(QLatin1Char('.')).toLongLong(&ok) == value && ok);
        if (places > 0 && back.contains(QLatin1Char('.')))
            FUZZ_CHECK(back.size() - back.indexOf(QLatin1Char('.')) - 1 == places);
        break;
    }
    case 5: { // the locale's number: grouped, two decimals
        const QString back = plainNumber(formatted(QStringLiteral("NUMBER()"), text), true);
        FUZZ_CHECK(back == text + QStringLiteral(".00"));
        break;
    }
    default: { // MUL and DIV: 15 significant digits
        const int factor = 1 + in.below(1000);
        const bool multiply = in.below(2);
        const QString back = plainNumber(
            formatted((multiply ? QStringLiteral("MUL(%1)") : QStringLiteral("DIV(%1)")).arg(factor), text), false);
        const double expected = multiply ? double(value) * factor : double(value) / factor;
        FUZZ_CHECK(near(cDouble(back, &ok), expected, 0, 1e-14) && ok);
        break;
    }
    }
}

void checkDouble(FuzzInput& in)
{
    const double value = in.number<double>();
    if (!std::isfinite(value))
        return;
    const QString exact = QString::asprintf("%.17g", value);
    bool ok = false;
    switch (in.below(7)) {
    case 0: { // pictures that keep every bit
        const bool hex = in.below(2);
        const QString back = formatted(hex ? QStringLiteral("DFMT(%a)") : QStringLiteral("DFMT(%.17g)"), exact);
        FUZZ_CHECK(cDouble(back, &ok) == value && ok);
        break;
    }
    case 1: { // fixed decimals, grouped or not, rounded to the decimals
        const int decimals = in.below(7);
        const int group = in.below(4);
        QString format = QStringLiteral("DFMT(%.%1f)").arg(decimals);
        if (group > 0)
            format += QStringLiteral(",COMMA(%1)").arg(group + 1);
        const QString back = formatted(format, exact).remove(group > 0 ? QStringLiteral(",") : QString());
        FUZZ_CHECK(near(cDouble(back, &ok), value, 0.5 * std::pow(10.0, -decimals), 1e-15) && ok);
        break;
    }
    case 2: { // the standard percentage format
        QString back = formatted(QStringLiteral("DFMT(%.2f),COMMA(3),RPAD( %)"), exact).remove(QLatin1Char(','));
        if (back.endsWith(QLatin1String(" %")))
            back.chop(2);
        FUZZ_CHECK(near(cDouble(back, &ok), value, 0.005, 1e-15) && ok);
        break;
    }
    case 3: { // the locale's number, from a plain decimal text: two decimals, rounded
        const QString text = QString::asprintf("%.*f", in.below(7), value);
        const QString back = plainNumber(formatted(QStringLiteral("NUMBER()"), text), true);
        bool textOk = false;
        const double expected = cDouble(text, &textOk);
        FUZZ_CHECK(near(cDouble(back, &ok), expected, 0.005, 1e-15) && ok && textOk);
        break;
    }
    default: { // MUL and DIV: 15 significant digits, unless the result leaves the doubles
        const int factor = 1 + in.below(1000);
        const bool multiply = in.below(2);
        const double expected = multiply ? value * factor : value / factor;
        if (!std::isfinite(expected) || (expected != 0 && std::abs(expected) < 1e-290))
            break;
        const QString back = plainNumber(
            formatted((multiply ? QStringLiteral("MUL(%1)") : QStringLiteral("DIV(%1)")).arg(factor), exact), false);
        FUZZ_CHECK(near(cDouble(back, &ok), expected, 0, 1e-14) && ok);
        break;
    }
    }
}

// Pictures that the date and time codes and Qt's locale read the same way.
const char* const kDatePictures[] = {"yyyyMMdd", "yyyy/MM/dd", "d.M.yyyy", "dddd MMMM d yyyy", "ddd d MMM yyyy",
                                     "MMM d yyyy"};
const char* const kTimePictures[] = {"HHmmss", "HH:mm:ss", "H:m:s", "H'h'mm"};

void checkDateTime(FuzzInput& in)
{
    if (in.below(2)) {
        const QDate date(1601 + in.number<quint16>() % 8399, 1 + in.below(12), 1 + in.below(31));
        if (!date.isValid())
            return;
        const bool shortDate = date.year() >= 2000 && date.year() <= 2099 && in.below(2);
        const QString picture = QString::fromLatin1(kDatePictures[in.below(int(std::size(kDatePictures)))]);
        const QString value = date.toString(shortDate ? QStringLiteral("yyMMdd") : QStringLiteral("yyyyMMdd"));
        const QString code = shortDate ? QStringLiteral("DATESHORT(%1)") : QStringLiteral("DATELONG(%1)");
        const QString back = formatted(code.arg(picture), value);
        FUZZ_CHECK(back == QLocale().toString(date, picture));
    } else {
        const QTime time(in.below(24), in.below(60), in.below(60));
        const QString picture = QString::fromLatin1(kTimePictures[in.below(int(std::size(kTimePictures)))]);
        const QString value = time.toString(QStringLiteral("HHmmss"));
        const QString back = formatted(QStringLiteral("TIMELONG(%1)").arg(picture), value);
        FUZZ_CHECK(back == QLocale().toString(time, picture));
        FUZZ_CHECK(formatted(QStringLiteral("TIMESHORT(%1)").arg(picture), value) == back);
    }
}

// Codes with a number from the input, as a layout or a script may give them: whatever the
// number, the value is formatted as any value is.
void checkNumberArguments(FuzzInput& in)
{
    // QString::arg fills %1 and %2; the other "%" belong to the printf pictures.
    static const char* const codes[] = {"COMMA(%1)",  "SCALE(%1)",   "MUL(%1)",         "DIV(%1)",
                                        "LEGO(%1-%2)", "LFMT(%%1d)", "DFMT(%.%1f)",     "DFMT(%%1.%2e)",
                                        "LFMT(%-%1lld)", "TRIM(%1)"};
    QStringList pieces;
    const int count = 1 + in.below(3);
    for (int i = 0; i < count; ++i) {
        const QString code = QString::fromLatin1(codes[in.below(int(std::size(codes)))]);
        const qint32 first = in.number<qint32>();
        const qint32 second = in.number<qint32>();
        pieces << (code.contains(QLatin1String("%2")) ? code.arg(first).arg(second) : code.arg(first));
    }
    const QString value = QString::fromUtf8(in.rest());
    checkAnyFormat(pieces.join(QLatin1Char(',')), QString(), value);
}

// ---- decode tables

// Text without the characters that end a piece, an argument or a list entry.
QString listText(FuzzInput& in, int most)
{
    QString text = QString::fromUtf8(in.take(in.below(most + 1)));
    static const QRegularExpression separators(QStringLiteral("[,;=()]"));
    return text.remove(separators);
}

void checkDecodeList(FuzzInput& in)
{
    QStringList codes;
    QStringList names;
    const int count = 1 + in.below(8);
    for (int i = 0; i < count; ++i) {
        codes << listText(in, 6);
        names << listText(in, 12);
    }
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << codes.at(i) + QLatin1Char('=') + names.at(i);
    const QString list = entries.join(QLatin1Char(';'));
    // A list that ends in ".cmb" names a decode file instead.
    if (kavra::fieldtypes::IsDecodeFileArgument(list))
        return;
    const QString format = QStringLiteral("DECODE(%1)").arg(list);
    for (int i = 0; i < count; ++i) {
        if (codes.at(i).isEmpty() || codes.at(i).size() > kMaxChars || format.size() > kMaxChars)
            continue;
        FUZZ_CHECK(formatted(format, codes.at(i)) == names.at(codes.indexOf(codes.at(i))).left(kMaxChars));
    }
}

void checkDecodeFile(const QByteArray& bytes)
{
    kavra::fieldtypes::CCodeAndName table = kavra::fieldtypes::ParseDecodeFile(bytes);
    FUZZ_CHECK(table.codes.size() == table.names.size());
    for (const QString& name : std::as_const(table.names))
        FUZZ_CHECK(!name.contains(QChar(0x7F)));
    const QStringList codes = table.codes;
    table.Sort();
    FUZZ_CHECK(table.codes.size() == codes.size());
    for (const QString& code : codes) {
        const qsizetype found = table.Find(code);
        FUZZ_CHECK(found >= 0 && table.codes.at(found) == code);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication();
    // Decode files are looked for in the user's folder of this empty installation.
    static TestInstall install;
    FUZZ_CHECK(install.isValid());
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Korean, QLocale::SouthKorea)};
    FuzzInput in(data, size);
    QLocale::setDefault(locales[in.below(4)]);
    switch (in.below(7)) {
    case 0: {
        const QString format = QString::fromUtf8(in.take(in.number<quint16>() % 1500));
        const QString pattern = QString::fromUtf8(in.take(in.below(64)));
        checkAnyFormat(format, pattern, QString::fromUtf8(in.rest()));
        break;
    }
    case 1:
        checkWholeNumber(in);
        break;
    case 2:
        checkDouble(in);
        break;
    case 3:
        checkDateTime(in);
        break;
    case 4:
        checkDecodeList(in);
        break;
    case 5:
        checkDecodeFile(in.rest());
        break;
    default:
        checkNumberArguments(in);
        break;
    }
    return 0;
}
