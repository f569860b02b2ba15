// Screen 0502's Renko chart against the double, as a trader uses it: the tool bar's
// horizontal line drawn with a click spans the chart, and dragged it stays across the chart
// at its new price; the value axis set on the configuration frame's XY page stays as set
// after the screen closes and opens again; a text typed into the text tool's box becomes the
// text on the chart; the arrow keys move a selected line by bricks;
// the mouse resting on a drawn line shows the line's name with the date and the price of
// each of its points, the dates those of the bricks under them; and the data grid of the
// context menu lists the bricks, saved as a spreadsheet a real reader reads.
#include "SpecialChartAsSeenSupport.h"

#include "axes/YLayer.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSubXYRegionIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartHost/ToolBarBase.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace special_as_seen;

constexpr int kAxisScreenRenko = 13;
constexpr int kAxisScreenXYTab = 3;

// The axis' minor-tick switch as the block's axis holds it (its left axis, else its right).
int MinorTicksOf(const CCalcBlock& block)
{
    const CYLayer* axis = block.m_pLeftYLayer ? block.m_pLeftYLayer : block.m_pRightYLayer;
    return axis ? axis->m_bShowMinorTicks : -1;
}

// The configuration frame opened from the settings menu, its XY page's minor-tick box
// clicked when it shows `ticked`, then OK. False when the box was not found.
bool UntickMinorTicksOnTheXYPage(SpecialScreen& s)
{
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        auto* frame = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
        CConfigMainDlg* main = frame ? frame->GetConfigMainDlg() : nullptr;
        if (!main) {
            ADD_FAILURE() << "the configuration frame did not open";
            return;
        }
        QTabBar* tabs = main->GetTabCtrl();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kAxisScreenXYTab).center());
        TStackedPageHelper* entry = main->GetPage(IDD_CONFIG_PAGE_XY);
        auto* box = entry && entry->GetPage() ? qobject_cast<QAbstractButton*>(entry->GetPage()->GetDlgItem(xy_region_page::IDC_Y_MINOR_TICK))
                                              : nullptr;
        if (box && box->isVisible() && box->isChecked()) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            clicked = !box->isChecked();
        }
        if (auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK)))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    SendMessage(WindowFromObject(s.widget), WM_COMMAND, 32902, 0);
    return clicked;
}

// The minor ticks switched off on the XY page leave the Renko chart's axis without them, and
// the chart's saved status brings it back so after the screen opens again.
TEST(SpecialChartAxis, MinorTicksSwitchedOffOnTheXYPageStayOffAfterReopening)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    ASSERT_EQ(MinorTicksOf(*block), 1) << "the sample's axis starts with minor ticks";
    ASSERT_TRUE(UntickMinorTicksOnTheXYPage(s)) << "the XY page showed no ticked minor-tick box";
    ASSERT_TRUE(WaitUntil([&] { return MinorTicksOf(*block) == 0; })) << "the axis kept its minor ticks";

    QPointer<CShellChildFrame> screen(ScreenOf(s.widget));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the screen did not close";
    SpecialScreen again;
    OpenSpecialScreen(terminal, again);
    if (HasFatalFailure())
        return;
    CCalcBlock* reopened = again.pane->GetCalcBlock(0);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(again.pane->GetObjPriceType(), kAxisScreenRenko);
    EXPECT_EQ(MinorTicksOf(*reopened), 0) << "the reopened chart's axis has its minor ticks back";
}

// The date line a tool's tooltip gives for a point at a data index: from the Renko bricks.
QString BrickDateLine(CBasicBlock& pane, int index)
{
    const double date = pane.GetPacket(7)->GetValue(PDT_DATETIME, index);
    return date == DBL_MAX ? QStringLiteral("일시:N/A\n")
                           : QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(date, 18, 0, 0));
}

