#include "FormControls/UGridCtrl.h"

#include "PropertyAccess.h"
#include "StdControlFixture.h"

namespace {

class UGridCtrlTest : public StdControlFixture {
protected:
    UGridCtrlTest()
    {
        grid.SetName(QStringLiteral("grid1"));
        grid.m_rcReal = CRealRect(10, 10, 310, 210);
        grid.InitTypeLibrary();
    }
    void ClickCell(int col, long row)
    {
        QRect rect;
        ASSERT_EQ(grid.GetCellRect(col, row, &rect), UG_SUCCESS);
        QTest::mouseClick(grid.GetDataWindow(), Qt::LeftButton, {}, rect.center());
    }

    CUGridCtrl grid;
};

TEST_F(UGridCtrlTest, TextPropertiesSetTheGrid)
{
    SetProp(grid, "HeadRows", QStringLiteral("2"));
    SetProp(grid, "Cols", QStringLiteral("4"));
    SetProp(grid, "Rows", QStringLiteral("3"));
    SetProp(grid, "CheckBoxColumn", QStringLiteral("0"));
    SetProp(grid, "UseDragAndDrop", QStringLiteral("1"));
    EXPECT_EQ(grid.GetTH_NumberRows(), 2);
    EXPECT_EQ(grid.GetNumberCols(), 4);
    EXPECT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(PropOf(grid, "HeadRows"), QStringLiteral("2"));
    EXPECT_EQ(PropOf(grid, "CheckBoxColumn"), QStringLiteral("0"));
    EXPECT_EQ(PropOf(grid, "UseDragAndDrop"), QStringLiteral("1"));
    CUGCell cell;
    grid.GetCell(0, 1, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_CHECKBOX);
}

TEST_F(UGridCtrlTest, WindowSitsInTheFormAndClicksBecomeScriptEvents)
{
    grid.setCols(QStringLiteral("4"));
    grid.setRows(QStringLiteral("3"));
    ASSERT_EQ(grid.Create(parent.hwnd(), &form, 200), 1);
    EXPECT_EQ(grid.parentWidget(), &parent);
    EXPECT_EQ(grid.geometry().topLeft(), QPoint(10, 10));
    EXPECT_TRUE(IsWindow(grid.GetHwnd()));
    ShowActive();

    ClickCell(2, 1);
    const QStringList events = Events();
    ASSERT_TRUE(events.contains(QStringLiteral("OnBodyLButtonDown")));
    ASSERT_TRUE(events.contains(QStringLiteral("OnBodyLButtonUp")));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnBodyLButtonUp")), (QVariantList{2, 1}));
    EXPECT_EQ(grid.GetCurrentRow(), 1);
}

} // namespace
