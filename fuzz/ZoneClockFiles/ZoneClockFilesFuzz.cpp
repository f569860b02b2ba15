// The world clock's files read from any bytes: the first input byte picks the file (the
// layout, the city list or the user's clocks), the rest is its content. Every layout item
// and city reads without a fault; every city's summer time and time text are computed; the
// user's clocks all name a city of the list, and written and read again they are the same
// clocks, written again the same bytes.
#include "FuzzSupport.h"

#include "ZoneClockFiles.h"
#include "ZoneClockTime.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.xml"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    switch (data[0] % 3) {
    case 0:
        for (const CClockItem& item : zoneclock::ReadLayout(path))
            FUZZ_CHECK(item.name.size() <= qsizetype(size));
        break;
    case 1: {
        QList<CWorldList> cities;
        zoneclock::ReadCities(path, &cities);
        const QDateTime now(QDate(2024, 3, 31), QTime(12, 0), Qt::UTC);
        for (const CWorldList& city : cities) {
            FUZZ_CHECK(!city.name.isEmpty() && !city.offsetText.isEmpty());
            FUZZ_CHECK(city.offsetSeconds == zoneclock::ParseGmtOffset(city.offsetText));
            const bool summer = zoneclock::IsSummerTime(city.name, now.date());
            FUZZ_CHECK(zoneclock::TimeOf(now, city.offsetSeconds, summer, true).time.size() == 8);
        }
        break;
    }
    default: {
        const int cityCount = 1 + data[0] / 3 % 8;
        QList<CClockProperty> clocks;
        if (!zoneclock::ReadUserFile(path, cityCount, &clocks))
            break;
        for (const CClockProperty& clock : clocks)
            FUZZ_CHECK(clock.zone >= 0 && clock.zone < cityCount);
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        FUZZ_CHECK(zoneclock::WriteUserFile(again, clocks));
        QList<CClockProperty> reread;
        FUZZ_CHECK(zoneclock::ReadUserFile(again, cityCount, &reread));
        FUZZ_CHECK(reread == clocks);
        const QByteArray written = FuzzFileBytes(again);
        FUZZ_CHECK(zoneclock::WriteUserFile(again, reread));
        FUZZ_CHECK(FuzzFileBytes(again) == written);
        break;
    }
    }
    return 0;
}
