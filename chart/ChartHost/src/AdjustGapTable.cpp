#include "ChartHost/AdjustGapTable.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The leading number of a text as the file's writers mean it (0 when it starts with none).
double LeadingNumber(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}

// The flag field: a text without a number keeps the default flag 1.
int FlagOf(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    char* end = nullptr;
    const long value = std::strtol(bytes.constData(), &end, 10);
    if (end == bytes.constData())
        return 1;
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// One line into a gap: the flag before the first comma, then code, date and rate between
// the first and the last comma (the field after the last is not read); false for a line
// without the fields or with a zero rate.
bool ReadGap(QString line, tagRATEAdjustInfo& gap)
{
    line.replace(QStringLiteral(",,"), QStringLiteral(","));
    QString flag, middle, unread;
    if (CAdjustGapTable::GetItemListFromCommaSub(line, flag, middle, unread) < 0)
        return false;
    QString code, date, rate;
    if (CAdjustGapTable::GetItemListFromCommaSub(middle, code, date, rate) < 0)
        return false;
    // A line of four fields has no date: its date text would be read as the rate, a gap of
    // millions at day 0, so it is skipped.
    if (middle.count(QLatin1Char(',')) < 2)
        return false;
    gap.nFlag = FlagOf(flag);
    gap.strCode = code.trimmed();
    date.remove(QLatin1Char('-'));
    gap.dDate = LeadingNumber(date);
    gap.dRate = LeadingNumber(rate);
    // A rate that is no finite number is no gap either.
    return gap.dRate != 0.0 && std::isfinite(gap.dRate) && std::isfinite(gap.dDate);
}

} // namespace

int CAdjustGapTable::GetItemListFromCommaSub(const QString& text, QString& first, QString& second, QString& third)
{
    const qsizetype from = text.indexOf(QLatin1Char(','));
    const qsizetype to = text.lastIndexOf(QLatin1Char(','));
    if (from < 0 || to < 0)
        return -1;
    first = text.left(from);
    second = from == to ? QString() : text.mid(from + 1, to - from - 1);
    third = text.mid(to + 1);
    return 1;
}

QString CAdjustGapTable::FileName(bool globalScreen)
{
    return globalScreen ? QStringLiteral("ChartGap_G.dat") : QStringLiteral("ChartGap_D.dat");
}

void CAdjustGapTable::Load(const QString& path)
{
    Clear();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    LoadText(file.readAll());
}

void CAdjustGapTable::LoadText(const QByteArray& text)
{
    Clear();
    for (const QByteArray& raw : text.split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        tagRATEAdjustInfo gap;
        if (ReadGap(line, gap))
            m_arRateAdjustInfo.append(gap);
    }
    // Gaps of one date keep the file's order.
    std::stable_sort(m_arRateAdjustInfo.begin(), m_arRateAdjustInfo.end(),
                     [](const tagRATEAdjustInfo& a, const tagRATEAdjustInfo& b) { return a.dDate < b.dDate; });
}

int CAdjustGapTable::IsEnableAdjustGap(const QString& code) const
{
    if (m_arRateAdjustInfo.isEmpty() || m_arRateAdjustInfo.first().nFlag == 0)
        return 0;
    for (const tagRATEAdjustInfo& gap : m_arRateAdjustInfo)
        if (Matches(gap, code))
            return 1;
    return 0;
}

double CAdjustGapTable::GetAdjustDataSumRate(const QString& code, double date) const
{
    double sum = 0.0;
    for (const tagRATEAdjustInfo& gap : m_arRateAdjustInfo) {
        if (!Matches(gap, code))
            continue;
        if (gap.dDate >= date)
            break;
        sum += gap.dRate;
    }
    return sum;
}

double CAdjustGapTable::GetAdjustDataNextSumRate(const QString& code, double date, int from, int to) const
{
    const int lo = qMin(from, to);
    const int hi = qMax(from, to);
    double sum = 0.0;
    for (qsizetype i = m_arRateAdjustInfo.size() - 1; i >= 0; --i) {
        const tagRATEAdjustInfo& gap = m_arRateAdjustInfo.at(i);
        const double whole = std::trunc(gap.dDate);
        if (!Matches(gap, code) || whole < lo || whole > hi)
            continue;
        if (date > gap.dDate)
            break;
        sum += gap.dRate;
    }
    return sum;
}

double CAdjustGapTable::GetAdjustNextDate(const QString& code, double date) const
{
    for (const tagRATEAdjustInfo& gap : m_arRateAdjustInfo)
        if (Matches(gap, code) && gap.dDate > date)
            return gap.dDate;
    return DBL_MAX;
}

const tagRATEAdjustInfo* CAdjustGapTable::FirstPrev(const QString& code, double date) const
{
    for (const tagRATEAdjustInfo& gap : m_arRateAdjustInfo)
        if (Matches(gap, code) && gap.dDate < date)
            return &gap;
    return nullptr;
}

double CAdjustGapTable::GetAdjustPrevDate(const QString& code, double date) const
{
    const tagRATEAdjustInfo* gap = FirstPrev(code, date);
    return gap ? gap->dDate : DBL_MAX;
}

double CAdjustGapTable::GetAdjustPrevDataRate(const QString& code, double date) const
{
    const tagRATEAdjustInfo* gap = FirstPrev(code, date);
    return gap ? gap->dRate : 0.0;
}
