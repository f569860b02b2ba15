// The drawing tools an item keeps in the screen's save folder: the file names the keys
// give, the round trip of the tools through a file, the size limit on reading, the removal
// of an item's files and a failed save that keeps the old file.
#include "ControlFixture.h"
#include "StatusHost.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include "TestMain/FileSizeLimit.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace trend_line_tests {

// Runs chart frames against real .sap files in the save folder. StartOnItem gives every frame the
// same item and 5-minute period, so a save with the default selection -1 lands in
// 1_005930_ABCD_분_5.sap, the path the tests build with SapPath. AddTool puts drawings on the
// chart's basic block; the tests then save, load or delete through the window and judge the result
// by tool counts, tool types and the files left on disk.
class TrendLineFiles : public StatusHost {
protected:
    // A frame on "AB CD" (005930 of market 1) as a 5-minute chart with bars.
    std::unique_ptr<CChartManager> StartOnItem(int bars = 20)
    {
        auto frame = Start(0);
        CChartWnd& window = *frame->GetChartWindow();
        window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AB CD"), QStringLiteral("1"), QStringLiteral("0"));
        window.SetPeriodTypeValue(2, 5);
        // The key cases rely on these values: period 2 with 5 ends a key in 분_5, and period 4 with
        // 1 ends it in 일_1.
        window.GetBasicBlock()->SetPacketFreqValues(2, 5);
        window.GetBasicBlock()->SetPacketFreqValues(4, 1);
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250101090000.0 + i * 500;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            window.AddPacket(ENPacketMemoryType(0), bar);
        }
        return frame;
    }
    static void AddTool(CChartWnd& window, int kind)
    {
        tagANALNPointInfo tool;
        tool.nBlock = 0;
        tool.nKind = kind;
        window.GetBasicBlock()->AddANALToolNPointInfo(tool, 1);
    }
    QString SapPath(const QString& name) const { return SaveFolder() + "/" + name + ".sap"; }
};

TEST_F(TrendLineFiles, KeysNameTheItemAndPeriodWithFileNameCharactersReplaced)
{
    struct Case {
        const char* itemName;
        // -1 takes the period the chart shows. Other values choose one: 4 gives 일_1 although the
        // chart is on minutes, and 4000 gives 분_4 although the chart's own minute value is 5.
        int periodSel;
        // With 1 the key stops after the item name, leaving out the period part.
        int toolsFollowPeriod;
        const char* file;
    };
    // The blank in "AB CD" is dropped, giving ABCD, while the colon and question mark of "A:B?C"
    // each become an underscore, giving A_B_C.
    const Case cases[] = {
        {"AB CD", -1, 0, "1_005930_ABCD_분_5"},
        {"AB CD", 2, 0, "1_005930_ABCD_분_5"},
        {"AB CD", 4000, 0, "1_005930_ABCD_분_4"},
        {"AB CD", 4, 0, "1_005930_ABCD_일_1"},
        {"AB CD", -1, 1, "1_005930_ABCD"},
        {"A:B?C", -1, 0, "1_005930_A_B_C_분_5"},
    };
    auto frame = StartOnItem();
    CChartWnd& window = *frame->GetChartWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        window.SetRealItem(QStringLiteral("005930"), QString::fromUtf8(c.itemName), QStringLiteral("1"), QStringLiteral("0"));
        window.GetBasicBlock()->SetANALPeriodChange(c.toolsFollowPeriod);
        // Only the file name is compared, so the folder the path resolves to plays no part.
        EXPECT_EQ(QFileInfo(ResolvePath(window.TrendLinePath(window.TrendLineKey(c.periodSel)))).fileName(),
                  QString::fromUtf8(c.file) + ".sap");
    }
}

