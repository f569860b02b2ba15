/*
 * Reads typed values from one section of a settings file through a single reader, created with the
 * object and held as const. Numbered keys are first built from a pattern, then looked up by the
 * integer and text reads, and the list and line readers are built on those. A missing key yields a
 * default, so absence has to be asked for separately.
 */
#include "ChartDataStore/MarketItemSection.h"

#include "ChartKernel/TextUtil.h"
#include "platform/Profile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

CMarketItemSection::CMarketItemSection(QString file, QString section)
    : m_file(std::make_shared<const CProfileFileReader>(file)), m_section(std::move(section))
{
}

bool CMarketItemSection::Found() const
{
    return m_file->Found();
}

bool CMarketItemSection::Readable() const
{
    return m_file->Readable();
}

QString CMarketItemSection::Key(const char* key, int number)
{
    // A key that ends in its one "%d" (every key of these files) is written in one piece: a
    // copy replaced and the number made apart took three allocations a key, and a line reads
    // six keys.
    const std::size_t length = std::strlen(key);
    // The length test comes first because the later tests index back from the end. In
    // "BASE_Type%d", 11 characters long, the first percent sign must stand at 9; any other shape
    // takes the general replacement.
    if (length < 2 || std::strchr(key, '%') != key + length - 2 || key[length - 1] != 'd')
        return QString::fromLatin1(key).replace(QLatin1String("%d"), QString::number(number));
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion always has room
    // and its error code needs no check.
    char digits[12];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
    // The characters start uninitialized, so the two loops must fill exactly this length:
    // "BASE_Type%d" with 12 gives 9 + 2 = 11.
    QString text(qsizetype(length - 2 + std::size_t(digitsEnd - digits)), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i + 2 < length; ++i)
        *out++ = QLatin1Char(key[i]);
    for (const char* digit = digits; digit < digitsEnd; ++digit)
        *out++ = QLatin1Char(*digit);
    return text;
}

int CMarketItemSection::Int(const QString& key, int defaultValue) const
{
    return m_file->GetInt(m_section, key, defaultValue);
}

int CMarketItemSection::Int(const char* key, int number, int defaultValue) const
{
    return Int(Key(key, number), defaultValue);
}

QString CMarketItemSection::Text(const QString& key, int length) const
{
    return m_file->GetString(m_section, key, QString()).left(length);
}

QString CMarketItemSection::Text(const char* key, int number, int length) const
{
    return Text(Key(key, number), length);
}

double CMarketItemSection::Number(const char* key, int number, int length) const
{
    // The text is cut to length before parsing, so digits beyond the cut don't count.
    return GetLeadingNumber(Text(key, number, length));
}

int CMarketItemSection::Count(const QString& key, int room) const
{
    // A missing or negative count becomes 0 and a larger one becomes room, which bounds the loops
    // of the list readers.
    return std::clamp(Int(key, 0), 0, room);
}

bool CMarketItemSection::Has(const QString& key) const
{
    // The marker default tells a missing key from one present with an empty value.
    const QString missing = QStringLiteral("\x01");
    return m_file->GetString(m_section, key, missing) != missing;
}

MarketItemLine CMarketItemSection::Line(int n, COLORREF colour) const
{
    MarketItemLine line;
    line.crColor = COLORREF(Int("SUBDB_Color%d", n, int(colour)));
    line.nStyle = Int("SUBDB_Style%d", n, 0);
    line.nWeight = Int("SUBDB_Weight%d", n, 1);
    line.nDrawType = Int("SUBDB_DrawType%d", n, 0);
    line.nSubType = Int("SUBDB_SubType%d", n, 1);
    line.nSubType2 = Int("SUBDB_SubType2%d", n, 0xFF0000);
    return line;
}

// Fills the three fields Line doesn't set, leaving the rest of the passed line unchanged.
void CMarketItemSection::LineOptions(int n, MarketItemLine& line) const
{
    line.nSubType3 = Int("SUBDB_SubType3%d", n, 0xFF0000);
    line.nSubType4 = Int("SUBDB_SubType4%d", n, 0xFF0000);
    line.nSubType5 = Int("SUBDB_SubType5%d", n, 0xFF0000);
}

QList<MarketItemBase> CMarketItemSection::Bases() const
{
    QList<MarketItemBase> bases;
    const int count = Count(QStringLiteral("BASE_CNT"), kBaseRoom);
    // Keys count from 1 but the list from 0: BASE_Type1 lands in bases[0].
    for (int n = 1; n <= count; ++n) {
        MarketItemBase base;
        base.nType = Int("BASE_Type%d", n, 0);
        base.dValue = Number("BASE_Value%d", n, kResetText);
        base.nCalc = Int("BASE_Calc%d", n, 0);
        base.crColor = COLORREF(Int("BASE_Color%d", n, 0x7F7F7F));
        base.nStyle = Int("BASE_Style%d", n, 2);
        base.nWeight = Int("BASE_Weight%d", n, 1);
        bases.append(base);
    }
    return bases;
}

QList<MarketItemVar> CMarketItemSection::Vars() const
{
    QList<MarketItemVar> vars;
    const int count = Count(QStringLiteral("VAR_CNT"), kVarRoom);
    for (int n = 1; n <= count; ++n) {
        MarketItemVar var;
        var.strName = Text("VAR_Name%d", n, kCompText);
        var.nData = Int("VAR_Data%d", n, 0);
        var.dValue = Number("VAR_Value%d", n, kCompText);
        vars.append(var);
    }
    return vars;
}
