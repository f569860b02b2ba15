// The chart area object: its set-up in the hosts' order, the data entry points and the draw
// decision, on a real host window offscreen.
#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/Profile.h"

#include "BuildPaths.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Daily bars of a gentle zigzag, so that candles of both colours stand on the chart.
void FeedDailyBars(CBasicBlock& pane, int count)
{
    // Five bars rise by 20 in all: three closes add 40 and two take off 50, so from 10000 the
    // closes run 10040, 10080, 10120, 10070, 10020. Any stretch of five bars therefore holds both
    // rising and falling candles, which the colour checks rely on.
    double close = 10000.0;
    for (int i = 0; i < count; ++i) {
        tagPacketCoreData bar;
        // Each month has 28 days and each year 336 bars, so every date exists and the dates only
        // go forward. Bar 500 gives day 500 % 28 + 1 = 25, month 17 % 12 + 1 = 6 and year 2001,
        // which is 20010625.
        const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 2000 + i / 336;
        bar.dDateTime = year * 10000.0 + month * 100.0 + day;
        bar.dOpen = close;
        close += (i % 5 < 3 ? 40.0 : -50.0);
        bar.dClose = close;
        bar.dHigh = std::max(bar.dOpen, bar.dClose) + 20.0;
        bar.dLow = std::min(bar.dOpen, bar.dClose) - 20.0;
        bar.dVolume = 1000.0 + 10.0 * (i % 17);
        pane.AddTimerPacket(0, bar, 0);
    }
}

// The pane shows the last `view` of its bars.
void ShowLastBars(CBasicBlock& pane, int view)
{
    // The view must not be larger than the number of bars fed, or the start index turns negative.
    // With 501 bars and a view of 501 the indices are 0 and 500; the end index is inclusive.
    const int count = pane.GetPacket(ENPacketMemoryType(0))->GetPacketSize();
    pane.SetPacketFullSize(count);
    pane.SetPacketViewSize(view);
    pane.SetStartIndex(count - view);
    pane.SetEndIndex(count - 1);
}

// Holds a host that is already on screen when the constructor returns. Tests that count draw
// messages need this, because a window that was never shown draws nothing.
struct ShownHost {
    explicit ShownHost(int width = 600, int height = 400, const QString& user = {}, const QString& tr = {})
        : host({}, user, tr)
    {
        host.resize(width, height);
        host.show();
        // The events of showing are handled here, so that the layout and the first paint are over
        // before a test feeds bars or clears the recorded messages.
        QApplication::processEvents();
    }
    ChartAreaHost host;
};

// The alpha byte is masked off on both sides, so only red, green and blue must match, and they
// must match exactly. The area has to lie inside the image.
bool HasColour(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's bottom and right are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

TEST(ChartAreaSetUp, HostOrderGivesThePaneItsWindowsFoldersAndTheFastModeSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString user = folder.path();
    // The folder and the file are made before the host, because the host takes up the fast mode
    // size while it is being constructed; nothing afterwards asks it to read the file again.
    ASSERT_TRUE(QDir(user).mkpath(QStringLiteral("Local7001")));
    const QString file = GetPath_Local(user, QStringLiteral("7001")) + QStringLiteral("MainProperty.inf");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("Count"), QStringLiteral("700"),
                                          file));

    ChartAreaHost host({}, user, QStringLiteral("7001"));
    CBlockChain& chain = host.Chain();
    CBasicBlock& pane = host.Pane();
    EXPECT_EQ(chain.GetFastModeViewSize(), 700);
    EXPECT_EQ(pane.GetFastModeViewSize(), 700);
    EXPECT_EQ(pane.GetPathChtUser(), user);
    EXPECT_EQ(pane.GetChtTRNumber(), QStringLiteral("7001"));
    EXPECT_EQ(pane.GetParentWnd(), host.Handle());
    EXPECT_EQ(pane.GetParentCtrl(), host.Handle());
    EXPECT_EQ(pane.GetBlockChain(), &chain);
    EXPECT_EQ(chain.GetShowAllStatus(), -1);
    EXPECT_EQ(chain.IsRealExcelTopDown(), 1);
    EXPECT_EQ(chain.IsExcelOpened(), 0);
    EXPECT_EQ(chain.GetHScrollBar(), &host.ScrollBar());

    // Without the file, or without the key, the size is 1000.
    ChartAreaHost plain({}, user, QStringLiteral("7002"));
    EXPECT_EQ(plain.Chain().GetFastModeViewSize(), 1000);
}

