// Bar-time arithmetic of intraday charts: which bar a time belongs to and when the next bar
// starts, on the chart's date keys (YYYYMMDDhhmmss) with calendar steps.

#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartKernel/TimeValues.h"

#include <QDateTime>

#include <cmath>

namespace {

struct KeyParts {
    int year, month, day, hour, minute, second;
};

KeyParts PartsOf(double key)
{
    return {GetYear(key), GetMonth(key), GetDate(key), GetHour(key), GetMinute(key), GetSecond(key)};
}

void Truncate(KeyParts& parts, int mode)
{
    if (mode == PPT_HOUR)
        parts.minute = 0;
    if (mode == PPT_HOUR || mode == PPT_MINUTE)
        parts.second = 0;
}

// The calendar moment of the parts, fields past their range running on as a calendar does
// (hour 25 is 1 o'clock of the next day); market times have no zone, so it is UTC. Invalid
// for a year, month or day the calendar cannot hold.
QDateTime MomentOf(const KeyParts& parts)
{
    const QDate first(parts.year, parts.month, 1);
    if (parts.year < 1900 || !first.isValid() || parts.day < 1 || parts.day > 31)
        return {};
    const QDateTime midnight(first.addDays(parts.day - 1), QTime(0, 0), Qt::UTC);
    return midnight.addSecs(qint64(parts.hour) * 3600 + qint64(parts.minute) * 60 + parts.second);
}

double KeyOf(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return (double(date.year()) * 10000 + date.month() * 100 + date.day()) * 1000000.0
           + (time.hour() * 10000 + time.minute() * 100 + time.second());
}

} // namespace

double CChartWnd::CalcNextDateTime(double dKey, int nSeconds, int nMode)
{
    if (GetYear(dKey) < 0)
        return DBL_MAX;
    return ::CalcNextDateTime(dKey, nSeconds, nMode);
}

double CChartWnd::CalcNextDateTime(double dLastKey, double dRealKey, int nInterval, int nMode, int nMarket)
{
    KeyParts last = PartsOf(dLastKey);
    KeyParts real = PartsOf(dRealKey);
    Truncate(last, nMode);
    // Trading hours past midnight may arrive as 24 and above.
    if (last.hour == 24) {
        last.hour = 0;
        if (real.hour == 24)
            real.hour = 0;
    } else if (real.hour == 24) {
        real.hour = 0;
    } else if (last.hour == 0 && real.hour == 23) {
        if (last.day == real.day)
            return dLastKey;
    } else if (last.hour == real.hour && last.day != real.day) {
        // Only a full chart frame names its log file.
        if (!m_strLogFile.isEmpty())
            WriteLog(m_strLogFile, QStringLiteral("[<%1>CalcNextDateTime]nLogin-%2 @ "
                                                  "nLastDay-%3,nLastHour-%4,nRealDay-%5,nRealHour-%6\n")
                                       .arg(m_strItemCode)
                                       .arg(m_nTodayDate)
                                       .arg(last.day)
                                       .arg(last.hour)
                                       .arg(real.day)
                                       .arg(real.hour));
    } else if (real.hour > 24) {
        real.hour -= 24;
    }
    const QDateTime lastMoment = MomentOf(last);
    const QDateTime realMoment = MomentOf(real);
    // A key the calendar cannot hold has no bar.
    if (!lastMoment.isValid() || !realMoment.isValid())
        return DBL_MAX;
    const qint64 difference = lastMoment.secsTo(realMoment);
    // The real time lies in or before the last bar (an index closes its bar on the stamp).
    if (IsIndustryMarket(nMarket) ? difference <= 0 : difference < 0)
        return KeyOf(lastMoment);
    // Without a bar length every time belongs to the last bar.
    if (nInterval <= 0)
        return KeyOf(lastMoment);
    qint64 bars = difference / nInterval;
    if (m_nTimeLogicMode != 0)
        ++bars;
    return KeyOf(lastMoment.addSecs(bars * nInterval));
}

int CChartWnd::IsCMEMarket(int nMarket)
{
    if (nMarket == 44)
        return 1;
    if (nMarket != 14)
        return 0;
    // Market 14 trades the exchange's night session on its own screens or when the main pane
    // is set to the night-market chart.
    if (IsCMEDUVScreen(m_strChtTRNumber.toInt()))
        return 1;
    return m_pBasicBlock && m_pBasicBlock->GetFormNightMarket() == 1 ? 1 : 0;
}
