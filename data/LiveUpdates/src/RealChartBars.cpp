/*
 * Turns incoming trades into chart bars, with row 0 of each bound field as the newest bar. Apply
 * chooses the mode: in tick mode m_nRemains counts the trades the newest bar can still take, while
 * in time mode BarTime maps a trade's clock to its bar and NeedNewBar decides whether row 0 is
 * updated or a row inserted. Bars skipped since the last trade go in before the trade's own, which
 * keeps row 0 the newest. Times are compact integers, 90010 for 09:00:10, and become seconds for
 * the arithmetic.
 */
#include "LiveUpdates/RealChartBars.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"

#include <QStringList>

namespace {

bool BarHasValues(IField* field)
{
    return field && field->GetCount() > 0;
}

QString BarFirstText(IField* field)
{
    return BarHasValues(field) ? field->GetAtStr(0) : QString();
}

// A bar price read back as a number, in the form bars keep it.
double BarPriceValue(IField* field)
{
    return BarPriceText(BarFirstText(field)).toDouble();
}

// The trade's time as a compact integer ("09:00:10" counts as 090010).
long BarTradeTime(IField* time)
{
    // Empty text, or text that is not a number, gives 0.
    return BarFirstText(time).remove(QLatin1Char(':')).trimmed().toLong();
}

void BarInsertNewest(IField* field, const QString& value)
{
    if (field)
        field->InsertAt(0, value);
}

} // namespace

// The digit count selects the layout. 90010 has five digits and gives 9 * 3600 + 0 * 60 + 10 =
// 32410. With seven or more the last two digits are dropped, and with four or fewer the value is
// minutes and seconds, so 930 gives 570.
long TimeToSeconds(long value)
{
    const qsizetype digits = QString::number(value).size();
    if (digits >= 7)
        return (value / 1000000) * 3600 + (value % 1000000 / 10000) * 60 + (value % 10000 / 100);
    if (digits >= 5)
        return (value / 10000) * 3600 + (value % 10000 / 100) * 60 + value % 100;
    return (value / 100) * 60 + value % 100;
}

// These values are marks, not clock times: BarTime returns them unchanged, NeedNewBar opens a bar
// for them, and no gap is filled ahead of them.
bool IsSpecialTime(long value)
{
    return value == 2100000 || value == 3100000 || value == 999999;
}

QString BarPriceText(const QString& price)
{
    QString text = price.trimmed();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text;
    // Keeps at most two decimals, cut and not rounded, then drops the point: "123.4567" becomes
    // "123.45" and then "12345". Text without a point passes through, so a stored bar price can be
    // normalised again without changing.
    text.truncate(dot + 3);
    return text.remove(dot, 1);
}

CRealChartBars::CRealChartBars()
{
    // Going through the setter derives m_nStartSeconds from the default start time.
    SetStartTime(m_nStartTime);
}

void CRealChartBars::SetStartTime(int time)
{
    m_nStartTime = time;
    m_nStartSeconds = TimeToSeconds(time);
}

long CRealChartBars::BarTime(long t, int k) const
{
    const long period = TimeToSeconds(m_nTerm);
    if (IsSpecialTime(t) || period <= 0)
        return t;
    // The added 59 seconds give a trade the bar that ends at or after it.
    const long s = TimeToSeconds(t) - m_nStartSeconds + 59;
    // With a term of 100 (60 seconds) and a start of 90000, a trade at 90010 has s = 10 + 59 = 69,
    // so with k = 0 one period is added and e = 32460.
    const long e = m_nStartSeconds + period * (k + s / period);
    // Converts seconds back to a compact time: 32460 + 40 * 541 + 4000 * 9 = 90100. The last term
    // wraps at midnight, so 86400 gives 0.
    return e + 40 * (e / 60) + 4000 * (e / 3600) - 240000 * (e / 86400);
}

bool CRealChartBars::NeedNewBar(long a, const CRealBarFields& fields) const
{
    if (!fields.time || m_nTerm <= 0)
        return false;
    if (!BarHasValues(fields.time))
        return true;
    const long newest = fields.time->GetAtLong(0);
    if (IsSpecialTime(newest) || IsSpecialTime(a))
        return true;
    const long last = BarTime(newest, 0);
    const long at = BarTime(a, 0);
    // A clock that went back by more than two bars is a new session.
    return at > last || last - at > 2L * m_nTerm;
}

int CRealChartBars::Apply(const CRealBarInput& input, const CRealBarFields& fields)
{
    if (m_nAction == ActionTick) {
        AppendTickBar(input, fields);
        return 1;
    }
    if (m_nAction != ActionTime)
        return 1;
    if (fields.time) {
        AppendTimeBar(input, fields);
        return 1;
    }
    if (input.time && m_nTerm <= 0)
        UpdateBar(input, fields);
    // Reached in time mode without a time field; the newest bar was then updated if no term is
    // set.
    return 0;
}

