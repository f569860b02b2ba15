// The sample's graph screen, end to end: screen 0510's chart box hosts a graph control
// instead of a chart control, fetches VIC's day bars from the double with the chart TR
// 420010 and hands them to the graph's one frame, which draws them.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartTabBar.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/GraphCtrl.h"
#include "ChartHost/GraphCtrlInterface.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QImage>

#include <optional>

namespace {

TEST(ChartFrames, GraphScreenShowsTheDoublesDayBarsInItsGraphFrame)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0510"), QStringLiteral("Graph"));
    ASSERT_TRUE(screen) << "the graph screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the graph screen";
    auto* box = static_cast<CShChart*>(control);
    IGraphCtrl* graph = box->GetGraph();
    ASSERT_TRUE(graph) << "the chart box has no graph control";
    EXPECT_EQ(box->GetChart(), nullptr);
    const int frame = graph->GetChartID(0);
    EXPECT_EQ(frame, 1000);
    SampleServer& sample = terminal.sample;

    // The frame holds the bars the double sent, from the oldest to the newest.
    std::optional<ChartLine> sent;
    EXPECT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && graph->GetPacketTotSize(frame) == sent->rows;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(sent);
    EXPECT_GT(sent->rows, 100);
    EXPECT_EQ(graph->GetStartDateTime(frame, 0, 0), sent->oldest);
    EXPECT_EQ(graph->GetEndDateTime(frame, 0, 0), sent->newest);

    // The picture: rising and falling candle bodies over the frame's price pane.
    QWidget* window = ChartWindowOf(control->GetCtrlWindow());
    ASSERT_TRUE(window);
    QImage picture;
    const auto drawn = [&] {
        return PixelsNearColour(picture, 0.05, 0.55, qRgb(255, 0, 0)) >= 300
            && PixelsNearColour(picture, 0.05, 0.55, qRgb(0, 0, 255)) >= 300;
    };
    EXPECT_TRUE(WaitUntil([&] {
        picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return drawn();
    }, 10000)) << "rising " << PixelsNearColour(picture, 0.05, 0.55, qRgb(255, 0, 0)) << ", falling "
               << PixelsNearColour(picture, 0.05, 0.55, qRgb(0, 0, 255));
    if (!drawn())
        picture.save(QStringLiteral("/tmp/graph-screen.png"));
}

// The graph control makes its frame tab bar as it starts, owned by the control and inside
// it; with the one frame of the screen the layout keeps the bar out of sight.
TEST(ChartFrames, TheGraphScreensControlMakesItsTabBarAtOnceAndKeepsItAwayWithOneFrame)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0510"), QStringLiteral("Graph"));
    ASSERT_TRUE(screen) << "the graph screen did not open";
    CCtrlBase* control = screen->GetActiveForm() ? screen->GetActiveForm()->FindControl(QStringLiteral("chart")) : nullptr;
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1");
    auto* graph = dynamic_cast<CGraphCtrl*>(static_cast<CShChart*>(control)->GetGraph());
    ASSERT_TRUE(graph) << "the chart box has no graph control";
    ASSERT_EQ(graph->GetChartFrameSize(), 1);
    CChartTabBar* bar = graph->m_pTabBar;
    ASSERT_TRUE(bar) << "no tab bar";
    EXPECT_EQ(graph->m_bShowTabBar, 1);
    EXPECT_TRUE(bar->IsCreated());
    EXPECT_EQ(bar->GetOwnerCtrl(), static_cast<QWidget*>(graph));
    EXPECT_EQ(bar->parentWidget(), static_cast<QWidget*>(graph));
    EXPECT_EQ(bar->GetMenuTab(), -1);
    EXPECT_TRUE(WaitUntil([&] { return graph->width() > 100; }, 5000));
    EXPECT_TRUE(bar->geometry().isEmpty() || !bar->isVisible()) << "a tab bar over one frame";
}

} // namespace
