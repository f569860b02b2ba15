/*
 * Reads an indicator's settings from one section of a profile file, by plain keys or by numbered
 * ones built from a pattern. The file reader is shared, so copies of this object use the same one.
 */
#include "ChartDialogs/IndicaSettingsReader.h"

#include "ChartKernel/TextUtil.h"
#include "platform/Profile.h"

#include <algorithm>

CIndicaSettingsReader::CIndicaSettingsReader(QString file, QString section)
    : m_file(std::make_shared<const CProfileFileReader>(file)), m_section(std::move(section))
{
}

int CIndicaSettingsReader::Int(const QString& key, int defaultValue) const
{
    return m_file->GetInt(m_section, key, defaultValue);
}

int CIndicaSettingsReader::Int(const char* key, int number, int defaultValue) const
{
    return Int(QString::fromLatin1(key).arg(number), defaultValue);
}

double CIndicaSettingsReader::Number(const char* key, int number) const
{
    return GetLeadingNumber(Text(key, number));
}

QString CIndicaSettingsReader::Text(const char* key, int number) const
{
    return m_file->GetString(m_section, QString::fromLatin1(key).arg(number), QString()).left(kTextLength);
}

int CIndicaSettingsReader::Count(const QString& key, int defaultValue, int room) const
{
    // Limits the stored count to the caller's room, so a count of 50 with 20 places reads 20
    // entries; a negative one reads none.
    return std::clamp(Int(key, defaultValue), 0, room);
}

int CIndicaSettingsReader::ReadBases(std::array<tagBaseParam, 20>& bases) const
{
    const int count = Count(QStringLiteral("BASE_CNT"), 0, int(bases.size()));
    // Keys count from 1 and the array from 0: "BASE_Type1" fills bases[0]. Entries past the count
    // keep what they held.
    for (int i = 1; i <= count; ++i) {
        tagBaseParam& base = bases[size_t(i - 1)];
        base.nIndex = Int("BASE_Type%1", i, 0);
        base.dValue = Number("BASE_Value%1", i);
        base.nCalc = Int("BASE_Calc%1", i, 0);
        base.crColor = COLORREF(Int("BASE_Color%1", i, 8355711));
        base.nStyle = Int("BASE_Style%1", i, 2);
        base.nWeight = Int("BASE_Weight%1", i, 1);
    }
    return count;
}
