// The host's user series, axis texts and date lists through the chart window to its pane.
#include "ChartDataFixture.h"

#include <QList>

namespace user_data_tests {

class ChartFrameUserData : public ChartDataFixture {
protected:
    void SetUp() override
    {
        ChartDataFixture::SetUp();
        series = AddUserSeries();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // series.
        ASSERT_NE(series, nullptr);
        name = series->GetObjLogicName();
        // The lookup by name also fills block and object, which the calls by index in the tests
        // need.
        ASSERT_NE(wnd->GetUserDataPacket(name, block, object), ENObjectKindType(-1));
    }
    QList<double> Closes() const
    {
        QList<double> closes;
        const int n = wnd->GetUserDataPacketSize(block, object, 0, PDT_CLOSE);
        for (int i = 0; i < n; ++i)
            closes.append(wnd->GetUserDataValue(block, object, 0, PDT_CLOSE, i, 0));
        return closes;
    }

    CObjectIndex* series = nullptr;
    QString name;
    int block = -1, object = -1;
};

TEST_F(ChartFrameUserData, AFullUserSeriesShiftsOutItsOldestRecordOrDropsAReverseAdd)
{
    struct Case {
        bool byName;
        int reverse;
        QList<double> closes;
    };
    // Three records into a series that holds at most two; a reverse add goes first.
    const Case cases[] = {
        {false, 0, {2, 3}},
        {true, 0, {2, 3}},
        {false, 1, {2, 1}},
        {true, 1, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.byName << " " << c.reverse);
        // The cases share one series, so it is emptied before each; records left over would count
        // towards the limit of two.
        wnd->ClearUserDataPacket(name);
        ASSERT_EQ(wnd->GetUserDataPacketSize(name, 0, PDT_CLOSE), 0);
        // With room for two, adding 1, 2, 3 forward drops 1 and leaves 2, 3. In reverse, 2 goes
        // before 1, the series is then full, and 3 is not taken, which leaves 2, 1.
        wnd->SetMaxDataSize(2);
        for (int i = 1; i <= 3; ++i) {
            const tagPacketCoreData bar = Bar(20250101.0 + i, i);
            const int result = c.byName ? wnd->AddUserDataBasic(name, 0, bar, c.reverse, 0, 0)
                                        : wnd->AddUserDataBasic(block, object, 0, bar, c.reverse, 0, 0);
            // The answer is 1 even for the reverse add that is dropped, so a caller can't tell
            // from it whether the record was kept.
            EXPECT_EQ(result, 1);
        }
        EXPECT_EQ(Closes(), c.closes);
    }
}

TEST_F(ChartFrameUserData, TheLastRecordIsRepeatedByIndexesOrByName)
{
    wnd->AddUserDataBasic(block, object, 0, Bar(20250101, 4.0), 0, 0, 0);
    wnd->AddUserDataBasic(block, object, 0, Bar(20250102, 6.0), 0, 0, 0);
    // Each repeat copies the newest record, so 4, 6 becomes 4, 6, 6 and then 4, 6, 6, 6.
    EXPECT_EQ(wnd->AddUserSameDataBasic(block, object, 0, 0, 0, 0), 1);
    EXPECT_EQ(wnd->AddUserSameDataBasic(name, 0, 0, 0, 0), 1);
    EXPECT_EQ(Closes(), (QList<double>{4, 6, 6, 6}));
    // A name that no object has changes nothing.
    EXPECT_EQ(wnd->AddUserSameDataBasic(QStringLiteral("없는이름"), 0, 0, 0, 0), 1);
    // The unknown name was answered with 1 as well, so the unchanged size is the proof that
    // nothing was added.
    EXPECT_EQ(Closes().size(), 4);
}

TEST_F(ChartFrameUserData, TheLastAxisTextIsRepeatedOnlyAfterTwo)
{
    const CBasicBlock* texts = wnd->GetBasicBlock();
    EXPECT_EQ(wnd->AddUserSameXDTString(), -1);
    wnd->AddUserXDTString(QStringLiteral("T0"), 0);
    EXPECT_EQ(wnd->AddUserSameXDTString(), -1);
    EXPECT_EQ(texts->GetUserXDTCount(), 1);
    wnd->AddUserXDTString(QStringLiteral("T1"), 0);
    // The answer 2 equals the index of the repeated text, while the count has become 3.
    EXPECT_EQ(wnd->AddUserSameXDTString(), 2);
    ASSERT_EQ(texts->GetUserXDTCount(), 3);
    EXPECT_EQ(texts->GetUserXDTString(2), QStringLiteral("T1"));
}

TEST_F(ChartFrameUserData, DateListsOfUnknownObjectsAreRefused)
{
    // The refusals differ: a negative block or object index gives 0, an unknown name gives -1, and
    // the valid pair gives 1.
    EXPECT_EQ(wnd->AdjustDTList(-1, 0, 0, 0), 0);
    EXPECT_EQ(wnd->AdjustDTList(0, -1, 0, 0), 0);
    EXPECT_EQ(wnd->AdjustDTList(block, object, 0, 1), 1);
    EXPECT_EQ(wnd->AdjustMarketDTList(QStringLiteral("없는이름"), 0), -1);
}

} // namespace user_data_tests
