#include "TickerFixture.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <utility>

// The ticker bar: the scrolling engine of a ticker, the lines and their layout, the bar's
// reload, timers and watch-list reload.

namespace {

// A cell of width 403 at (0, 0) shows a content window 300 pixels wide at (84, 4).
constexpr int kCellWidth = 403;
constexpr int kContentX = 84;
constexpr int kContentY = 4;

struct ScrollCase {
    const char* name;
    int direction;
    int contentW;
    int contentH;
    int draws;        // Draw calls after one StartStep
    int scrollX;      // expected afterwards
    int scrollY;
    int stepping;
    int curItem;
};

void PrintTo(const ScrollCase& row, std::ostream* os)
{
    *os << row.name;
}

class TickerScroll : public TickerTest, public ::testing::WithParamInterface<ScrollCase> {};

} // namespace

TEST_P(TickerScroll, OneStepMovesTheContentAsItsDirectionSays)
{
    const ScrollCase& row = GetParam();
    Config(QStringLiteral("Dir"), QString::number(row.direction));
    CTickerBar& tickerBar = MakeBar();
    ASSERT_EQ(tickerBar.GetDirection(), row.direction);
    ProbeTicker ticker(CTickerBase::KindIndex);
    ticker.SetBar(&tickerBar);
    ticker.SetCellRect(CRect(0, 0, kCellWidth, 23));
    ticker.SetContent(row.contentW, row.contentH);
    QImage target(500, 30, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter dc(&target);
    ticker.StartStep();
    for (int i = 0; i < row.draws; ++i)
        ticker.Draw(&dc);
    EXPECT_EQ(ticker.GetScrollX(), row.scrollX);
    EXPECT_EQ(ticker.GetScrollY(), row.scrollY);
    EXPECT_EQ(ticker.IsStepping(), row.stepping);
    EXPECT_EQ(ticker.GetCurItem(), row.curItem);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, TickerScroll,
    ::testing::Values(
        // Left: one full turn per step; the turn ends at the content width and the next
        // Draw starts again at 0.
        ScrollCase{"LeftHalfway", 3, 100, 17, 50, 50, 0, 1, 0},
        ScrollCase{"LeftFullTurnStops", 3, 100, 17, 100, 100, 0, 0, 0},
        ScrollCase{"LeftWrapsToZero", 3, 100, 17, 101, 0, 0, 0, 1},
        // Right: the position runs below 0 and continues from the content width.
        ScrollCase{"RightWrapsToWidth", 4, 100, 17, 1, 100, 0, 1, 0},
        // Up: one item per step.
        ScrollCase{"UpOneItemPerStep", 2, 20, 51, 17, 0, 17, 0, 0},
        ScrollCase{"UpStaysAfterTheStep", 2, 20, 51, 30, 0, 17, 0, 1},
        // Down: below 0 continues from the content height.
        ScrollCase{"DownWrapsToHeight", 1, 20, 51, 1, 0, 51, 1, 0},
        ScrollCase{"OtherValuesScrollDown", 7, 20, 51, 1, 0, 51, 1, 0},
        // No scroll timer: item by item, the item follows the position at once.
        ScrollCase{"ItemByItem", 0, 20, 51, 17, 0, 17, 0, 1},
        // Nothing to draw never advances.
        ScrollCase{"EmptyContentNeverAdvances", 3, 0, 0, 50, 0, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickerTest, LeftScrollRepeatsTheContentAfterItsEnd)
{
    Config(QStringLiteral("Dir"), QStringLiteral("3"));
    CTickerBar& tickerBar = MakeBar();
    ProbeTicker ticker(CTickerBase::KindIndex);
    ticker.SetBar(&tickerBar);
    ticker.SetCellRect(CRect(0, 0, kCellWidth, 23));
    ticker.SetContent(100, 17);
    QImage target(500, 30, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        QPainter dc(&target);
        ticker.Draw(&dc);
    }
    // 100 pixels of content in a window of 300: its start again right after its end.
    EXPECT_EQ(qRed(target.pixel(kContentX, kContentY)), 0);
    EXPECT_EQ(qRed(target.pixel(kContentX + 99, kContentY)), 99);
    EXPECT_EQ(qRed(target.pixel(kContentX + 100, kContentY)), 0);
    EXPECT_EQ(qBlue(target.pixel(kContentX + 100, kContentY)), 200);
    // Nothing outside the content window.
    EXPECT_EQ(target.pixel(kContentX - 1, kContentY), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(kContentX, kContentY + 17), qRgb(0, 0, 0));

    ticker.StartStep();
    QPainter dc(&target);
    for (int i = 0; i < 31; ++i)
        ticker.Draw(&dc);
    ticker.Draw(&dc);
    // The 32nd Draw of the step shows the content from column 31.
    EXPECT_EQ(qRed(target.pixel(kContentX, kContentY)), 31);
    EXPECT_EQ(qRed(target.pixel(kContentX + 69, kContentY)), 0);
}

TEST_F(TickerTest, UpScrollShowsTheNextItemAfterSeventeenDraws)
{
    Config(QStringLiteral("Dir"), QStringLiteral("2"));
    CTickerBar& tickerBar = MakeBar();
    ProbeTicker ticker(CTickerBase::KindWatch);
    ticker.SetBar(&tickerBar);
    ticker.SetCellRect(CRect(0, 0, kCellWidth, 23));
    ticker.SetContent(300, 51);
    QImage target(500, 30, QImage::Format_RGB32);
    QPainter dc(&target);
    ticker.StartStep();
    for (int i = 0; i < 17; ++i)
        ticker.Draw(&dc);
    ticker.Draw(&dc);
    EXPECT_EQ(qGreen(target.pixel(kContentX, kContentY)), 17);
    EXPECT_EQ(qGreen(target.pixel(kContentX, kContentY + 16)), 33);
}

TEST_F(TickerTest, ThreeTickersInA301PixelLineShareTheirBorders)
{
    Config(QStringLiteral("Line1"), QStringLiteral("1,3,0,1,2"));
    // A second line built but not counted, and a line of unknown digits only.
    Config(QStringLiteral("Line2"), QStringLiteral("2,2,3,4"));
    Config(QStringLiteral("Line3"), QStringLiteral("1,2,9,x"));
    CTBDataTicker data;
    ASSERT_EQ(data.BuildLines(2), 1);
    ASSERT_EQ(data.GetLines().size(), 3);
    EXPECT_EQ(data.GetLines().at(2).size(), 0);
    data.SetScrollOrigin(0);
    data.Layout(QSize(301, 71));
    const QList<CTickerBase*>& line = data.GetLines().at(0);
    ASSERT_EQ(line.size(), 3);
    EXPECT_EQ(line.at(0)->GetCellRect(), CRect(-1, 0, 100, 23));
    EXPECT_EQ(line.at(1)->GetCellRect(), CRect(100, 0, 201, 23));
    EXPECT_EQ(line.at(2)->GetCellRect(), CRect(201, 0, 300, 23));
    EXPECT_EQ(data.GetLines().at(1).at(0)->GetCellRect(), CRect(-1, 24, 150, 47));
    // Each ticker got the value of its own key, and knows its place.
    const QStringList keys = {QStringLiteral("A1INDEX"), QStringLiteral("A2WATCH"), QStringLiteral("A3NEWS")};
    for (int k = 0; k < 3; ++k) {
        Config(keys.at(k), QStringLiteral("value %1").arg(k));
        EXPECT_EQ(line.at(k)->GetKind(), CTickerBase::KindIndex + k);
        EXPECT_EQ(line.at(k)->GetLine(), 0);
        EXPECT_EQ(line.at(k)->GetPos(), k + 2);
    }
    data.LoadConfig(QString());
    EXPECT_EQ(static_cast<ProbeTicker*>(line.at(1))->configs.last(), QStringLiteral("value 1"));
    EXPECT_EQ(CTBDataTicker::TickerKey(1, 2, u'4'), QStringLiteral("B2NOTICE"));
    // The same count again, or one out of range, changes nothing.
    EXPECT_EQ(data.BuildLines(2), 0);
    EXPECT_EQ(data.BuildLines(4), 0);
}

TEST_F(TickerTest, HitTestFindsTheCellAndItsButtonAndClearsAtMinusOne)
{
    Config(QStringLiteral("Line1"), QStringLiteral("1,2,0,3"));
    CTickerBar& tickerBar = MakeBar(400);
    CTBDataTicker& data = tickerBar.DataCell();
    ASSERT_EQ(data.GetLines().size(), 1);
    CTickerBase* order = data.GetLines().at(0).at(1);
    const CRect cell = order->GetCellRect();
    EXPECT_EQ(data.HitTest(QPoint(cell.left + 5, 5)), CTickerBase::KindOrder);
    EXPECT_EQ(tickerBar.GetHotTicker(), order);
    EXPECT_EQ(order->IsHot(), 0);
    EXPECT_EQ(data.HitTest(QPoint(cell.right - 3, 5)), CTickerBase::KindOrder);
    EXPECT_EQ(order->IsHot(), 1);
    EXPECT_EQ(data.HitTest(QPoint(-1, -1)), 0);
    EXPECT_EQ(order->IsHot(), 0);
    EXPECT_EQ(tickerBar.GetHotTicker(), nullptr);
}

TEST_F(TickerTest, ReloadSizesTheBarAndStartsItsTimers)
{
    Config(QStringLiteral("Line1"), QStringLiteral("1,2,0,2"));
    Config(QStringLiteral("Line2"), QStringLiteral("2,1,1"));
    Config(QStringLiteral("Dir"), QStringLiteral("0"));
    CTickerBar& tickerBar = MakeBar();
    EXPECT_EQ(tickerBar.GetBarHeight(), 24);
    EXPECT_EQ(tickerBar.height(), 24);
    EXPECT_EQ(host.height(), 24);
    EXPECT_EQ(tickerBar.DataCell().GetLines().size(), 2);
    EXPECT_FALSE(tickerBar.IsTimerRunning(CTickerBar::kScrollTimer));
    EXPECT_TRUE(tickerBar.IsTimerRunning(CTickerBar::kTermTimer));
    ASSERT_NE(tickerBar.GetPopup(), nullptr);
    EXPECT_EQ(tickerBar.GetPopup()->objectName(), QStringLiteral("TickerWindow"));
    // One line: the configuration cell takes the one-line button images.
    EXPECT_EQ(tickerBar.ConfigCell().SettingsImageId(), 191);
    EXPECT_EQ(tickerBar.ConfigCell().AlarmImageId(), 192);
    // The configuration cell at the right edge, the lines of tickers up to it.
    const int configWidth = tickerBar.ConfigCell().GetCellSize().width();
    ASSERT_GT(configWidth, 0);
    EXPECT_EQ(tickerBar.ConfigCell().GetOriginX(), tickerBar.width() - configWidth);
    EXPECT_EQ(tickerBar.DataCell().GetLines().first().last()->GetCellRect().right, tickerBar.width() - configWidth - 1);

    // Three lines, scrolling, the bar switched off: the host keeps one pixel.
    Config(QStringLiteral("Line2"), QStringLiteral("1,1,1"));
    Config(QStringLiteral("Line3"), QStringLiteral("1,1,3"));
    Config(QStringLiteral("Dir"), QStringLiteral("3"));
    Config(QStringLiteral("Show"), QStringLiteral("0"));
    tickerBar.Reload();
    EXPECT_EQ(tickerBar.GetBarHeight(), 72);
    EXPECT_EQ(host.height(), 1);
    EXPECT_TRUE(tickerBar.IsTimerRunning(CTickerBar::kScrollTimer));
    EXPECT_EQ(tickerBar.ConfigCell().SettingsImageId(), 189);
    EXPECT_EQ(tickerBar.GetPendingOrderState(), 0);
}

TEST_F(TickerTest, PeriodsOfZeroRunAtTheMinimum)
{
    CMemoryImpl::SetValue(QStringLiteral("MarqueeSpeed"), QStringLiteral("Slow"), QStringLiteral("40"));
    CMemoryImpl::SetValue(QStringLiteral("MarqueeSpeed"), QStringLiteral("Normal"), QStringLiteral("0"));
    EXPECT_EQ(CTickerBar::ScrollPeriod(QStringLiteral("0")), 40u);
    EXPECT_EQ(CTickerBar::ScrollPeriod(QStringLiteral("1")), CTickerBar::kMinimumPeriod);
    EXPECT_EQ(CTickerBar::ScrollPeriod(QString()), CTickerBar::kMinimumPeriod);
    EXPECT_EQ(CTickerBar::TermPeriod(QStringLiteral("3")), 3000u);
    EXPECT_EQ(CTickerBar::TermPeriod(QString()), CTickerBar::kMinimumPeriod);
}

TEST_F(TickerTest, WatchListReloadWaitsForABusyTickerWithoutANestedLoop)
{
    Config(QStringLiteral("Line1"), QStringLiteral("1,3,1,0,1"));
    Config(QStringLiteral("A1WATCH"), QStringLiteral("01"));
    Config(QStringLiteral("A3WATCH"), QStringLiteral("02"));
    CTickerBar& tickerBar = MakeBar();
    const QList<CTickerBase*>& line = tickerBar.DataCell().GetLines().at(0);
    auto* first = static_cast<ProbeTicker*>(line.at(0));
    auto* index = static_cast<ProbeTicker*>(line.at(1));
    auto* second = static_cast<ProbeTicker*>(line.at(2));
    first->busy = 1;
    tickerBar.NotifyTickers(0, QStringLiteral("OTHER"));
    EXPECT_FALSE(tickerBar.IsReloadPending());
    tickerBar.NotifyTickers(0, QStringLiteral("RLWL"));
    // Nothing reloads while one watch list is busy, and the call returned at once.
    EXPECT_TRUE(tickerBar.IsReloadPending());
    EXPECT_EQ(first->configs.size(), 1);
    EXPECT_EQ(second->configs.size(), 1);
    first->busy = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tickerBar.IsReloadPending(); }, 2000));
    EXPECT_EQ(first->configs, QStringList({QStringLiteral("01"), QStringLiteral("01")}));
    EXPECT_EQ(second->configs, QStringList({QStringLiteral("02"), QStringLiteral("02")}));
    EXPECT_EQ(index->configs.size(), 1);
}

