// The chart frames' screen of the sample, end to end: screen 0504's chart box shows four
// frames of VIC's day bars tiled two by two, each with its title bar, and a frame's close
// box leaves the other three.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartTabBar.h"
#include "ChartTitleBar.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ToolKinds.h"
#include "pane/DrawBlock.h"
#include "platform/Paths.h"

#include <QDir>

#include "platform/DlgCtrlId.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// The title bars of the chart box's frames, in the frames' order of the control.
QList<CChartTitleBar*> TitleBars(QWidget* box)
{
    QList<CChartTitleBar*> bars;
    for (QWidget* child : box->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<CChartTitleBar*>(child); bar && bar->isVisible())
            bars.append(bar);
    std::sort(bars.begin(), bars.end(),
              [](CChartTitleBar* a, CChartTitleBar* b) { return a->GetFrameIndex() < b->GetFrameIndex(); });
    return bars;
}

// Opens screen 0504 and waits for its first frame's bars; its chart has four frames.
void OpenChartFrames(SampleTerminal& terminal, ChartScreen& s)
{
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (!::testing::Test::HasFatalFailure())
        ASSERT_EQ(s.chart->GetChartFrameSize(), 4);
}

} // namespace

TEST(ChartFrames, FourCaptionedFramesTiledTwoByTwoAndACloseBoxLeavesThree)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s.chart->GetChartFrameStatus(), 26);
    // Every frame asked for VIC's bars and holds them.
    for (int i = 0; i < 4; ++i) {
        const int id = s.chart->GetChartID(i);
        EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(id) > 0; }, 15000)) << "frame " << id;
    }
    QWidget* box = s.control->GetCtrlWindow();
    QList<CChartTitleBar*> bars;
    ASSERT_TRUE(WaitUntil([&] { return (bars = TitleBars(box)).size() == 4; }, 5000));

    // Two columns and two rows that share their edges; each title names the item, its period
    // and the frame's place.
    QSet<int> lefts, tops;
    for (int i = 0; i < 4; ++i) {
        QWidget* frame = bars[i]->parentWidget();
        lefts.insert(frame->x());
        tops.insert(frame->y());
        EXPECT_EQ(bars[i]->GetFrameIndex(), i);
        EXPECT_EQ(bars[i]->GetCode(), QStringLiteral("VIC"));
        EXPECT_FALSE(bars[i]->GetName().isEmpty());
        EXPECT_EQ(bars[i]->GetPeriod(), QString::fromUtf16(u"1일"));
        EXPECT_FALSE(bars[i]->CloseButton()->isHidden());
    }
    EXPECT_EQ(lefts.size(), 2);
    EXPECT_EQ(tops.size(), 2);
    QWidget* first = bars[0]->parentWidget();
    QWidget* fourth = bars[3]->parentWidget();
    EXPECT_EQ(fourth->x(), first->x() + first->width());
    EXPECT_EQ(fourth->y(), first->y() + first->height());

    // The second frame's close box: three frames stay, renumbered.
    const int closed = s.chart->GetChartID(1);
    QTest::mouseClick(bars[1]->CloseButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 3; }, 5000));
    EXPECT_EQ(s.chart->GetChartIndex(closed), -1);
    ASSERT_TRUE(WaitUntil([&] { return (bars = TitleBars(box)).size() == 3; }, 5000));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bars[i]->GetFrameIndex(), i);
}

