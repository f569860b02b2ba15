// Screen 0502 against the double as a trader meets it while the market moves: the last-price
// mark and the title tell the same change of the current price; the market profile of day
// bars labels its bands readably and names no time slots; a trade of the item while the
// market map shows leaves the map's tiles as the double gave them; and a trade that rewrites
// the elements before the newest has the indicators of the special block follow every one.
#include "SpecialChartAsSeenSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartHost/RealRecord.h"
#include "ChartKernel/PacketMemory.h"
#include "TaskPage.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace {

using namespace special_as_seen;

// Waits for the double's line (a regular expression) after the lines read so far.
bool DoubleSays(SampleTerminal& terminal, const QString& pattern, int ms = 10000)
{
    const qsizetype from = terminal.sample.serverLines.size();
    const QRegularExpression wanted(pattern);
    return WaitUntil([&] {
        terminal.sample.TakeServerLines();
        for (qsizetype i = from; i < terminal.sample.serverLines.size(); ++i)
            if (wanted.match(terminal.sample.serverLines[i]).hasMatch())
                return true;
        return false;
    }, ms);
}

// The per-cent figure of a change text ("▲200 ＋0.48%", "＋0.48%", "0.00%"), signed by its
// direction; nullopt when the text has none.
std::optional<double> Percent(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(([0-9]+\.[0-9]+)%)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double v = m.captured(1).toDouble();
    const bool down = text.contains(u'▼') || text.contains(u'－') || text.contains(u'-');
    return down ? -v : v;
}

// The right axis' last-price mark as drawn last: its texts.
QStringList PriceMarkTexts(const CCalcBlock& block)
{
    if (!block.m_pRightYLayer)
        return {};
    for (const LastValueMark& mark : block.m_pRightYLayer->DrawnMarks())
        if (mark.price)
            return mark.texts;
    return {};
}

// The day-bar Renko and point and figure of the screen while the double's market moves: at
// each of its trades the mark on the value axis and the title tell the current price's
// change against one reference, the previous close.
TEST(SpecialChartMarks, TheLastPriceMarkAndTheTitleTellOneChangeOfTheCurrentPrice)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartCtrl& control = SpecialControlOf(s);
    for (const int kind : {13, 11}) {
        SCOPED_TRACE(kind);
        if (s.pane->GetObjPriceType() != kind)
            ClickTaskBarKind(control, kind);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == kind && s.pane->GetPacket(7)->GetPacketSize() > 3; }));
        CCalcBlock* block = s.pane->GetCalcBlock(0);
        ASSERT_TRUE(block);
        // Two trades of the double, each drawn: the mark and the title after each.
        for (int trade = 0; trade < 2; ++trade) {
            Command(terminal, QStringLiteral("move VIC"));
            ASSERT_TRUE(DoubleSays(terminal, QStringLiteral("^OK move VIC")));
            QTest::qWait(400);
            s.window->RedrawChart();
            const QStringList mark = PriceMarkTexts(*block);
            ASSERT_GE(mark.size(), 2) << "the mark shows its value and its change";
            EXPECT_EQ(mark.first().toStdString(), block->m_strShownClose.toStdString()) << "one current price";
            const std::optional<double> marked = Percent(mark.join(u' '));
            const std::optional<double> titled = Percent(block->m_strShownChange);
            ASSERT_TRUE(marked && titled) << mark.join(u'|').toStdString() << " / " << block->m_strShownChange.toStdString();
            EXPECT_DOUBLE_EQ(*marked, *titled) << "mark " << mark.join(u' ').toStdString() << ", title "
                                               << block->m_strShownChange.toStdString();
        }
    }
}

// The market profile picked on the configuration frame, on the screen's day bars: the share
// of each band is written beside its bar where it can be read (dark text over the pane), and
// the title shows the price, not the length of time slots that day bars do not have.
TEST(MarketProfile, DayBarsBandsAreLabelledAndNoTimeSlotIsNamed)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    PickOnTheConfigurationFrame(s, "MarketProfile");
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == 18; })) << s.pane->GetObjPriceType();
    ASSERT_GE(s.pane->GetPacketPeriodType(), 4) << "day bars";
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    block->m_strShownClose.clear();
    s.window->RedrawChart();
    const QImage image = Picture(*s.pane);
    ASSERT_FALSE(image.isNull());

    // The title: the close and its change, no slot length.
    EXPECT_FALSE(block->m_strShownClose.isEmpty()) << "the title shows the price";
    CObjectIndex* price = SpecialPriceObject(*block);
    ASSERT_TRUE(price);
    EXPECT_FALSE(block->m_strShownTitle.contains(u"단위")) << "a slot length on day bars: "
                                                           << block->m_strShownTitle.toStdString();

    // Each band's share label: text pixels in the text colour beside or inside its bar.
    const CObjectElement* element = price->GetObjElement(0);
    ASSERT_TRUE(element);
    int labelled = 0, bands = 0;
    for (int i = 0; i < 50; ++i) {
        const CRect bar = element->GetSignal(i);
        if (bar.IsRectEmpty())
            continue;
        ++bands;
        QRect row = bar.ToQRect();
        row.setLeft(block->m_rcBlock.left);
        row.setRight(block->m_rcBlock.right - 1);
        labelled += CountPixels(image, row, [](const QColor& c) { return c.value() < 70; }) > 20 ? 1 : 0;
    }
    ASSERT_GT(bands, 3) << "the profile's bars";
    EXPECT_EQ(labelled, bands) << "bands whose share can be read";
}

