// The pane's operations that answer a user's change through the real chart area: removing a
// volume that shares its block, a user series aligned by date, the issue marks moved with the
// bars the alignment inserts, adds that repaint the chart, the overlap dialog of a moved
// indicator, higher-period candles over empty values, the price-limit bands, the band
// backgrounds and the pane's smaller queries and settings.
#include "ChartSeamsSupport.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndicaOverlap.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using namespace chart_seams;

// Unticking the volume while an indicator shares its block removes the volume alone.
TEST(PaneSeams, VolumeHiddenInASharedBlockLeavesTheOtherObject)
{
    DailyChart chart;
    CBasicBlock& pane = chart.Pane();
    const int volumeBlock = pane.GetVolumeBlockIndex();
    ASSERT_GE(volumeBlock, 0);
    pane.AddUserChartObj(QStringLiteral("거래대금"), OBJECT_KIND_INDICATOR, YSCALE_VOLUME, volumeBlock, 0, 0x00A000, 0,
                         1, 0);
    const int blocks = pane.GetBlockCount();
    ASSERT_EQ(pane.GetDrawBlock(volumeBlock)->m_arrObject.size(), 2);
    chart.host.Chain().ChangeVolumeShow(0);
    EXPECT_EQ(pane.IsExistVolumeChart(), 0);
    EXPECT_EQ(pane.GetBlockCount(), blocks) << "the block stays with the indicator";
    ASSERT_EQ(pane.GetDrawBlock(volumeBlock)->m_arrObject.size(), 1);
    EXPECT_EQ(pane.GetDrawBlock(volumeBlock)->m_arrObject.first()->GetObjLogicName(), QStringLiteral("거래대금"));
    // Alone in its block, the volume takes the block with it.
    chart.host.Chain().ChangeVolumeShow(1);
    ASSERT_EQ(pane.IsExistVolumeChart(), 1);
    const int withVolume = pane.GetBlockCount();
    chart.host.Chain().ChangeVolumeShow(0);
    EXPECT_EQ(pane.GetBlockCount(), withVolume - 1);
}

// A user series fed with the adjust flag stands on the bars of its dates, the bars between
// carrying the value before.
TEST(PaneSeams, AUserSeriesFedWithTheAdjustFlagIsAlignedByDate)
{
    DailyChart chart(10);
    CBasicBlock& pane = chart.Pane();
    const QString name = QStringLiteral("내자료");
    pane.AddUserChartObj(name, OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 0, 0x00A000, 0, 1, 0);
    const struct {
        int bar;
        double value;
    } rows[] = {{2, 5.0}, {5, 6.0}, {7, 7.0}};
    // The host asks for the matching with the last row of a batch.
    int count = 0;
    for (const auto& row : rows) {
        tagPacketCoreData bar;
        bar.dDateTime = DailyChart::Day(row.bar);
        bar.dClose = row.value;
        count = pane.AddUserDataBasic(name, 0, bar, 0, 0, &row == &rows[2] ? 1 : 0);
    }
    EXPECT_EQ(count, 10) << "one row a bar of the chart";
    int block = -1, object = -1;
    pane.FindFmChartObj(name, block, object);
    const CObjectIndex* series = pane.GetDrawBlock(block)->GetIndexObject(object);
    // Bars before the first row stay empty; a gap takes the row after it, the end the last.
    const double expected[10] = {DBL_MAX, DBL_MAX, 5, 6, 6, 6, 7, 7, 7, 7};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(series->GetObjLogicData(0, PDT_DATETIME, i), DailyChart::Day(i)) << "bar " << i;
        if (expected[i] != DBL_MAX)
            EXPECT_EQ(series->GetObjLogicData(0, PDT_CLOSE, i), expected[i]) << "bar " << i;
    }
}