// The screen maximised: the chart box stretches with it, its chart control follows to the
// box's size and tiles its four frames over the larger chart.
TEST(ChartFrames, AMaximisedScreenStretchesTheChartControlAndItsFrames)
{
    SampleTerminal terminal;
    terminal.frameSize = QSize(1600, 1000);
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    CShellChildFrame* screen = ScreenNo(*terminal.frame, QStringLiteral("0504"));
    ASSERT_TRUE(screen);
    QWidget* box = s.control->GetCtrlWindow();
    auto* control = dynamic_cast<QWidget*>(s.chart);
    ASSERT_TRUE(control);
    QList<CChartTitleBar*> bars;
    ASSERT_TRUE(WaitUntil([&] { return (bars = TitleBars(box)).size() == 4; }, 5000));
    QWidget* first = bars[0]->parentWidget();
    QWidget* fourth = bars[3]->parentWidget();
    const QSize boxBefore = box->size();
    const int firstWidth = first->width();
    ASSERT_EQ(control->size(), boxBefore);

    screen->showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return box->width() > boxBefore.width() + 200; }, 5000)) << "the chart box did not grow";
    EXPECT_TRUE(WaitUntil([&] { return control->size() == box->size(); }, 5000))
        << "the chart control stays " << control->width() << " x " << control->height();
    EXPECT_TRUE(WaitUntil([&] { return first->width() > firstWidth + 100; }, 5000)) << "the frames keep their tiles";
    EXPECT_EQ(fourth->x(), first->x() + first->width());
    EXPECT_EQ(fourth->y(), first->y() + first->height());
}

TEST(ChartFrames, ClosingTheLastFrameClosesTheScreen)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(ScreenNo(*terminal.frame, QStringLiteral("0504")));
    const HWND chart = s.chart->GetChartHandle();
    // The tab menu's close of frame 0, three times, as the tab bar posts it.
    for (int left = 3; left >= 1; --left) {
        PostMessage(chart, 0x7F8, 14, 0);
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == left; }, 5000)) << left;
    }
    // The last frame stays; the screen that holds it closes.
    PostMessage(chart, 0x7F8, 14, 0);
    EXPECT_TRUE(WaitUntil([&] { return !ScreenNo(*terminal.frame, QStringLiteral("0504")); }, 5000));
}

namespace {

QList<int> Periods(IChartCtrl* chart)
{
    QList<int> periods;
    for (int i = 0; i < chart->GetChartFrameSize(); ++i)
        periods << chart->GetChartBasePeriod(i);
    return periods;
}

} // namespace

// The buttons below the charts: a fifth frame of the focused item, the frames linked by their
// title bars' boxes, and the focused frame's weeks carried over to the linked frames (which
// ask the server for their weekly bars); unlinked, nothing follows.
TEST(ChartFrames, TheButtonsAddAFrameLinkTheFramesAndCarryThePeriodOver)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(s.chart->GetChartID(i)) > 0; }, 15000)) << i;
    IFormCtrl* form = s.control->GetFormCtrl();

    PressScreenButton(form, "addFrame");
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 5; }, 5000));
    const int added = s.chart->GetChartID(4);
    EXPECT_EQ(s.chart->GetCurrentChartIndex(), 4) << "the new frame takes the focus";
    EXPECT_EQ(s.chart->GetChartCommInfoByID(added).strCode, QStringLiteral("VIC"));
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(added) > 0; }, 15000)) << "the new frame has no bars";

    // The new frame on weeks, as the box asks for a period.
    tagCommRequest weeks = s.chart->GetChartCommInfoByID(added);
    weeks.nPeriodType = 5;
    weeks.nPrdValue[5] = 1;
    weeks.nContinueState = 0;
    s.chart->SetCommRequestByID(added, weeks, 0);
    s.chart->RequestAllChart(added);
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartBasePeriod(4) == 5; }, 5000));

    // Not linked: a beep, and the period stays where it is.
    CSoundRecorder sounds;
    PressScreenButton(form, "samePeriod");
    ASSERT_TRUE(WaitUntil([&] { return sounds.BeepCount() == 1; }, 5000));
    EXPECT_EQ(Periods(s.chart), QList<int>({4, 4, 4, 4, 5}));

    PressScreenButton(form, "linkAll");
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetSyncFrameSize() == 5; }, 5000));
    EXPECT_EQ(s.chart->IsFrameSyncEvent(), 1);
    PressScreenButton(form, "samePeriod");
    ASSERT_TRUE(WaitUntil([&] { return Periods(s.chart) == QList<int>({5, 5, 5, 5, 5}); }, 5000));
    for (int i = 0; i < 4; ++i) {
        const int id = s.chart->GetChartID(i);
        EXPECT_EQ(s.chart->GetChartCommInfoByID(id).nPeriodType, 5) << i;
        EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(id) > 0; }, 15000)) << "no weekly bars in " << i;
    }

    PressScreenButton(form, "unlinkAll");
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetSyncFrameSize() == 0; }, 5000));
    EXPECT_EQ(s.chart->IsFrameSyncEvent(), 0);
}