TEST_F(TrendLineFiles, ToolsComeBackOnTheItemAndAChartWithoutToolsLeavesNoFile)
{
    const QString file = SapPath(QStringLiteral("1_005930_ABCD_분_5"));
    {
        // This frame is gone before the next one starts, so the drawings found there can only come
        // from the file.
        auto frame = StartOnItem();
        CChartWnd& window = *frame->GetChartWindow();
        AddTool(window, ANAL_TOOL_TREND_LINE);
        AddTool(window, ANAL_TOOL_HORZ_LINE);
        // The save returns the key it used, without folder or extension.
        EXPECT_EQ(window.SaveANALToolsOfCode(-1), QStringLiteral("1_005930_ABCD_분_5"));
        ASSERT_TRUE(QFileInfo::exists(file));
    }
    auto frame = StartOnItem();
    CChartWnd& window = *frame->GetChartWindow();
    CBasicBlock& pane = *window.GetBasicBlock();
    // One drawing is already on the chart before the load: a count of 2 afterwards proves it was
    // dropped, since keeping it would give 3.
    AddTool(window, ANAL_TOOL_HORZ_LINE);
    // The tools on the chart go first unless kept.
    window.LoadAutoAnalList(QString(), 0);
    ASSERT_EQ(pane.GetANALToolCount(0, 0), 2);
    EXPECT_EQ(pane.GetANALToolType(0, 0), int(ANAL_TOOL_TREND_LINE));
    EXPECT_EQ(pane.GetANALToolType(0, 1), int(ANAL_TOOL_HORZ_LINE));
    // With 1 the two drawings on the chart stay and the file's two join them, which makes 4.
    window.LoadAutoAnalList(QString(), 1);
    EXPECT_EQ(pane.GetANALToolCount(0, 0), 4);

    pane.DeleteANALList(1, 1);
    // Saving a chart with no drawings removes the item's file, so deleted drawings don't return
    // with the next load.
    window.SaveANALToolsOfCode(-1);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(TrendLineFiles, TheTiedFramesDrawingsFileReplacesTheDrawingsOnlyWhenRead)
{
    const QString file = SapPath(QStringLiteral("SameANAL"));
    auto source = StartOnItem();
    CChartWnd& from = *source->GetChartWindow();
    AddTool(from, ANAL_TOOL_TREND_LINE);
    AddTool(from, ANAL_TOOL_HORZ_LINE);
    from.SaveANALToolsFile(QStringLiteral("SameANAL"));
    ASSERT_TRUE(QFileInfo::exists(file));

    auto tied = StartOnItem();
    CChartWnd& to = *tied->GetChartWindow();
    CBasicBlock& pane = *to.GetBasicBlock();
    // Three drawings here against two in the file tell the outcomes apart: 2 means replaced, 3
    // untouched, 5 added.
    AddTool(to, ANAL_TOOL_HORZ_LINE);
    AddTool(to, ANAL_TOOL_HORZ_LINE);
    AddTool(to, ANAL_TOOL_HORZ_LINE);
    to.LoadANALToolsFile(QStringLiteral("SameANAL"));
    ASSERT_EQ(pane.GetANALToolCount(0, 0), 2);
    EXPECT_EQ(pane.GetANALToolType(0, 0), int(ANAL_TOOL_TREND_LINE));

    // A damaged file keeps the drawings on the chart.
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QByteArray(9, '\xff'));
    broken.close();
    to.LoadANALToolsFile(QStringLiteral("SameANAL"));
    EXPECT_EQ(pane.GetANALToolCount(0, 0), 2);

    // A source without drawings leaves no file, and the tied chart none either.
    from.GetBasicBlock()->DeleteANALList(1, 1);
    from.SaveANALToolsFile(QStringLiteral("SameANAL"));
    EXPECT_FALSE(QFileInfo::exists(file));
    // A file that is gone clears the tied chart, unlike the damaged one above, which left its two
    // drawings alone.
    to.LoadANALToolsFile(QStringLiteral("SameANAL"));
    EXPECT_EQ(pane.GetANALToolCount(0, 0), 0);
}

