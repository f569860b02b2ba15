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
    return today.toString(QStringLiteral("yyyyMMdd"));
}
