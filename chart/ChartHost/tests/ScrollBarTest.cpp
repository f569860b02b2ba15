/*
 * Drives a chart scroll bar through its real child widgets and checks the messages that reach a
 * recording chart window and control. A test may write a tool list into the fixture's temporary
 * folder, then reloads the bar to build its row of tools. SetScrollBoundary gives the bar its
 * record and view counts, after which clicks, keys and slider moves should arrive as zoom or
 * scroll messages. Frame type and frame count come from the fixture's fields through callbacks.
 */
#include "ChartScrollBar.h"

#include "ExternalTool.h"
#include "RecordingWindow.h"

#include "ChartToolLists.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BlockChain.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/WinScroll.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes "UserToolLists.utl" [UserScroll] into the folder with Python's configparser.
void WriteToolList(const QString& folder, const QString& values)
{
    // Values come as "Count=2,Index0=3": commas part the entries and each entry holds one equals
    // sign, or dict() fails. With -c, sys.argv[1] is the folder and sys.argv[2] the values.
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // turn to lower case.
    const QString script = QStringLiteral(R"(
import configparser, sys
c = configparser.ConfigParser()
c.optionxform = str
c['UserScroll'] = dict(v.split('=') for v in sys.argv[2].split(',') if v)
with open(sys.argv[1] + '/UserToolLists.utl', 'w', encoding='cp949') as f:
    c.write(f)
)");
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, folder, values});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
}

// A scroll bar on a frame, with a recording chart window and owning control.
class ScrollBarFixture : public ::testing::Test {
protected:
    // The callbacks read the fixture's fields when they are called, so a test changes type or
    // frames without setting the callbacks again. The bar takes the bottom 19 pixels of the 200
    // pixel high frame: 181 + 19 = 200.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        frame.resize(600, 200);
        bar = new CChartScrollBar(&frame);
        bar->SetParentWnd(&chartWindow);
        bar->SetParentCtrl(&control);
        bar->SetPathChtUser(user.path());
        bar->frameType = [this] { return type; };
        bar->frameCount = [this] { return frames; };
        bar->CreateScrollDlg(&frame);
        bar->setGeometry(0, 181, 600, 19);
        frame.show();
    }
    // The old row is unloaded before the new one is built. Changes to the type, the file or the
    // more-data flag are made before this call.
    void Reload()
    {
        bar->UnLoadBtnList_ToolTip();
        bar->ReloadBtnList();
    }
    // Gives the tool codes in the order of GetButtons by taking the base off each control id. The
    // scroll bar, slider and view box are no push buttons, so their codes do not appear here.
    QList<int> Buttons() const
    {
        QList<int> codes;
        for (QPushButton* button : bar->GetButtons())
            codes << GetDlgCtrlID(button) - SCROLL_TOOL_ID_BASE;
        return codes;
    }

    QTemporaryDir user;
    QWidget frame;
    RecordingWindow chartWindow;
    RecordingWindow control;
    CChartScrollBar* bar = nullptr;
    int type = 0;
    int frames = 1;
};

} // namespace

using ScrollBar = ScrollBarFixture;