// With a term of 3, the first trade inserts a bar and leaves 2, the next two update it down to 0,
// and the fourth inserts again. A term of 0 gives each trade its own bar.
void CRealChartBars::AppendTickBar(const CRealBarInput& input, const CRealBarFields& fields)
{
    if (m_nRemains > 0) {
        UpdateBar(input, fields);
    } else {
        InsertBar(input, fields);
        m_nRemains = m_nTerm;
    }
    m_nRemains = qMax(0, m_nRemains - 1);
}

void CRealChartBars::AppendTimeBar(const CRealBarInput& input, const CRealBarFields& fields)
{
    if (!input.time)
        return;
    const long a = BarTradeTime(input.time);
    // A chart closed with 999999 takes no further bars.
    if (BarHasValues(fields.time) && fields.time->GetAtLong(0) == 999999)
        return;
    const bool newBar = (!BarHasValues(fields.time) && m_nTerm > 0) || NeedNewBar(a, fields);
    if (!newBar) {
        UpdateBar(input, fields);
        return;
    }
    if (!IsSpecialTime(a) && m_bFillEmpty)
        FillEmptyBars(a, input, fields);
    InsertBar(input, fields);
    // InsertBar stored the trade's own time. It is replaced by the bar's time, 90010 by 90100 in
    // the example at BarTime, so row 0 carries the bar's label.
    const long bar = BarTime(fields.time->GetAtLong(0), 0);
    fields.time->SetAt(0, QString::number(bar));
    m_nRemains = int(bar);
    if (IDataSource* source = fields.time->GetDataSource())
        source->SetIsNeedFullUpdate(1);
}

void CRealChartBars::FillEmptyBars(long a, const CRealBarInput& input, const CRealBarFields& fields) const
{
    if (!BarHasValues(fields.time) || !BarHasValues(input.price))
        return;
    const long newest = fields.time->GetAtLong(0);
    const long target = BarTime(a, 0);
    QStringList times;
    // With a term of 100, a newest bar of 90100 and a trade at 90430, the target is 90500 and
    // 90200, 90300 and 90400 are collected. Oldest first is the order needed, as each insertion
    // goes to row 0.
    for (long c = BarTime(newest, 1); c < target;) {
        times += QString::number(c);
        const long next = BarTime(c, 1);
        if (next <= c)
            break; // a special or wrapping time would never reach the trade's bar
        c = next;
    }
    const QString price = QString::asprintf("%.6f", input.price->GetAtDouble(0));
    for (const QString& time : std::as_const(times)) {
        BarInsertNewest(fields.close, price);
        BarInsertNewest(fields.high, price);
        BarInsertNewest(fields.low, price);
        BarInsertNewest(fields.open, price);
        BarInsertNewest(fields.volume, QStringLiteral("0"));
        BarInsertNewest(fields.money, QStringLiteral("0"));
        BarInsertNewest(fields.time, time);
    }
}

void CRealChartBars::InsertBar(const CRealBarInput& input, const CRealBarFields& fields) const
{
    if (!fields.time)
        return;
    // Every bound bar field gets a row, empty when the record lacks its source, so the
    // rows of the bar fields stay aligned.
    BarInsertNewest(fields.time, BarFirstText(input.time).remove(QLatin1Char(':')));
    const QString price = input.price ? BarPriceText(BarFirstText(input.price)) : QString();
    BarInsertNewest(fields.open, price);
    BarInsertNewest(fields.high, price);
    BarInsertNewest(fields.low, price);
    BarInsertNewest(fields.close, price);
    BarInsertNewest(fields.volume, BarFirstText(input.lastTick));
    BarInsertNewest(fields.money, BarFirstText(input.money));
}

void CRealChartBars::UpdateBar(const CRealBarInput& input, const CRealBarFields& fields) const
{
    if (!input.price)
        return;
    const QString q = BarPriceText(BarFirstText(input.price));
    const double v = q.toDouble();
    // Both sides are normalised before comparing, so an unchanged price causes no write.
    if (fields.close && BarPriceText(BarFirstText(fields.close)) != q)
        fields.close->SetAtReal(0, q);
    // An empty high reads as 0, so a positive price replaces it, while an empty low is left alone.
    if (fields.high && v > BarPriceValue(fields.high))
        fields.high->SetAtReal(0, q);
    if (BarHasValues(fields.low) && BarPriceValue(fields.low) > v)
        fields.low->SetAtReal(0, q);
    if (fields.volume && BarHasValues(input.lastTick)) {
        // An empty volume starts from 0, whereas money is added just when the bar already has a
        // value.
        const double volume = (BarHasValues(fields.volume) ? fields.volume->GetAtDouble(0) : 0.0) +
                              input.lastTick->GetAtDouble(0);
        fields.volume->SetAtReal(0, QString::asprintf("%.6f", volume));
    }
    if (BarHasValues(fields.money) && BarHasValues(input.money)) {
        const double money = fields.money->GetAtDouble(0) + input.money->GetAtDouble(0);
        fields.money->SetAtReal(0, QString::asprintf("%.6f", money));
    }
}
