// The data grid window offscreen, fed as the chart window feeds it: its rows and cells, the
// edit panel's messages, the frame's buttons, tooltips and docking, and the exports that its
// buttons and menu start (save dialogs and openers replaced, files in a temporary folder).
#include "DataWindowTestSupport.h"

#include "ChartDialogs/DataWindowIds.h"
#include "data/DataGridList.h"

#include "ChartKernel/CandleCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/WidgetMessages.h"
#include "GridKit/UGCell.h"
#include "RecordingWindow.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace data_grid_dlg_test {

using namespace data_windows;
using namespace data_window_tests;

// Cells are read as CellText(column, row), row 0 being the newest. A fed row is one text whose
// fields each end in '@', and the texts stay in m_arrRows, so the checks compare that list with
// what the cells show. The steps build on each other: each feed starts from the table the one
// before it left.
TEST_F(DataGrid, FeedsKeepTheNewestRowOnTopAndTheCellsFollowTheRows)
{
    EXPECT_EQ(grid.DataList()->GetNumberCols(), 6);
    // Row -1 is the heading row of the grid control, so this reads a title and not a value.
    EXPECT_EQ(grid.DataList()->QuickGetText(0, -1), QStringLiteral("[일시]"));
    EXPECT_EQ(CellText(4, 0), QStringLiteral("1,050"));
    EXPECT_EQ(CellText(0, 2), QStringLiteral("2018/02/26"));

    grid.AddBlockObjValueList(QStringLiteral("2018/03/02@1,060@1,070@1,040@1,065@10@"), 1);
    EXPECT_EQ(grid.DataList()->GetNumberRows(), 4);
    EXPECT_EQ(CellText(0, 0), QStringLiteral("2018/03/02"));
    // The shifting feed keeps the row count. The four rows ran from 2018/03/02 down to 2018/02/26;
    // 2018/03/05 goes in on top and 2018/02/26 drops off, which leaves 2018/02/27 in row 3.
    grid.AddShiftBlockObjValueList(QStringLiteral("2018/03/05@1@2@1@2@3@"));
    EXPECT_EQ(grid.m_arrRows.size(), 4);
    EXPECT_EQ(CellText(0, 0), QStringLiteral("2018/03/05"));
    EXPECT_EQ(CellText(0, 3), QStringLiteral("2018/02/27"));
    // An index of -1 is accepted and lands on the newest row: its open, column 1 of row 0, turns
    // to 9.
    grid.UpdateBlockObjValueList(QStringLiteral("2018/03/05@9@9@9@9@9@"), -1, 1);
    EXPECT_EQ(CellText(1, 0), QStringLiteral("9"));
    // With four rows, 0 to 3, index 4 is the first one past the end. The update is dropped and
    // must not append a fifth row.
    grid.UpdateBlockObjValueList(QStringLiteral("past the rows@"), 4, 1);
    EXPECT_EQ(grid.m_arrRows.size(), 4);

    // The colour is read from the cell the grid hands out, which ties the control to the
    // newest-row colour that CellFor gives in the model tests.
    CUGCell newest;
    grid.DataList()->GetCell(1, 0, &newest);
    EXPECT_EQ(newest.GetBackColor().GetQColor(), QColor(0x90, 0xEE, 0x90));

    // With the table emptied there is no row to shift out, and the shifting feed must not add a
    // first one.
    grid.ClearViewData_List();
    grid.AddShiftBlockObjValueList(QStringLiteral("x@"));
    EXPECT_TRUE(grid.m_arrRows.isEmpty());
}