// Codes 0, 1 and 2 are the scroll bar, the slider and the view box, checked by their place in the
// row; the other codes shown are buttons. The file row 5, 0, 12, 3 thus has its scroll bar at
// place 1, no slider or view box, and the buttons 5, 12, 3.
TEST_F(ScrollBar, TheRowComesFromTheUsersListOrTheBuiltInOnes)
{
    struct Case {
        const char* name;
        QString file; // empty: no file
        int type;
        bool moreData;
        // Places count from 0, and -1 means that the row lacks the tool.
        QList<int> places; // scroll, slider, edit
        QList<int> buttons;
    };
    const QList<Case> cases = {
        {"built-in, type 0", {}, 0, false, {0, 1, -1}, {3, 4, 5, 13}},
        {"built-in, type 3", {}, 3, false, {0, 1, 2}, {3, 4, 5, 13}},
        {"built-in, type 1 has no settings", {}, 1, false, {0, 1, 2}, {3, 4, 5}},
        {"more data, type 0 stops after zoom out", {}, 0, true, {1, 2, -1}, {14, 3, 4}},
        {"the file's row", "Count=4,Index0=5,Index1=0,Index2=12,Index3=3", 0, false, {1, -1, -1}, {5, 12, 3}},
        {"a negative code ends the row", "Count=3,Index0=3,Index1=-1,Index2=4", 0, false, {-1, -1, -1}, {3}},
        {"no view box in type 0", "Count=2,Index0=2,Index1=1", 0, false, {-1, 1, -1}, {}},
        {"the file is not read in type 2", "Count=1,Index0=9", 2, false, {0, 1, 2}, {3, 4, 5}},
        {"no count: built-in", "Index0=9", 0, false, {0, 1, -1}, {3, 4, 5, 13}},
        {"unknown codes show nothing", "Count=3,Index0=99,Index1=7,Index2=15", 0, false, {-1, -1, -1}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so a list left by the case before would be read by a case
        // that expects the built-in row.
        QFile::remove(user.path() + QStringLiteral("/UserToolLists.utl"));
        if (!c.file.isEmpty())
            WriteToolList(user.path(), c.file);
        type = c.type;
        // The flag is set before the reload because it changes which built-in row is chosen: 14
        // then comes first and moves the scroll bar from place 0 to 1.
        bar->SetMoreDataBtn(c.moreData ? 1 : 0);
        Reload();
        EXPECT_EQ(QList<int>({bar->GetScrollSlot(), bar->GetSliderSlot(), bar->GetEditSlot()}), c.places);
        EXPECT_EQ(Buttons(), c.buttons);
    }
}

TEST_F(ScrollBar, AHugeCountIsReadOnlyAsFarAsTheBarHasPlaces)
{
    // The count claims two thousand million places but only two indexes exist, so the row has to
    // end after 3 and 4 instead of growing to the count.
    WriteToolList(user.path(), QStringLiteral("Count=2000000000,Index0=3,Index1=4"));
    const QList<int> row = chart_host::ReadScrollToolRow(user.path(), 0, false);
    EXPECT_EQ(row.size(), 2);
    // Every place lands in the table of codes.
    for (int code : chart_host::ReadScrollToolRow(user.path(), 0, false))
        EXPECT_TRUE(code >= -1 && code <= chart_host::SCROLL_TOOL_LAST);
}

TEST_F(ScrollBar, TheRangeSetsTheSliderAndShowAll)
{
    Reload();
    // With no records, a view of 30 must not raise the total.
    bar->SetScrollBoundary(4, 0, 30);
    EXPECT_EQ(bar->GetTotal(), 0);
    for (int view : {100, -1}) {
        // Going back to 40 of 100 in each round clears show-all, so the state checked below comes
        // from the view under test and not from the round before. Both a view equal to the total
        // and -1 mean all records.
        bar->SetScrollBoundary(4, 100, 40);
        EXPECT_EQ(bar->IsShowAll(), 0);
        bar->SetScrollBoundary(4, 100, view);
        EXPECT_EQ(bar->GetSlider()->value(), 100) << view;
        EXPECT_EQ(bar->IsShowAll(), 1);
        EXPECT_EQ(bar->GetShowAllSkin(), 28601);
    }
    // A partial view also gives the show-all button its other skin back, 28600 in place of 28601.
    bar->SetScrollBoundary(4, 100, 40);
    EXPECT_EQ(bar->GetShowAllSkin(), 28600);
    EXPECT_EQ(bar->GetSlider()->maximum(), 100);
    EXPECT_EQ(bar->GetSlider()->tickInterval(), 5);
    EXPECT_EQ(bar->GetView(), 40);
    // The slider's tick step by the record count.
    const QList<QPair<int, int>> steps = {{50, 1},    {51, 5},      {500, 10},     {1000, 50},   {5000, 100},
                                          {10000, 500}, {50000, 1000}, {50001, 5000}};
    // The upper bounds belong to the smaller step: 50 records still step by 1 and 51 by 5, just as
    // 50000 gives 1000 and 50001 gives 5000.
    for (const auto& [total, step] : steps)
        EXPECT_EQ(CChartScrollBar::TickStep(total), step) << total;
}

TEST_F(ScrollBar, ATypedViewCountIsCutToTheRecordsAndANonPositiveOneIsRefused)
{
    // The built-in row of type 0 has no view box, so type 3 is needed to type into one.
    type = 3;
    frames = 2;
    Reload();
    ASSERT_GE(bar->GetEditSlot(), 0);
    bar->SetScrollBoundary(4, 100, 40);
    QStringList boxes;
    // The hook answers IDOK without a modal box, which would hold up the test, and keeps text and
    // caption joined by a bar for the comparison below.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT) {
        boxes << text + QLatin1Char('|') + caption;
        return IDOK;
    });
    QLineEdit* edit = bar->GetEdit();
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("500"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The typed 500 goes out as 100, the number of records. As that is the whole range, show-all
    // turns on as well.
    ASSERT_EQ(chartWindow.Count(WM_CHART_ZOOM), 1);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(2));
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->lParam, LPARAM(100));
    EXPECT_EQ(bar->IsShowAll(), 1);
    // With two frames the control hears that this frame is in use.
    EXPECT_EQ(control.Count(WM_CHART_USER_LBUTTONUP), 1);

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Return);
    // A refused 0 brings up one message and sends nothing, so the zoom count stays at the 1 left
    // by the first entry.
    EXPECT_EQ(boxes, QStringList({QString::fromUtf16(u"ViewSize는 0보다 적을수 없습니다|오류")}));
    EXPECT_EQ(chartWindow.Count(WM_CHART_ZOOM), 1);
    SetMessageBoxHook(previous);
}

