// The data tooltip over its real mini chart: bars streamed in and updated by live ticks,
// the settings and skin colours handed over, the keys, the placement at the mouse and the
// hide timer.
#include "PreviewTestSupport.h"

#include "ChartOverlay/ChartOverlay.h"
#include "ChartOverlay/ToolTipWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/DialogIds.h"
#include "platform/Profile.h"
#include "platform/WinStyles.h"

#include "TestMain/QtTry.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a fresh data tooltip over a shown 600 by 400 window for each test and checks it mostly
// through the mini chart it made. Calls on the tooltip feed bars, settings and colours, and Data
// and Last read the outcome from store 0 of the mini chart's block. Last takes the row at size
// minus one, so it needs at least one bar in the store. The user folder is set before the tooltip
// is created because creation reads the settings file there.
class MiniChartTip : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallChartOverlay();
        chartWindow.resize(600, 400);
        chartWindow.show();
        tip = std::make_unique<CDataToolTipDlg>(&chartWindow);
        tip->SetPathChtUser(folder.path());
        tip->SetPacketPeriodType(4);
        tip->CreateDataToolTipDlg(&chartWindow);
        tip->InitDataToolTipDlg();
        // The cast gives null when no chart of this type was made. The fatal checks then keep the
        // test bodies from running, and those use mini without testing it.
        mini = dynamic_cast<CToolTipWnd*>(tip->MiniChart());
        ASSERT_TRUE(mini) << "no mini chart was made";
        ASSERT_TRUE(mini->GetBasicBlock());
    }

    const CPacketMemory& Data() const { return *mini->GetBasicBlock()->GetPacket(ENPacketMemoryType(0)); }
    double Last(int column) const { return Data().GetValue(ENPacketDataType(column), Data().GetPacketSize() - 1); }

    // Members are destroyed in reverse order, so the tooltip goes while its window and folder
    // still exist. The mini pointer is only borrowed from the tooltip and is not deleted here.
    QTemporaryDir folder;
    QWidget chartWindow;
    std::unique_ptr<CDataToolTipDlg> tip;
    CToolTipWnd* mini = nullptr;
};

TEST_F(MiniChartTip, LiveTicksStretchTheLastBarAndAnEmptyChartStaysEmpty)
{
    const double empty = CHART_EMPTY_VALUE;
    // A tick before any bar changes nothing.
    tip->UpdateBasicPacket(Bar(empty, empty, empty, empty, 120.0, 5.0));
    EXPECT_EQ(Data().GetPacketSize(), 0);

    // The bars arrive newest first and are inserted in front.
    tip->ClearAllBasicPacket();
    // Inserting the 28th at 0 and then the 27th at 0 leaves the 27th at row 0 and the 28th at row
    // 1, which makes the 28th the last bar that the ticks change.
    tip->InsertBasicPacket(0, Bar(20180228, 100, 110, 95, 105, 1000));
    tip->InsertBasicPacket(0, Bar(20180227, 90, 101, 88, 99, 800));
    tip->CompleteReceiveData(4, 1);
    ASSERT_EQ(Data().GetPacketSize(), 2);
    EXPECT_EQ(Last(0), 20180228.0);
    EXPECT_EQ(mini->GetBasicBlock()->GetPacketViewSize(), 2);

    // The rows build on each other, so their order matters: the high of 115 from the second tick
    // is still expected in the fifth. High and low follow the close alone, as the 1 given for both
    // in the second tick is ignored. Volume is added, 1000 + 50 = 1050, while open and close are
    // replaced.
    const struct {
        const char* name;
        tagPacketCoreData tick;
        double open, high, low, close, volume;
    } ticks[] = {
        {"every field empty", Bar(empty, empty, empty, empty, empty, empty), 100, 110, 95, 105, 1000},
        {"close above the high", Bar(empty, empty, 1, 1, 115, empty), 100, 115, 95, 115, 1000},
        {"close below the low", Bar(empty, empty, empty, empty, 90, empty), 100, 115, 90, 90, 1000},
        {"volume only", Bar(empty, empty, empty, empty, empty, 50), 100, 115, 90, 90, 1050},
        {"open replaced", Bar(empty, 101, empty, empty, empty, empty), 101, 115, 90, 90, 1050},
    };
    for (const auto& t : ticks) {
        tip->UpdateBasicPacket(t.tick);
        EXPECT_EQ(Last(1), t.open) << t.name;
        EXPECT_EQ(Last(2), t.high) << t.name;
        EXPECT_EQ(Last(3), t.low) << t.name;
        EXPECT_EQ(Last(4), t.close) << t.name;
        EXPECT_EQ(Last(5), t.volume) << t.name;
    }
    // Ticks without a date-time are merged into the last bar and never add one.
    EXPECT_EQ(Data().GetPacketSize(), 2);
}