TEST(ChartAreaSetUp, DefaultConstructedAreaHasNoPaneSurfaceOrWindowAndGoesQuietly)
{
    // Held by pointer so that the destruction of an area without a pane is itself a step of the
    // test, at the reset below.
    auto chain = std::make_unique<CBlockChain>();
    EXPECT_EQ(chain->GetBasicBlock(), nullptr);
    EXPECT_EQ(chain->GetMemDC(), nullptr);
    EXPECT_EQ(chain->GetTitleTip(), nullptr);
    EXPECT_EQ(chain->GetParentWnd(), 0u);
    // Everything that needs the pane does nothing.
    chain->InitPacketSize(10, 1);
    chain->ReloadPacketData(1, 0, 1);
    chain->DrawBlockChain(ENDataParsingType(0));
    chain->ChangeVolumeShow(0);
    // Still null after the calls above: none of them made a memory surface on the side.
    EXPECT_EQ(chain->GetCMemDC(), nullptr);
    chain.reset();
}

TEST(ChartAreaSetUp, StringToCharEndsTheCharactersWithZero)
{
    // The buffer is filled with 0xFFFF to tell written units from untouched ones. The text has
    // three UTF-16 units, so they take 0 to 2, the zero goes to 3, and unit 4 must keep its
    // filling.
    unsigned short buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 0xFFFF);
    CBlockChain::CStringToChar(QStringLiteral("종가1"), buffer);
    EXPECT_EQ(buffer[0], QStringLiteral("종").at(0).unicode());
    EXPECT_EQ(buffer[2], u'1');
    EXPECT_EQ(buffer[3], 0);
    EXPECT_EQ(buffer[4], 0xFFFF);
}

TEST(ChartAreaData, EqualWidthPaneGetsTheWidthOverItsBarSlots)
{
    ShownHost shown;
    CBasicBlock& pane = shown.host.Pane();
    FeedDailyBars(pane, 40);
    // Of the settings that could add slots only the space of 5 is left non-zero, so the divisor is
    // 40 + 5 = 45. A region 500 wide would give about 11.11 per bar.
    pane.SetEquiWidthType(1);
    pane.SetPacketViewSize(40);
    pane.SetRightSpaceType(0);
    pane.SetSpaceViewSize(5);
    pane.SetShiftXSize(0);
    pane.SetForceSpaceSize(0);
    pane.SetWeightDataSize(0);
    shown.host.Chain().InitPacketSize(40, 1);
    const double width = pane.GetBasicBlockRegion().Width();
    // With a width of zero the comparison below would hold for an area that was never laid out.
    ASSERT_GT(width, 0.0);
    // The quotient is taken in single precision.
    EXPECT_DOUBLE_EQ(pane.GetEquiXWidthSize(), double(float(width) / float(45)));
    EXPECT_EQ(pane.GetPacketTotSize(), 40);

    // Another equal-width type, or calcWidth 0, leaves the width.
    pane.SetEquiXWidthSize(3.0);
    // The 3.0 set above is a marker: if the width were worked out again, it would be replaced by
    // the quotient.
    shown.host.Chain().InitPacketSize(40, 0);
    EXPECT_DOUBLE_EQ(pane.GetEquiXWidthSize(), 3.0);
    pane.SetEquiWidthType(0);
    shown.host.Chain().InitPacketSize(40, 1);
    EXPECT_DOUBLE_EQ(pane.GetEquiXWidthSize(), 3.0);
}

