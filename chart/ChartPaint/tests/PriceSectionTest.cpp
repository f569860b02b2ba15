// The price section of the chart's settings record both ways: the colours a user chose reach
// the price object and the candles' pixels and come back in the record the chart writes, and a
// record no chart ever filled (a new chart's, or a status saved before the chart wrote its
// price section) leaves the chart as it is.
#include "ChartSeamsSupport.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PriceStyleFields.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiColor.h"

#include "BuildPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00A000, kMagenta = 0xA000A0;

// A shown chart area of 40 daily bars that rise and fall, and the price block's area.
struct CandleChart : chart_seams::DailyChart {
    CandleChart() : DailyChart(40) {}
    QImage Picture() { return Draw(); }
    QRect PriceArea()
    {
        CDrawBlock* price = Pane().GetPriceChtBlock(0);
        return price ? price->m_rcBlock.ToQRect() : QRect();
    }
};

int Pixels(const QImage& image, const QRect& area, COLORREF colour)
{
    const QRgb wanted = ColorFromRef(colour).rgb() & 0xFFFFFF;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == wanted;
    return n;
}

void ChooseCandleColours(CProperty_BASE& record, COLORREF rising, COLORREF falling)
{
    CProperty_PRICE& p = record.m_price;
    p.m_upOutColor = p.m_upInColor = p.m_dnUpOutColor = p.m_dnUpInColor = rising;
    p.m_dnOutColor = p.m_dnInColor = p.m_upDnOutColor = p.m_upDnInColor = falling;
    p.m_upFill = p.m_dnFill = p.m_upDnFill = p.m_dnUpFill = 1;
}

TEST(PriceSection, ColoursChosenReachTheCandlesAndComeBackInTheSavedRecord)
{
    CandleChart chart;
    const QImage before = chart.Picture();
    const QRect area = chart.PriceArea();
    ASSERT_GT(Pixels(before, area, kRed), 100);
    ASSERT_GT(Pixels(before, area, kBlue), 100);

    // The record the chart writes holds the chart's own style; the user changes its colours.
    CProperty_BASE record;
    chart.host.Chain().GetChtGlobalProperty(&record, -1, 1);
    EXPECT_EQ(record.m_price.m_upInColor, kRed);
    EXPECT_EQ(record.m_price.m_dnInColor, kBlue);
    ChooseCandleColours(record, kGreen, kMagenta);
    // The settings dialog's price part applied (change 3).
    chart.host.Chain().ChangeChtGlobalProperty(&record, 1, 0, 3);

    const QImage after = chart.Picture();
    EXPECT_GT(Pixels(after, area, kGreen), 100) << "rising candles in the chosen colour";
    EXPECT_GT(Pixels(after, area, kMagenta), 100) << "falling candles in the chosen colour";
    // What stays red or blue are the block's labels, not the candles.
    EXPECT_LT(Pixels(after, area, kRed), Pixels(before, area, kRed) / 5);
    EXPECT_LT(Pixels(after, area, kBlue), Pixels(before, area, kBlue) / 5);
    after.save(QDir::tempPath() + QStringLiteral("/price-section-colours.png"));

    // Read back, stored in a chart file and read again: the colours stand in the record.
    CProperty_BASE readBack;
    chart.host.Chain().GetChtGlobalProperty(&readBack, -1, 1);
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/status.lcs");
    ASSERT_TRUE(StoreChartFile(file, readBack));
    CProperty_BASE loaded;
    ASSERT_TRUE(LoadChartFile(file, loaded));
    EXPECT_EQ(loaded.m_price.m_upInColor, kGreen);
    EXPECT_EQ(loaded.m_price.m_dnOutColor, kMagenta);
    EXPECT_EQ(loaded.m_price.m_dnUpFill, 1);

    // Another chart opened from that file draws the same candles.
    CandleChart reopened;
    reopened.host.Chain().ChangeChtGlobalProperty(&loaded, 0, 0, 3);
    const QImage again = reopened.Picture();
    EXPECT_GT(Pixels(again, reopened.PriceArea(), kGreen), 100);
    EXPECT_GT(Pixels(again, reopened.PriceArea(), kMagenta), 100);
    EXPECT_LT(Pixels(again, reopened.PriceArea(), kRed), Pixels(before, area, kRed) / 5);
}