// A trend line and a horizontal line drawn on the Renko chart; the mouse resting on each
// shows its name, and the trend line's two points by their bricks' dates and their prices,
// the horizontal line its price alone.
TEST(SpecialChartToolTip, TheLineUnderTheMouseShowsItsNameAndItsPointsByTheBricks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    s.window->RedrawChart();
    const CRect& r = block->m_rcBlock;
    const auto draw = [&](ENANALToolType type, QPoint from, QPoint to) {
        s.pane->SetANALContinue(0);
        s.pane->SetANALToolType(type);
        s.pane->SetANALNewDraw(1);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(s.widget, to);
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    };
    const QPoint a(r.left + r.Width() / 5, r.top + r.Height() / 3), b(r.left + 2 * r.Width() / 5, r.top + r.Height() / 2);
    const QPoint level(r.left + 3 * r.Width() / 5, r.top + 3 * r.Height() / 4);
    draw(ANAL_TOOL_TREND_LINE, a, b);
    draw(ANAL_TOOL_HORZ_LINE, level, level);
    ASSERT_EQ(block->m_arrTool.size(), 2) << "a trend line and a horizontal line";
    s.window->RedrawChart();

    // A price line: the label and a number.
    const QRegularExpression priceLine(QStringLiteral("^가격:-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    const CANALDraw& trend = *block->m_arrTool.at(0);
    const QStringList trendTip = {QStringLiteral("직선추세선$"), BrickDateLine(*s.pane, trend.GetDataXIndex(0)).chopped(1),
                                  QString(), BrickDateLine(*s.pane, trend.GetDataXIndex(1)).chopped(1), QString()};
    const QStringList levelTip = {QStringLiteral("수평선$"), QString()};
    // The lines of the tooltip shown: those given exactly, and a price line where none is.
    const auto shows = [&](const QStringList& expected) {
        const QString text = s.pane->GetToolTipExText();
        if (!text.endsWith(u'\n'))
            return false;
        const QStringList lines = text.chopped(1).split(u'\n');
        if (lines.size() != expected.size())
            return false;
        for (int i = 0; i < lines.size(); ++i)
            if (expected[i].isEmpty() ? !priceLine.match(lines[i]).hasMatch() : lines[i] != expected[i])
                return false;
        return true;
    };

    // Moved in the chart's own window, without a button.
    QWidget* top = s.widget->window();
    const auto rest = [&](QPoint at, const QStringList& expected) {
        // A hand coming to rest moves more than once over the same bar.
        QTest::mouseMove(top->windowHandle(), s.widget->mapTo(top, at - QPoint(1, 0)));
        QTest::mouseMove(top->windowHandle(), s.widget->mapTo(top, at));
        EXPECT_TRUE(WaitUntil([&] { return shows(expected); }, 3000))
            << "at (" << at.x() << "," << at.y() << "): \"" << s.pane->GetToolTipExText().toStdString() << "\", not \""
            << expected.join(u'|').toStdString() << "\"";
    };
    rest(QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), trendTip);
    rest(QPoint(r.left + r.Width() / 2, level.y()), levelTip);
    const CRect tipRect = s.pane->GetToolTipExRect();
    EXPECT_GT(tipRect.Width(), 0);
    EXPECT_GT(tipRect.Height(), 0) << "the tooltip of two lines has a height";
}

// The context menu's data grid over the Renko chart: its columns are the bricks' date, open,
// high, low and close with the change against the brick before, one row per brick, newest
// first, each brick's close as the chart holds it.
TEST(SpecialChartDataGrid, TheContextMenusGridListsTheBricks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    const CPacketMemory* bricks = s.pane->GetPacket(7);
    ASSERT_TRUE(bricks && bricks->GetPacketSize() > 1);
    const int n = bricks->GetPacketSize();

    SendMessage(WindowFromObject(s.widget), WM_COMMAND, 32818, 0); // "데이터보기"
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return grid->isVisible(); })) << "the grid did not show";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bricks.csv"));
    grid->SaveDataToExcel(path, 0);
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], encoding='cp949', newline='') as f:\n"
        "    rows = [r for r in csv.reader(f) if r]\n"
        "print(json.dumps(rows))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    ASSERT_TRUE(run.ok()) << run.err.constData();
    const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
    ASSERT_GE(rows.size(), 2) << run.out.constData();
    QStringList heading;
    for (const QJsonValue& cell : rows.first().toArray())
        heading << cell.toString();
    EXPECT_EQ(heading, (QStringList{QStringLiteral("[일시]"), QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("저가"),
                                    QStringLiteral("종가"), QStringLiteral("대비"), QStringLiteral("대비율")}))
        << heading.join(u'|').toStdString();
    ASSERT_EQ(rows.size() - 1, n) << "one row per brick";
    for (int row = 1; row < rows.size(); ++row) {
        const int brick = n - row; // newest first
        const QString close = rows.at(row).toArray().at(4).toString().remove(u',');
        EXPECT_DOUBLE_EQ(close.toDouble(), bricks->GetValue(PDT_CLOSE, brick)) << "row " << row;
    }
}