// The two-column form sets each title beside the text of the same index; the next titles
// bring the table back.
TEST_F(DataGrid, TheTwoColumnFormPutsEachTitleBesideItsValue)
{
    grid.DrawCurrentDataList();
    EXPECT_EQ(grid.DataList()->GetNumberCols(), 2);
    EXPECT_EQ(grid.DataList()->QuickGetText(0, -1), QStringLiteral("항목"));
    EXPECT_EQ(grid.DataList()->QuickGetText(1, -1), QStringLiteral("값"));
    // The row count follows the titles and not the fed rows, so titles beyond the last row text
    // still get a line, with an empty value.
    ASSERT_EQ(grid.DataList()->GetNumberRows(), long(grid.m_arrTitles.size()));
    EXPECT_EQ(CellText(0, 1), grid.m_arrTitles.at(1));
    EXPECT_EQ(CellText(1, 1), grid.m_arrRows.at(1));
    EXPECT_EQ(CellText(1, long(grid.m_arrTitles.size()) - 1), QString()) << "no text of that index";

    // The form is not sticky: feeding titles and rows again restores six columns, and column 0
    // holds dates once more.
    Refill();
    EXPECT_EQ(grid.DataList()->GetNumberCols(), 6);
    EXPECT_EQ(CellText(0, 2), QStringLiteral("2018/02/26"));
}

// Closing only hides the window. The object lives on, which is why a later ShowDataWindow can
// bring the same one back without a new feed.
TEST_F(DataGrid, CloseHidesTheWindowAndTellsTheOwnerButEscapeDoesNot)
{
    // The key event goes straight to the window, so the result does not depend on which widget has
    // the focus.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&grid, &escape);
    EXPECT_TRUE(grid.isVisible());
    grid.PressFrameButton(CDataGridDlg::BTN_CLOSE);
    // Pending events run before the checks, so an effect of the button that was merely queued has
    // arrived as well.
    QApplication::processEvents();
    EXPECT_FALSE(grid.isVisible());
    const RecordingWindow::Message* closed = owner.Last(WM_CHART_DATAGRID_UPDATE);
    ASSERT_TRUE(closed);
    // On this message a wParam of -1 with a zero lParam reports the close.
    EXPECT_EQ(closed->wParam, WPARAM(-1));
    EXPECT_EQ(closed->lParam, 0);
    // The next switch-on shows the same window again.
    grid.ShowDataWindow(1);
    EXPECT_TRUE(grid.isVisible());
}

