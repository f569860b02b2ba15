/*
 * Gives the data window tests a shown owner window and, for the grid, a filled dialog on top of
 * it. What the grid sends arrives in the owner's WindowProc and is kept there, while message boxes
 * go to a hook that notes them and answers at once.
 */
#pragma once

// The fixtures of the data windows' tests: a chart window that keeps what the windows send,
// and a data grid fed as the chart window feeds it.

#include "ChartDialogs/DataGridDlg.h"

#include "ChartKernel/CandleCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "GridKit/UGCell.h"
#include "RecordingWindow.h"
#include "data/DataGridList.h"

#include "platform/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace data_window_tests {

// The chart window: it keeps a copy of every bar the grid sends.
class GridOwner : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The bar is copied during the call, so a test can read it after the sender's object is
        // gone. The range check needs the edit codes from ADD to DELETE to be consecutive.
        if (message == WM_CHART_DATAGRID_EDIT && wParam >= DATAGRID_EDIT_ADD && wParam <= DATAGRID_EDIT_DELETE)
            bars.append(*reinterpret_cast<const tagPacketCoreData*>(lParam));
        if (message == WM_CHART_DATAGRID_EDIT && wParam == DATAGRID_EDIT_SAVE_IMAGE)
            imagePaths.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<tagPacketCoreData> bars;
    QStringList imagePaths;
};

const QString kTitles = QStringLiteral("[일시]@시가@고가@저가@종가@거래량@\n@");
// Each field ends with @, in the order of the titles: the first bar opens at 1,000, peaks at
// 1,100, bottoms at 900 and closes at 1,050 on a volume of 500.
const QStringList kRows = {QStringLiteral("2018/02/28@1,000@1,100@900@1,050@500@"),
                           QStringLiteral("2018/02/27@990@1,000@980@995@400@"),
                           QStringLiteral("2018/02/26@970@990@960@985@300@")};

class DataGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(800, 400);
        owner.move(50, 50);
        owner.show();
        ASSERT_TRUE(grid.CreateDataGridDlg(&owner));
        grid.SetPathChtUser(folder.path());
        grid.SetChtTRNumber(QString());
        Refill();
        ASSERT_EQ(grid.InitMousePosition(0), 1);
        grid.ShowDataWindow(1);
        // boxAnswer is read when a box comes up, so a test can change it just before the action
        // that asks.
        previousBox = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT) {
            boxes.append(caption + u'|' + text);
            return boxAnswer;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        SetMessageBoxHook(previousBox);
        CDataGridDlg::SetSaveFileDialog({});
        CDataGridDlg::SetFileOpener({});
    }

    // What the chart window does on every show.
    void Refill()
    {
        grid.SetFloatPoint(0);
        grid.SetShiftXSize(0);
        grid.SetBaseCodeName(QStringLiteral("삼성전자"), QStringLiteral("1일"));
        grid.SetPacketPeriod(4);
        grid.SetPacketFreqValue(1);
        // Cleared before the rows are added one by one; the values are set once all of them are
        // in.
        grid.ClearViewData_List();
        grid.SetBlockObjTitles(kTitles);
        for (const QString& row : kRows)
            grid.AddBlockObjValueList(row, 0);
        grid.SetBlockObjValues();
    }

    QString CellText(int col, long row) const
    {
        CUGCell cell;
        grid.DataList()->GetCell(col, row, &cell);
        return cell.GetText();
    }

    int ValueRow(const QString& name) const
    {
        for (int i = 0; i < grid.ValueList()->GetItemCount(); ++i) {
            if (grid.ValueList()->GetItemText(i, 0) == name)
                return i;
        }
        return -1;
    }

    // A failed assertion here ends only this helper; the calling test goes on unless it checks
    // HasFatalFailure.
    void EnterEditMode()
    {
        grid.PressFrameButton(CDataGridDlg::BTN_EDIT);
        ASSERT_TRUE(grid.Candle()->isVisible());
    }

    QTemporaryDir folder;
    GridOwner owner;
    // Declared after folder and owner, so it is destroyed before both.
    CDataGridDlg grid;
    MessageBoxHook previousBox;
    QStringList boxes;
    int boxAnswer = IDOK;
};

// A chart window for the trace and watch windows.
class DataTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(1000, 500);
        chart.move(100, 100);
        chart.show();
    }
    RecordingWindow chart;
};

} // namespace data_window_tests
