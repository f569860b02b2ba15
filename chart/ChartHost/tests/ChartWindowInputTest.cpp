#include "ChartCommandFixture.h"
#include "ChartWndFixture.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"

#include "ChartPaint/BlockChain.h"

#include "platform/WinMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "TestMain/QtTry.h"

namespace {

// A chart window with 300 bars, 50 in view, the view moved off the newest bar.
class BarsInView : public ChartWndFixture {
protected:
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        ASSERT_NE(pane, nullptr);
        Fill(wnd, pane);
    }
    static void Fill(CChartWnd* window, CBasicBlock* basic)
    {
        CPacketMemory* price = basic->GetPacket(ENPacketMemoryType(0));
        for (int i = 0; i < 300; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20200101 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100 + i % 7;
            bar.dVolume = 10;
            price->AddBasic(bar);
        }
        window->InitCalcChart(0, 50, 0, 0);
        for (int i = 0; i < 10; ++i)
            window->GetBlockChain()->MoveToLeft1Step(0);
    }
    int Start() const { return pane->GetStartIndex(); }
};

} // namespace

using ChartWheel = BarsInView;

TEST_F(ChartWheel, OneStepPerMessageWhateverTheDelta)
{
    const struct {
        short delta;
        int disabled; // -1 none
        int moved;
    } cases[] = {
        {-120, -1, -1}, {-1, -1, -1}, {0, -1, -1}, {1, -1, 1}, {120, -1, 1}, {960, -1, 1},
        // The host switched the wheel (9) or every reaction (0) off.
        {120, 9, 0}, {-120, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " disabled " << c.disabled);
        MakeFrame();
        pane = wnd->GetBasicBlock();
        Fill(wnd, pane);
        if (c.disabled >= 0)
            pane->AddDisableChartEvent(c.disabled);
        const int before = Start();
        wnd->DoMouseWheel(0, c.delta, CPoint(0, 0));
        EXPECT_EQ(Start() - before, c.moved);
    }
}

TEST_F(ChartWheel, AWheelEventOnTheWindowMovesOneBar)
{
    const int before = Start();
    const QPointF at(100, 100);
    QWheelEvent back(at, wnd->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(wnd, &back);
    EXPECT_EQ(Start(), before - 1);
}

using ChartWindowKeys = BarsInView;

TEST_F(ChartWindowKeys, TheKeyTableOfTheWindow)
{
    const auto key = [this](UINT virtualKey) {
        MSG message;
        message.message = WM_KEYDOWN;
        message.wParam = virtualKey;
        return wnd->PreTranslateKeyMessage(&message);
    };
    int before = Start();
    EXPECT_EQ(key(VK_PRIOR), 1);
    EXPECT_LT(Start(), before);
    before = Start();
    EXPECT_EQ(key(VK_NEXT), 1);
    EXPECT_GT(Start(), before);
    // Home, a letter and Esc outside continuous drawing are not the window's keys.
    before = Start();
    for (UINT other : {UINT(0x24), UINT('A'), UINT(0x1B)})
        EXPECT_EQ(key(other), 0) << other;
    EXPECT_EQ(Start(), before);
    // The numeric pad's * toggles the whole data in view.
    EXPECT_EQ(key(0x6A), 1);
    EXPECT_EQ(wnd->GetBlockChain()->IsShowAllStatus(), 1);
    EXPECT_EQ(key(0x6A), 1);
    EXPECT_EQ(wnd->GetBlockChain()->IsShowAllStatus(), 0);
    // Only key-down messages are looked at.
    MSG up;
    up.message = WM_KEYUP;
    up.wParam = VK_PRIOR;
    EXPECT_EQ(wnd->PreTranslateKeyMessage(&up), 0);
}

// Keys handed over by the control move the view only while a chart window has the keyboard
// focus; the numeric pad's * toggles the whole data in view wherever the focus is.
TEST_F(ChartWindowKeys, HandedKeysMoveTheViewOnlyWithTheFocusInAChart)
{
    QLineEdit edit(wnd->window());
    edit.show();
    wnd->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd->window()));
    const auto hand = [this](UINT virtualKey) {
        MSG message;
        message.message = WM_KEYDOWN;
        message.wParam = virtualKey;
        wnd->DoTranslateMessage(&message);
    };
    edit.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &edit; }));
    int before = Start();
    hand(VK_PRIOR);
    EXPECT_EQ(Start(), before);
    const int showAll = wnd->GetBlockChain()->IsShowAllStatus();
    hand(0x6A);
    EXPECT_NE(wnd->GetBlockChain()->IsShowAllStatus(), showAll);
    hand(0x6A);
    wnd->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == wnd; }));
    before = Start();
    hand(VK_PRIOR);
    EXPECT_LT(Start(), before);
}