// "설정 복사": the focused frame's whole setting, an indicator added to it included, reaches
// every other frame (linked or not), which shows it on the bars it holds.
TEST(ChartFrames, TheCopySettingsButtonGivesEveryFrameTheFocusedFramesPanes)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(s.chart->GetChartID(i)) > 0; }, 15000)) << i;
    const auto indicators = [&](int index) {
        return s.chart->GetChartKindObjCount(s.chart->GetChartID(index), OBJECT_KIND_INDICATOR, 0);
    };
    const int focusedIndex = 2;
    const int focused = s.chart->GetChartID(focusedIndex);
    s.chart->SetCurrentChartIndex(focusedIndex);
    ASSERT_EQ(s.chart->GetCurrentChartID(), focused);
    const int before = indicators(focusedIndex);
    // MACD in a pane of its own, as the box adds an indicator.
    s.chart->AddFMChartObject(focused, 2, 4, QStringLiteral("MACD"), 0);
    ASSERT_TRUE(WaitUntil([&] { return indicators(focusedIndex) == before + 1; }, 5000));
    for (int i = 0; i < 4; ++i)
        if (i != focusedIndex)
            ASSERT_EQ(indicators(i), before) << "frame " << i << " has the indicator already";

    PressScreenButton(s.control->GetFormCtrl(), "copySettings");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(WaitUntil([&] { return indicators(i) == before + 1; }, 5000)) << "frame " << i << ": " << indicators(i);
        EXPECT_GT(s.chart->GetPacketTotSize(s.chart->GetChartID(i)), 0) << "frame " << i << " lost its bars";
        EXPECT_EQ(s.chart->GetChartCommInfoByID(s.chart->GetChartID(i)).strCode, QStringLiteral("VIC")) << i;
    }
    EXPECT_EQ(s.chart->GetCurrentChartID(), focused) << "the focus stays";
}

// "추세선 저장": the focused frame's trend line is written to its item's drawing file at once,
// so that reloading the item's drawings brings it back; before the press there is none.
TEST(ChartFrames, TheSaveDrawingsButtonWritesTheFocusedFramesLinesToTheItemsFile)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(s.chart->GetChartID(i)) > 0; }, 15000)) << i;
    const int frameId = GetDlgCtrlID(s.widget->parentWidget());
    ASSERT_GE(s.chart->GetChartIndex(frameId), 0) << "the chart window's frame";
    s.chart->SetCurrentChartIndex(s.chart->GetChartIndex(frameId));
    ASSERT_EQ(s.chart->GetCurrentChartID(), frameId);
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const auto drawLine = [&] {
        s.pane->DrawBasicBlock(ENDataParsingType(0));
        s.pane->SetANALContinue(0);
        s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
        s.pane->SetANALNewDraw(1);
        const CRect& r = price->m_rcBlock;
        const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3);
        const QPoint to(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(s.widget, to);
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    };
    const auto clearAndReload = [&] {
        s.chart->ClearAllANALData(frameId, 0, 1); // off the chart, the files kept
        EXPECT_EQ(price->m_arrTool.size(), 0);
        s.chart->LoadAutoAnalList(frameId, QString(), 0);
    };

    drawLine();
    ASSERT_TRUE(WaitUntil([&] { return price->m_arrTool.size() == 1; }, 5000)) << "one trend line drawn";
    clearAndReload();
    EXPECT_EQ(price->m_arrTool.size(), 0) << "a drawing file was there before the button";

    // The screen's drawing files, in the chart's save folder.
    const QDir folder(ResolvePath(s.chart->GetLinkPath_Local_Save()));
    const auto drawingFiles = [&] { return folder.entryList({QStringLiteral("*.sap")}, QDir::Files).size(); };
    ASSERT_EQ(drawingFiles(), 0);

    drawLine();
    ASSERT_TRUE(WaitUntil([&] { return price->m_arrTool.size() == 1; }, 5000)) << "one trend line drawn again";
    PressScreenButton(s.control->GetFormCtrl(), "saveDrawings");
    ASSERT_TRUE(WaitUntil([&] { return drawingFiles() == 1; }, 5000)) << "no drawing file written in " << folder.path().toStdString();
    clearAndReload();
    EXPECT_TRUE(WaitUntil([&] { return price->m_arrTool.size() == 1; }, 5000)) << "the saved line did not come back";
}

