#include "ChartDialogs/PropertyDATA.h"

#include "fields/RecordSupport.h"
#include "records/DATAFields.h"

#include <QDateTime>

namespace {

CProperty_DATA::Clock dataRecordClock = nullptr;

// The date as eight digits: written here for the years of four digits (the same text), as
// the date's own formatting goes through the locale.
QString DateText(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1000 || year > 9999)
        return date.toString(QStringLiteral("yyyyMMdd"));
    char16_t digits[8];
    const int parts[] = {year / 100, year % 100, month, day};
    for (int i = 0; i < 4; ++i) {
        digits[2 * i] = char16_t(u'0' + parts[i] / 10);
        digits[2 * i + 1] = char16_t(u'0' + parts[i] % 10);
    }
    return QString(reinterpret_cast<const QChar*>(digits), 8);
}

} // namespace

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_DATA)

void CProperty_DATA::SetClock(Clock clock)
{
    dataRecordClock = clock;
}

QString CProperty_DATA::TodayText()
{
    if (dataRecordClock)
        return DateText(dataRecordClock());
    // Every record made takes today twice, and a chart's load makes a dozen records: the
    // local date (a time zone conversion) is worked out once a minute. Local days begin on a
    // whole minute in every zone, so the date cannot change within one minute of UTC, and a
    // change of the system's zone is taken within a minute.
    struct KeptToday {
        qint64 minute = -1;
        QString text;
    };
    thread_local KeptToday kept;
    const qint64 minute = QDateTime::currentMSecsSinceEpoch() / 60000;
    if (minute != kept.minute) {
        kept.text = DateText(QDate::currentDate());
        kept.minute = minute;
    }
    return kept.text;
}