// A compared item with a day the chart lacks: the day is inserted into the chart's bars and
// the issue notes of that bar and later ones move one bar on, staying on their days.
TEST(PaneSeams, IssueMarksMoveWithTheBarsTheAlignmentInserts)
{
    // The chart lacks day 3.
    DailyChart chart({0, 1, 2, 4, 5});
    CBasicBlock& pane = chart.Pane();
    CDrawBlock& price = *pane.GetPriceChtBlock(0);
    CObjectElement* notes = price.m_IssueObject.GetObjElement(0);
    ASSERT_TRUE(notes);
    notes->AddIssueSubContent(2, 1, DailyChart::Day(2), QStringLiteral("before"));
    notes->AddIssueSubContent(4, 1, DailyChart::Day(5), QStringLiteral("after"));
    ASSERT_EQ(pane.AddCompareChartObj(QStringLiteral("VNM"), QStringLiteral("VNM"), QStringLiteral("1001"), QString(),
                                      QString(), 0, -1),
              1);
    int block = -1, object = -1;
    pane.FindFmChartObj(QStringLiteral("VNM"), block, object);
    for (int i = 0; i < 6; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = DailyChart::Day(i);
        bar.dClose = 100 + i;
        pane.AddObjPacketData(block, object, bar);
    }
    pane.AdjustDTList(block, object, 1);
    ASSERT_EQ(pane.GetPacket(ENPacketMemoryType(0))->GetValue(PDT_DATETIME, 3), DailyChart::Day(3));
    EXPECT_EQ(notes->GetIssueSubContent(2), QStringList{QStringLiteral("before")});
    EXPECT_EQ(notes->GetIssueSubContent(5), QStringList{QStringLiteral("after")});
    EXPECT_TRUE(notes->GetIssueSubContent(4).isEmpty());
}

// The adds that ask for a redraw show on the window without a drawing of the caller's.
TEST(PaneSeams, AnAddThatAsksForARedrawRepaintsTheChart)
{
    DailyChart chart;
    CBasicBlock& pane = chart.Pane();
    ASSERT_EQ(pane.AddCompareChartObj(QStringLiteral("VNM"), QStringLiteral("VNM"), QStringLiteral("1001"), QString(),
                                      QString(), 0, -1),
              1);
    int block = -1, object = -1;
    pane.FindFmChartObj(QStringLiteral("VNM"), block, object);
    for (int i = 0; i < 30; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = DailyChart::Day(i);
        bar.dClose = 9000 + 30 * (i % 5);
        pane.AddObjPacketData(block, object, bar);
    }
    const QImage before = chart.Draw();
    const int blocks = pane.GetBlockCount();
    struct Add {
        const char* what;
        std::function<void()> add;
    };
    const Add adds[] = {
        {"a compare analysis", [&] { pane.AddCompareANALObj(ENObjectYScaleType(15)); }},
        {"a market item", [&] { pane.AddMarketChartObj(ENObjectYScaleType(6), QStringLiteral("시장통계_상승종목수"), 100, 1); }},
    };
    QImage previous = before;
    int expectedBlocks = blocks;
    for (const Add& a : adds) {
        SCOPED_TRACE(a.what);
        a.add();
        ++expectedBlocks;
        ASSERT_EQ(pane.GetBlockCount(), expectedBlocks);
        const QImage now = chart.Shown();
        EXPECT_NE(now, previous) << "the window shows the new block without another drawing";
        previous = now;
    }
}

