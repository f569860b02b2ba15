// The mini chart screen of the sample, end to end: its script starts three mini charts on
// VNM; the double answers the day candles (TR 420001) and the ticks (TR 420004), the
// charts draw them in the theme's rising red and falling blue, and the trades the double
// pushes for the registered code (real type 17) move the newest candle. The screen's
// graph of volumes empties at Clear Graph and fills again at a click on the candle box.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>

namespace {

QImage PictureOf(CCtrlBase* control)
{
    QWidget* window = control ? control->GetCtrlWindow() : nullptr;
    return window ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

int CountOf(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

TEST(SampleMiniChart, TheChartDrawsTheServersCandlesAndMovesWithPushedTrades)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1550"), QStringLiteral("Mini Chart"));
    ASSERT_TRUE(screen) << "the mini chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* candles = form->FindControl(QStringLiteral("candles"));
    CCtrlBase* ticks = form->FindControl(QStringLiteral("ticks"));
    ASSERT_TRUE(candles && ticks) << "not the mini chart screen";
    ASSERT_TRUE(form->FindControl(QStringLiteral("box")) && form->FindControl(QStringLiteral("graph")));
    SampleServer& sample = terminal.sample;

    // Five candles, rising ones in red and falling ones in blue.
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_TRUE(WaitUntil([&] {
        const QImage picture = PictureOf(candles);
        return CountOf(picture, red) > 20 && CountOf(picture, blue) > 20;
    }, 15000)) << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    sample.TakeServerLines();
    const QString lines = sample.serverLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QLatin1String("tr=420001")));
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.join(QLatin1Char('\n')).contains(QLatin1String("tr=420004"));
    }));
    // The tick line is drawn too.
    EXPECT_TRUE(WaitUntil([&] { return CountOf(PictureOf(ticks), red) + CountOf(PictureOf(ticks), blue) > 20; }));

    // The pushed trades walk the last price up from 71,000: the newest candle changes.
    const QImage before = PictureOf(candles);
    EXPECT_TRUE(WaitUntil([&] { return PictureOf(candles) != before; }, 15000))
        << "the candles did not move with the pushed trades";
}

TEST(SampleMiniChart, TheGraphEmptiesAndAClickOnTheCandleBoxFillsItAgain)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1550"), QStringLiteral("Mini Chart"));
    ASSERT_TRUE(screen && screen->GetActiveForm());
    IFormCtrl* form = screen->GetActiveForm();
    CCtrlBase* box = form->FindControl(QStringLiteral("box"));
    CCtrlBase* graph = form->FindControl(QStringLiteral("graph"));
    CCtrlBase* clear = form->FindControl(QStringLiteral("clearGraph"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(box && box->GetCtrlWindow() && graph && clear && status);
    auto* clearButton = qobject_cast<QAbstractButton*>(clear->GetCtrlWindow());
    ASSERT_TRUE(clearButton);

    // The volume line and its legend swatch are the script's red (COLORREF 255).
    const QRgb line = qRgb(255, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return CountOf(PictureOf(graph), line) > 20; }));
    // The screen takes input once the charts' requests are answered.
    EXPECT_TRUE(WaitUntil([&] { return clearButton->isEnabled(); }, 15000));
    QTest::mouseClick(clearButton, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Graph cleared"); }))
        << TextOf(status).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return CountOf(PictureOf(graph), line) == 0; }));

    QWidget* candle = box->GetCtrlWindow();
    QTest::mouseClick(candle, Qt::LeftButton, {}, candle->rect().center());
    EXPECT_TRUE(WaitUntil([&] {
        return TextOf(status) == QStringLiteral("VNM day: open 70,500, high 71,300, low 70,200, last 71,000");
    })) << TextOf(status).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return CountOf(PictureOf(graph), line) > 20; }));
}

} // namespace