// The tool bar's horizontal line on the Renko chart: its button arms the tool, a click on the
// chart draws a line from the block's left to its right side at the clicked price, and the
// button shows whether the tool stays for another line (continuous drawing) or went. Dragged down by its body the line keeps
// spanning the block, at the price it was dropped at, with the newest brick's close as its
// second value.
TEST(SpecialChartToolBar, AHorizontalLineSpansTheRenkoChartAndFollowsADrag)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    QWidget* screen = ScreenOf(s.widget);
    ASSERT_TRUE(screen);
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(screen)) != nullptr; })) << "no tool bar on the chart";
    QPushButton* horizontal = strip->GetButton(1100 + ANAL_TOOL_HORZ_LINE);
    ASSERT_TRUE(horizontal && horizontal->isVisible()) << "no horizontal-line button";
    QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_HORZ_LINE; }))
        << "the tool is not armed: " << s.pane->GetANALToolType();

    s.window->RedrawChart();
    const CRect r = block->m_rcBlock;
    const QPoint at(r.left + r.Width() / 2, r.top + r.Height() / 3);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(WaitUntil([&] { return block->m_arrTool.size() == 1; })) << "no line drawn";
    const CANALDraw& line = *block->m_arrTool.at(0);
    EXPECT_EQ(line.m_eANALToolType, ANAL_TOOL_HORZ_LINE);
    EXPECT_EQ(line.GetDataPoint(0), CPoint(r.left, at.y()));
    EXPECT_EQ(line.GetDataPoint(1), CPoint(r.right, at.y()));
    // Outside continuous drawing the tool goes and the button lets go; in it both stay.
    const bool continuous = s.pane->IsANALContinue() == 1;
    ASSERT_TRUE(WaitUntil([&] {
        return horizontal->isChecked() == continuous
               && s.pane->GetANALToolType() == (continuous ? ANAL_TOOL_HORZ_LINE : ANAL_TOOL_NONE);
    })) << "continuous " << continuous << ": the button " << horizontal->isChecked() << ", the tool "
        << s.pane->GetANALToolType();
    if (continuous)
        QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; })) << "the tool stays armed";

    // Grabbed by its body and dropped lower: still from side to side, at the lower price.
    s.window->RedrawChart();
    const double before = line.GetDataYValue(0);
    const QPoint grab(r.left + r.Width() / 4, at.y()), drop(r.left + r.Width() / 3, r.top + 2 * r.Height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(s.widget, QPoint(grab.x() + 2, grab.y() + 10));
    QTest::mouseMove(s.widget, drop);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, drop);
    ASSERT_TRUE(WaitUntil([&] { return line.GetDataPoint(0).y == drop.y(); }))
        << "the line is at y " << line.GetDataPoint(0).y << ", not " << drop.y();
    EXPECT_EQ(line.GetDataPoint(0).x, r.left);
    EXPECT_EQ(line.GetDataPoint(1), CPoint(r.right, drop.y()));
    EXPECT_LT(line.GetDataYValue(0), before) << "dropped lower, the line stands at a lower price";
    const CPacketMemory* bricks = s.pane->GetPacket(7);
    EXPECT_DOUBLE_EQ(line.GetDataYValue(1), bricks->GetValue(PDT_CLOSE, bricks->GetPacketSize() - 1))
        << "the second value is the newest brick's close";
}