// The overlap dialog of an indicator moved by the user into a block that holds another one:
// the user's choice makes it share that indicator's value axis; a cancel keeps it where it was.
TEST(PaneSeams, TheOverlapDialogOfAMoveSharesTheChosenAxisOrCancelsTheMove)
{
    struct Choice {
        bool share;
        bool cancel;
    };
    for (const Choice choice : {Choice{true, false}, Choice{false, false}, Choice{false, true}}) {
        SCOPED_TRACE(testing::Message() << "share " << choice.share << " cancel " << choice.cancel);
        DailyChart chart;
        CBasicBlock& pane = chart.Pane();
        pane.AddUserChartObj(QStringLiteral("A"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 0, 0x00A000, 0, 1, 0);
        const int aBlock = pane.GetBlockCount() - 1;
        pane.AddUserChartObj(QStringLiteral("B"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 0, 0xA000A0, 0, 1, 0);
        const int bBlock = pane.GetBlockCount() - 1;
        for (int i = 0; i < 30; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = DailyChart::Day(i);
            bar.dClose = 10 + i;
            pane.AddUserDataBasic(QStringLiteral("A"), 0, bar, 0, 0, 0);
            bar.dClose = 500 + 10 * i;
            pane.AddUserDataBasic(QStringLiteral("B"), 0, bar, 0, 0, 0);
        }
        CObjectIndex* b = pane.GetDrawBlock(bBlock)->GetIndexObject(0);
        pane.GetDrawBlock(bBlock)->SetSelectedObject(0);
        pane.SetSelObjBlockIndex(bBlock);

        IChartDialogFactory* previous = GetChartDialogFactory();
        SetChartDialogFactory(&ChartDialogsOwnFactory());
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* shown = dynamic_cast<CObjectIndicaOverlap*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            offered = shown->m_arrObjectNames;
            if (choice.cancel) {
                QTest::mouseClick(qobject_cast<QAbstractButton*>(shown->GetDlgItem(object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL)),
                                  Qt::LeftButton);
                return;
            }
            if (choice.share) {
                auto* shared = qobject_cast<QAbstractButton*>(shown->GetDlgItem(object_dialog_ids::IDC_LOGIC_RADIO_BASE_UPPER));
                if (!shared) {
                    ADD_FAILURE() << "no sharing choice";
                    return;
                }
                QTest::mouseClick(shared, Qt::LeftButton, {}, QPoint(6, shared->height() / 2));
                shown->List()->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            }
            QTest::mouseClick(qobject_cast<QAbstractButton*>(shown->GetDlgItem(object_dialog_ids::IDC_LOGIC_BUTTON_SAVE)),
                              Qt::LeftButton);
        });
        const int result = pane.ChangeObjectBlock(float(aBlock), 1, 0);
        SetChartDialogFactory(previous);
        EXPECT_EQ(offered, QStringList{QStringLiteral("A")});
        if (choice.cancel) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(pane.GetDrawBlock(bBlock)->GetIndexObject(0), b) << "B stays where it was";
            continue;
        }
        EXPECT_EQ(pane.GetDrawBlock(aBlock)->m_arrObject.size(), 2);
        EXPECT_EQ(b->GetMergyYScaleType(), choice.share ? 1 : 0);
        EXPECT_EQ(b->GetMergyYScaleName(), choice.share ? QStringLiteral("A") : QString());
        // Shared, the block lays out one value scale for both; apart, one each.
        chart.Draw();
        const CDrawBlock& merged = *pane.GetDrawBlock(aBlock);
        EXPECT_EQ(merged.IsMergyScaleObj(b, merged.m_arrObject.first(), 1), choice.share ? 1 : 0);
    }
}

// A longer period's candle over bars of which one has no high or low keeps the range of the
// others.
TEST(PaneSeams, HigherPeriodCandlesSkipEmptyHighsAndLows)
{
    DailyChart chart(60);
    CBasicBlock& pane = chart.Pane();
    CPacketMemory& main = *pane.GetPacket(ENPacketMemoryType(0));
    main.SetValue(PDT_HIGH, 10, DBL_MAX);
    main.SetValue(PDT_LOW, 40, DBL_MAX);
    pane.SetMultiPeriodInfo(4, 6); // day bars: monthly candles of every month
    chart.Draw();
    const QList<tagMultiPeriodCandle>& candles = pane.GetPriceChtBlock(0)->m_arrMultiCandle;
    ASSERT_GE(candles.size(), 2);
    for (const tagMultiPeriodCandle& c : candles) {
        double high = -DBL_MAX, low = DBL_MAX;
        for (int i = c.nStart; i <= c.nEnd; ++i) {
            if (main.GetValue(PDT_HIGH, i) != DBL_MAX)
                high = std::max(high, main.GetValue(PDT_HIGH, i));
            if (main.GetValue(PDT_LOW, i) != DBL_MAX)
                low = std::min(low, main.GetValue(PDT_LOW, i));
        }
        EXPECT_EQ(c.bar.dHigh, high) << "bars " << c.nStart << "-" << c.nEnd;
        EXPECT_EQ(c.bar.dLow, low) << "bars " << c.nStart << "-" << c.nEnd;
    }
}