// "배치 기억" keeps the four frames with the focused frame's indicator; after a frame is added
// and another frame given the indicator, "배치 복원" builds the kept four again, each asking
// for its bars, the focus where it was. The arrangement is restored once: a second press
// leaves the chart as it is.
TEST(ChartFrames, TheKeptArrangementIsBuiltAgainOnceWithItsFramesSettingsAndBars)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(s.chart->GetChartID(i)) > 0; }, 15000)) << i;
    IFormCtrl* form = s.control->GetFormCtrl();
    const auto kept = [&] { return TextOf(form->FindControl(QStringLiteral("keptLayout"))); };
    const auto indicators = [&](int index) {
        return s.chart->GetChartKindObjCount(s.chart->GetChartID(index), OBJECT_KIND_INDICATOR, 0);
    };
    const int before = indicators(0);
    const auto addMacd = [&](int index) {
        s.chart->AddFMChartObject(s.chart->GetChartID(index), 2, 4, QStringLiteral("MACD"), 0);
        ASSERT_TRUE(WaitUntil([&] { return indicators(index) == before + 1; }, 5000)) << index;
    };
    s.chart->SetCurrentChartIndex(2);
    addMacd(2);
    PressScreenButton(form, "keepLayout");
    ASSERT_TRUE(WaitUntil([&] { return kept() == QStringLiteral("4 frames kept"); }, 5000)) << kept().toStdString();

    PressScreenButton(form, "addFrame");
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 5; }, 5000));
    s.chart->SetCurrentChartIndex(0);
    addMacd(0);

    PressScreenButton(form, "restoreLayout");
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 4 && kept() == QStringLiteral("-"); }, 5000))
        << s.chart->GetChartFrameSize() << " frames, " << kept().toStdString();
    EXPECT_EQ(s.chart->GetChartFrameStatus(), 26);
    EXPECT_EQ(s.chart->GetChartIndex(s.chart->GetCurrentChartID()), 2) << "the focus where it was kept";
    for (int i = 0; i < 4; ++i) {
        const int id = s.chart->GetChartID(i);
        EXPECT_EQ(s.chart->GetChartCommInfoByID(id).strCode, QStringLiteral("VIC")) << i;
        EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(id) > 0; }, 15000)) << "no bars in frame " << i;
        EXPECT_TRUE(WaitUntil([&] { return indicators(i) == (i == 2 ? before + 1 : before); }, 5000))
            << "frame " << i << ": " << indicators(i) << " indicators";
    }

    PressScreenButton(form, "addFrame");
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 5; }, 5000));
    PressScreenButton(form, "restoreLayout");
    ASSERT_TRUE(WaitUntil([&] { return kept() == QStringLiteral("nothing kept"); }, 5000)) << kept().toStdString();
    EXPECT_EQ(s.chart->GetChartFrameSize(), 5) << "the chart stays";
}