// The columns of a case are the bars fed, the three arguments of the reload, and the show-all
// status and current index expected after it. With 30 bars the newest index is 29; a status of -1
// means that show-all is off.
TEST(ChartAreaData, ReloadFollowsTheNewestBarAndSwitchesToShowAllWhenEverythingFits)
{
    struct Case {
        int bars, view, mode, setCurrent;
        int showAll, current;
    } cases[] = {
        {30, 20, 1, 0, -1, 29}, // mode 1: the newest bar is current
        {20, 30, 1, 0, 1, 19},  // everything fits: show-all
        {30, 20, 0, 1, -1, 29}, // another mode with setCurrent
        {30, 20, 0, 0, -1, -1}, // neither: the current index stays
    };
    for (const Case& c : cases) {
        // A new host for each case, since the show-all status and the current index would
        // otherwise carry over from the case before.
        ShownHost shown;
        CBasicBlock& pane = shown.host.Pane();
        FeedDailyBars(pane, c.bars);
        pane.SetPacketViewSize(c.view);
        // Starting from -1 makes the last case meaningful: the index can only still be -1 if the
        // reload left it alone.
        pane.SetCurrentDataIndex(-1);
        shown.host.Chain().ReloadPacketData(c.mode, c.view, c.setCurrent);
        SCOPED_TRACE(testing::Message() << c.bars << " bars, view " << c.view << ", mode " << c.mode);
        EXPECT_EQ(pane.GetPacketTotSize(), c.bars);
        EXPECT_EQ(shown.host.Chain().GetShowAllStatus(), c.showAll);
        EXPECT_EQ(pane.GetCurrentDataIndex(), c.current);
        if (c.showAll == 1) {
            EXPECT_EQ(pane.IsFullSizeStatus(), 1);
        }
    }
}

TEST(ChartAreaData, VolumeShowNotifiesTheDataWindowsOnlyOnAChange)
{
    ShownHost shown;
    ChartAreaWindow& window = shown.host.Window();
    CBasicBlock& pane = shown.host.Pane();
    FeedDailyBars(pane, 30);
    ShowLastBars(pane, 30);
    // The test needs the volume chart to be on at the start; otherwise the first call below would
    // be a change and the second would not.
    ASSERT_EQ(pane.IsExistVolumeChart(), 1);

    window.messages.clear();
    shown.host.Chain().ChangeVolumeShow(1);
    EXPECT_TRUE(window.messages.isEmpty());

    shown.host.Chain().ChangeVolumeShow(0);
    EXPECT_EQ(pane.IsExistVolumeChart(), 0);
    QList<UINT> notices;
    for (const ChartAreaWindow::Message& m : window.messages) {
        // The redraw sends messages of its own to the same window, so the three data window
        // notices are picked out before they are compared.
        if (m.message == WM_CHART_DATAGRID_UPDATE || m.message == WM_CHART_DATATRACE_UPDATE
            || m.message == WM_CHART_DATAWATCH_UPDATE) {
            notices.append(m.message);
            EXPECT_EQ(m.wParam, 1u);
            EXPECT_EQ(m.lParam, 1);
        }
    }
    // Comparing whole lists fixes the order of the notices as well as their number: one of each,
    // grid first, then trace, then watch.
    EXPECT_EQ(notices, (QList<UINT>{WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE}));
    // The chart was drawn again (frame type 0 announces every full draw).
    EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), 1);
}

TEST(ChartAreaDrawing, FullDrawShowsThePaneOnTheWindowAndAnnouncesItInFrameTypeZero)
{
    ShownHost shown;
    CBasicBlock& pane = shown.host.Pane();
    FeedDailyBars(pane, 60);
    ShowLastBars(pane, 60);
    ChartAreaWindow& window = shown.host.Window();
    // Showing the window may already have left messages; the count below must come from this one
    // draw.
    window.messages.clear();
    shown.host.Chain().DrawBlockChain(ENDataParsingType(0));
    EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), 1);
    // The rising candles are red, the falling ones blue, on the window's own picture.
    const QImage& picture = shown.host.Chain().GetWindowSurface().Image();
    const QRect chart(0, 0, window.width(), window.height());
    // The pure colours must appear exactly; a blended edge pixel would not count.
    EXPECT_TRUE(HasColour(picture, chart, qRgb(0xFF, 0, 0)));
    EXPECT_TRUE(HasColour(picture, chart, qRgb(0, 0, 0xFF)));
    // What the window shows on the screen is that picture.
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed.pixel(chart.center()), picture.pixel(chart.center()));

    // With another frame type the announcement stays away. The other tests use that message as
    // their sign that a draw took place, so they depend on the pane staying in frame type 0.
    pane.SetChartFrameType(2);
    window.messages.clear();
    shown.host.Chain().DrawBlockChain(ENDataParsingType(0));
    EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), 0);
}