// The day's upper and lower limit prices shade the price block beyond them when the limit
// area is on and the limits lie in view; otherwise nothing is drawn.
TEST(PaneSeams, PriceLimitBandsShadeBeyondTheLimitsInView)
{
    constexpr COLORREF kUpperBand = 0xEBEBFF, kLowerBand = 0xFFEBEB;
    struct Case {
        double upper, lower;
        int shown;
        bool upperBand, lowerBand;
    };
    // Limits as fractions of the bars' range (a fraction of 5 lies far outside it).
    const Case cases[] = {
        {0.8, 0.2, 1, true, true},
        {0.8, 0.2, 0, false, false},
        {5.0, 0.2, 1, false, true},
        {DBL_MAX, DBL_MAX, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << "/" << c.lower << " shown " << c.shown);
        DailyChart chart;
        CBasicBlock& pane = chart.Pane();
        const CPacketMemory& main = *pane.GetPacket(ENPacketMemoryType(0));
        double high = -DBL_MAX, low = DBL_MAX;
        for (int i = 0; i < main.GetPacketSize(); ++i) {
            high = std::max(high, main.GetValue(PDT_HIGH, i));
            low = std::min(low, main.GetValue(PDT_LOW, i));
        }
        const auto at = [&](double f) { return f == DBL_MAX ? DBL_MAX : low + f * (high - low); };
        pane.SetTodayHighest(at(c.upper));
        pane.SetTodayLowest(at(c.lower));
        pane.SetShowPriceUpperLower(c.shown);
        const QImage picture = chart.Draw();
        const QRect price = pane.GetPriceChtBlock(0)->m_rcBlock.ToQRect();
        EXPECT_EQ(Pixels(picture, price, kUpperBand) > 200, c.upperBand);
        EXPECT_EQ(Pixels(picture, price, kLowerBand) > 200, c.lowerBand);
        if (c.upperBand && c.lowerBand)
            picture.save(QDir::tempPath() + QStringLiteral("/price-limit-bands.png"));
    }
}

// The band backgrounds take the record's band colours: the horizontal bands of types 8 and 10
// behind the value axis, the vertical ones of 9 and 10 behind the time axis.
TEST(PaneSeams, BandBackgroundsTakeTheRecordsBandColours)
{
    constexpr COLORREF kHorizontal = 0xC0E0C0, kVertical = 0xE0C0C0;
    for (int type : {8, 9, 10}) {
        SCOPED_TRACE(type);
        // Bars over four months: the time axis labels the months, and the vertical bands
        // lie between its labels.
        DailyChart chart(120);
        CProperty_BASE record;
        chart.host.Chain().GetChtGlobalProperty(&record, -1, 1);
        record.m_draw.m_backgroundType = type;
        record.m_draw.m_secondBandColor = kHorizontal;
        record.m_draw.m_bandColor = kVertical;
        // The settings dialog's draw part applied (change 1).
        chart.host.Chain().ChangeChtGlobalProperty(&record, 1, 0, 1);
        CBasicBlock& pane = chart.Pane();
        EXPECT_EQ(pane.GetBlockHBandColor() == kHorizontal, type != 9);
        EXPECT_EQ(pane.GetBlockVBandColor() == kVertical, type != 8);
        const QImage picture = chart.Draw();
        picture.save(QDir::tempPath() + QStringLiteral("/band-background-%1.png").arg(type));
        EXPECT_EQ(Pixels(picture, picture.rect(), kHorizontal) > 50, type != 9);
        EXPECT_EQ(Pixels(picture, picture.rect(), kVertical) > 50, type != 8);
        CProperty_BASE readBack;
        chart.host.Chain().GetChtGlobalProperty(&readBack, -1, 1);
        // The record takes back the colours its background shows.
        if (type != 9)
            EXPECT_EQ(readBack.m_draw.m_secondBandColor, kHorizontal);
        if (type != 8)
            EXPECT_EQ(readBack.m_draw.m_bandColor, kVertical);
    }
}