using ChartMouseDisabled = ChartWndFixture;

TEST_F(ChartMouseDisabled, SwitchedOffReactionsTellTheControlOnlyWhatMovesTheFocus)
{
    enum Input { Move, Press };
    const struct {
        int disabled; // -1 none
        Input input;
        UINT flags;
        int focused;
        UINT message;
        int sent;
    } cases[] = {
        {-1, Move, 0, 1, WM_CHART_USER_MOUSEMOVE, 1},
        {6, Move, 0, 1, WM_CHART_USER_MOUSEMOVE, 0},
        {0, Move, 0, 1, WM_CHART_USER_MOUSEMOVE, 0},
        {8, Move, MK_RBUTTON, 1, WM_CHART_USER_MOUSEMOVE, 0},
        {8, Move, 0, 1, WM_CHART_USER_MOUSEMOVE, 1},
        {7, Move, MK_LBUTTON, 1, WM_CHART_USER_MOUSEMOVE, 0},
        // Left drags are the chart's own.
        {-1, Move, MK_LBUTTON, 1, WM_CHART_USER_MOUSEMOVE, 0},
        // A press on a frame without the focus reaches the control even when switched off.
        {2, Press, MK_LBUTTON, 0, WM_CHART_USER_LBUTTONDOWN, 1},
        {0, Press, MK_LBUTTON, 0, WM_CHART_USER_LBUTTONDOWN, 1},
        {-1, Press, MK_LBUTTON, 0, WM_CHART_USER_LBUTTONDOWN, 1},
        {-1, Press, MK_LBUTTON, 1, WM_CHART_USER_LBUTTONDOWN, 0},
        {2, Press, MK_LBUTTON, 1, WM_CHART_USER_LBUTTONDOWN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "disabled " << c.disabled << " input " << c.input << " flags " << c.flags);
        MakeFrame();
        pane = wnd->GetBasicBlock();
        wnd->SetFrameCount(2);
        wnd->SetFrameFocus(c.focused);
        if (c.disabled >= 0)
            pane->AddDisableChartEvent(c.disabled);
        control.messages.clear();
        if (c.input == Move)
            wnd->OnMouseMove(c.flags, CPoint(50, 50));
        else
            QTest::mousePress(wnd, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        EXPECT_EQ(control.Count(c.message), c.sent);
        if (c.input == Press)
            QTest::mouseRelease(wnd, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    }
}

TEST_F(ChartMouseDisabled, AReleaseOnAnotherFrameReportsItsScreenPoint)
{
    wnd->SetFrameCount(3);
    wnd->SetFrameFocus(1);
    control.messages.clear();
    QTest::mousePress(wnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(wnd, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    ASSERT_EQ(control.Count(WM_CHART_USER_LBUTTONUP), 1);
    const DWORD packed = DWORD(control.Last(WM_CHART_USER_LBUTTONUP)->lParam);
    EXPECT_EQ(QPoint(short(LOWORD(packed)), short(HIWORD(packed))), wnd->mapToGlobal(QPoint(250, 150)));
    // A single frame has no focus to move.
    wnd->SetFrameCount(1);
    control.messages.clear();
    QTest::mouseClick(wnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(control.Count(WM_CHART_USER_LBUTTONUP), 0);
}

namespace {

// A real chart control with its first frame's chart window holding the keyboard focus; the
// window's own look at key presses counts those that reach it.
class KeyCounter : public QObject {
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

} // namespace

TEST(ChartKeyRouting, PageDownIsConsumedAfterTheChartWindowAndALetterPassesOn)
{
    RecordingWindow host;
    host.resize(600, 400);
    IChartCtrl* control = MakeChartCtrl(&host);
    auto* chart = static_cast<CChartCtrl*>(control);
    static_cast<QWidget*>(chart)->resize(600, 400);
    chart->InitChartCtrl(0);
    host.show();
    auto* frame = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
    ASSERT_NE(frame, nullptr);
    CChartWnd* window = frame->GetChartWindow();
    CBasicBlock* pane = window->GetBasicBlock();
    CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
    for (int i = 0; i < 300; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20200101 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        price->AddBasic(bar);
    }
    window->InitCalcChart(0, 50, 0, 0);
    for (int i = 0; i < 120; ++i)
        window->GetBlockChain()->MoveToLeft1Step(0);
    host.activateWindow();
    window->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window));

    KeyCounter seen;
    window->installEventFilter(&seen);
    const int before = pane->GetStartIndex();
    QTest::keyClick(window, Qt::Key_PageDown);
    EXPECT_GT(pane->GetStartIndex(), before) << "the chart window had the key";
    EXPECT_TRUE(seen.keys.isEmpty()) << "and the control consumed it";
    const int after = pane->GetStartIndex();
    QTest::keyClick(window, Qt::Key_A);
    QTest::keyClick(window, Qt::Key_Home);
    EXPECT_EQ(seen.keys, QList<int>({Qt::Key_A, Qt::Key_Home}));
    EXPECT_EQ(pane->GetStartIndex(), after) << "Home is not the chart's key";
    window->removeEventFilter(&seen);
    DeleteChartCtrl(control);
}

using ChartWheelSync = BarsInView;

TEST_F(ChartWheelSync, ARangeFromAnotherFrameSetsTheViewBetweenItsDates)
{
    // 300 bars keyed 20200101 + i, compared as date-times; the range of bars 100 to 139.
    const auto at = [](int bar) { return (20200101.0 + bar) * 1000000.0; };
    wnd->DoMatchViewDateTime(at(100), at(139), 1, 0);
    EXPECT_EQ(pane->GetPacketViewSize(), 40);
    const int view = pane->GetPacketViewSize();
    // A range from the first bar with mode 0, and one that ends before it starts, change
    // nothing.
    wnd->DoMatchViewDateTime(at(0), at(10), 0, 0);
    EXPECT_EQ(pane->GetPacketViewSize(), view);
    wnd->DoMatchViewDateTime(at(10), at(5), 1, 0);
    EXPECT_EQ(pane->GetPacketViewSize(), view);
}

// The drag state the tests set and read.
struct ChartWndDragProbe {
    static void Select(CChartWnd* window, int kind, int yScale)
    {
        window->m_nSelObjKind = kind;
        window->m_nSelObjYScale = yScale;
    }
    static QString DragText(CChartWnd* window) { return window->ObjectDragText(); }
    static int DragActive(CChartWnd* window) { return window->m_bDragActive; }
    static int CursorReplaced(CChartWnd* window) { return window->m_bCursorReplaced; }
    // A move with the left button held over a selection, as the window tracks it.
    static void Drag(CChartWnd* window, CPoint point) { window->TrackObjectDrag(point); }
};

namespace {

// A real chart control of two frames side by side (100 left, 101 right) in a larger host.
class TwoRealFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(800, 500);
        control = MakeChartCtrl(&host);
        chart = static_cast<CChartCtrl*>(control);
        static_cast<QWidget*>(chart)->resize(600, 400);
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        host.show();
        SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
        left = Window(100);
        right = Window(101);
        ASSERT_TRUE(left && right);
        chart->SetCurrentChartIndex(0);
        chart->ChangeFrameFocus(0, 0);
    }
    void TearDown() override { DeleteChartCtrl(control); }
    CChartWnd* Window(int id)
    {
        auto* frame = dynamic_cast<CChartManager*>(chart->GetChartManger(id));
        return frame ? frame->GetChartWindow() : nullptr;
    }
    // A point of the host in the left window's client coordinates.
    CPoint InLeft(int x, int y) const
    {
        const QPoint p = left->mapFromGlobal(host.mapToGlobal(QPoint(x, y)));
        return CPoint(p.x(), p.y());
    }

    RecordingWindow host;
    IChartCtrl* control = nullptr;
    CChartCtrl* chart = nullptr;
    CChartWnd* left = nullptr;
    CChartWnd* right = nullptr;
};

} // namespace

using ChartMouseDrag = TwoRealFrames;

TEST_F(ChartMouseDrag, TheDragTextNamesTheSelectedObject)
{
    const struct {
        int kind, yScale;
        const char* prefix; // empty: not draggable
    } cases[] = {
        {1, -1, "[Volume]@"}, {2, 2, "[Indica]"}, {2, 6, ""}, {4, -1, "[Market]"}, {9, -1, "[Signal]"},
        {10, -1, "[Pattern]"}, {11, -1, "[Region]"}, {12, -1, "[Fill]"}, {0, -1, "[Chart]"}, {5, -1, ""},
    };
    for (const auto& c : cases) {
        ChartWndDragProbe::Select(left, c.kind, c.yScale);
        const QString text = ChartWndDragProbe::DragText(left);
        if (*c.prefix == 0)
            EXPECT_TRUE(text.isEmpty()) << c.kind << " " << text.toStdString();
        else
            EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.prefix))) << c.kind << " " << text.toStdString();
    }
}