TEST_F(TickerTest, TickersHaveLeftTheBarBeforeTheyEnd)
{
    // A reload and the frame's release delete the tickers. While one ends, the bar is painted
    // and notified (as a relogin form offered meanwhile lets it be) and must hold none of them.
    Config(QStringLiteral("Line1"), QStringLiteral("1,3,1,0,1"));
    CTickerBar& tickerBar = MakeBar();
    const std::pair<const char*, std::function<void()>> clearings[] = {
        {"reload", [&] { tickerBar.Reload(); }},
        {"release", [&] { tickerBar.ReleaseTickers(); }},
    };
    for (const auto& [name, clear] : clearings) {
        SCOPED_TRACE(name);
        const QList<CTickerBase*> line = tickerBar.DataCell().GetLines().value(0);
        ASSERT_EQ(line.size(), 3);
        tickerBar.SetHotTicker(line.at(2));
        QList<qsizetype> linesSeen;
        for (CTickerBase* ticker : line) {
            static_cast<ProbeTicker*>(ticker)->onEnd = [&] {
                linesSeen.append(tickerBar.DataCell().GetLines().size());
                EXPECT_EQ(tickerBar.GetHotTicker(), nullptr);
                EXPECT_FALSE(tickerBar.grab().isNull());
                tickerBar.NotifyTickers(0, QStringLiteral("RLWL"));
            };
        }
        clear();
        EXPECT_EQ(linesSeen, QList<qsizetype>(3, 0));
    }
}

