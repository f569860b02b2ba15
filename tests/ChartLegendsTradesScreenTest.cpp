// Screen 0501 as a trader uses it against the double: indicators added from the task bar
// name themselves once in their legends; the trading-value indicators draw the traded values
// the double answers with its bars, not a constant; the task bar offers no sector or
// derivative indicator on this stock chart, whose data come only on those charts; and with
// the double's market clock on another day than this machine's, the chart's trades and its
// clock are dated by the server's day the login gave.
#include "LiveChartSupport.h"

#include "ChartTaskAllBar.h"
#include "TaskPage.h"
#include "pane/DrawBlock.h"
#include "pane/TitlePieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "Memory/MemoryImpl.h"

#include <QListWidget>
#include <QLineEdit>
#include <QTest>

#include <set>

namespace {

QString LegendOf(CBasicBlock& pane, const QString& name)
{
    int block = -1, position = -1;
    if (pane.FindFmChartObj(name, block, position) < 0)
        return {};
    QString text;
    for (const TitlePiece& piece : pane.GetDrawBlock(block)->MakeObjectTitle(*pane.GetObjectIndex(block, position),
                                                                             pane.GetEndIndex(), nullptr))
        text += piece.text;
    return text;
}

// The rows the task bar's search list offers for the text typed into its search box.
QStringList Offered(CChartTaskAllBar& bar, const QString& text)
{
    bar.SearchEdit()->setText(text);
    QStringList rows;
    for (int i = 0; i < bar.ResultList()->count(); ++i)
        rows << bar.ResultList()->item(i)->text();
    bar.SearchEdit()->clear();
    return rows;
}

TEST(ChartLegends, CatalogueItemsNameThemselvesOnceDrawTheirDataAndAreOfferedWhereItComes)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    CBasicBlock& pane = *s.pane;

    // CCI typed into the search box and added with Enter: its one line, named as it is,
    // names it once, with its value.
    bar->SearchEdit()->setText(QStringLiteral("CCI"));
    QListWidget* list = bar->ResultList();
    ASSERT_GT(list->count(), 0) << "CCI is not offered";
    for (int i = 0; i < list->count() && list->currentItem()->text() != QStringLiteral("CCI"); ++i)
        QTest::keyClick(bar->SearchEdit(), Qt::Key_Down);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("CCI"));
    QTest::keyClick(bar->SearchEdit(), Qt::Key_Return);
    bar->SearchEdit()->clear();
    int block = -1, position = -1;
    ASSERT_TRUE(WaitUntil([&] { return pane.FindFmChartObj(QStringLiteral("CCI"), block, position) >= 0; }));
    pane.SetTitleDspType(2);
    const QString cci = LegendOf(pane, QStringLiteral("CCI"));
    EXPECT_TRUE(cci.startsWith(QStringLiteral("CCI(")) && !cci.contains(QStringLiteral("CCICCI"))) << cci.toStdString();
    // A bare name before lines of other names stands apart from them.
    const QString average = LegendOf(pane, QStringLiteral("가격이동평균"));
    EXPECT_TRUE(average.startsWith(QStringLiteral("가격이동평균 "))) << average.toStdString();

    // The trading values: added by name (the task bar lists neither), each draws the double's
    // traded values of the bars, which change from bar to bar and are the chart's own
    // traded-value series.
    const CItemLibrary library(pane.GetPathChtSys(), pane.GetPathChtUser());
    const CPacketMemory* amounts = pane.GetPacket(1);
    ASSERT_TRUE(amounts);
    // (Today's bar holds what the day traded so far, none before the market's first trade.)
    std::set<double> answered;
    for (int i = 0; i + 1 < amounts->GetPacketSize(); ++i)
        answered.insert(amounts->GetValue(PDT_CLOSE, i));
    EXPECT_GT(answered.size(), 10u) << "the bars' traded values";
    EXPECT_GT(*answered.begin(), 1.0);
    for (const QString name : {QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")}) {
        SCOPED_TRACE(name.toStdString());
        int user = 0;
        CTaskPage::AddToChart(nullptr, s.window, OBJECT_KIND_INDICATOR, library.FindIndicaClassCode(name, user), name, 0);
        ASSERT_TRUE(WaitUntil([&] { return pane.FindFmChartObj(name, block, position) >= 0; }));
        const CObjectIndex* object = pane.GetObjectIndex(block, position);
        ASSERT_TRUE(object && object->GetObjElementCount() > 0);
        const CPacketMemory* drawn = object->GetObjElement(0)->GetElementPacket();
        ASSERT_TRUE(drawn);
        std::set<double> values;
        for (int i = 0; i < drawn->GetPacketSize(); ++i)
            if (const double v = drawn->GetValue(PDT_CLOSE, i); v != DBL_MAX)
                values.insert(v);
        EXPECT_GT(values.size(), 10u) << "a constant drawn";
        EXPECT_GT(*values.rbegin(), 1.0);
    }

    // Sector and open-interest indicators: their data come on sector and derivative charts,
    // and this stock chart offers none of them.
    for (const QString name : {QStringLiteral("TRIN"), QStringLiteral("ADLine"), QStringLiteral("McClellanOscillator"),
                               QStringLiteral("미결제약정"), QStringLiteral("OBOI")}) {
        EXPECT_FALSE(Offered(*bar, name).contains(name)) << name.toStdString() << " is offered on a stock chart";
    }
    EXPECT_TRUE(Offered(*bar, QStringLiteral("MACD")).contains(QStringLiteral("MACD"))) << "the search offers others";
}