TEST_F(ChartMouseDrag, TheVolumeDraggedOntoTheOtherFrameShowsItsPaneThere)
{
    right->GetBlockChain()->ChangeVolumeShow(0);
    const int blocks = right->GetBasicBlock()->GetBlockCount();
    left->OnLButtonDown(0, InLeft(100, 100));
    ChartWndDragProbe::Select(left, 1, -1);
    ChartWndDragProbe::Drag(left, InLeft(450, 200));
    EXPECT_EQ(ChartWndDragProbe::DragActive(left), 1);
    left->OnLButtonUp(0, InLeft(450, 200));
    EXPECT_EQ(ChartWndDragProbe::DragActive(left), 0);
    EXPECT_EQ(right->GetBasicBlock()->GetBlockCount(), blocks + 1);
}

TEST_F(ChartMouseDrag, ADragBackIntoItsFrameDropsNothingAndOneOutOfTheFramesDeletes)
{
    right->GetBlockChain()->ChangeVolumeShow(0);
    const int blocks = right->GetBasicBlock()->GetBlockCount();
    left->OnLButtonDown(0, InLeft(100, 100));
    ChartWndDragProbe::Select(left, 1, -1);
    ChartWndDragProbe::Drag(left, InLeft(450, 200));
    ChartWndDragProbe::Drag(left, InLeft(120, 120));
    EXPECT_EQ(ChartWndDragProbe::DragActive(left), 0);
    left->OnLButtonUp(0, InLeft(120, 120));
    EXPECT_EQ(right->GetBasicBlock()->GetBlockCount(), blocks);

    // Out of the control's frames: the cursor says the release deletes.
    left->OnLButtonDown(0, InLeft(100, 100));
    ChartWndDragProbe::Select(left, 1, -1);
    ChartWndDragProbe::Drag(left, InLeft(700, 450));
    EXPECT_EQ(ChartWndDragProbe::CursorReplaced(left), 1);
    EXPECT_EQ(left->cursor().shape(), Qt::ForbiddenCursor);
    left->OnLButtonUp(0, InLeft(700, 450));
    EXPECT_EQ(ChartWndDragProbe::CursorReplaced(left), 0);
    EXPECT_EQ(right->GetBasicBlock()->GetBlockCount(), blocks) << "nothing dropped";
}

