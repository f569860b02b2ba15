// The condition list of a condition watch control, driven as a screen's script and a
// user drive it: rows from the manager's items, quote cells lit on change, the header
// check box and the status and delete buttons under real mouse clicks.
#include "CSListFixture.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QTest>

namespace {

using namespace ConditionWatch;

class CSConditionList : public CSListFixture {
protected:
    void SetUp() override
    {
        CSListFixture::SetUp();
        ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
        ASSERT_TRUE(Grid());
    }
    // A point inside a data cell, in the data view's viewport.
    QPoint CellCentre(int col, int row) const
    {
        QRect rect;
        Grid()->GetCellRect(col, row, &rect);
        return rect.center();
    }
    QWidget* DataViewport() const
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(Grid()->GetDataWindow());
        return area ? area->viewport() : Grid()->GetDataWindow();
    }
    QWidget* HeadingViewport() const
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(Grid()->GetHeadingWindow());
        return area ? area->viewport() : Grid()->GetHeadingWindow();
    }
    QColor PixelOf(int col, int row)
    {
        QApplication::processEvents();
        const QImage image = DataViewport()->grab().toImage();
        // Left of the centre: right-aligned quote texts leave the cell's left part plain.
        QRect rect;
        Grid()->GetCellRect(col, row, &rect);
        return image.pixelColor(rect.left() + 3, rect.center().y());
    }
    void Click(QWidget* viewport, const QPoint& point)
    {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
        QApplication::processEvents();
    }
    CSise* SiseOf(const char* code)
    {
        return manager.GetSise(typeItemStock, typeControlCondition, QString::fromLatin1(code));
    }
};

