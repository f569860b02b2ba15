#include "LiveUpdates/RealPeriodTime.h"

#include "LiveUpdatesLog.h"

namespace {

// Hour and minute of a six-digit time as minutes of the day.
int PeriodMinuteOfDay(const QString& time, int* hour, int* minute)
{
    *hour = time.left(2).toInt();
    *minute = time.mid(2, 2).toInt();
    return *hour * 60 + *minute;
}

} // namespace

QString BucketTime(const QString& current, const QString& time, int period)
{
    if (time.size() < 6 || current.size() < 6)
        return time;
    int h = 0;
    int m = 0;
    const int at = PeriodMinuteOfDay(time, &h, &m);
    if (h > 23)
        return time;
    if (time.left(4) == current.left(4))
        return current;
    if (period < 1)
        return current;
    int ch = 0;
    int cm = 0;
    const int start = PeriodMinuteOfDay(current, &ch, &cm);
    if (at < start)
        return QString::asprintf("%02d%02d%02d", h, m - m % period, 0);
    if (at >= start + period) {
        // Minutes past the hour of current, so a trade after the hour turned still
        // counts on from the current period's minute.
        const int until = m < cm ? m + 60 : m;
        int u = cm;
        while (u + period <= until)
            u += period;
        return QString::asprintf("%02d%02d%02d", h, u % 60, 0);
    }
    return current;
}

bool CRealPeriodSettings::SetTimePeriod(const QString& text)
{
    bool ok = false;
    const int period = text.trimmed().toInt(&ok);
    if (!ok || period < 1) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR, "TimePeriod %s refused: a period is at least 1 minute", text);
        return false;
    }
    m_nTimePeriod = period;
    return true;
}
