/*
 * Works out the day the chart dates by, as a QDate or a YYYYMMDD number, from the server time's
 * text, with this machine's date as the fallback.
 */
#include "ServerDay.h"

#include "Memory/MemoryImpl.h"

#include <cfloat>
#include <cmath>

namespace chartbox {

QDate DayOfServerTime(const QString& yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return {};
    for (const QChar c : yyyymmdd)
        if (!c.isDigit())
            return {};
    return QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
}

QDate ServerDay()
{
    const QDate day =
        DayOfServerTime(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("ServTime"), QString()));
    return day.isValid() ? day : QDate::currentDate();
}

int DayNumber(const QDate& day)
{
    return day.isValid() ? day.year() * 10000 + day.month() * 100 + day.day() : -1;
}

QDate LaterDay(const QDate& day, double chartKey)
{
    if (!std::isfinite(chartKey) || chartKey <= 0 || chartKey == DBL_MAX)
        return day;
    // A key with a time has 14 digits, so dividing by 1e6 cuts off hhmmss: 20240305143000 becomes
    // 20240305, which then splits into 2024, 3 and 5.
    const qint64 key = qint64(chartKey >= 1e13 ? std::floor(chartKey / 1e6) : std::floor(chartKey));
    const QDate keyDay(int(key / 10000), int(key / 100 % 100), int(key % 100));
    if (!keyDay.isValid())
        return day;
    return !day.isValid() || keyDay > day ? keyDay : day;
}

} // namespace chartbox