TEST_F(MiniChartTip, KeptSettingsAndSkinColoursReachTheMiniChart)
{
    tip->AddBasicPacket(Bar(20180227, 90, 101, 88, 99, 800));
    tip->SetPrevCloseValue(95.0);
    tip->SetExistVolumeData(0);
    // Without the apply flag the mini chart keeps what it had.
    tip->CompleteReceiveData(5, 0);
    EXPECT_NE(mini->GetBasicBlock()->GetPrevClose(), 95.0);
    EXPECT_EQ(mini->GetBasicBlock()->IsExistVolumeData(), 1);
    tip->CompleteReceiveData(5, 1);
    EXPECT_EQ(mini->GetBasicBlock()->GetPrevClose(), 95.0);
    EXPECT_EQ(mini->GetBasicBlock()->IsExistVolumeData(), 0);
    EXPECT_EQ(mini->GetBasicBlock()->GetChartFrameType(), 5);

    // Nine different values make a swapped argument show up. The second is expected twice, as the
    // background of the whole chart and of the price area.
    tip->SetSkinColor(0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006, 0x000007, 0x000008, 0x000009);
    const CProperty_BASE* record = mini->GetProperty();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_draw.m_textColor, 0x000001u);
    EXPECT_EQ(record->m_draw.m_backgroundColor, 0x000002u);
    EXPECT_EQ(record->m_xLayer.m_gridColor, 0x000003u);
    EXPECT_EQ(record->m_price.m_gridColor, 0x000004u);
    EXPECT_EQ(record->m_price.m_backColor, 0x000002u);
    EXPECT_EQ(record->m_price.m_upInColor, 0x000006u);
    EXPECT_EQ(record->m_price.m_dnOutColor, 0x000007u);
    EXPECT_EQ(record->m_price.m_lineColor, 0x000008u);
    EXPECT_EQ(record->m_volume.m_barGroup3InsideColor, 0x000009u);

    // The chart's own settings are copied, not shared.
    CProperty_BASE chart;
    // This record is a local that ends with the test body, before the tooltip does, so a mini
    // chart holding its address would be left with a dangling pointer.
    chart.m_draw.m_textColor = 0x123456;
    tip->SetChartGlobalProperty(&chart);
    EXPECT_EQ(mini->GetProperty()->m_draw.m_textColor, 0x123456u);
    EXPECT_NE(mini->GetProperty(), &chart);
}

