// Daylight-saving time of the foreign markets a screen names, answered by the system's time-zone
// data, so that a rule change of a region needs no new program.
#include "AppImpl.h"

#include <QTimeZone>

namespace {

struct DaylightRegion {
    const char16_t* name;      // as screens name it (Korean)
    const char16_t* english;   // the same region in English, upper case
    const char* zone;          // the time zone that stands for it
};

// The regions in table order; a name is compared trimmed and upper-cased.
constexpr DaylightRegion kDaylightRegions[] = {
    {u"뉴욕", u"NEW YORK", "America/New_York"},
    {u"미국", u"UNITED STATES", "America/New_York"},
    {u"케나다", u"CANADA", "America/Toronto"},
    {u"시카고", u"CHICAGO", "America/Chicago"},
    {u"오타와", u"OTTAWA", "America/Toronto"},
    {u"호주", u"AUSTRALIA", "Australia/Sydney"},
    {u"시드니", u"SYDNEY", "Australia/Sydney"},
    {u"뉴질랜드", u"NEW ZEALAND", "Pacific/Auckland"},
    {u"유럽", u"EUROPE", "Europe/Paris"},
    {u"독일", u"GERMANY", "Europe/Berlin"},
    {u"런던", u"LONDON", "Europe/London"},
    {u"벨기에", u"BELGIUM", "Europe/Brussels"},
    {u"스위스", u"SWITZERLAND", "Europe/Zurich"},
    {u"이탈리아", u"ITALY", "Europe/Rome"},
    {u"프랑스", u"FRANCE", "Europe/Paris"},
    {u"브라질리아", u"BRASILIA", "America/Sao_Paulo"},
};

} // namespace

QByteArray CAppImpl::DaylightSavingZone(const QString& region)
{
    const QString key = region.trimmed().toUpper();
    for (const DaylightRegion& r : kDaylightRegions) {
        if (key == QStringView(r.name) || key == QStringView(r.english))
            return r.zone;
    }
    return {};
}

int CAppImpl::DaylightSavingAt(const QString& region, const QDateTime& when)
{
    const QByteArray zoneId = DaylightSavingZone(region);
    if (zoneId.isEmpty())
        return -1;
    const QTimeZone zone(zoneId);
    if (!zone.isValid())
        return 0;
    return zone.isDaylightTime(when) ? 1 : 0;
}

int CAppImpl::IsDaylightSaving(const QString& region)
{
    return DaylightSavingAt(region, QDateTime::currentDateTimeUtc());
}