// The owner's records are counted as well as read, since a repeated click or a second Apply must
// add no message. In each sent bar dExtra carries the row it concerns: 1 for the changed row, -1
// for a new bar that has no row yet, 2 for the deleted one.
TEST_F(DataGrid, EditPanelSendsClicksChangesNewBarsAndDeletes)
{
    EnterEditMode();
    // Click and selection change are separate calls. The click tells the owner which row is meant;
    // the selection change comes before the panel is read.
    grid.OnDataListClicked(1);
    const RecordingWindow::Message* clicked = owner.Last(WM_CHART_DATAGRID_EDIT);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->wParam, DATAGRID_EDIT_CLICKED);
    EXPECT_EQ(clicked->lParam, 1);
    grid.OnDataListClicked(1); // the same row again: nothing
    EXPECT_EQ(owner.Count(WM_CHART_DATAGRID_EDIT), 1);
    grid.OnDataListSelChange(1);
    ASSERT_EQ(grid.ValueList()->GetItemText(0, 1), QStringLiteral("20180227"));

    // One change, two clicks on Apply: one message.
    grid.ValueList()->SetItemText(ValueRow(QStringLiteral("종가")), 1, QStringLiteral("1,001"));
    grid.OnApplyButton();
    grid.OnApplyButton();
    ASSERT_EQ(owner.bars.size(), 1);
    EXPECT_EQ(owner.Last(WM_CHART_DATAGRID_EDIT)->wParam, DATAGRID_EDIT_CHANGE);
    EXPECT_EQ(owner.bars[0].dClose, 1001.0);
    EXPECT_EQ(owner.bars[0].dExtra, 1.0);

    // Add: Cancel in the question changes nothing; OK proposes the next day.
    boxAnswer = IDCANCEL;
    grid.OnAddButton();
    EXPECT_EQ(grid.m_bAddMode, 0);
    EXPECT_EQ(grid.ValueList()->GetItemText(0, 1), QStringLiteral("20180227"));
    ASSERT_EQ(boxes.size(), 1);
    // Each recorded box is its title and its text joined by '|'.
    EXPECT_EQ(boxes[0], QStringLiteral("경고|리얼 데이터 수신이 중지 됩니다 계속 진행하시겠습니까?"));
    boxAnswer = IDOK;
    grid.OnAddButton();
    EXPECT_EQ(grid.m_bAddMode, 1);
    // The proposal does not follow the bar on display: the day after 20180227 would be 20180228.
    // It follows the newest bar, which gives 1 March.
    EXPECT_EQ(grid.ValueList()->GetItemText(0, 1), QStringLiteral("20180301"));
    // Nothing has been typed since the proposal. In add mode Apply sends the bar all the same, and
    // then leaves the mode.
    grid.OnApplyButton();
    ASSERT_EQ(owner.bars.size(), 2);
    EXPECT_EQ(owner.Last(WM_CHART_DATAGRID_EDIT)->wParam, DATAGRID_EDIT_ADD);
    EXPECT_EQ(owner.bars[1].dExtra, -1.0);
    EXPECT_EQ(owner.bars[1].dDateTime, 20180301.0);
    EXPECT_EQ(grid.m_bAddMode, 0);

    // Delete the clicked row; without one nothing happens.
    grid.OnMenuCommand(ID_GRID_DELETE_ROW);
    EXPECT_EQ(owner.bars.size(), 2);
    grid.OnDataListClicked(2);
    grid.OnMenuCommand(ID_GRID_DELETE_ROW);
    ASSERT_EQ(owner.bars.size(), 3);
    EXPECT_EQ(owner.Last(WM_CHART_DATAGRID_EDIT)->wParam, DATAGRID_EDIT_DELETE);
    EXPECT_EQ(owner.bars[2].dExtra, 2.0);
    // The grid takes the row out of its own list and out of the control before the command
    // returns; no new feed is needed.
    EXPECT_EQ(grid.m_arrRows.size(), 2);
    EXPECT_EQ(grid.DataList()->GetNumberRows(), 2);
    // Row 2 was the last of three. No row moves up into its place, so no row stays clicked and a
    // second delete would do nothing.
    EXPECT_EQ(grid.m_nClickedRow, -1);
}

// Two guards are covered: the range check on a value while it is typed, which decides whether the
// candle follows, and the chart kinds for which the whole panel is switched off.
TEST_F(DataGrid, TypedPricesStayInTheCandlesRangeAndSpecialChartsCannotBeEdited)
{
    EnterEditMode();
    // The newest bar is loaded into the panel and the candle, so the close starts at 1,050.
    grid.OnDataListSelChange(0);
    const int close = ValueRow(QStringLiteral("종가"));
    ASSERT_GE(close, 0);
    // The edit message carries just the typed text. The selected line is what tells the handler
    // which value is being typed.
    grid.ValueList()->SetItemState(close, LVIS_SELECTED, LVIS_SELECTED);
    // The previous close is the close itself (no change column): 1,050 x 1.15 = 1,207.5.
    const QString tooHigh = QStringLiteral("1,208");
    // The message passes a pointer to the text. SendMessage returns only after the handler has
    // run, so a local string is enough; a posted message would need a text that outlives this
    // scope.
    SendMessage(grid.GetSafeHwnd(), WM_LISTCTRLEX_EDITCHANGE, 0, reinterpret_cast<LPARAM>(&tooHigh));
    EXPECT_EQ(grid.Candle()->GetCandleValue().dClose, 1050.0);
    const QString inRange = QStringLiteral("1,200");
    SendMessage(grid.GetSafeHwnd(), WM_LISTCTRLEX_EDITCHANGE, 0, reinterpret_cast<LPARAM>(&inRange));
    EXPECT_EQ(grid.Candle()->GetCandleValue().dClose, 1200.0);

    // Kinds 10 to 14 lock the value list, the Apply button and the candle together. If one stayed
    // open, a bar of such a chart could still be altered through it.
    for (int kind = 10; kind <= 14; ++kind) {
        grid.ReloadDataModify(kind);
        EXPECT_FALSE(grid.ValueList()->isEnabled()) << kind;
        EXPECT_FALSE(grid.ApplyButton()->isEnabled()) << kind;
        EXPECT_EQ(grid.Candle()->m_bEnableCtrl, 0) << kind;
    }
    // The lock is not final: an ordinary kind after a special one opens the controls again.
    grid.ReloadDataModify(0);
    EXPECT_TRUE(grid.ValueList()->isEnabled());
    EXPECT_TRUE(grid.AddButton()->isEnabled());
}

