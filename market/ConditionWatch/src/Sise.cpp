#include "ConditionWatch/Sise.h"

CSise::CSise(typeItem itemType, const QString& code)
    : m_itemType(itemType)
    , m_strCode(code)
{
}

double CSise::GetValue(int index) const
{
    return index >= 0 && index < kTargetCount ? m_values[index] : 0.0;
}

void CSise::SetValue(int index, double value)
{
    if (index >= 0 && index < kTargetCount)
        m_values[index] = value;
}

QString CSise::GetMark(int index) const
{
    return index >= 0 && index < kTargetCount ? m_marks[index] : QString();
}

void CSise::SetMark(int index, const QString& mark)
{
    if (index >= 0 && index < kTargetCount)
        m_marks[index] = mark;
}

void CSise::CopyQuote(const CSise& other)
{
    m_strCode = other.m_strCode;
    for (int i = 0; i < kTargetCount; ++i) {
        m_values[i] = other.m_values[i];
        m_marks[i] = other.m_marks[i];
    }
}

int CSise::GetPrecision(int index) const
{
    if (index == typeTargetRate)
        return 2;
    if (index == typeTargetTradeVolume || index == typeTargetVolume)
        return 0;
    return m_itemType == typeItemIndex || m_itemType == typeItemFutures ? 2 : 0;
}

QString CSise::GetDisplayText(int index) const
{
    return GroupDigits(QString::number(GetValue(index), 'f', GetPrecision(index)));
}

QString CSise::GroupDigits(const QString& number)
{
    if (number.isEmpty())
        return number;
    QString sign;
    QString digits = number;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        sign = digits.left(1);
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    return sign + whole + fraction;
}