TEST_F(CSConditionList, AddDataShowsAStoppedRowAndRequestsEachCodeOnce)
{
    EXPECT_EQ(Call("AddData", {CSItemText("005930", "S", "70000")}), 1);
    EXPECT_EQ(Call("AddData", {CSItemText("005930", "S", "71000")}), 1);
    ASSERT_EQ(Grid()->RowCount(), 2);
    EXPECT_EQ(link.requests, QStringList{QStringLiteral("100012 005930")});
    const struct {
        int column;
        const char* text;
    } cells[] = {
        {ColumnId, "00001"},  {ColumnItemType, "S"}, {ColumnCode, "005930"}, {ColumnName, "005930"},
        {ColumnStatus, "Off"}, {ColumnFireTime, ""}, {ColumnDelete, "Del"},   {ColumnContents, "70,000 <= Price"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Grid()->CellText(cell.column, 0), QString::fromUtf8(cell.text)) << "column " << cell.column;
    EXPECT_EQ(Grid()->CellText(ColumnId, 1), QStringLiteral("00002"));
    EXPECT_EQ(Grid()->GetColWidth(ColumnId), 0);
    EXPECT_EQ(Grid()->GetColWidth(ColumnCode), 0);
    EXPECT_EQ(Grid()->QuickGetText(ColumnContents, -1), QStringLiteral("Contents"));

    // A text the condition file could not keep, and a signal list, add nothing.
    EXPECT_EQ(Call("AddData", {CSItemText("000660", "X", "1")}), 1);
    EXPECT_EQ(Call("AddData", {QString()}), 0);
    EXPECT_EQ(Grid()->RowCount(), 2);

    // ModifyData keeps the keys it does not name.
    EXPECT_EQ(Call("ModifyData", {QStringLiteral("{'ID':'00002','MovingScreen__Disp':'Chart'}")}), 1);
    EXPECT_EQ(Grid()->CellText(ColumnMovingScreen, 1), QStringLiteral("Chart"));
    EXPECT_EQ(Grid()->CellText(ColumnContents, 1), QStringLiteral("71,000 <= Price"));
}

TEST_F(CSConditionList, SearchValuesNarrowTheRowsAndBlanksAroundTheCodeDoNotCount)
{
    Call("AddData", {CSItemText("005930", "S", "70000")});
    Call("AddData", {CSItemText("000660", "S", "90000")});
    script.calls.clear();
    EXPECT_EQ(Call("SetSearchItem", {QStringLiteral("S"), QStringLiteral(" 005930 ")}), 1);
    ASSERT_EQ(Grid()->RowCount(), 1);
    EXPECT_EQ(Grid()->CellText(ColumnCode, 0), QStringLiteral("005930"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnRefresh()")});
    // The same search again rebuilds nothing.
    EXPECT_EQ(Call("SetSearchItem", {QStringLiteral("S"), QStringLiteral("005930")}), 1);
    EXPECT_EQ(script.calls.size(), 1);
    // New items of another code stay out of the list.
    Call("AddData", {CSItemText("000660", "S", "91000")});
    EXPECT_EQ(Grid()->RowCount(), 1);
    Call("SetSearchItemCode", {QString()});
    EXPECT_EQ(Grid()->RowCount(), 3);
}

TEST_F(CSConditionList, AChangedQuoteCellIsLitForThreeTicksAndAnUnchangedOneStaysPlain)
{
    Call("AddData", {CSItemText("005930", "S", "70000")});
    Call("AddData", {CSItemText("005930", "S", "80000")});
    CSise* sise = SiseOf("005930");
    ASSERT_TRUE(sise);
    sise->SetValue(typeTargetPrice, 71000);
    sise->SetMark(typeTargetPrice, QStringLiteral("2"));
    SendMessage(wrapper->GetInnerCtrl()->GetSafeHwnd(), WM_CONDITION_QUOTE, 0, LPARAM(sise));

    const QColor plain = Grid()->BackColor();
    const QColor lit = Grid()->HighlightColor();
    ASSERT_NE(plain, lit);
    const int price = int(ColumnFirstQuote) + int(typeTargetPrice);
    const int volume = int(ColumnFirstQuote) + int(typeTargetVolume);
    for (int row : {0, 1}) {
        EXPECT_EQ(Grid()->CellText(price, row), QStringLiteral("71,000")) << "row " << row;
        EXPECT_EQ(PixelOf(price, row), lit) << "row " << row;
    }
    EXPECT_EQ(PixelOf(volume, 0), plain) << "the volume was 0 before and after";

    // The same price again keeps the count going; the third tick puts it out.
    SendMessage(wrapper->GetInnerCtrl()->GetSafeHwnd(), WM_CONDITION_QUOTE, 0, LPARAM(sise));
    const HWND grid = Grid()->GetSafeHwnd();
    SendMessage(grid, WM_TIMER, CCSGrid::kTimerId, 0);
    SendMessage(grid, WM_TIMER, CCSGrid::kTimerId, 0);
    EXPECT_EQ(PixelOf(price, 0), lit);
    SendMessage(grid, WM_TIMER, CCSGrid::kTimerId, 0);
    EXPECT_EQ(PixelOf(price, 0), plain);
    EXPECT_EQ(PixelOf(price, 1), plain);
}

TEST_F(CSConditionList, TheHeaderCheckBoxChecksEveryRowAndDeleteSelectedRowsClearsIt)
{
    Call("AddData", {CSItemText("005930", "S", "70000")});
    Call("AddData", {CSItemText("000660", "S", "90000")});
    Call("AddData", {CSItemText("035420", "S", "1000")});
    Call("GetSelectedRowCount");
    EXPECT_EQ(value.toInt(), 0);

    // One row's own box.
    script.calls.clear();
    Click(DataViewport(), CellCentre(ColumnCheck, 1));
    EXPECT_EQ(Grid()->CellText(ColumnCheck, 1), QStringLiteral("1"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnCheckBoxClick(1)")});

    // The header box: every row, and the event names row -1.
    QRect header;
    Grid()->GetCellRect(ColumnCheck, -1, &header);
    Click(HeadingViewport(), QPoint(header.center().x(), HeadingViewport()->height() / 2));
    EXPECT_TRUE(Grid()->HeaderCheck());
    EXPECT_EQ(Events().last(), QStringLiteral("OnCheckBoxClick(-1)"));
    Call("GetSelectedRowCount");
    EXPECT_EQ(value.toInt(), 3);

    // The rows still checked go, and the header box is cleared.
    Click(DataViewport(), CellCentre(ColumnCheck, 0));
    EXPECT_EQ(Call("DeleteSelectedRows"), 1);
    EXPECT_FALSE(Grid()->HeaderCheck());
    ASSERT_EQ(Grid()->RowCount(), 1);
    EXPECT_EQ(Grid()->CellText(ColumnCode, 0), QStringLiteral("005930"));
    EXPECT_FALSE(manager.GetDataFromID(QStringLiteral("00002")));
    EXPECT_FALSE(manager.GetDataFromID(QStringLiteral("00003")));

    // Without checked rows nothing goes, but the header box is cleared all the same.
    Grid()->SetHeaderCheck(true);
    EXPECT_EQ(Call("DeleteSelectedRows"), 1);
    EXPECT_FALSE(Grid()->HeaderCheck());
    EXPECT_EQ(Grid()->RowCount(), 1);
}

TEST_F(CSConditionList, TheStatusButtonStartsAndStopsAndTheDeleteButtonRemoves)
{
    Call("AddData", {CSItemText("005930", "S", "70000")});
    Call("AddData", {CSItemText("000660", "S", "90000")});
    Click(DataViewport(), CellCentre(ColumnStatus, 1));
    EXPECT_EQ(Grid()->CellText(ColumnStatus, 1), QStringLiteral("On"));
    EXPECT_EQ(Grid()->CellText(ColumnStatus, 0), QStringLiteral("Off"));
    auto* item = dynamic_cast<CDataCondition*>(manager.GetDataFromID(QStringLiteral("00002")));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetRunning(), 1);
    Click(DataViewport(), CellCentre(ColumnStatus, 1));
    EXPECT_EQ(item->GetRunning(), 0);
    EXPECT_EQ(Grid()->CellText(ColumnStatus, 1), QStringLiteral("Off"));

    // The current row's dictionary is the item's.
    Click(DataViewport(), CellCentre(ColumnName, 0));
    Call("GetHighlightedRowCount");
    EXPECT_EQ(value.toInt(), 1);
    Call("GetHighlightedRowDict");
    EXPECT_TRUE(value.toString().contains(QStringLiteral("'ID':'00001'"))) << value.toString().toStdString();

    Click(DataViewport(), CellCentre(ColumnDelete, 0));
    EXPECT_FALSE(manager.GetDataFromID(QStringLiteral("00001")));
    ASSERT_EQ(Grid()->RowCount(), 1);
    EXPECT_EQ(Grid()->CellText(ColumnId, 0), QStringLiteral("00002"));
}

TEST_F(CSConditionList, StartingAConditionThatHoldsFiresItAtOnce)
{
    Call("AddData", {CSItemText("005930", "S", "70000")});
    CSise* sise = SiseOf("005930");
    ASSERT_TRUE(sise);
    sise->SetValue(typeTargetPrice, 70000);
    sise->SetRequested(1);
    EXPECT_EQ(Call("RunAllData", {1}), 1);
    EXPECT_EQ(Grid()->CellText(ColumnStatus, 0), QStringLiteral("Off")) << "fired and stopped";
    EXPECT_EQ(Grid()->CellText(ColumnFireTime, 0).size(), 8);
    // The popup goes to the frame holding the manager, which frees its texts, as the main
    // frame does.
    QCoreApplication::processEvents();
    const RecordingWindow::Message* popup = holder.Last(WM_CONDITION_POPUP);
    ASSERT_NE(popup, nullptr);
    auto* id = reinterpret_cast<char16_t*>(popup->wParam);
    auto* contents = reinterpret_cast<char16_t*>(popup->lParam);
    EXPECT_EQ(QString::fromUtf16(id), QStringLiteral("00001"));
    EXPECT_EQ(QString::fromUtf16(contents), QStringLiteral("70,000 <= Price"));
    delete[] id;
    delete[] contents;
}

} // namespace