// The button places are worked out from the window's width, so each resize moves them. The test
// therefore asks ButtonRect again for every position instead of keeping one.
TEST_F(DataGrid, FrameButtonsTooltipsAndDocking)
{
    grid.resize(200, 150);
    EXPECT_EQ(grid.ButtonRect(CDataGridDlg::BTN_FIX).left(), 74);
    // QRect's right() is the last pixel inside the rectangle. At a width of 200 the button ends
    // with pixel 191, which leaves 8 pixels to the edge.
    EXPECT_EQ(grid.ButtonRect(CDataGridDlg::BTN_CLOSE).right(), 191);
    EXPECT_EQ(grid.ButtonRect(CDataGridDlg::BTN_EDIT).top(), 10);
    EXPECT_EQ(grid.ButtonRect(CDataGridDlg::BTN_EDIT).height(), 15);

    // The move is sent with no mouse button held, so it counts as hovering and not as a drag.
    const auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
    };
    moveTo(grid.ButtonRect(CDataGridDlg::BTN_FIX).center());
    EXPECT_EQ(grid.toolTip(), QStringLiteral("데이터 고정"));
    moveTo(grid.ButtonRect(CDataGridDlg::BTN_EXCEL).center());
    EXPECT_EQ(grid.toolTip(), QStringLiteral("Excel로 저장"));
    // This point is on the strip but left of the first tested button, which starts at 74. The
    // tooltip must be cleared here and not keep the last button's text.
    moveTo(QPoint(20, 12));
    EXPECT_TRUE(grid.toolTip().isEmpty());

    // The fix button flips its flag; edit mode twice gives the view layout back.
    grid.PressFrameButton(CDataGridDlg::BTN_FIX);
    EXPECT_EQ(grid.IsFixDataViewPos(), 1);
    // The window is widened first so that the list still has room once the panel takes its fixed
    // width.
    grid.resize(800, 150);
    grid.PressFrameButton(CDataGridDlg::BTN_EDIT);
    EXPECT_EQ(grid.DataList()->width(), grid.ClientRect().width() - CDataGridDlg::kPanelWidth);
    grid.PressFrameButton(CDataGridDlg::BTN_EDIT);
    EXPECT_FALSE(grid.Candle()->isVisible());
    // Leaving edit mode gives the list the whole client area, and its columns are spread evenly
    // over it again.
    EXPECT_EQ(grid.DataList()->geometry(), grid.ClientRect());
    for (int c = 1; c < grid.DataList()->GetNumberCols(); ++c)
        EXPECT_EQ(grid.DataList()->GetColWidth(c), grid.DataList()->GetColWidth(0)) << c;

    // A double click on the strip docks the moved window under its owner again.
    grid.move(5, 5);
    // The point lies left of the buttons, so the double click reaches the strip itself.
    const QPoint strip(30, 12);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(strip), QPointF(grid.mapToGlobal(strip)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &click);
    // Bottom edges are compared as y plus height, since QRect's bottom() is one pixel less. Left
    // edge, width and bottom edge match the owner's, and the height goes from 150 to the docked
    // 120.
    const QRect ownerOnScreen(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    EXPECT_EQ(grid.x(), ownerOnScreen.x());
    EXPECT_EQ(grid.y() + grid.height(), ownerOnScreen.y() + ownerOnScreen.height());
    EXPECT_EQ(grid.width(), owner.width());
    EXPECT_EQ(grid.height(), 120);

    owner.resize(1, 400);
    // An owner only one pixel wide gives no usable place to dock to, and the call reports this
    // with 0.
    EXPECT_EQ(grid.InitMousePosition(0), 0);
}