TEST_F(ScrollBar, TheSliderNeverAsksForLessThanOneBarAndNotTwiceForTheSame)
{
    Reload();
    bar->SetScrollBoundary(4, 100, 40);
    bar->GetSlider()->setValue(0);
    // The count of 1 also shows that SetScrollBoundary, which sets the slider itself, sent no
    // zoom. The slider's 0 goes out as 1 bar.
    ASSERT_EQ(chartWindow.Count(WM_CHART_ZOOM), 1);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(5));
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->lParam, LPARAM(1));
    // One bar is already what the chart was last asked for, so this move adds no message.
    bar->GetSlider()->setValue(1);
    EXPECT_EQ(chartWindow.Count(WM_CHART_ZOOM), 1);
    bar->GetSlider()->setValue(100);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->lParam, LPARAM(100));
    EXPECT_EQ(bar->IsShowAll(), 1);
}

TEST_F(ScrollBar, ButtonsZoomShowAllAndToggleTheTrendLineTool)
{
    // The trend-line button, code 6, is in none of the built-in rows, so the list has to come from
    // a file.
    WriteToolList(user.path(), QStringLiteral("Count=5,Index0=3,Index1=4,Index2=5,Index3=6,Index4=13"));
    Reload();
    int activeTool = -1;
    QList<QPair<int, int>> analTools;
    QList<int> funcTools;
    // The bar asks for the current tool at the click. Changing activeTool between two clicks on
    // the same button is therefore enough to turn {4, 1} into {4, 0}.
    bar->currentAnalTool = [&] { return activeTool; };
    bar->onControlAnalTool = [&](int tool, int on) { analTools << qMakePair(tool, on); };
    bar->onControlFuncTool = [&](int tool) { funcTools << tool; };

    // wParam tells the requests apart: 1 and -1 come from buttons 3 and 4, and 0 from show-all
    // with its new state in lParam. The view box sends 2 and the slider 5.
    QTest::mouseClick(bar->GetButton(3), Qt::LeftButton);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(1));
    QTest::mouseClick(bar->GetButton(4), Qt::LeftButton);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(-1));
    QTest::mouseClick(bar->GetButton(5), Qt::LeftButton);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(0));
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->lParam, LPARAM(1));
    EXPECT_EQ(bar->GetShowAllSkin(), 28601);
    // The trend-line button arms tool 4, and disarms it while it is the chart's tool.
    QTest::mouseClick(bar->GetButton(6), Qt::LeftButton);
    activeTool = 4;
    QTest::mouseClick(bar->GetButton(6), Qt::LeftButton);
    EXPECT_EQ(analTools, (QList<QPair<int, int>>{{4, 1}, {4, 0}}));
    QTest::mouseClick(bar->GetButton(13), Qt::LeftButton);
    EXPECT_EQ(funcTools, QList<int>({132}));
    // One frame: the control is not told of the use.
    EXPECT_EQ(control.Count(WM_CHART_USER_LBUTTONUP), 0);
    // The quote window covers the row and gives it back.
    bar->ChangeShowQuoteWnd(1);
    // isHidden looks at the button's own hide state, whereas isVisible would also depend on its
    // parents being shown.
    EXPECT_TRUE(bar->GetButton(3)->isHidden());
    bar->ChangeShowQuoteWnd(0);
    EXPECT_FALSE(bar->GetButton(3)->isHidden());
}

// The chart window reads a window's scroll codes: each action of the bar arrives as the code
// of the same movement (an arrow one bar, a click beside the thumb a page, a drag the thumb).
TEST_F(ScrollBar, EachMovementReachesTheChartAsItsScrollCode)
{
    Reload();
    bar->SetScrollBoundary(4, 100, 40);
    QScrollBar* scroll = bar->GetScrollBarCtrl();
    ASSERT_TRUE(scroll);
    const struct {
        QAbstractSlider::SliderAction action;
        WPARAM code;
    } rows[] = {
        {QAbstractSlider::SliderSingleStepSub, WPARAM(SB_LINELEFT)},
        {QAbstractSlider::SliderSingleStepAdd, WPARAM(SB_LINERIGHT)},
        {QAbstractSlider::SliderPageStepSub, WPARAM(SB_PAGELEFT)},
        {QAbstractSlider::SliderPageStepAdd, WPARAM(SB_PAGERIGHT)},
        {QAbstractSlider::SliderMove, WPARAM(SB_THUMBTRACK)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.action));
        // Messages pile up over the rows, so the count is taken anew to prove that one action
        // sends exactly one message.
        const int before = chartWindow.Count(WM_CHART_HSCROLL);
        scroll->triggerAction(row.action);
        ASSERT_EQ(chartWindow.Count(WM_CHART_HSCROLL), before + 1);
        EXPECT_EQ(chartWindow.Last(WM_CHART_HSCROLL)->wParam, row.code);
        // QAbstractSlider moves sliderPosition before it signals the action, so the position sent
        // matches the one read here afterwards. SliderMove by itself leaves the position where it
        // was.
        EXPECT_EQ(chartWindow.Last(WM_CHART_HSCROLL)->lParam, LPARAM(scroll->sliderPosition()));
    }
}
