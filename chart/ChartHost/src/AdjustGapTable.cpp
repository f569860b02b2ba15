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

// One line into a gap; false for a line without the fields or with a zero rate.
bool ReadGap(QString line, tagRATEAdjustInfo& gap)
{
    line.replace(QStringLiteral(",,"), QStringLiteral(","));
    const qsizetype first = line.indexOf(QLatin1Char(','));
    if (first < 0)
        return false;
    const qsizetype last = line.lastIndexOf(QLatin1Char(','));
    const QString middle = line.mid(first + 1, last - first - 1);
    const qsizetype codeEnd = middle.indexOf(QLatin1Char(','));
    if (codeEnd < 0)
        return false;
    const qsizetype rateStart = middle.lastIndexOf(QLatin1Char(','));
    // A line of four fields has no date: its date text would be read as the rate, a gap of
    // millions at day 0, so it is skipped.
    if (rateStart == codeEnd)
        return false;
    gap.nFlag = FlagOf(line.left(first));
    gap.strCode = middle.left(codeEnd).trimmed();
    QString date = middle.mid(codeEnd + 1, rateStart - codeEnd - 1);
    date.remove(QLatin1Char('-'));
    gap.dDate = LeadingNumber(date);
    gap.dRate = LeadingNumber(middle.mid(rateStart + 1));
    // A rate that is no finite number is no gap either.
    return gap.dRate != 0.0 && std::isfinite(gap.dRate) && std::isfinite(gap.dDate);
}

} // namespace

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
