// The user alarm list: entries decoded into alarm records, the entry due at a time, and the
// removal of an entry that went off once.
#include "ShellTestSupport.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/UserAlarmList.h"

#include <QFile>

namespace {

class UserAlarmTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Gives MainConfig a file inside the test's installation, which the removal test later
        // finds saved and loads again.
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("MainConfig"),
                              install.path(QStringLiteral("UserData/MainConfig.xml")));
    }

    // Writes Count and List0 up to the last entry, and leaves List keys with higher numbers from
    // an earlier call as they are.
    static void setEntries(const QStringList& entries)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"), QStringLiteral("Count"),
                               QString::number(entries.size()));
        for (int i = 0; i < entries.size(); ++i)
            CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"),
                                   QStringLiteral("List%1").arg(i), entries[i]);
    }

    static QString alarmValue(const QString& key)
    {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"), key);
    }
};

TEST_F(UserAlarmTest, TheFirstEntryDueAtTheTimeIsFound)
{
    // One in the afternoon is 1 + 12 = 13, so this entry is due at "130500".
    const QString later = QStringLiteral("PM,1:05:00,Call the desk,1,0,1,2,3,ring.wav,0101,10,Font,Color");
    // The afternoon word depends on the language. In Vietnamese it is "Buoi chieu" padded with two
    // blanks to 12 characters, while "PM" leaves the hour alone: 1:05:07 stays "010507". An entry
    // without a comma is not found even when the time asked for is empty.
    const struct {
        const char* name;
        const char* language;
        QStringList entries;
        const char* time;
        int index;
    } cases[] = {
        {"afternoon entry", "en", {QStringLiteral("AM,9:00:00,x"), later}, "130500", 1},
        {"morning entry keeps its hour", "en", {QStringLiteral("AM,1:05:00,x"), later}, "010500", 0},
        {"the first of two due entries", "en", {later, later}, "130500", 0},
        {"no entry due", "en", {later}, "010500", -1},
        {"entry without a comma", "en", {QStringLiteral("PM 1:05:00")}, "", -1},
        {"count 0", "en", {}, "130500", -1},
        {"Vietnamese afternoon: a 12-character word", "vi", {QStringLiteral("Buoi chieu  ,1:05:07,x")}, "130507", 0},
        {"Vietnamese: PM is not the afternoon", "vi", {QStringLiteral("PM,1:05:07,x")}, "010507", 0},
    };
    for (const auto& c : cases) {
        CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                               QString::fromLatin1(c.language));
        // Removes the List keys of the case before, which setEntries() would not overwrite when
        // the new list is shorter.
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm::"));
        setEntries(c.entries);
        // Starts at a value no case expects, so an index that was never written shows up, also
        // where nothing is due.
        int index = 99;
        const std::unique_ptr<QStringList> record = FindUserAlarm(QString::fromLatin1(c.time), &index);
        EXPECT_EQ(index, c.index) << c.name;
        EXPECT_EQ(record != nullptr, c.index >= 0) << c.name;
        if (record) {
            // Field 1 of the record is the converted time in six digits, the very form it is
            // searched by.
            EXPECT_EQ(record->at(1), QString::fromLatin1(c.time)) << c.name;
        }
    }
}

TEST_F(UserAlarmTest, AnEntryBecomesThirteenStrings)
{
    // The entry has fourteen fields and the last is dropped. The time becomes 11 + 12 = 23, hence
    // "235909"; in the short entry below each part is padded to two digits, "7:3:2" giving
    // "070302".
    const QStringList record =
        DecodeUserAlarmEntry(QStringLiteral("PM,11:59:09,Call the desk,1,0,1,2,3,ring.wav,0101,10,Font,Color,extra"));
    EXPECT_EQ(record, (QStringList{"PM", "235909", "Call the desk", "1", "0", "1", "2", "3", "ring.wav", "0101", "10",
                                   "Font", "Color"}));
    // Missing fields are empty.
    EXPECT_EQ(DecodeUserAlarmEntry(QStringLiteral("AM,7:3:2")),
              (QStringList{"AM", "070302", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(UserAlarmTest, RemovingAnEntryMovesTheLaterOnesUpAndSaves)
{
    setEntries({QStringLiteral("AM,1:00:00,first"), QStringLiteral("AM,2:00:00,second"),
                QStringLiteral("AM,3:00:00,third")});
    RemoveUserAlarm(0);
    EXPECT_EQ(alarmValue(QStringLiteral("Count")), u"2");
    EXPECT_EQ(alarmValue(QStringLiteral("List0")), u"AM,2:00:00,second");
    EXPECT_EQ(alarmValue(QStringLiteral("List1")), u"AM,3:00:00,third");
    // The former last key stays beyond the count.
    EXPECT_EQ(alarmValue(QStringLiteral("List2")), u"AM,3:00:00,third");

    // The saved file holds the new list.
    const QString file = install.path(QStringLiteral("UserData/MainConfig.xml"));
    ASSERT_TRUE(QFile::exists(file));
    // Empties the configuration in memory, so the values checked next can come from the file
    // alone.
    CMemoryImpl::Reset();
    ASSERT_TRUE(CMemoryImpl::LoadConfig(QStringLiteral("MainConfig"), file));
    EXPECT_EQ(alarmValue(QStringLiteral("Count")), u"2");
    EXPECT_EQ(alarmValue(QStringLiteral("List0")), u"AM,2:00:00,second");
    int index = 0;
    // The removed entry was the one due at this time. The index starts at 0 here, so the -1 must
    // have been written by the search.
    EXPECT_FALSE(FindUserAlarm(QStringLiteral("010000"), &index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(FindUserAlarm(QStringLiteral("030000"), &index));
    // The third entry has moved up from index 2 to 1.
    EXPECT_EQ(index, 1);
}

} // namespace
