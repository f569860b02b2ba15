// The clock's files: the layout's items, the city list and the user's clocks, written
// exactly and read back.
#include "ZoneClockFiles.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace zoneclock;

// Writes UTF-8 without a byte-order mark, so the readers are also tried on text that is not in
// WriteUserFile's UTF-16. A failed open ends this helper only, not the calling test.
void Write(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A file that cannot be opened gives empty bytes, so a missing golden file shows up as a
// difference from the written one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ZoneClockFiles, LayoutItemsAndTheCityList)
{
    QFont font;
    // The height of -24 becomes a pixel size of 24: the sign is dropped.
    EXPECT_TRUE(ParseFont(QStringLiteral("Noto Sans,0,-24,700,1,0,0"), &font));
    EXPECT_EQ(font.family(), QStringLiteral("Noto Sans"));
    EXPECT_EQ(font.pixelSize(), 24);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(ParseFont(QStringLiteral("Arial,1,2"), &font));
    // Right and bottom lie just past the rectangle: 110 - 10 = 100 wide, 50 - 20 = 30 high.
    EXPECT_EQ(ParseRect(QStringLiteral("10,20,110,50")), QRect(10, 20, 100, 30));
    EXPECT_EQ(ParseColor(QStringLiteral("#c0a0ff")), QColor(192, 160, 255));

    // "-0:30" needs the sign from the text, since an hour of 0 carries none; "-3:30" is -(3 * 3600
    // + 30 * 60) = -12600.
    const struct {
        const char* text;
        int seconds;
    } offsets[] = {{"9:00", 32400}, {"-5:00", -18000}, {"5:30", 19800}, {"-3:30", -12600}, {"-0:30", -1800}, {"0:00", 0}};
    for (const auto& o : offsets)
        EXPECT_EQ(ParseGmtOffset(QString::fromLatin1(o.text)), o.seconds) << o.text;

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("Config.xml"));
    // The empty GMT2 ends the list: CITY3 is complete but is not read, which leaves two cities.
    Write(config, QStringLiteral("<Config><WorldTime><CITY0>HANOI</CITY0><GMT0>7:00</GMT0>"
                                 "<CITY1>ST JOHN'S</CITY1><GMT1>-3:30</GMT1><CITY2>NOWHERE</CITY2><GMT2></GMT2>"
                                 "<CITY3>LATER</CITY3><GMT3>1:00</GMT3></WorldTime></Config>"));
    QList<CWorldList> cities;
    ASSERT_TRUE(ReadCities(config, &cities));
    ASSERT_EQ(cities.size(), 2);
    EXPECT_EQ(cities[1].name, QStringLiteral("ST JOHN'S"));
    EXPECT_EQ(cities[1].offsetText, QStringLiteral("-3:30"));
    EXPECT_EQ(cities[1].offsetSeconds, -12600);
    Write(config, QStringLiteral("<Config><Other/></Config>"));
    EXPECT_FALSE(ReadCities(config, &cities));

    const QList<CClockItem> items = ReadLayout(RootFile(QStringLiteral("sample/Data/ZoneClock.xml")));
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items[0].name, QStringLiteral("Main"));
    EXPECT_FALSE(items[0].rect.isEmpty());
}

TEST(ZoneClockFiles, TheUserFileIsWrittenExactlyAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LastWorldTime.xml"));
    CClockProperty first;
    // Built from corners, which QRect counts as inside: 229 - 10 + 1 = 220 wide and 89 - 20 + 1 =
    // 70 high, the size of the second clock.
    first.rect = QRect(QPoint(10, 20), QPoint(229, 89));
    CClockProperty second;
    second.rect = QRect(300, 40, 220, 70);
    second.zone = 2;
    second.twelveHour = false;
    second.back = QColor(1, 2, 255);
    second.time = QColor(255, 128, 0);
    ASSERT_TRUE(WriteUserFile(path, {first, second}));
    // Compared byte for byte, so a change of encoding, attribute order or spacing needs a new
    // golden file.
    EXPECT_EQ(Read(path), Read(SourceFile(QStringLiteral("golden/LastWorldTime.xml"))));

    QList<CClockProperty> clocks;
    ASSERT_TRUE(ReadUserFile(path, 3, &clocks));
    EXPECT_EQ(clocks, (QList<CClockProperty>{first, second}));
    // A zone past the city list, or below 0, is the first city; missing values the defaults.
    Write(path, QStringLiteral("<WorldTime><Item rect=\"1,2,3,4\" zone=\"9\"/><x zone=\"-4\" ampm=\"1\"/><Item/></WorldTime>"));
    ASSERT_TRUE(ReadUserFile(path, 3, &clocks));
    // The element named x counts as a clock too: the children of WorldTime are taken whatever
    // their name.
    ASSERT_EQ(clocks.size(), 3);
    EXPECT_EQ(clocks[0].zone, 0);
    // Without an ampm attribute the clock reads as 24-hour, although a CClockProperty made in code
    // starts in 12-hour mode.
    EXPECT_FALSE(clocks[0].twelveHour);
    EXPECT_EQ(clocks[1].zone, 0);
    EXPECT_TRUE(clocks[1].twelveHour);
    EXPECT_EQ(clocks[2].back, CClockProperty().back);
    const struct {
        const char* ampm;
        bool twelveHour;
    } modes[] = {{"1", true}, {"true", true}, {"Yes", true}, {"0", false}, {"no", false}, {"2", false}, {"", false}};
    // "2" gives 24-hour mode, so being a non-zero number is not enough.
    for (const auto& mode : modes) {
        Write(path, QStringLiteral("<WorldTime><Item ampm=\"%1\"/></WorldTime>").arg(QLatin1String(mode.ampm)));
        ASSERT_TRUE(ReadUserFile(path, 3, &clocks));
        ASSERT_EQ(clocks.size(), 1);
        EXPECT_EQ(clocks[0].twelveHour, mode.twelveHour) << mode.ampm;
    }
    Write(path, QStringLiteral("<WorldTime></WorldTime>"));
    // No clocks is still a successful read, unlike the missing file below, and it empties the list
    // left by the previous read.
    EXPECT_TRUE(ReadUserFile(path, 3, &clocks));
    EXPECT_TRUE(clocks.isEmpty());
    EXPECT_FALSE(ReadUserFile(dir.filePath(QStringLiteral("missing.xml")), 3, &clocks));

    // An empty user name puts the file directly in UserData. Both kinds of slash are refused, as
    // are the two folder references.
    const struct {
        const char* user;
        const char* path;
    } users[] = {{"kim", "/i/UserData/kim/LastWorldTime.xml"}, {"", "/i/UserData/LastWorldTime.xml"},
                 {"../x", ""}, {"a/b", ""}, {"a\\b", ""}, {"..", ""}, {".", ""}};
    for (const auto& u : users)
        EXPECT_EQ(UserFilePath(QStringLiteral("/i"), QString::fromLatin1(u.user)), QString::fromLatin1(u.path)) << u.user;
}

} // namespace