// The pane's settings of the section go both ways too: flags of the price block and object,
// the pane's own values, each field under its name.
TEST(PriceSection, EveryAppliedSettingIsReadBackUnderItsName)
{
    CandleChart chart;
    CProperty_BASE record;
    chart.host.Chain().GetChtGlobalProperty(&record, -1, 1);
    struct Setting {
        const char* name;
        qint32& (*field)(CProperty_BASE&);
        qint32 value;
    };
    const Setting settings[] = {
        {"limit bands", &chart_record::LimitArea, 1},
        {"high-low lines", &chart_record::HighLowLines, 1},
        {"low-high ratio", &chart_record::LowHighRatio, 0},
        {"high-close ratio", &chart_record::HighCloseRatio, 0},
        {"unchanged mode", &chart_record::UnchangedMode, 2},
        {"up-down basis", &chart_record::UpDnBasis, 0},
        {"title", &chart_record::ShowPriceTitle, 0},
        {"last-value basis", &chart_record::NoPrevCloseBase, 1},
        {"currency", &chart_record::CurrencyScale, 8},
        {"ratio chart", &chart_record::RatioChartBasis, 1},
        {"higher-period candles", &chart_record::MultiPeriodEntry, 2},
    };
    for (const Setting& s : settings)
        s.field(record) = s.value;
    chart_record::UserCurrencyValue(record) = 1250.5;
    chart_record::UserCurrencyName(record) = QStringLiteral("KRW");
    record.m_price.m_lineWeight = 3;
    int currencyChanged = 0;
    chart.host.Pane().ChangeChartProperty_Price(&record, currencyChanged, -1);
    EXPECT_EQ(currencyChanged, 1);
    EXPECT_EQ(chart.host.Pane().GetPriceChtBlock(0)->m_bShowUpperLower, 1) << "the limit bands are drawn";

    CProperty_BASE readBack;
    chart.host.Chain().GetChtGlobalProperty(&readBack, -1, 1);
    for (const Setting& s : settings)
        EXPECT_EQ(s.field(readBack), s.value) << s.name;
    EXPECT_EQ(chart_record::UserCurrencyValue(readBack), 1250.5);
    EXPECT_EQ(chart_record::UserCurrencyName(readBack), QStringLiteral("KRW"));
    EXPECT_EQ(readBack.m_price.m_lineWeight, 3);

    // The same record again changes nothing that needs the data calculated again.
    EXPECT_EQ(chart.host.Pane().ChangeChartProperty_Price(&readBack, currencyChanged, -1), 0);
    EXPECT_EQ(currencyChanged, 0);
}

// The price object's 21 style slots, the price block's switches among them.
std::array<int, 24> StyleOf(CBasicBlock& pane)
{
    std::array<int, 24> style{};
    CDrawBlock* block = pane.GetPriceChtBlock(0);
    CObjectIndex* price = block ? block->GetPriceObject() : nullptr;
    if (!price)
        return style;
    for (int slot = 0; slot < 21; ++slot)
        style[size_t(slot)] = price->GetPrice_ObjPropertyInfo(slot, 0);
    style[21] = block->m_bShowHL1;
    style[22] = block->m_nUpDownBasis;
    style[23] = pane.GetYLastRatioType();
    return style;
}

// A record at its first values (what a new chart starts from and what the status files saved
// before the chart filled its price section hold) keeps the style the chart read for its kind.
TEST(PriceSection, ARecordNoChartFilledLeavesTheCandlesAsTheyAre)
{
    CandleChart chart;
    const std::array<int, 24> before = StyleOf(chart.host.Pane());
    CProperty_BASE fresh;
    chart.host.Chain().ChangeChtGlobalProperty(&fresh, 0, 0, 3);
    EXPECT_EQ(StyleOf(chart.host.Pane()), before);
    const QImage after = chart.Picture();
    EXPECT_GT(Pixels(after, chart.PriceArea(), kRed), 100);
    EXPECT_GT(Pixels(after, chart.PriceArea(), kBlue), 100);

    // The sample's saved status, written before the chart filled its price section: read and
    // written again byte for byte, and its section counts as unfilled.
    const QString sample = RootFile(QStringLiteral("sample/UserData/testid/Chart/Local0502/Save/LastChartStatus.lcs"));
    CProperty_BASE saved;
    ASSERT_TRUE(LoadChartFile(sample, saved));
    QTemporaryDir folder;
    const QString copy = folder.path() + QStringLiteral("/again.lcs");
    ASSERT_TRUE(StoreChartFile(copy, saved));
    QFile a(sample), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    chart_record::PriceKind(saved) = 0; // its kind aside, the chart's own
    chart.host.Chain().ChangeChtGlobalProperty(&saved, 0, 0, 3);
    EXPECT_EQ(StyleOf(chart.host.Pane()), before);
}