TEST_F(TrendLineFiles, AFileOverAMillionBytesIsRefusedWithTheMessage)
{
    // Bytes of a real save with one drawing, reused below as the start of both large files.
    QByteArray image;
    {
        auto frame = StartOnItem();
        AddTool(*frame->GetChartWindow(), ANAL_TOOL_TREND_LINE);
        frame->GetChartWindow()->SaveANALToolsOfCode(-1);
        QFile written(SapPath(QStringLiteral("1_005930_ABCD_분_5")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        image = written.readAll();
    }
    // The two sizes on either side of the limit: 1000000 is still read, 1000001 is refused.
    for (const qint64 size : {qint64(1000000), qint64(1000001)}) {
        SCOPED_TRACE(size);
        QFile big(SapPath(QStringLiteral("big")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(image);
        // Zeros fill the file up to the exact size. The reader has to accept them after the real
        // content, because the smaller file must still give its one drawing.
        big.write(QByteArray(size - image.size(), '\0'));
        big.close();
        // A new frame for each size starts without drawings, so the counts below come from this
        // load alone.
        auto frame = StartOnItem();
        CChartWnd& window = *frame->GetChartWindow();
        window.LoadAutoAnalTools(QStringLiteral("big"));
        const QString shown = Shown(window);
        if (size > 1000000) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("[오류]"))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(QStringLiteral("big.sap 비정상적인 추세선 파일입니다"))) << shown.toStdString();
            EXPECT_EQ(window.GetBasicBlock()->GetANALToolCount(0, 0), 0);
        } else {
            EXPECT_EQ(shown, QString());
            EXPECT_EQ(window.GetBasicBlock()->GetANALToolCount(0, 0), 1);
        }
        EndMessage(window);
    }
}

TEST_F(TrendLineFiles, AnItemsFilesGoByTheCodeBetweenTheFirstSeparators)
{
    // The first two names carry code 005930 under different leading numbers and both go. 0059301
    // merely begins with the same digits and stays, so the code must match whole.
    const char* const names[] = {"1_005930_x_일_1", "2_005930_y", "1_0059301_x_일_1", "1_ABC_z"};
    for (const char* name : names) {
        QFile file(SapPath(QString::fromUtf8(name)));
        // Empty files are enough, as the removal goes by the name and not the content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto frame = StartOnItem();
    frame->GetChartWindow()->DeleteANALFilesOfCode(QStringLiteral("005930"));
    // The lower-case code also removes the file named with ABC.
    frame->GetChartWindow()->DeleteANALFilesOfCode(QStringLiteral("abc"));
    EXPECT_FALSE(QFileInfo::exists(SapPath(QStringLiteral("1_005930_x_일_1"))));
    EXPECT_FALSE(QFileInfo::exists(SapPath(QStringLiteral("2_005930_y"))));
    EXPECT_TRUE(QFileInfo::exists(SapPath(QStringLiteral("1_0059301_x_일_1"))));
    EXPECT_FALSE(QFileInfo::exists(SapPath(QStringLiteral("1_ABC_z"))));
}

TEST_F(TrendLineFiles, AFailedSaveKeepsTheOldFileAndNoOrderLinesLeaveNoOrderFile)
{
    auto frame = StartOnItem();
    CChartWnd& window = *frame->GetChartWindow();
    AddTool(window, ANAL_TOOL_TREND_LINE);
    window.SaveANALToolsOfCode(-1);
    const QString file = SapPath(QStringLiteral("1_005930_ABCD_분_5"));
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    // Forty more drawings make the next save larger than the file already there, so it can't fit
    // within the limit set below.
    for (int i = 0; i < 40; ++i)
        AddTool(window, ANAL_TOOL_TREND_LINE);
    {
        // The limit is the old file's size and lives only in this block, so it no longer applies
        // when the order file is created further down.
        FileSizeLimit limit(old.size());
        ASSERT_TRUE(limit.IsSet());
        window.SaveANALToolsOfCode(-1);
    }
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing every byte also catches a file that was cut short or partly overwritten.
    EXPECT_EQ(after.readAll(), old);

    const QString orders = SaveFolder() + "/FXOrderANALInfo.foa";
    // An order file is put there first, so its absence afterwards shows that saving without order
    // lines removes it.
    QFile stale(orders);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    window.SaveFXOrderANALInfo();
    EXPECT_FALSE(QFileInfo::exists(orders));
}

// A start of an item on the frame: the drawings of the item shown are saved before the chart
// is cleared (a restored frame saves none and keeps them while its item stays), and those
// of the item asked for come back from its file with its first answer.
TEST_F(TrendLineFiles, StartingAnItemSavesTheOutgoingDrawingsAndBringsTheIncomingOnesWithItsAnswer)
{
    struct Case {
        const char* name;
        QString code;
        int event;
        bool recordNamesOther; // the frame's settings record names another item
        // Counts right after the start and after the answer. In the first row the two drawings are
        // saved and cleared (0), then read back (2). In the last row they are cleared unsaved, so
        // the file's older single drawing returns (1). Item 000660 has no file and stays at 0.
        int toolsAfterStart, toolsAfterAnswer;
    };
    // The item's file holds one drawing; the chart shows two.
    const Case cases[] = {
        {"the same item again from the data event", "005930", 1, false, 0, 2},
        {"another item from the data event", "000660", 1, false, 0, 0},
        // Nothing saved: the drawings on the chart stay.
        {"a restored frame of the item its settings name", "005930", 100, false, 2, 2},
        {"a restored frame whose settings name another item", "005930", 100, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = StartOnItem();
        CChartWnd& window = *frame->GetChartWindow();
        CBasicBlock& pane = *window.GetBasicBlock();
        AddTool(window, ANAL_TOOL_TREND_LINE);
        // Saving between the two additions leaves one drawing in the file and two on the chart, so
        // the final count tells which set survived. It also resets the file, which the first row
        // leaves with two.
        window.SaveANALToolsOfCode(-1);
        AddTool(window, ANAL_TOOL_HORZ_LINE);
        // Set before the start, because a restored frame (event 100) keeps its drawings only when
        // this record already names the item asked for.
        window.GetChartProperty()->m_data.m_itemCode = c.recordNamesOther ? QStringLiteral("035420") : QStringLiteral("005930");
        window.StartRequestCode(c.code, QStringLiteral("AB CD"), 1, 0, 1, c.event, -1);
        EXPECT_EQ(pane.GetANALToolCount(0, 0), c.toolsAfterStart);
        // The settings record names the item now shown.
        EXPECT_EQ(window.GetChartProperty()->m_data.m_itemCode, c.code);

        CPacketMemory records;
        records.ResetPacket(PST_OHLCV_EXTRA);
        // The answer's records are added newest first, the reverse of the order in which
        // StartOnItem adds its bars.
        for (int i = 19; i >= 0; --i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250101090000.0 + i * 500;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 200.0 + i;
            bar.dVolume = 10;
            records.AddBasic(bar);
        }
        // The drawings come back while this answer is handled; no load is called here by the test.
        window.ReceiveQuery(c.code, QStringLiteral("AB CD"), c.code, 1, &records, nullptr, nullptr, nullptr, 0, 0, 0);
        EXPECT_EQ(pane.GetANALToolCount(0, 0), c.toolsAfterAnswer);
    }
}

} // namespace trend_line_tests