// The text tool on the Renko chart: a click opens the in-place box there, the user types,
// and as the box loses the focus the chart window hands the text to the special block,
// whose new text holds it in the box the user typed into.
TEST(SpecialChartText, TheTextToolTakesTheTypedTextOnTheRenkoChart)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    s.window->RedrawChart();
    QApplication::setActiveWindow(s.widget->window());
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_TEXT);
    s.pane->SetANALNewDraw(1);
    const CRect r = block->m_rcBlock;
    const QPoint at(r.left + r.Width() / 3, r.top + r.Height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(block->m_arrTool.size(), 1) << "no text placed";
    CANALTextEdit* box = nullptr;
    for (CANALTextEdit* edit : s.widget->findChildren<CANALTextEdit*>())
        if (edit->isVisible())
            box = edit;
    ASSERT_TRUE(box) << "no text box over the chart";
    QTest::keyClicks(box, QStringLiteral("Brick top"));
    s.widget->setFocus(Qt::OtherFocusReason);
    const CANALDraw& text = *block->m_arrTool.at(0);
    EXPECT_TRUE(WaitUntil([&] { return text.m_strTextString == QStringLiteral("Brick top"); }, 3000))
        << "the text is \"" << text.m_strTextString.toStdString() << "\"";
    EXPECT_EQ(text.GetDataPoint(0), CPoint(at.x(), at.y())) << "the text stands where it was typed";
}

// A trend line selected on the Renko chart moves with the arrow keys: Right one brick later
// (its points take the later bricks' dates), Left back again.
TEST(SpecialChartKeys, TheArrowKeysMoveTheSelectedLineByBricks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kAxisScreenRenko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    s.window->RedrawChart();
    const CRect r = block->m_rcBlock;
    const QPoint a(r.left + r.Width() / 4, r.top + r.Height() / 3), b(r.left + r.Width() / 2, r.top + r.Height() / 2);
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    s.pane->SetANALNewDraw(1);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(s.widget, b);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, b);
    ASSERT_EQ(block->m_arrTool.size(), 1) << "no line drawn";
    s.window->RedrawChart();
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, (a + b) / 2);
    ASSERT_TRUE(WaitUntil([&] { return block->m_nSelANAL == 0; })) << "the click selected no line";
    const CANALDraw& line = *block->m_arrTool.at(0);
    const int first = line.GetDataXIndex(0), second = line.GetDataXIndex(1);
    const CPacketMemory* bricks = s.pane->GetPacket(7);
    ASSERT_LT(second + 1, bricks->GetPacketSize()) << "the line ends before the newest brick";

    QTest::keyClick(s.widget, Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return line.GetDataXIndex(0) == first + 1; })) << "Right moved the line to "
                                                                                  << line.GetDataXIndex(0);
    EXPECT_EQ(line.GetDataXIndex(1), second + 1);
    EXPECT_DOUBLE_EQ(line.GetDataXValue(0), bricks->GetValue(PDT_DATETIME, first + 1));
    EXPECT_DOUBLE_EQ(line.GetDataXValue(1), bricks->GetValue(PDT_DATETIME, second + 1));
    QTest::keyClick(s.widget, Qt::Key_Left);
    ASSERT_TRUE(WaitUntil([&] { return line.GetDataXIndex(0) == first; })) << "Left left the line at "
                                                                              << line.GetDataXIndex(0);
    EXPECT_DOUBLE_EQ(line.GetDataXValue(1), bricks->GetValue(PDT_DATETIME, second));
}

} // namespace