TEST_F(ChartMouseDrag, TheDragImageFollowsTheCursorOutOfItsFrameAndGoesOnRelease)
{
    left->OnLButtonDown(0, InLeft(100, 100));
    ChartWndDragProbe::Select(left, 1, -1);
    ChartWndDragProbe::Drag(left, InLeft(450, 200));
    const QWidget* image = left->GetDragImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    // Its centre is under the cursor, and it follows the cursor.
    EXPECT_LE((image->geometry().center() - host.mapToGlobal(QPoint(450, 200))).manhattanLength(), 2);
    ChartWndDragProbe::Drag(left, InLeft(470, 230));
    EXPECT_LE((image->geometry().center() - host.mapToGlobal(QPoint(470, 230))).manhattanLength(), 2);
    // Two lines, the item's name over the object's.
    const int line = QFontMetrics(left->font()).height() + 4;
    EXPECT_EQ(image->height(), 2 * line);
    left->OnLButtonUp(0, InLeft(470, 230));
    EXPECT_EQ(left->GetDragImage(), nullptr);

    // An order chart's image has the item's name only; two empty texts make none.
    left->SetFX_Order_Chart(1);
    ASSERT_EQ(left->CreateDragImage(QStringLiteral("거래량"), QStringLiteral("AB")), 1);
    EXPECT_EQ(left->GetDragImage()->height(), line);
    EXPECT_EQ(left->CreateDragImage(QString(), QString()), 0);
    EXPECT_EQ(left->GetDragImage(), nullptr);
}

namespace {

// The real control's frame inside a host that keeps the screen links it is sent.
class NewsLinks : public ChartCommandFixture {};

} // namespace

TEST_F(NewsLinks, TheNewsMarksMenuItemOpensTheNewsScreenAtTheSelectedNewsBar)
{
    CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
    for (int i = 0; i < 5; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20240102 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        bar.dVolume = 10;
        price->AddBasic(bar);
    }
    wnd->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QStringLiteral("1"), QString());
    // A news list on the news scale selected, as the last press on it left the window.
    ChartWndDragProbe::Select(wnd, 2, 7);
    const struct {
        int newsBar;
        double date;
    } cases[] = {{3, 20240105}, {-1, 99999999}, {9, 99999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newsBar);
        host.links.clear();
        pane->SetNewsDTIndex(c.newsBar);
        // "뉴스공시창" of the object's menu.
        EXPECT_TRUE(wnd->OnCmdMsg(32773, 0));
        ASSERT_EQ(host.links.size(), 1);
        EXPECT_EQ(host.links[0].nKind, 3);
        EXPECT_EQ(host.links[0].strText2, QStringLiteral("VIC"));
        EXPECT_EQ(host.links[0].dValue, c.date);
    }
}
