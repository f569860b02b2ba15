// A pane equipped by InitBasicBlock, its watermark settings and its resets.
#include "PaneFixture.h"

#include "TextRecordingWindow.h"

#include "ChartPaint/ToolSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PaneInit, PriceVolumeAndSpecialBlocksWithTheWatermarkSettings)
{
    struct Case {
        const char* name;
        const char* file; // null: no "MainProperty.inf"
        int alpha;
        double width, height;
    };
    // Each key falls back on its own: a file with only Width keeps the default alpha 50 and height
    // 0.125. A key that is present but not a number does not fall back: Alpha=abc reads as 0.
    const Case cases[] = {
        {"no file", nullptr, 50, 0.25, 0.125},
        {"no section", "[Other]\r\nAlpha=7\r\n", 50, 0.25, 0.125},
        {"a wider watermark", "[AlphaBlend]\r\nWidth=0.5\r\n", 50, 0.5, 0.125},
        {"an alpha that is no number", "[AlphaBlend]\r\nAlpha=abc\r\nHeight=0.3\r\n", 0, 0.25, 0.3},
    };
    for (const Case& c : cases) {
        // A new folder for each case, removed with its file at the end of the pass, so no settings
        // carry over to the next case.
        QTemporaryDir folder;
        if (c.file) {
            // The file object goes out of scope at the end of this block, which closes the file
            // and writes it out before the pane reads it.
            QFile file(folder.filePath(QStringLiteral("MainProperty.inf")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        PaneFixture f;
        // The path has to be set before InitBasicBlock, which reads the watermark settings from
        // that folder. It is passed without a trailing separator, so joining it to the file name
        // is up to the pane.
        f.pane.SetPathChtSys(QDir::toNativeSeparators(folder.path())); // no trailing separator
        f.pane.InitBasicBlock(0);
        ASSERT_EQ(f.pane.GetBlockCount(), 2) << c.name;
        EXPECT_EQ(f.Block(0).GetPriceObjIndex(), 0) << c.name;
        EXPECT_EQ(f.Block(0).GetIndexObject(0)->GetObjLogicName(), QStringLiteral("가격차트")) << c.name;
        EXPECT_EQ(f.Block(1).GetVolumeObjIndex(), 0) << c.name;
        EXPECT_EQ(f.pane.GetSpecialBlockCount(), 1) << c.name;
        EXPECT_TRUE(f.pane.IsXLayerExist()) << c.name;
        // The analysis chart is on only while the special block's calc block is examined, and is
        // turned off again before the watermark values are read.
        f.pane.SetAnalysisChart(1);
        ASSERT_NE(f.pane.GetCalcBlock(0), nullptr) << c.name;
        EXPECT_EQ(f.pane.GetCalcBlock(0)->HasPriceObject(), 1) << c.name;
        f.pane.SetAnalysisChart(0);
        EXPECT_EQ(f.pane.GetAlphaBlendAlpha(), c.alpha) << c.name;
        EXPECT_DOUBLE_EQ(f.pane.GetAlphaBlendWidth(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(f.pane.GetAlphaBlendHeight(), c.height) << c.name;
    }
}

// The panes a workspace's frames make inside one reading scope read the installation's
// watermark settings once; a pane made after the scope reads the file as it is then.
TEST(PaneInit, PanesMadeInOneReadingScopeReadTheWatermarkSettingsOnce)
{
    QTemporaryDir folder;
    // Returning from the lambda closes the file, so the next pane sees the new width. A failed
    // ASSERT_TRUE leaves only this lambda, not the test.
    const auto writeWidth = [&](const char* width) {
        QFile file(folder.filePath(QStringLiteral("MainProperty.inf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[AlphaBlend]\r\nWidth=") + width + "\r\n");
    };
    // Builds a new pane each time, because the settings are read in InitBasicBlock.
    const auto madeWidth = [&] {
        PaneFixture f;
        f.pane.SetPathChtSys(QDir::toNativeSeparators(folder.path()));
        f.pane.InitBasicBlock(0);
        return f.pane.GetAlphaBlendWidth();
    };
    writeWidth("0.5");
    {
        // The scope lasts as long as this object, so the braces matter. Inside them the second
        // pane still gets 0.5 although the file already says 0.75; after them 0.75 is read.
        const ANALToolSettingsReading reading;
        EXPECT_DOUBLE_EQ(madeWidth(), 0.5);
        writeWidth("0.75");
        EXPECT_DOUBLE_EQ(madeWidth(), 0.5);
    }
    EXPECT_DOUBLE_EQ(madeWidth(), 0.75);
}

TEST(PaneInit, ResetsChangeOnlyTheirOwnState)
{
    PaneFixture f(1);
    // One item in each of the two lists. Argument 2 must leave both alone, while 100 empties both,
    // so the sum goes from 2 to 0.
    f.pane.AddTradeItem(0, CTradeItem());
    f.pane.AddTradeItem(1, CTradeItem());
    f.pane.InitTradeArray(2);
    EXPECT_EQ(f.pane.GetTradeItemCount(0) + f.pane.GetTradeItemCount(1), 2) << "list 2 is no list";
    f.pane.InitTradeArray(100);
    EXPECT_EQ(f.pane.GetTradeItemCount(0) + f.pane.GetTradeItemCount(1), 0);

    // Entries 4 and 2 are filled so that each reset can be seen to clear one: argument 0 sets
    // entry 4 to -1 and keeps the 5 in entry 2, then argument 1 clears entry 2.
    f.pane.SetMultiPeriodInfo(4, 3);
    f.pane.SetMultiPeriodInfo(2, 5);
    f.pane.InitMultiPeriodInfo(0); // a daily pane
    EXPECT_EQ(f.pane.GetMultiPeriodInfo(4), -1);
    EXPECT_EQ(f.pane.GetMultiPeriodInfo(2), 5);
    f.pane.InitMultiPeriodInfo(1);
    EXPECT_EQ(f.pane.GetMultiPeriodInfo(2), -1);

    tagPacketCoreData bar;
    bar.dClose = 5.0;
    // DBL_MAX marks a price or extra field as having no value, while the volume starts at 0.
    CBasicBlock::InitPacketMemory(bar);
    EXPECT_EQ(bar.dClose, DBL_MAX);
    EXPECT_EQ(bar.dExtra, DBL_MAX);
    EXPECT_EQ(bar.dVolume, 0.0);

    f.Bars({1.0, 2.0, 3.0});
    f.pane.SetCurrentDataIndex(2);
    // -1 is not taken as a size: the three stored bars give a total of 3 and an end index of 3 - 1
    // = 2. The current index 2 is dropped to -1.
    f.pane.InitPacketSize(-1);
    EXPECT_EQ(f.pane.GetPacketTotSize(), 3);
    EXPECT_EQ(f.pane.GetEndIndex(), 2);
    EXPECT_EQ(f.pane.GetCurrentDataIndex(), -1);

    f.pane.SetTodayHighest(10.0);
    f.pane.SetPivotDemark(1, 4.0);
    // Unset levels become DBL_MAX, but the base line count becomes -1, not 0.
    f.pane.InitBaseLineInfo();
    EXPECT_EQ(f.pane.GetTodayHighest(), DBL_MAX);
    EXPECT_EQ(f.pane.GetPivotDemark(1), DBL_MAX);
    EXPECT_EQ(f.pane.GetBaseLineCount(), -1);

    f.pane.AddDateChange(4, 20261218.0);
    f.pane.InitContinueDateChangeInfo();
    EXPECT_EQ(f.pane.GetDateChangeSize(), 1) << "the records stay";
    EXPECT_EQ(f.pane.GetDateChangeIndex(0), 4);
}

// Hiding overwrites the line style itself and showing puts back 0, the solid style. That is why
// the line with style 2 is left out: its own style could not be restored from this.
TEST(PaneInit, SmallCompareScaleHidesAndShowsSolidIndicatorLines)
{
    PaneFixture f(2);
    CObjectIndex* upper = f.Add(0, OBJECT_KIND_PRICE, 6, QStringLiteral("가격"));
    upper->AddObjEmptyElement();
    // Has the same scale, 6, as the price object added before it in this block, and so keeps its
    // line when the others are hidden.
    CObjectIndex* shadowed = f.Add(0, OBJECT_KIND_INDICATOR, 6, QStringLiteral("이평"));
    shadowed->AddObjEmptyElement();
    CObjectIndex* lowest = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    lowest->AddObjEmptyElement();
    CObjectIndex* dotted = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    dotted->AddObjEmptyElement()->SetLineStyle(2);

    f.pane.InitMiniScaleObjLists(0);
    EXPECT_EQ(lowest->GetObjElement(0)->GetLineStyle(), LINE_STYLE_HIDDEN);
    EXPECT_EQ(dotted->GetObjElement(0)->GetLineStyle(), 2);
    EXPECT_EQ(shadowed->GetObjElement(0)->GetLineStyle(), 0) << "after a price object on the rate scale";
    f.pane.InitMiniScaleObjLists(1);
    EXPECT_EQ(lowest->GetObjElement(0)->GetLineStyle(), 0);
}

TEST(PaneInit, SystemTradingFlagsAreClearedWithOneMessage)
{
    TextRecordingWindow window;
    PaneFixture f(1);
    // The parent window receives the message, so it must be set before the reset for the text to
    // be recorded.
    f.pane.SetParentWnd(window.hwnd);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CObjectIndex* first = f.Add(0, OBJECT_KIND_STRATEGY, -1, QStringLiteral("전략1"));
    CObjectIndex* second = f.Add(0, OBJECT_KIND_STRATEGY, -1, QStringLiteral("전략2"));
    first->SetSPIndicaObject(1);
    second->SetSPIndicaObject(2);
    f.pane.InitSystemTrading();
    EXPECT_EQ(first->GetSPIndicaObject(), 0);
    EXPECT_EQ(second->GetSPIndicaObject(), 0);
    EXPECT_EQ(window.texts, QStringList({QStringLiteral("시스템트레이딩 주문창/자동주문 정보가 초기화 됩니다")}));
    // With both flags already 0 the second call stays silent, so the count remains 1.
    f.pane.InitSystemTrading();
    EXPECT_EQ(window.texts.size(), 1);
}

TEST(PaneInit, NewsBands)
{
    struct Case {
        const char* name;
        int blocks;
        int newsBlock; // -1 none
        QList<int> bottoms;
    };
    // In 400 rows without news the first block gets twice the height of each other one: 200, 100
    // and 100. With news the last block keeps 50 rows and the price block gets the remaining 350.
    const Case cases[] = {
        {"three blocks without news", 3, -1, {200, 300, 400}},
        {"two blocks, the second the news", 2, 1, {350, 400}},
    };
    for (const Case& c : cases) {
        PaneFixture f(c.blocks);
        f.pane.SetBlockRegion(CRect(0, 0, 500, 400), CRect(0, 0, 500, 400));
        if (c.newsBlock >= 0) {
            f.Add(c.newsBlock, OBJECT_KIND_MARKET, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
            // The pane has its own news flag besides the news object in the block, so the case
            // sets both.
            f.pane.SetExistNews(1);
        }
        f.pane.InitRealNewsBlock();
        QList<int> bottoms;
        for (int i = 0; i < c.blocks; ++i)
            bottoms.append(f.Block(i).m_rcBlock.bottom);
        EXPECT_EQ(bottoms, c.bottoms) << c.name;
        // The last block must end exactly at the bottom of the region, both in pixels (400) and as
        // a ratio (1.0).
        EXPECT_EQ(f.Block(c.blocks - 1).m_dEndRatio, 1.0) << c.name;
        EXPECT_EQ(f.Block(0).m_rcBlock.top, 0) << c.name;
    }
}

} // namespace