TEST_F(TickerTest, ATickerWithoutAnOpenFormRunsWithoutData)
{
    Config(QStringLiteral("Line1"), QStringLiteral("1,1,0"));
    CTickerBar& tickerBar = MakeBar();
    ProbeTicker ticker(CTickerBase::KindIndex);
    ticker.SetBar(&tickerBar);
    ITypeImpl* source = nullptr;
    ITypeImpl* update = nullptr;
    ASSERT_TRUE(application.forms.isEmpty());
    EXPECT_EQ(ticker.CreateDataSource(QStringLiteral("dsquorix1"), source, &update, 'U', 1, QStringLiteral("380013"),
                                      QStringLiteral("gen\\380013.xml"), 1030),
              0);
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(update, nullptr);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TickerTest, TextSizeChoosesTheFonts)
{
    struct Row {
        const char* size;
        int content;
        int label;
    };
    for (const Row& row : {Row{"", 0, 1}, Row{"0", 2, 9}, Row{"2", 3, 10}, Row{"1", 0, 1}, Row{"07", 2, 9}}) {
        int content = -1;
        int label = -1;
        CTickerBase::FontIdsFor(QString::fromLatin1(row.size), &content, &label);
        EXPECT_EQ(content, row.content) << row.size;
        EXPECT_EQ(label, row.label) << row.size;
    }
}