// The market map of the screen's item, then trades of the item on its day bars: the map keeps
// the double's items, each named, and gets no tile of its own from a trade.
TEST(MarketMap, ATradeOfTheItemOnDayBarsAddsNoTileToTheMap)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ClickTaskBarKind(SpecialControlOf(s), 42);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == 42 && s.pane->GetMarketMapSize() > 0; }, 10000));
    const int items = s.pane->GetMarketMapSize();
    const int records = s.pane->GetPacket(0)->GetPacketSize();
    ASSERT_GE(s.pane->GetPacketPeriodType(), 4) << "day bars";
    for (int trade = 0; trade < 3; ++trade) {
        Command(terminal, QStringLiteral("move VIC"));
        ASSERT_TRUE(DoubleSays(terminal, QStringLiteral("^PUSHED market-17 VIC")));
    }
    QTest::qWait(800);
    // The next calculation of the map, as a redraw makes it.
    s.pane->Calculate();
    s.window->RedrawChart();
    EXPECT_EQ(s.pane->GetPacket(0)->GetPacketSize(), records) << "the map's data took a trade as a record";
    ASSERT_EQ(s.pane->GetMarketMapSize(), items) << "tiles";
    for (int i = 0; i < s.pane->GetMarketMapSize(); ++i)
        EXPECT_FALSE(s.pane->GetMarketMapInfo(i).strText2.isEmpty()) << "item " << i << " has no name";
}

// A Renko chart of day bars with an average over its bricks: a trade that turns the newest
// day from two bricks up to two bricks down rewrites both newest bricks and keeps their count;
// the average then holds at each brick what a full calculation gives it.
TEST(SpecialChartLive, ATradeThatRewritesTwoElementsHasTheIndicatorsFollowBoth)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    Command(terminal, QStringLiteral("market still"));
    ASSERT_TRUE(DoubleSays(terminal, QStringLiteral("^OK market still")));
    QTest::qWait(1200);
    ASSERT_EQ(s.pane->GetObjPriceType(), 13);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    CObjectIndex* renko = SpecialPriceObject(*block);
    ASSERT_TRUE(renko);

    // The average of the special block, added as the task bar adds an indicator.
    const CItemLibrary library(s.pane->GetPathChtSys(), s.pane->GetPathChtUser());
    int user = 0;
    const QString name = QStringLiteral("가격이동평균");
    CTaskPage::AddToChart(nullptr, s.window, OBJECT_KIND_INDICATOR, library.FindIndicaClassCode(name, user), name, 0);
    CObjectIndex* average = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        average = nullptr;
        for (CObjectIndex* object : std::as_const(block->m_arrObject))
            if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR)
                average = object;
        return average && average->GetObjElementCount() > 0;
    })) << "the average is not on the Renko block";

    // Prices on the brick grid around the bricks before the newest day: T is where the
    // newest day's bricks start from, b a brick.
    const CPacketMemory& bars = *s.pane->GetPacket(0);
    // The sample's bricks: half a percent of the first close.
    const double b = bars.GetValue(PDT_CLOSE, 0) * 0.5 / 100.0;
    const auto trade = [&](double price) {
        tagRealRecvData_NUM record;
        SetRealText(record.szTime, 11, u"100000", 6);
        record.dOpen = bars.GetLastValue(PDT_OPEN);
        record.dHigh = std::max(price, bars.GetLastValue(PDT_HIGH));
        record.dLow = std::min(price, bars.GetLastValue(PDT_LOW));
        record.dPrice = price;
        record.dVolume = 10;
        record.dAccVolume = bars.GetLastValue(PDT_VOLUME) + 10;
        // The chart control's real-time intake, as the chart box hands it the item's trades.
        SpecialControlOf(s).ReceiveReal(u"VIC", &record, 1, 0, u"");
        QCoreApplication::processEvents();
    };
    const CPacketMemory& bricks = *s.pane->GetPacket(7);
    // A first trade far below clears the newest day's bricks to find where they start.
    trade(bars.GetValue(PDT_CLOSE, bars.GetPacketSize() - 2));
    const int before = bricks.GetPacketSize();
    ASSERT_GT(before, 5);
    const double top = std::max(bricks.GetLastValue(PDT_OPEN), bricks.GetLastValue(PDT_CLOSE));
    const double bottom = std::min(bricks.GetLastValue(PDT_OPEN), bricks.GetLastValue(PDT_CLOSE));
    // Two bricks up from the newest brick, then two down below it instead.
    trade(top + 2 * b + b / 10);
    const int up = bricks.GetPacketSize();
    ASSERT_EQ(up, before + 2) << "two bricks up";
    trade(bottom - 2 * b - b / 10);
    ASSERT_EQ(bricks.GetPacketSize(), up) << "two bricks rewritten, their count kept";

    std::vector<std::vector<double>> live;
    for (int e = 0; e < average->GetObjElementCount(); ++e) {
        live.emplace_back();
        for (int i = up - 3; i < up; ++i)
            live.back().push_back(average->GetObjLogicData(e, i));
    }
    // The same block calculated in full from its bricks.
    s.pane->Calculate();
    for (int e = 0; e < average->GetObjElementCount(); ++e)
        for (int i = up - 3; i < up; ++i) {
            const double full = average->GetObjLogicData(e, i);
            const double seen = live[size_t(e)][size_t(i - (up - 3))];
            if (full == DBL_MAX && seen == DBL_MAX)
                continue;
            EXPECT_NEAR(seen, full, 1e-6 * std::max(1.0, std::abs(full))) << "line " << e << " at brick " << i;
        }
}

} // namespace