// A frame dragged by its title bar onto another frame changes places with it; dropped back
// on itself it stays.
TEST(ChartFrames, ATitleBarDraggedOntoAnotherFrameSwapsTheTwo)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* box = s.control->GetCtrlWindow();
    QList<CChartTitleBar*> bars;
    ASSERT_TRUE(WaitUntil([&] { return (bars = TitleBars(box)).size() == 4; }, 5000));
    // The screen takes input once it has its answers.
    ASSERT_TRUE(WaitUntil([&] { return bars[0]->isEnabled(); }, 15000));
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = s.chart->GetChartID(i);
    const QRect firstPlace = bars[0]->parentWidget()->geometry();

    // Press on the first title bar, move with the button held, release over a frame.
    const auto drag = [](CChartTitleBar* bar, QWidget* onto) {
        const QPoint from = bar->rect().center();
        const QPoint to = onto->mapToGlobal(onto->rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &press);
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &move);
        // Out of its own frame the title's label follows the mouse.
        QWidget* own = bar->parentWidget();
        if (!own->rect().contains(own->mapFromGlobal(to))) {
            EXPECT_TRUE(bar->GetDragImage() && bar->GetDragImage()->isVisible()) << "no label under the mouse";
            if (bar->GetDragImage())
                EXPECT_TRUE(bar->GetDragImage()->accessibleName().endsWith(QStringLiteral("[1/4]")))
                    << bar->GetDragImage()->accessibleName().toStdString();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, bar->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(bar, &release);
    };
    drag(bars[0], bars[0]->parentWidget());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.chart->GetChartID(i), ids[i]) << i;

    drag(bars[0], bars[3]->parentWidget());
    EXPECT_EQ(s.chart->GetChartID(0), ids[3]);
    EXPECT_EQ(s.chart->GetChartID(3), ids[0]);
    EXPECT_EQ(s.chart->GetChartID(1), ids[1]);
    EXPECT_EQ(s.chart->GetChartID(2), ids[2]);
    // The last frame now lies in the first place under the first title, and the other way round.
    ASSERT_TRUE(WaitUntil([&] {
        bars = TitleBars(box);
        return bars.size() == 4 && bars[0]->parentWidget()->geometry() == firstPlace;
    }, 5000));
    EXPECT_EQ(GetDlgCtrlID(bars[0]->parentWidget()), ids[3]);
    EXPECT_EQ(GetDlgCtrlID(bars[3]->parentWidget()), ids[0]);
}

// The "VN-Index" button puts the first frame on the index: its day bars come, and after them
// the chart asks for the index's market data, which the double answers and the frame keeps
// beside its bars.
TEST(ChartFrames, TheIndexButtonShowsTheIndexWithItsMarketData)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    const int first = s.chart->GetChartID(0);
    PressScreenButton(s.control->GetFormCtrl(), "indexBars");
    const auto said = [&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n'));
    };
    ASSERT_TRUE(WaitUntil([&] { return said().contains(QStringLiteral("SIDE request code=VNINDEX kind=4")); }, 15000))
        << said().toStdString();
    const auto marketData = [&] {
        const CPacketMemory* records = s.pane->GetPacket(ENPacketMemoryType(3));
        return records ? records->GetPacketSize() : 0;
    };
    EXPECT_TRUE(WaitUntil([&] { return marketData() > 0 && marketData() == s.chart->GetPacketTotSize(first); }, 15000))
        << "market data " << marketData() << " of " << s.chart->GetPacketTotSize(first) << " bars";
    EXPECT_EQ(s.chart->GetChartCommInfoByID(first).strCode, QStringLiteral("VNINDEX"));
}

