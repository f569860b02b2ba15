// Calendar arithmetic for bars the pane has no data for: right of the last visible bar and
// left of the first, by the calendar steps of the pane's period.
#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include <QDateTime>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int MAX_SPAN_STEPS = 999;

// A date-time value's digits read as a calendar date-time (intraday with its time of day);
// invalid for digits that make no calendar date.
QDateTime ReadCalendar(double value, bool intraday)
{
    const QString digits = QString::asprintf("%.f", value);
    const auto part = [&](int from, int count) { return digits.mid(from, count).toInt(); };
    const QDate date(part(0, 4), part(4, 2), part(6, 2));
    if (!intraday)
        return QDateTime(date, QTime(0, 0));
    return QDateTime(date, QTime(part(8, 2), part(10, 2), part(12, 2)));
}

// Printed back as YYYYMMDD or YYYYMMDDhhmmss; 0 for an invalid date-time.
double PrintCalendar(const QDateTime& dateTime, bool intraday)
{
    if (!dateTime.isValid())
        return 0.0;
    return dateTime.toString(intraday ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMdd")).toDouble();
}

// The month length the span steps use: February always 28.
int FixedMonthLength(int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return 28;
    default:
        return 30;
    }
}

// Days of one step of a daily or longer period other than the month.
int DaysPerStep(int period)
{
    switch (period) {
    case 5:
        return 7;
    case 7:
        return 120;
    case 8:
        return 365;
    default:
        return 1;
    }
}

double AddDays(double value, qint64 days)
{
    return PrintCalendar(ReadCalendar(value, false).addDays(days), false);
}

} // namespace

int CBasicBlock::GetMonthDateCount(double date) const
{
    const int month = GetMonth(date);
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    if (month != 2)
        return 31;
    const int year = GetYear(date);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

namespace {

// Seconds of one intraday bar of the period and its period value.
qint64 SecondsPerStep(int period, int frequency)
{
    switch (period) {
    case 1:
        return frequency;
    case 2:
        return qint64(frequency) * 60;
    case 3:
        return qint64(frequency) * 3600;
    default:
        return 1;
    }
}

} // namespace

const CPacketMemory* CBasicBlock::DatedSeries() const
{
    // Bricks, lines and columns are dated by the bar that completed each of them.
    return GetPacket(IsElementSeriesView() ? 7 : 0);
}

double CBasicBlock::GetPostSpanDateTime(int index) const
{
    const CPacketMemory* main = DatedSeries();
    const double last = main ? main->GetValue(PDT_DATETIME, m_EndIndex) : CHART_EMPTY_VALUE;
    if (last == CHART_EMPTY_VALUE || last < 1e7)
        return last;
    const int n = std::abs(index - m_EndIndex);
    if (m_PacketPeriodType < 4) {
        if (last <= 1e13)
            return last;
        const qint64 seconds = n * SecondsPerStep(m_PacketPeriodType, GetPacketFreqValues(m_PacketPeriodType));
        return PrintCalendar(ReadCalendar(last, true).addSecs(seconds), true);
    }
    const int days = m_PacketPeriodType == 6 ? FixedMonthLength(GetMonth(last)) : DaysPerStep(m_PacketPeriodType);
    return AddDays(last, qint64(n) * days);
}

int CBasicBlock::GetPostSpanDateTimeIndex(double target) const
{
    const CPacketMemory* main = DatedSeries();
    const double last = main ? main->GetValue(PDT_DATETIME, m_EndIndex) : CHART_EMPTY_VALUE;
    if (last == CHART_EMPTY_VALUE || last < 10000)
        return -1;
    const bool intraday = m_PacketPeriodType < 4;
    const bool monthly = m_PacketPeriodType == 6;
    const qint64 seconds = SecondsPerStep(m_PacketPeriodType, GetPacketFreqValues(m_PacketPeriodType));
    int result = -1;
    double previous = CHART_EMPTY_VALUE;
    for (int n = 1; n <= MAX_SPAN_STEPS; ++n) {
        double candidate = last;
        if (intraday) {
            if (last > 1e13)
                candidate = PrintCalendar(ReadCalendar(last, true).addSecs(n * seconds), true);
        } else if (monthly) {
            // The last day of the last bar's month, then of each following month.
            candidate = n == 1 ? AddDays(last, GetMonthDateCount(last) - 1)
                               : AddDays(AddDays(previous, 1), GetMonthDateCount(AddDays(previous, 1)) - 1);
        } else {
            candidate = AddDays(last, qint64(n) * DaysPerStep(m_PacketPeriodType));
        }
        if (std::fabs(target - candidate) < 1.0)
            return m_EndIndex + n;
        if (n > 1 && previous < target && target <= candidate)
            return m_EndIndex + (monthly ? n - 1 : n);
        if (n == 1 && target <= candidate)
            return m_EndIndex;
        if (n == MAX_SPAN_STEPS && target > candidate)
            result = m_EndIndex + MAX_SPAN_STEPS;
        previous = candidate;
    }
    return result;
}

int CBasicBlock::GetPreSpanDateTimeIndex(double target) const
{
    const CPacketMemory* main = GetPacket(0);
    if (m_PacketPeriodType < 4 || m_PacketPeriodType > 8 || m_AnalysisChart || !main || main->GetPacketSize() < 1)
        return -1;
    const double first = main->GetFirstValue(PDT_DATETIME);
    if (first == CHART_EMPTY_VALUE || first < 10000)
        return -1;
    const bool monthly = m_PacketPeriodType == 6;
    int result = 0;
    bool found = false;
    double previous = CHART_EMPTY_VALUE;
    for (int n = 1; n <= MAX_SPAN_STEPS && !found; ++n) {
        const int days = !monthly ? DaysPerStep(m_PacketPeriodType) : n == 1 ? 30 : FixedMonthLength(GetMonth(previous));
        const double candidate = AddDays(first, -qint64(n) * days);
        if (std::fabs(target - candidate) < 1.0 || (n > 1 && candidate <= target && target < previous)) {
            result = m_StartIndex - n;
            found = true;
        } else if (n == 1 && target >= candidate) {
            result = m_StartIndex - 1;
            found = true;
        } else if (n == MAX_SPAN_STEPS && target < candidate) {
            result = m_StartIndex - MAX_SPAN_STEPS;
            found = true;
        }
        previous = candidate;
    }
    if (!found)
        return -1;
    // Daily bars skip the weekends: calendar days scaled to trading days.
    if (result < -1 && m_PacketPeriodType == 4)
        result = result * 5 / 7;
    return result;
}

QString CBasicBlock::GetPeriodDifference(double prev, double cur, int force) const
{
    if (m_PacketPeriodType < 4) {
        if (GetDate(prev) != GetDate(cur))
            return QString::asprintf("%02d-%02d:%02d", GetDate(cur), GetHour(cur), GetMinute(cur));
        if (GetHour(prev) == GetHour(cur) && force != 1)
            return QString();
        return QString::asprintf("%02d:%02d", GetHour(cur), GetMinute(cur));
    }
    if (GetYear(prev) != GetYear(cur))
        return QString::asprintf("%04d", GetYear(cur));
    if (GetMonth(prev) == GetMonth(cur) && force != 1)
        return QString();
    return QString::asprintf("%02d/%02d", GetMonth(cur), GetDate(cur));
}
