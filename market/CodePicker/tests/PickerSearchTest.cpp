#include "PickerFixture.h"

#include "Memory/MemoryImpl.h"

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
    EXPECT_EQ(script.calls.first().args, (QVariantList{-1, QString()}));
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"035420"});
    EXPECT_TRUE(app.dialogFiles.isEmpty());
}

TEST_F(PickerSearchTest, WithoutAScriptAnswerTheSearchFormRuns)
{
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
    picker.LoadMaster();
    EXPECT_FALSE(picker.SetCodeText(QStringLiteral("005930")));
    EXPECT_EQ(boxes, QStringList{"Not Found"});
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
}

} // namespace