namespace {

// The tab bar's menu at a point of the bar: the entry of that text is chosen as the user
// picks it; the menu's entries in order.
QStringList ChooseTabMenu(CChartTabBar* bar, const QPoint& local, const QString& entry)
{
    QStringList texts;
    bool chosen = false;
    auto* timer = new QTimer(bar);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &texts, &chosen, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->deleteLater();
        for (QAction* action : menu->actions())
            texts << action->text();
        chosen = true;
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
    });
    timer->start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, bar->mapToGlobal(local));
    QApplication::sendEvent(bar, &event);
    EXPECT_TRUE(chosen) << "no menu on the tab bar";
    return texts;
}

CChartTabBar* ShownTabBar(QWidget* box)
{
    for (QWidget* child : box->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<CChartTabBar*>(child); bar && bar->isVisible())
            return bar;
    return nullptr;
}

// A frame maximised with its title's button shows the tab bar: a tab per frame, the
// maximised frame's selected; a click on another tab shows that frame alone; the bar's menu
// gives every frame its shared place back ("기본크기"), and deletes the frame of the tab
// it was opened on ("삭제").
TEST(ChartFrames, TheTabBarOfAMaximisedFrameSwitchesFramesAndItsMenuRestoresAndDeletes)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartFrames(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* box = s.control->GetCtrlWindow();
    QList<CChartTitleBar*> bars;
    ASSERT_TRUE(WaitUntil([&] { return (bars = TitleBars(box)).size() == 4 && bars[1]->isEnabled(); }, 15000));
    const int second = s.chart->GetChartID(1), third = s.chart->GetChartID(2);
    QTest::mouseClick(bars[1]->MaxButton(), Qt::LeftButton);
    CChartTabBar* tabBar = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (tabBar = ShownTabBar(box)) != nullptr; }, 5000)) << "no tab bar";
    QTabBar* tabs = tabBar->GetTabCtrl();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The frames the control shows (it gives the others an empty place).
    const auto shownFrames = [&] {
        QList<int> ids;
        for (CChartTitleBar* bar : TitleBars(box))
            if (!bar->parentWidget()->size().isEmpty())
                ids << GetDlgCtrlID(bar->parentWidget());
        return ids;
    };
    EXPECT_TRUE(WaitUntil([&] { return shownFrames() == QList<int>{second}; })) << "the other frames still show";

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_TRUE(WaitUntil([&] { return shownFrames() == QList<int>{third}; })) << "the clicked tab's frame is not shown";

    // Beside the tabs: only the default size and delete-all.
    const QPoint beside(tabBar->width() - 3, tabBar->height() / 2);
    ASSERT_FALSE(tabs->tabRect(tabs->count() - 1).contains(tabs->mapFrom(tabBar, beside)));
    EXPECT_EQ(ChooseTabMenu(tabBar, beside, QStringLiteral("기본크기")),
              QStringList({QStringLiteral("기본크기"), QStringLiteral("모두삭제")}));
    EXPECT_TRUE(WaitUntil([&] { return shownFrames().size() == 4 && !ShownTabBar(box); })) << "the frames stay maximised";

    // Maximised again, the first tab's "삭제" takes that frame away.
    bars = TitleBars(box);
    QTest::mouseClick(bars[3]->MaxButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return (tabBar = ShownTabBar(box)) != nullptr; }, 5000));
    tabs = tabBar->GetTabCtrl();
    const int first = s.chart->GetChartID(0);
    const QPoint onFirst = tabs->mapTo(tabBar, tabs->tabRect(0).center());
    EXPECT_EQ(ChooseTabMenu(tabBar, onFirst, QStringLiteral("삭제")),
              QStringList({QStringLiteral("선택"), QStringLiteral("기본크기"), QStringLiteral("삭제"), QStringLiteral("모두삭제")}));
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 3; })) << "the frame stays";
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(s.chart->GetChartID(i), first) << i;
    EXPECT_TRUE(WaitUntil([&] { return tabs->count() == 3; })) << "the tabs were not refilled";
}

} // namespace