// The double's market clock on a day that is not this machine's, from its start: the login
// gives the terminal the server's time, the one-minute chart's bars are of that day, and the
// double's trades that follow are dated by it, as is the chart's clock, whatever this
// machine's date.
TEST(ChartTrades, TradesDatedByTheServersDayNotTheMachines)
{
    const QDate day(2025, 6, 10);
    ASSERT_NE(QDate::currentDate(), day);
    LiveChart live;
    live.terminal.sample.doubleOptions = {QStringLiteral("--market-clock"), QStringLiteral("20250610-100000")};
    if (!live.Open(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("20250610-100000")))
        return;
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("ServTime"), QString()),
              QStringLiteral("20250610"))
        << "the login took the server's day";
    ASSERT_EQ(live.sessionDay, day);
    const int rows = live.Rows();
    const double newest = live.Newest();
    ASSERT_EQ(qint64(newest / 1000000), 20250610) << "the bars are of the server's day";

    // Trades one after another, a minute apart: each opens the next bar, on that day.
    live.Command(QStringLiteral("clock VIC 100200 60"));
    ASSERT_TRUE(WaitUntil([&] { return live.Rows() >= rows + 2; }, 15000)) << live.Said().toStdString();
    auto* window = dynamic_cast<ChartFrameWindow*>(ChartWindowOf(live.box->GetCtrlWindow()));
    ASSERT_TRUE(window && window->GetBasicBlock());
    const CPacketMemory* bars = window->GetBasicBlock()->GetPacket(0);
    ASSERT_TRUE(bars);
    for (int i = 0; i < bars->GetPacketSize(); ++i)
        EXPECT_LE(qint64(bars->GetValue(PDT_DATETIME, i) / 1000000), 20250610) << "bar " << i;
    EXPECT_EQ(qint64(live.Newest() / 1000000), 20250610) << "the newest trade's bar";
    EXPECT_GT(live.Newest(), newest);
    // The chart's clock, which makes its due bars, runs on the server's day.
    const double clock = static_cast<CChartCtrl*>(live.chart)->GetCurrentDateTime();
    EXPECT_EQ(qint64(clock / 1000000), 20250610) << qint64(clock);
}

} // namespace