TEST_F(MiniChartTip, SitsLeftOfTheMouseAndHidesOnItsTimer)
{
    // The left edge is 300 - 150 - 1 = 149. At y 100 the tip ends at 200 and fits; at y 380 it
    // would end at 480, past 400, so its top becomes 380 - 100 - 1 = 279.
    const QRect chart(0, 0, 600, 400);
    // Room below the mouse: the top at the mouse; 20 pixels above the bottom: above it.
    EXPECT_EQ(CDataToolTipDlg::TipPosition(chart, QPoint(300, 100), QSize(150, 100)), QPoint(149, 100));
    EXPECT_EQ(CDataToolTipDlg::TipPosition(chart, QPoint(300, 380), QSize(150, 100)), QPoint(149, 279));

    tip->show();
    // An argument of -1 selects the default interval of 10000; other values used here are taken as
    // given.
    tip->StartTTTimer(-1);
    EXPECT_EQ(tip->TimerInterval(), 10000);
    tip->StopTTTimer();
    QTest::qWait(30);
    EXPECT_TRUE(tip->isVisible());
    tip->StartTTTimer(20);
    EXPECT_EQ(tip->IsTimerOn(), 1);
    // The timer fires from the event loop, so the test has to wait for the hide. The timer is off
    // afterwards, so one start hides the popup once.
    QTRY_VERIFY(!tip->isVisible());
    EXPECT_EQ(tip->IsTimerOn(), 0);

    // Escape on the popup keeps it; an arrow key on the mini chart stops there.
    tip->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(tip.get(), &escape);
    EXPECT_TRUE(tip->isVisible());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(mini->GetWindow(), &left));
}

// The popup's sizing frame: the mini chart fills the client area inside it, a press on
// the frame sizes the popup (the mini chart follows) and one on the mini chart does not.
TEST_F(MiniChartTip, ItsSizingFrameSizesThePopupAroundTheMiniChart)
{
    tip->show();
    tip->resize(200, 150);
    ASSERT_TRUE(mini->GetWindow());
    EXPECT_EQ(mini->GetWindow()->geometry(), tip->ClientRect());
    // The frame takes 3 pixels on each side: 200 - 6 = 194 wide and 150 - 6 = 144 high.
    EXPECT_EQ(tip->ClientRect(), QRect(3, 3, 194, 144));
    // The client area spans x 3 to 196 and y 3 to 146, so the points sit on both sides of its
    // borders. The last one, y 160, is below the 150 pixel high popup.
    const struct {
        QPoint at;
        int hit;
    } rows[] = {{{0, 70}, HTLEFT}, {{199, 70}, HTRIGHT}, {{100, 2}, HTTOP}, {{100, 147}, HTBOTTOM},
                {{3, 70}, HTCLIENT}, {{100, 146}, HTCLIENT}, {{100, 160}, HTNOWHERE}};
    for (const auto& row : rows)
        EXPECT_EQ(tip->OnNcHitTest(row.at), row.hit) << row.at.x() << "," << row.at.y();

    const QRect before = tip->geometry();
    // With a height of 150 the bottom frame covers y 147 to 149, so a press at 148 grabs it. Only
    // the bottom edge moves, which keeps the local coordinates of the drag valid while the popup
    // grows.
    const QPoint edge(100, 148);
    QTest::mousePress(tip.get(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(tip.get(), edge + QPoint(0, 30));
    QTest::mouseRelease(tip.get(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(0, 30));
    EXPECT_EQ(tip->geometry(), before.adjusted(0, 0, 0, 30));
    EXPECT_EQ(mini->GetWindow()->geometry(), tip->ClientRect()) << "the mini chart follows";
}

TEST_F(MiniChartTip, SettingsFileDecidesTheTransparencyAtCreation)
{
    const struct {
        const char* ratio;
        // A ratio of 70 percent becomes a whole step out of 255: 70 * 255 / 100 = 178.5, cut to
        // 178.
        double opacity;
    } cases[] = {{"100", 1.0}, {"70", 178 / 255.0}};
    for (const auto& c : cases) {
        // Each ratio gets its own folder, and the file must be written before the tooltip is
        // created, since the opacity is expected right after creation without the init call.
        QTemporaryDir dir;
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Transparent"), QStringLiteral("Ratio"),
                                              QString::fromLatin1(c.ratio), dir.filePath(QStringLiteral("MainProperty.inf"))));
        CDataToolTipDlg other(&chartWindow);
        other.SetPathChtUser(dir.path());
        other.CreateDataToolTipDlg(&chartWindow);
        EXPECT_NEAR(other.windowOpacity(), c.opacity, 0.01) << c.ratio;
    }
}

} // namespace
