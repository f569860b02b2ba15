/*
 * Checks which day a new CProperty_DATA puts into its first and last date. The clock is static to
 * the class and outlives any record, so each test sets it, builds its records and calls
 * UseReferenceDay when it is done with the clock. Dates are compared as text.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyDATA.h"
#include "records/DATAFields.h"

PROPERTY_RECORD_CONTRACT(DataRecord, CProperty_DATA, "data", "data left out", "data value 6")

namespace {

QDate lastDayOfTheCentury()
{
    return QDate(1999, 12, 31);
}

// The clock function takes no arguments, so the loop in the last test hands it each day through
// this variable.
QDate pinnedDay;

QDate thePinnedDay()
{
    return pinnedDay;
}

} // namespace

TEST(DataRecord, TakesBothDatesFromItsClock)
{
    CProperty_DATA::SetClock(lastDayOfTheCentury);
    CProperty_DATA pinned;
    CProperty_DATA::SetClock(nullptr);
    // Read on both sides of the record because midnight may fall in between: with 20261230 before
    // and 20261231 after, either is right.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    CProperty_DATA system;
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    record_tests::UseReferenceDay();

    EXPECT_EQ(pinned.m_firstDate, QStringLiteral("19991231"));
    EXPECT_EQ(pinned.m_lastDate, QStringLiteral("19991231"));
    EXPECT_TRUE(system.m_firstDate == before || system.m_firstDate == after) << system.m_firstDate.toStdString();
    // One record carries one day in both dates, even when built around midnight.
    EXPECT_EQ(system.m_lastDate, system.m_firstDate);
}

TEST(DataRecord, TheSystemsDateKeptBetweenRecordsIsTodaysAcrossPinnedClocks)
{
    // The system's date is kept from one record to the next: a pinned clock between two
    // records of the system's clock takes its own day, and the system's day comes back.
    CProperty_DATA::SetClock(nullptr);
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const CProperty_DATA first;
    CProperty_DATA::SetClock(lastDayOfTheCentury);
    const CProperty_DATA pinned;
    CProperty_DATA::SetClock(nullptr);
    // Built right after the pinned record, so a day left over from that one would show here as
    // 19991231.
    const CProperty_DATA second;
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    record_tests::UseReferenceDay();

    for (const CProperty_DATA* record : {&first, &second}) {
        EXPECT_TRUE(record->m_firstDate == before || record->m_firstDate == after) << record->m_firstDate.toStdString();
        EXPECT_EQ(record->m_lastDate, record->m_firstDate);
    }
    EXPECT_EQ(pinned.m_firstDate, QStringLiteral("19991231"));
    EXPECT_EQ(pinned.m_lastDate, QStringLiteral("19991231"));
}

TEST(DataRecord, WritesTheDateAsTheDatesOwnEightDigitFormat)
{
    // The digits written by hand for four-digit years, the date's formatting elsewhere.
    for (const QDate day : {QDate(1000, 1, 1), QDate(2026, 12, 30), QDate(2000, 2, 29), QDate(9999, 12, 31),
                            QDate(999, 5, 6), QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()}) {
        pinnedDay = day;
        CProperty_DATA::SetClock(thePinnedDay);
        const CProperty_DATA record;
        CProperty_DATA::SetClock(nullptr);
        // The null QDate formats as an empty string, so its record must hold empty dates; 29
        // February 2000 gives 20000229.
        EXPECT_EQ(record.m_firstDate, day.toString(QStringLiteral("yyyyMMdd"))) << day.toString().toStdString();
        EXPECT_EQ(record.m_lastDate, record.m_firstDate);
    }
    record_tests::UseReferenceDay();
}