TEST(ChartAreaDrawing, WindowThatDrawingCannotReachGetsNothing)
{
    ChartAreaHost host;
    // The host has a size and a pane with bars, so being unshown is the only thing that keeps the
    // draw from happening.
    host.resize(400, 300);
    CBasicBlock& pane = host.Pane();
    FeedDailyBars(pane, 30);
    ShowLastBars(pane, 30);
    // Never shown: its drawing reaches nothing.
    host.Window().messages.clear();
    host.Chain().DrawBlockChain(ENDataParsingType(0));
    EXPECT_EQ(host.Window().Count(WM_CHART_DATATRACE_SHOW), 0);

    // An empty exposed region inside a paint draws nothing either.
    host.show();
    QApplication::processEvents();
    ChartWindowSurface& surface = host.Chain().GetWindowSurface();
    // Cleared only after the events of showing have run, because their own paint may announce a
    // draw.
    host.Window().messages.clear();
    // Between BeginPaint and EndPaint the surface works with the region it was given, here an
    // empty one, although the window itself is now visible. The two calls must stay paired around
    // the draw.
    surface.BeginPaint(QRegion());
    host.Chain().DrawBlockChain(ENDataParsingType(0));
    surface.EndPaint();
    EXPECT_EQ(host.Window().Count(WM_CHART_DATATRACE_SHOW), 0);
}

TEST(ChartAreaDrawing, RealTimeDrawSkipsARepaintThatMissesTheLastTwoBars)
{
    ShownHost shown;
    CBasicBlock& pane = shown.host.Pane();
    FeedDailyBars(pane, 40);
    ShowLastBars(pane, 40);
    CBlockChain& chain = shown.host.Chain();
    ChartAreaWindow& window = shown.host.Window();
    chain.DrawBlockChain(ENDataParsingType(0));
    // The limit is the position of the last bar but one, less 3 pixels. With 40 bars in view that
    // is position 38. It is taken from the pane rather than written as a number, so it follows the
    // layout.
    const int lastTwo = pane.CalcXPos(pane.GetPacketViewSize() - 2) - 3;
    // Keeps the narrower region, lastTwo - 1 wide, from being empty; an empty region draws nothing
    // for another reason.
    ASSERT_GT(lastTwo, 10);

    struct Case {
        int right;
        ENDataParsingType parsing;
        int drawn;
    } cases[] = {
        {lastTwo - 1, ENDataParsingType(1), 0}, // left of the last two bars: nothing to do
        {lastTwo, ENDataParsingType(1), 1},     // reaches them
        {lastTwo - 1, ENDataParsingType(0), 1}, // a full draw is never skipped
        {lastTwo - 1, ENDataParsingType(2), 1}, // nor a new bar
    };
    for (const Case& c : cases) {
        window.messages.clear();
        // The value is the region's width from x = 0, so the two regions tried differ by a single
        // pixel column on either side of the limit.
        chain.GetWindowSurface().BeginPaint(QRegion(0, 0, c.right, window.height()));
        chain.DrawBlockChain(c.parsing);
        chain.GetWindowSurface().EndPaint();
        EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), c.drawn) << "right edge " << c.right << ", type "
                                                                  << int(c.parsing);
    }
}

