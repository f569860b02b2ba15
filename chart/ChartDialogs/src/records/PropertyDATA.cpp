#include "ChartDialogs/PropertyDATA.h"

#include "fields/RecordSupport.h"
#include "records/DATAFields.h"

namespace {

CProperty_DATA::Clock dataRecordClock = nullptr;

} // namespace

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_DATA)

void CProperty_DATA::SetClock(Clock clock)
{
    dataRecordClock = clock;
}

QString CProperty_DATA::TodayText()
{
    const QDate today = dataRecordClock ? dataRecordClock() : QDate::currentDate();
    // Every record made takes this twice: the digits are written here for the years of four
    // digits (the same text), as the date's own formatting goes through the locale.
    int year = 0;
    int month = 0;
    int day = 0;
    today.getDate(&year, &month, &day);
    if (!today.isValid() || year < 1000 || year > 9999)
        return today.toString(QStringLiteral("yyyyMMdd"));
    char16_t digits[8];
    const int parts[] = {year / 100, year % 100, month, day};
    for (int i = 0; i < 4; ++i) {
        digits[2 * i] = char16_t(u'0' + parts[i] / 10);
        digits[2 * i + 1] = char16_t(u'0' + parts[i] % 10);
    }
    return QString(reinterpret_cast<const QChar*>(digits), 8);
}