// The replaced dialog returns whatever answer holds when it is called, so each part of the test
// sets answer first and then presses a button. The extension of the returned path, not the
// proposed one, selects the file form.
TEST_F(DataGrid, ButtonsAndMenuExportThroughTheSaveDialog)
{
    QStringList asked;
    QString answer = folder.filePath(QStringLiteral("table.csv"));
    CDataGridDlg::SetSaveFileDialog([&](const QString& proposed, const QString& filter, const QString& ext) {
        asked.append(proposed + u'|' + ext + u'|' + filter);
        return answer;
    });
    QStringList opened;
    // The kind is put in front of the path, so one comparison checks both; the spreadsheet export
    // opens with kind 0.
    CDataGridDlg::SetFileOpener([&](int kind, const QString& path) { opened.append(QString::number(kind) + path); });

    grid.PressFrameButton(CDataGridDlg::BTN_EXCEL);
    ASSERT_EQ(asked.size(), 1);
    // Only the end is compared, which leaves the folder in front of the proposed name open. The
    // name joins the item and its period.
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("삼성전자(1일).xls|xls|Excel Files(*.xls)|*.xls|Excel Files(*.csv)|*.csv||")))
        << asked[0].toStdString();
    EXPECT_EQ(opened, QStringList{u'0' + answer});
    QFile csv(answer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Raw bytes are compared to pin down the encoding: the two Hangul syllables of the heading
    // take two bytes each, where UTF-8 would need three.
    EXPECT_TRUE(csv.readAll().startsWith("[\xC0\xCF\xBD\xC3],"));
    // A press flag left set would keep its button drawn as pressed, so all four must be back at
    // zero after the export.
    EXPECT_EQ(grid.m_bPress, (std::array<int, 4>{}));

    // The page asks the chart for its image first ([IMAGE] Html is 1 unless set).
    answer = folder.filePath(QStringLiteral("page.html"));
    grid.PressFrameButton(CDataGridDlg::BTN_HTML);
    // The owner is asked for the image under the very path chosen for the page.
    EXPECT_EQ(owner.imagePaths, QStringList{answer});
    EXPECT_TRUE(QFile::exists(answer));
    // The setting is read at each export, so writing it now affects the next press. The count of
    // image requests stays at one.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("IMAGE"), QStringLiteral("Html"), QStringLiteral("0"),
                                          folder.filePath(QStringLiteral("MainProperty.inf"))));
    grid.PressFrameButton(CDataGridDlg::BTN_HTML);
    EXPECT_EQ(owner.imagePaths.size(), 1);

    // One sheet of the old spreadsheet form holds 65,535 rows: a longer table is not cut
    // short but refused with a message that names the .csv form, and no file is written.
    const QStringList shortRows = grid.m_arrRows;
    // The loop stops at 65,536 rows, one above the limit and so the smallest table that must be
    // refused.
    while (grid.m_arrRows.size() <= 65535)
        grid.m_arrRows.append(grid.m_arrRows.constFirst());
    answer = folder.filePath(QStringLiteral("long.xls"));
    opened.clear();
    boxes.clear();
    grid.PressFrameButton(CDataGridDlg::BTN_EXCEL);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("데이터저장 실패|"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("65,535")) && boxes[0].contains(QStringLiteral(".csv")))
        << boxes[0].toStdString();
    EXPECT_FALSE(QFile::exists(answer));
    EXPECT_TRUE(opened.isEmpty());
    answer = folder.filePath(QStringLiteral("long.csv"));
    grid.PressFrameButton(CDataGridDlg::BTN_EXCEL);
    EXPECT_TRUE(QFile::exists(answer)) << "the .csv form takes the whole table";
    grid.m_arrRows = shortRows;

    // A cancelled dialog writes nothing.
    answer.clear();
    opened.clear();
    grid.PressFrameButton(CDataGridDlg::BTN_TEXT);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(grid.m_bPress, (std::array<int, 4>{}));

    // The menu: its three commands, the clipboard one confirmed by a box.
    QMenu menu;
    // The menu is filled but never shown, as a shown popup would wait for the user. Each action
    // carries its command id as data, and separators are noted as 0 so that their place is checked
    // too.
    grid.FillContextMenu(menu);
    QList<int> ids;
    for (const QAction* action : menu.actions())
        ids.append(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids, (QList<int>{int(ID_GRID_DELETE_ROW), 0, int(ID_GRID_SAVE_EXCEL), int(ID_GRID_SAVE_CLIPBOARD)}));
    grid.OnMenuCommand(ID_GRID_SAVE_CLIPBOARD);
    // Every heading, the last one included, is followed by a tab, and the line ends in a carriage
    // return and line feed.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("[일시]\t시가\t고가\t저가\t종가\t거래량\t\r\n")));
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("데이터저장 완료|데이터 저장이 완료되었습니다")));
}

