// The sample's sheet chart, end to end: screen 0511's chart box in sheet mode makes no chart
// control, fetches VIC's day bars from the double with the chart TR 420010 into its own
// sheet and draws them itself; its setting dialogs are asked of the application by type id.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "SheetChartSupport.h"

#include "ChartBox/ShChart.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QImage>

#include <optional>

namespace {

TEST(SheetChartScreen, ShowsTheDoublesDayBarsInItsOwnSheet)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetChart(), nullptr);
    ASSERT_EQ(box->GetSheetCnt(), 1);
    CSheet* sheet = box->GetSheet(0);
    SampleServer& sample = terminal.sample;

    // The sheet holds the bars the double sent, oldest first.
    std::optional<ChartLine> sent;
    EXPECT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && sheet->GetDataSet().GetCount() == sent->rows;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(sent);
    EXPECT_GT(sent->rows, 100);
    EXPECT_EQ(double(sheet->GetDataSet().m_bars.first().date), sent->oldest);
    EXPECT_EQ(double(sheet->GetDataSet().m_bars.last().date), sent->newest);

    // The picture: rising and falling candle bodies in the price pane.
    QImage picture;
    const auto drawn = [&] {
        return PixelsNearColour(picture, 0.05, 0.7, qRgb(255, 0, 0)) >= 300
            && PixelsNearColour(picture, 0.05, 0.7, qRgb(0, 0, 255)) >= 300;
    };
    EXPECT_TRUE(WaitUntil([&] {
        picture = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return drawn();
    }, 10000)) << "rising " << PixelsNearColour(picture, 0.05, 0.7, qRgb(255, 0, 0)) << ", falling "
               << PixelsNearColour(picture, 0.05, 0.7, qRgb(0, 0, 255));
    if (!drawn())
        picture.save(QStringLiteral("/tmp/sheet-chart-screen.png"));
}

} // namespace
