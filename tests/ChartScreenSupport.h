#pragma once

// What the chart screen's tests share: the chart window of screen 0501's chart box and the
// double's line for the chart TR it answered.
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartHost/ToolBarBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace {

// How many pixels of the picture's band of rows (fractions of its height, left of the price
// axis) lie near the colour, each channel within 40.
int PixelsNearColour(const QImage& picture, double top, double bottom, QRgb colour)
{
    int n = 0;
    const int right = picture.width() * 85 / 100;
    for (int y = int(picture.height() * top); y < int(picture.height() * bottom); ++y)
        for (int x = 0; x < right; ++x) {
            const QRgb p = picture.pixel(x, y);
            n += qAbs(qRed(p) - qRed(colour)) <= 40 && qAbs(qGreen(p) - qGreen(colour)) <= 40
                && qAbs(qBlue(p) - qBlue(colour)) <= 40;
        }
    return n;
}

// The chart window of the control's first frame: the frame's child of id 32772.
QWidget* ChartWindowOf(QWidget* box)
{
    if (!box)
        return nullptr;
    for (QWidget* child : box->findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == 32772)
            return child;
    return nullptr;
}

// The shown drawing-tool strip of a chart control's tool bar. (findChildren<CToolBarBase*>
// would take every widget for one: the strip class has no meta-object of its own.)
CToolBarBase* ShownDrawingStrip(QWidget* control)
{
    for (QWidget* child : control->findChildren<QWidget*>()) {
        auto* strip = dynamic_cast<CToolBarBase*>(child);
        if (strip && strip->GetToolBarKindType() == 1 && strip->isVisible() && strip->GetBtnListSize() > 0)
            return strip;
    }
    return nullptr;
}

struct ChartLine {
    int rows = 0;
    double newest = 0, oldest = 0;
};

// The double's line for the first chart TR of VIC's bars of the period ("4/1" day bars),
// once it has answered.
std::optional<ChartLine> DoublesChartLine(SampleServer& sample, const QString& period = QStringLiteral("4/1"))
{
    sample.TakeServerLines();
    const QRegularExpression pattern(
        QStringLiteral(R"(CHART \S+ code=VIC period=%1 rows=(\d+) newest=(\d+) oldest=(\d+))").arg(period));
    for (const QString& line : std::as_const(sample.serverLines)) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            return ChartLine{match.captured(1).toInt(), match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return std::nullopt;
}

// Screen 0501 with the double's bars in its chart, its chart window and main pane.
struct ChartScreen {
    CCtrlBase* control = nullptr;
    IChartCtrl* chart = nullptr;
    QWidget* widget = nullptr;
    ChartFrameWindow* window = nullptr;
    CBasicBlock* pane = nullptr;
    HWND chartWnd = 0;
};

// A click on one of the screen's buttons, as the trader presses it once the screen takes
// input again (a screen waiting for the server's answer holds its buttons off).
inline void PressScreenButton(IFormCtrl* form, const char* name)
{
    CCtrlBase* button = form ? form->FindControl(QString::fromLatin1(name)) : nullptr;
    ASSERT_TRUE(button && button->GetCtrlWindow()) << name;
    ASSERT_TRUE(WaitUntil([&] { return button->GetCtrlWindow()->isEnabled(); }, 15000)) << name << " stays disabled";
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
}

// Opens a chart screen of the sample's "Market" menu (0501 by default; 0503 "Compact Chart" is
// the same chart box as a mini chart) and waits for the double's bars in its chart. start
// false opens it in a terminal that runs already.
inline void OpenChartScreen(SampleTerminal& terminal, ChartScreen& s, const QString& number = QStringLiteral("0501"),
                            const QString& title = QStringLiteral("Chart"), bool start = true)
{
    if (start)
        ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), number, title);
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    s.control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(s.control && s.control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    s.chart = static_cast<CShChart*>(s.control)->GetChart();
    ASSERT_TRUE(s.chart);
    const int frameId = s.chart->GetChartID(0);
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    s.widget = ChartWindowOf(s.control->GetCtrlWindow());
    s.window = dynamic_cast<ChartFrameWindow*>(s.widget);
    ASSERT_TRUE(s.window);
    s.pane = s.window->GetBasicBlock();
    ASSERT_TRUE(s.pane);
    s.chartWnd = WindowFromObject(s.widget);
    ASSERT_TRUE(s.chartWnd);
}

// The screen that holds a chart box's window.
inline CShellChildFrame* ScreenHoldingChart(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* screen = dynamic_cast<CShellChildFrame*>(w))
            return screen;
    return nullptr;
}

// Closes the chart's screen as the user does and waits until it is gone.
inline void CloseScreen(ChartScreen& s)
{
    QPointer<CShellChildFrame> screen(ScreenHoldingChart(s.control->GetCtrlWindow()));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";
}

} // namespace