// Paints of a window and everything in it.
class WindowPaints : public QObject {
public:
    // A filter on the application sees the events of all its widgets, so children of the window
    // are counted without a filter on each of them. The window is held by reference and must
    // outlive this object.
    explicit WindowPaints(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == &m_window || m_window.isAncestorOf(widget)))
                ++paints;
        // Returning false lets the event go on to its widget; true would suppress the painting
        // that is being counted.
        return false;
    }

private:
    QWidget& m_window;
};

// A live tick hands the grid the newest row again: a row that changed is shown as the cells'
// text, one as it stands paints nothing and leaves every cell as it was.
TEST_F(DataGrid, TheNewestRowAsItStandsPaintsNothing)
{
    // Repaints are posted, and handling one event can post another, so a single pass might leave
    // some for the next step to count. Three rounds drain them.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    };
    const auto cells = [&] {
        QStringList texts;
        for (long row = 0; row < grid.DataList()->GetNumberRows(); ++row)
            for (int col = 0; col < grid.DataList()->GetNumberCols(); ++col)
                texts << CellText(col, row);
        return texts.join(QLatin1Char('|'));
    };
    // Each false step repeats the row before it. The third step changes the high, the close and
    // the volume but keeps the date, as a live tick does.
    const struct Step {
        const char* row;
        bool paints;
    } steps[] = {
        {"2018/02/28@1,060@1,070@1,040@1,065@10@", true},
        {"2018/02/28@1,060@1,070@1,040@1,065@10@", false},
        {"2018/02/28@1,060@1,080@1,040@1,075@12@", true},
        {"2018/02/28@1,060@1,080@1,040@1,075@12@", false},
    };
    // Paints left over from showing and filling the window are drained before the counter exists;
    // otherwise they would be charged to the first step.
    settle();
    WindowPaints counter(grid);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        const QString before = cells();
        counter.paints = 0;
        grid.UpdateBlockObjValueList(QString::fromUtf8(step.row), 0, 1);
        settle();
        EXPECT_EQ(grid.m_arrRows.value(0), QString::fromUtf8(step.row));
        // Field 4 of the row is the close, so the first step must show 1,065 in column 4.
        EXPECT_EQ(CellText(4, 0), QString::fromUtf8(step.row).section(QLatin1Char('@'), 4, 4));
        // Only whether anything was painted is compared, since the number of paints may vary with
        // how updates are merged.
        EXPECT_EQ(counter.paints > 0, step.paints);
        if (!step.paints)
            EXPECT_EQ(cells(), before);
    }
}

} // namespace data_grid_dlg_test
