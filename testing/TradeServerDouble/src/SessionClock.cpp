#include "SessionClock.h"

#include <QRegularExpression>

namespace {

constexpr int kOpenHour = 10;
// Two minutes before the stocks' close at 15:30.
const QTime kClosing(15, 28, 0);

} // namespace

SessionClock::SessionClock(Wall wall) : m_wall(wall ? std::move(wall) : Wall([] { return QDateTime::currentDateTime(); })) {}

bool SessionClock::Set(const QString& text)
{
    if (text == QLatin1String("wall")) {
        m_day.reset();
        m_base = QDateTime();
        return true;
    }
    const QDate today = m_wall().date();
    QDateTime moment;
    if (text == QLatin1String("open")) {
        moment = QDateTime(today, QTime(kOpenHour, 0));
    } else if (text == QLatin1String("closing")) {
        moment = QDateTime(today, kClosing);
    } else {
        static const QRegularExpression form(QStringLiteral("^(\\d{8})-(\\d{6})$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return false;
        moment = QDateTime(QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd")),
                           QTime::fromString(match.captured(2), QStringLiteral("HHmmss")));
        if (!moment.date().isValid() || !moment.time().isValid())
            return false;
    }
    m_day = moment.date();
    m_base = moment;
    m_since.start();
    return true;
}

QDateTime SessionClock::Now() const
{
    if (!m_day)
        return m_wall();
    return m_base.addMSecs(m_since.elapsed());
}

QString SessionClock::TimeOfDay() const
{
    return Now().time().toString(QStringLiteral("hh:mm:ss"));
}

QString SessionClock::Describe() const
{
    return m_day ? m_base.toString(QStringLiteral("yyyyMMdd-HHmmss")) : QStringLiteral("wall");
}
