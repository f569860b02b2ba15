/*
 * Tests the ways a search can end, the empty master list and the placing of the widgets. Each test
 * clicks or sets something on a picker over two codes, then reads what the fakes recorded: script
 * calls, dialogs made and destroyed, and message boxes.
 */
#include "PickerFixture.h"

#include "Memory/MemoryImpl.h"
#include "platform/SystemMetrics.h"

#include <QAbstractButton>

namespace {

class PickerSearchTest : public PickerFixture {
protected:
    void SetUp() override { Start({"005930", "035420"}, {"Samsung Electronics", "Naver"}); }
    void ClickFind() { QTest::mouseClick(picker.FindButton(), Qt::LeftButton); }

    FakeComDialog dialog;
};

TEST_F(PickerSearchTest, TheScriptAnswersTheSearch)
{
    script.callResult = QStringLiteral("035420");
    ClickFind();
    ASSERT_FALSE(Fired("OnSearch").isEmpty());
    // Nothing is chosen yet, so the script gets index -1 and an empty text.
    EXPECT_EQ(script.calls.first().args, (QVariantList{-1, QString()}));
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"035420"});
    EXPECT_TRUE(app.dialogFiles.isEmpty());
}

TEST_F(PickerSearchTest, WithoutAScriptAnswerTheSearchFormRuns)
{
    // With 0 the script counts as not having answered, which sends Search() on to the form.
    script.callAnswer = 0;
    app.fileDialog = &dialog;
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("005930"));
    ClickFind();
    ASSERT_EQ(app.dialogFiles.size(), 1);
    EXPECT_EQ(app.dialogFiles.first(), CMemoryImpl::GetFormDir() + "/CodeSearch.xml");
    EXPECT_EQ(dialog.strings.value("Args"), ",-1,");
    EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&dialog});
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"005930"});
}

TEST_F(PickerSearchTest, ACancelledSearchChangesNothing)
{
    script.callAnswer = 0;
    app.fileDialog = &dialog;
    // 2 is the result Search() takes as cancelled. The return value is filled in all the same, to
    // show that it is not used.
    dialog.modalResult = 2;
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("005930"));
    ClickFind();
    EXPECT_EQ(app.destroyedDialogs.size(), 1);
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
    EXPECT_TRUE(picker.m_strCurCode.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PickerSearchTest, AnEmptyMasterListFindsNothing)
{
    app.codes.clear();
    app.names.clear();
    // The list must be loaded again, as the picker works on its own copy of the codes.
    picker.LoadMaster();
    EXPECT_FALSE(picker.SetCodeText(QStringLiteral("005930")));
    EXPECT_EQ(boxes, QStringList{"Not Found"});
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
}

TEST_F(PickerSearchTest, TheNameTextAndTheFindButtonStandAtTheRightEdge)
{
    // The control spans x 10 to 330; one item high plus 6.
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    // 330 less the name's 150 gives 180, and the item height of 16 plus 6 gives 22.
    EXPECT_EQ(picker.NameText()->geometry(), QRect(180, 10, 150, 22));
    EXPECT_EQ(picker.FindButton()->geometry(), QRect(180 - thumb, 10, thumb, 22));
    EXPECT_EQ(picker.geometry(), QRect(10, 10, 170 - thumb, 22));
    // Setting the property must arrange the widgets at once: 20 plus 6 gives 26.
    ASSERT_EQ(picker.GetTypeInfo(QStringLiteral("ItemHeight"))->setPropAsString(&picker, QStringLiteral("20")), 1);
    EXPECT_EQ(picker.geometry().height(), 26);
    EXPECT_EQ(picker.NameText()->height(), 26);
}

} // namespace
