/*
 * Checks the order log against real files in a temporary folder, with a clock that the test sets.
 * InitLog reads the switch from setup.ini in the given folder, so the ini has to be written first;
 * later writes go to files under log, named by the clock's date and the kind of entry.
 */
#include "LadderControlFake.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    // The marker keeps a file that cannot be opened apart from an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct LogFixture {
    QTemporaryDir dir;
    RecordingLadder ladder;
    // Declared after the ladder whose address it takes, so it is also destroyed before it.
    CGridManBase grid{&ladder, nullptr, nullptr};
    QDateTime now{QDate(2026, 12, 31), QTime(23, 59, 58)};

    // The clock reads now at each call, so a test moves time by assigning to the member.
    LogFixture() { grid.SetLogClock([this] { return now; }); }
    void WriteIni(const QByteArray& text)
    {
        QFile ini(dir.filePath(u"setup.ini"_qs));
        ini.open(QIODevice::WriteOnly);
        ini.write(text);
    }
    QString LogFile(const QString& name) const { return dir.filePath(u"log/"_qs + name); }
};

} // namespace

TEST(SpeedLog, WithoutTheSwitchNothingIsCreatedOrWritten)
{
    // The null entry stands for no ini file at all; the others have the wrong section, a zero and
    // a value that is not a number.
    const QByteArray cases[] = {QByteArray(), "[OTHER]\r\nLog=1\r\n", "[SPEED]\r\nLog=0\r\n", "[SPEED]\r\nLog=x\r\n"};
    for (const QByteArray& ini : cases) {
        LogFixture f;
        if (!ini.isNull())
            f.WriteIni(ini);
        f.grid.InitLog(f.dir.path());
        EXPECT_EQ(f.grid.IsLogOn(), 0) << ini.constData();
        f.grid.WriteSpeedLog("abc", 3, 0);
        EXPECT_FALSE(QDir(f.dir.filePath(u"log"_qs)).exists()) << ini.constData();
    }
}

TEST(SpeedLog, OneFilePerDayWithStampedLinesAcrossMidnight)
{
    LogFixture f;
    f.WriteIni("; speed switches\r\n[SPEED]\r\nLog=1\r\n");
    f.grid.InitLog(f.dir.path());
    ASSERT_EQ(f.grid.IsLogOn(), 1);
    EXPECT_TRUE(QDir(f.dir.filePath(u"log"_qs)).exists());
    EXPECT_EQ(GetPrivateProfileString(u"SPEED"_qs, u"OutputPath"_qs, QString(), f.dir.filePath(u"setup.ini"_qs)),
              f.dir.filePath(u"log"_qs));
    EXPECT_TRUE(ReadAll(f.dir.filePath(u"setup.ini"_qs)).startsWith("; speed switches\r\n"));

    // The length counts the control byte: 5 + 1 + 4 = 10. The last argument chooses the file, 0
    // for the SPEED_ name and 1 for the plain date.
    f.grid.WriteLog("order\x01sent", 10, 0);
    f.now = f.now.addSecs(1);
    f.grid.WriteLog("second", 6, 0);
    f.now = f.now.addSecs(2); // 00:00:01 of the next day
    f.grid.WriteLog("next day", 8, 0);
    // With length 0 the text is ignored, but a line with only the stamp is still written.
    f.grid.WriteLog("ignored tail", 0, 0);
    f.grid.WriteLog("plain", 5, 1);

    EXPECT_EQ(ReadAll(f.LogFile(u"SPEED_20261231.log"_qs)),
              QByteArray("[23:59:58]order\x01sent\r\n[23:59:59]second\r\n"));
    EXPECT_EQ(ReadAll(f.LogFile(u"SPEED_20270101.log"_qs)), QByteArray("[00:00:01]next day\r\n[00:00:01]\r\n"));
    EXPECT_EQ(ReadAll(f.LogFile(u"20270101.log"_qs)), QByteArray("[00:00:01]plain\r\n"));

    // An existing file is appended to, never truncated.
    LogFixture again;
    // Uses the first fixture's folder, because that is where the ini with the switch and the
    // existing log are.
    again.grid.InitLog(f.dir.path());
    again.now = QDateTime(QDate(2027, 1, 1), QTime(9, 5, 7));
    again.grid.WriteLog("later", 5, 1);
    EXPECT_EQ(ReadAll(f.LogFile(u"20270101.log"_qs)), QByteArray("[00:00:01]plain\r\n[09:05:07]later\r\n"));
}

TEST(SpeedLog, AFolderThatCannotTakeTheFileWritesNothing)
{
    LogFixture f;
    f.WriteIni("[SPEED]\r\nLog=1\r\n");
    f.grid.InitLog(f.dir.path());
    // A folder where the day's file should be.
    ASSERT_TRUE(QDir().mkpath(f.LogFile(u"SPEED_20261231.log"_qs)));
    // This entry is lost and does not spill into the other file, which ends up with only the line
    // written next.
    f.grid.WriteLog("abc", 3, 0);
    f.grid.WriteLog("abc", 3, 1);
    EXPECT_EQ(ReadAll(f.LogFile(u"20261231.log"_qs)), QByteArray("[23:59:58]abc\r\n"));
}
