#include "RecordHarness.h"

#include "ChartDialogs/PropertyDATA.h"
#include "records/DATAFields.h"

PROPERTY_RECORD_CONTRACT(DataRecord, CProperty_DATA, "data", "data left out", "data value 6")

namespace {

QDate lastDayOfTheCentury()
{
    return QDate(1999, 12, 31);
}

} // namespace

TEST(DataRecord, TakesBothDatesFromItsClock)
{
    CProperty_DATA::SetClock(lastDayOfTheCentury);
    CProperty_DATA pinned;
    CProperty_DATA::SetClock(nullptr);
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    CProperty_DATA system;
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    record_tests::UseReferenceDay();

    EXPECT_EQ(pinned.m_firstDate, QStringLiteral("19991231"));
    EXPECT_EQ(pinned.m_lastDate, QStringLiteral("19991231"));
    EXPECT_TRUE(system.m_firstDate == before || system.m_firstDate == after) << system.m_firstDate.toStdString();
    EXPECT_EQ(system.m_lastDate, system.m_firstDate);
}