TEST(ChartAreaDrawing, FastPathFromTheFastModeSizeSkipsAnUnchangedTick)
{
    // 501 narrow daily bars, a tick that kept the close: the second real-time draw needs
    // nothing when the fast mode starts at 501 bars, and is a full draw when it starts later.
    struct Case {
        int fastModeSize;
        int fullDraws;
    } cases[] = {{501, 1}, {1000, 2}};
    for (const Case& c : cases) {
        // 501 bars in a window 240 wide leave less than half a pixel for each bar.
        ShownHost shown(240, 300);
        CBasicBlock& pane = shown.host.Pane();
        FeedDailyBars(pane, 501);
        ShowLastBars(pane, 501);
        CBlockChain& chain = shown.host.Chain();
        chain.SetFastModeViewSize(c.fastModeSize);
        // The order matters: one full draw gives the real-time draws a picture to build on, then
        // the tick is marked as having the same close, and only then are the messages cleared, so
        // the full draw is not counted.
        chain.DrawBlockChain(ENDataParsingType(0));
        pane.CheckFastRealSameClose(1);
        shown.host.Window().messages.clear();
        chain.DrawBlockChain(ENDataParsingType(1));
        // The first real-time draw is a full one in both cases. A view of 501 reaches the limit of
        // 501, so this second one is skipped and the count stays 1; it is below 1000, so there the
        // count becomes 2.
        chain.DrawBlockChain(ENDataParsingType(1));
        EXPECT_EQ(shown.host.Window().Count(WM_CHART_DATATRACE_SHOW), c.fullDraws) << "fast mode " << c.fastModeSize;
    }
}

TEST(ChartAreaDrawing, ResizeLaysThePaneOutOverTheWindow)
{
    ShownHost shown(500, 300);
    CBasicBlock& pane = shown.host.Pane();
    FeedDailyBars(pane, 30);
    ShowLastBars(pane, 30);
    // A copy, not a reference, so that it still holds the old layout after the resize.
    const CRect small = pane.GetNowBasicBlock();
    shown.host.resize(700, 340);
    QApplication::processEvents();
    const QWidget& window = shown.host.Window();
    EXPECT_EQ(shown.host.Chain().GetBlockChain(), CRect(0, 0, window.width(), window.height()));
    // The pane's blocks spread over the wider window (inside its value axes).
    const CRect wide = pane.GetNowBasicBlock();
    EXPECT_GT(wide.Width(), small.Width());
    // Only the upper limit is checked, because the value axes take a share of the width that this
    // test does not fix.
    EXPECT_LE(wide.right, window.width());
    EXPECT_GT(wide.Height(), small.Height());
    // Mode 1 with a laid-out pane keeps the chart area's rectangle.
    const CRect before = shown.host.Chain().GetBlockChain();
    shown.host.Chain().ResizeBlockChain(1);
    EXPECT_EQ(shown.host.Chain().GetBlockChain(), before);
}

TEST(ChartAreaData, SampleDailyDataShowsItsNewestBarsWithBothCandleColours)
{
    ShownHost shown(800, 500);
    // 600 bars with a view of 120 end at index 599 and start at 600 - 120 = 480, the same number
    // the scroll bar must show as its position.
    ASSERT_TRUE(shown.host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), 120));
    CBasicBlock& pane = shown.host.Pane();
    EXPECT_EQ(pane.GetPacketTotSize(), 600);
    EXPECT_EQ(pane.GetPacketViewSize(), 120);
    EXPECT_EQ(pane.GetEndIndex(), 599);
    EXPECT_EQ(pane.GetStartIndex(), 480);
    EXPECT_EQ(pane.GetPacket(ENPacketMemoryType(0))->GetValue(PDT_DATETIME, 0), 20240102.0);
    const QImage& picture = shown.host.Chain().GetWindowSurface().Image();
    const QRect chart(0, 0, shown.host.Window().width(), shown.host.Window().height());
    EXPECT_TRUE(HasColour(picture, chart, qRgb(0xFF, 0, 0)));
    EXPECT_TRUE(HasColour(picture, chart, qRgb(0, 0, 0xFF)));
    // The scroll bar shows the view: its page is the view, its position the first bar shown.
    EXPECT_EQ(shown.host.ScrollBar().pageStep(), 120);
    EXPECT_EQ(shown.host.ScrollBar().value(), 480);

    // The second load goes into the same host and replaces the daily bars: the total is 780, not
    // 600 + 780.
    ASSERT_TRUE(shown.host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_1Min.csv")), 200,
                                          ENPacketPeriodType(2)));
    EXPECT_EQ(pane.GetPacketTotSize(), 780);
    // Intraday bars carry the time in the same number as the date: 20260105090000 is 09:00:00 on 5
    // January 2026. Fourteen digits fit a double exactly, so comparing for equality is sound.
    EXPECT_EQ(pane.GetPacket(ENPacketMemoryType(0))->GetValue(PDT_DATETIME, 0), 20260105090000.0);
}