// A chart whose price section came to hold exactly the record's first values (here from a
// stored record with a data type the chart does not know, which it takes as its first one)
// is saved and reopened, then saved and reopened again: both charts draw those colours (the
// candles', the off candles' and the line's), not the style the chart reads for its kind.
TEST(PriceSection, ColoursAtTheRecordsFirstValuesSurviveTwoSavesAndReopens)
{
    const CProperty_PRICE first;
    std::vector<PriceStyle::Field> colours(PriceStyle::kCandleFields.begin(), PriceStyle::kCandleFields.end());
    colours.insert(colours.end(), {PriceStyle::OffOut, PriceStyle::OffIn, PriceStyle::OffFill, PriceStyle::LineColor});

    CandleChart chart;
    CProperty_BASE own;
    chart.host.Chain().GetChtGlobalProperty(&own, -1, 1);
    ASSERT_NE(own.m_price.m_offOutColor, first.m_offOutColor) << "the kind's style differs from the first values";
    CProperty_BASE stored;
    chart_record::PriceKind(stored) = chart_record::PriceKind(own);
    stored.m_price.m_dataType = 10;
    chart.host.Chain().ChangeChtGlobalProperty(&stored, 0, 0, 3);

    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/status.lcs");
    auto saveAndReopen = [&](chart_seams::DailyChart& from, chart_seams::DailyChart& to) {
        CProperty_BASE saved;
        from.host.Chain().GetChtGlobalProperty(&saved, -1, 1);
        EXPECT_TRUE(StoreChartFile(file, saved));
        CProperty_BASE loaded;
        EXPECT_TRUE(LoadChartFile(file, loaded));
        to.host.Chain().ChangeChtGlobalProperty(&loaded, 0, 0, 3);
        CProperty_BASE shown;
        to.host.Chain().GetChtGlobalProperty(&shown, -1, 1);
        for (const PriceStyle::Field& field : colours)
            EXPECT_EQ(field.Get(shown.m_price), field.Get(first)) << field.Key();
    };
    CandleChart once, twice;
    saveAndReopen(chart, once);
    saveAndReopen(once, twice);
    const QImage picture = twice.Picture();
    EXPECT_GT(Pixels(picture, twice.PriceArea(), first.m_upInColor), 100);
    EXPECT_GT(Pixels(picture, twice.PriceArea(), first.m_dnInColor), 100);
}

// A record that makes its price style the kind's default (its save flag set) shows the data
// type it saved, and so does every chart that loads it again over the same user folder: the
// style read at the kind's switch, before the record replaced it, is not what the chart keeps.
TEST(PriceSection, ARecordSavedAsTheDefaultShowsItsDataTypeAtEveryLoad)
{
    struct Case {
        const char* name;
        int kind;
        qint32 dataType;
    };
    const Case cases[] = {
        {"candles", 0, 1},
        {"line of kind 9", 9, 2},
        {"line with a damaged record's type", 9, 65536},
    };
    for (const Case& c : cases) {
        QTemporaryDir user;
        CProperty_BASE record;
        {
            chart_seams::DailyChart first(40, QString(), user.path());
            first.host.Chain().GetChtGlobalProperty(&record, -1, 1);
        }
        chart_record::PriceKind(record) = c.kind;
        record.m_price.m_dataType = c.dataType;
        for (int load = 1; load <= 3; ++load) {
            chart_record::SaveAsDefault(record) = 1;
            chart_seams::DailyChart chart(40, QString(), user.path());
            chart.host.Chain().ChangeChtGlobalProperty(&record, 0, 0, 3);
            CProperty_BASE shown;
            chart.host.Chain().GetChtGlobalProperty(&shown, -1, 1);
            EXPECT_EQ(shown.m_price.m_dataType, c.dataType) << c.name << ", load " << load;
            record.CopyProperty(&shown, 0, 1);
        }
    }
}

} // namespace