// The pane's smaller queries and settings, each through the pane a chart area holds.
TEST(PaneSeams, QueriesAndSettingsAnswerFromThePane)
{
    DailyChart chart;
    CBasicBlock& pane = chart.Pane();
    // No news object, nothing selected, no market item: the misses.
    EXPECT_EQ(pane.GetNewsObject(), nullptr);
    EXPECT_EQ(pane.GetSelectedObjChtBlock(), nullptr);
    QString code = QStringLiteral("x"), market = QStringLiteral("x"), gubun = QStringLiteral("x"),
            task = QStringLiteral("x");
    int frequency = 7;
    EXPECT_EQ(pane.GetMarketQueryInfo(-1, code, market, gubun, task, frequency), 0);
    EXPECT_TRUE(code.isEmpty() && market.isEmpty() && gubun.isEmpty() && task.isEmpty());
    EXPECT_EQ(frequency, 0);
    EXPECT_EQ(pane.GetMarketQueryInfo(0, code, market, gubun, task, frequency), 1);

    // A news object and a market item with its query keys.
    pane.AddMarketChartObj(ENObjectYScaleType(6), QStringLiteral("투자자_개인"), 100, 1);
    pane.GetMarketSubObject(0)->SetObjCompCode(QStringLiteral("KOSPI"));
    pane.GetMarketSubObject(0)->SetObjFrequncy(4);
    EXPECT_EQ(pane.GetMarketQueryInfo(0, code, market, gubun, task, frequency), 1);
    EXPECT_EQ(code, QStringLiteral("KOSPI"));
    EXPECT_EQ(frequency, 4);
    const int newsBlock = pane.GetBlockCount() - 1;
    pane.GetDrawBlock(newsBlock)->AddNewsChartObj(ENObjectYScaleType(YSCALE_NEWS_NOTICE), QStringLiteral("뉴스_종합"));
    ASSERT_NE(pane.GetNewsObject(), nullptr);
    EXPECT_EQ(pane.GetNewsObject()->GetObjLogicName(), QStringLiteral("뉴스_종합"));
    pane.GetDrawBlock(newsBlock)->SetSelectedObject(0);
    EXPECT_EQ(pane.GetSelectedObjChtBlock(), pane.GetDrawBlock(newsBlock));

    // Hour changes, the time axis' grid position, the point-and-figure box without one.
    pane.AddHourChangeInfo(4, 20240106.0);
    EXPECT_EQ(pane.GetHourChangeIndex(0), 4);
    EXPECT_EQ(pane.GetHourChangeIndex(1), -1);
    pane.SetXGridDspPos(2);
    EXPECT_EQ(pane.GetXGridDspPos(), 2);
    EXPECT_EQ(pane.GetPNFYPixelHeight(), -1);

    // The previous last close, the week days, the value names, the mouse texts forgotten.
    pane.SetBasePrevLastClose(9876.0);
    EXPECT_EQ(pane.GetBasePrevLastClose(), 9876.0);
    pane.SetShowWeekDate(1);
    EXPECT_EQ(pane.IsShowWeekDate(), 1);
    pane.SetValueNames(QStringLiteral("현재가"), QStringLiteral("체결량"));
    EXPECT_EQ(pane.GetPriceCloseTitle(), QStringLiteral("현재가"));
    EXPECT_EQ(pane.GetVolumeObjTitle(), QStringLiteral("체결량"));
    const CPoint inside(200, 100);
    EXPECT_FALSE(pane.GetMousePosDatas(inside, 0).isEmpty());
    EXPECT_TRUE(pane.GetMousePosDatas(inside, 0).isEmpty()) << "the same bar is told once";
    pane.InitMousePosDatas();
    EXPECT_FALSE(pane.GetMousePosDatas(inside, 0).isEmpty()) << "forgotten, it is told again";

    // The unchanged-bar colours of a line with dots, and no other draw type.
    pane.AddUserChartObj(QStringLiteral("점선"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 10, 0x0000FF, 0, 1, 0);
    pane.AddUserChartObj(QStringLiteral("막대"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 3, 0x0000FF, 0, 1, 0);
    pane.SetObjLineDotProperty(QStringLiteral("점선"), 0, 0x112233, 0x445566, 1);
    pane.SetObjLineDotProperty(QStringLiteral("막대"), 0, 0x112233, 0x445566, 1);
    int block = -1, object = -1;
    pane.FindFmChartObj(QStringLiteral("점선"), block, object);
    const CObjectElement* dots = pane.GetDrawBlock(block)->GetIndexObject(object)->GetObjElement(0);
    EXPECT_EQ(dots->GetOffOutSideColor(), 0x112233u);
    EXPECT_EQ(dots->GetOffInSideColor(), 0x445566u);
    EXPECT_EQ(dots->IsOffInSideFill(), 1);
    pane.FindFmChartObj(QStringLiteral("막대"), block, object);
    EXPECT_NE(pane.GetDrawBlock(block)->GetIndexObject(object)->GetObjElement(0)->GetOffOutSideColor(), 0x112233u);
}

} // namespace
