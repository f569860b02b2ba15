// The pages' geometry, the layout properties and the layout text a screen keeps.
#include "WatchListFixture.h"

#include "WatchListCtrl/WatchListEntry.h"
#include "LogCapture.h"

namespace {

using Layout = WatchListFixture;

TEST_F(Layout, ANewListShowsSixPriceColumnsOnOnePage)
{
    EXPECT_EQ(Property("ColumnInfos"), QStringLiteral("0") + QString(6, '1') + QString(21, '0'));
    CInterestGrid* grid = ctrl->GetPage(0)->GetGrid();
    ASSERT_EQ(grid->GetNumberCols(), 6);
    EXPECT_EQ(grid->GetTH_NumberRows(), 2);
    EXPECT_EQ(grid->GetNumberRows(), 15);
    // Grouped headings: "price" over last ... amount, the name spanning both heading rows.
    EXPECT_EQ(grid->QuickGetText(0, -1), QStringLiteral("1010_mv_symbol"));
    EXPECT_EQ(grid->QuickGetText(1, -2), QStringLiteral("1010_mv_price"));
    EXPECT_EQ(grid->QuickGetText(1, -1), QStringLiteral("1010_mv_last"));
    int col = 5;
    long row = -2;
    EXPECT_EQ(grid->GetJoinStartCell(&col, &row), UG_SUCCESS);
    EXPECT_EQ(col, 1);
    col = 0;
    row = -1;
    EXPECT_EQ(grid->GetJoinStartCell(&col, &row), UG_SUCCESS);
    EXPECT_EQ(row, -2);
    // Name and change columns draw with the list's own cell types.
    CUGCell cell;
    grid->GetCell(0, 0, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_FIRSTADDED + 1);
    EXPECT_EQ(cell.GetAlignment(), UG_ALIGNLEFT | UG_ALIGNVCENTER);
    grid->GetCell(2, 0, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_FIRSTADDED);
    EXPECT_EQ(cell.GetAlignment(), UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(ctrl->GetPage(1)->GetGrid()->isVisible());
}

TEST_F(Layout, ThreeGridsStandSideBySideInEqualWidths)
{
    for (const char* ignored : {"0", "4", "1"}) {
        SetProperty("GridCount", QString::fromLatin1(ignored));
        EXPECT_EQ(Property("GridCount"), QStringLiteral("1")) << ignored;
    }
    SetProperty("GridCount", QStringLiteral("3"));
    EXPECT_EQ(Property("GridCount"), QStringLiteral("3"));
    QApplication::processEvents();
    const int width = ctrl->width() / 3;
    for (int i = 0; i < 3; ++i) {
        CInterestGrid* grid = ctrl->GetPage(i)->GetGrid();
        EXPECT_TRUE(grid->isVisible()) << i;
        EXPECT_EQ(grid->geometry(), QRect(i * width, 0, width, ctrl->height())) << i;
        // Every page holds the same columns.
        EXPECT_EQ(grid->GetNumberCols(), 6) << i;
    }

    // Rows: 3 to 100; the frame grows by the rows added.
    for (const char* ignored : {"2", "101"}) {
        SetProperty("RowCount", QString::fromLatin1(ignored));
        EXPECT_EQ(Property("RowCount"), QStringLiteral("15")) << ignored;
    }
    const int frameHeight = frame.height();
    const int rowHeight = ctrl->GetPage(0)->GetRowHeight();
    SetProperty("RowCount", QStringLiteral("100"));
    EXPECT_EQ(Property("RowCount"), QStringLiteral("100"));
    EXPECT_EQ(frame.height(), frameHeight + 85 * rowHeight);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ctrl->GetPage(i)->GetRowCount(), 100) << i;
}

TEST_F(Layout, ColumnFlagsChooseTheShownColumns)
{
    // The code column and the three bid levels; characters past the catalogue are ignored.
    const QString flags = QStringLiteral("1000000111111") + QString(15, '0') + QStringLiteral("111");
    SetProperty("ColumnInfos", flags);
    EXPECT_EQ(Property("ColumnInfos"), flags.left(28));
    CInterestGrid* grid = ctrl->GetPage(0)->GetGrid();
    ASSERT_EQ(grid->GetNumberCols(), 7);
    EXPECT_EQ(grid->QuickGetText(0, -1), QStringLiteral("1010_mv_code"));
    EXPECT_EQ(grid->QuickGetText(1, -2), QStringLiteral("1010_mv_bid"));
    EXPECT_EQ(grid->QuickGetText(6, -1), QStringLiteral("1010_mv_qty1"));
    // The column widths fill the grid.
    int total = 0;
    for (int col = 0; col < 7; ++col)
        total += grid->GetColWidth(col);
    EXPECT_EQ(total + grid->GetVS_Width(), grid->m_rcBase.width());
}

TEST_F(Layout, KeepValueBringsBackCountsColumnsAndFrameSize)
{
    SetProperty("RowCount", QStringLiteral("20"));
    SetProperty("GridCount", QStringLiteral("2"));
    const QString flags = QStringLiteral("1110000000000000000000000000");
    SetProperty("ColumnInfos", flags);
    const QString kept = Property("KeepValue");
    EXPECT_TRUE(kept.startsWith(QStringLiteral("GridCount-2;RowCount-20;RowHeight-"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral(";ColInfos-") + flags + QStringLiteral(";ZoomX-1.000000;ZoomY-1.000000;")))
        << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral(";FormWidth-%1;FormHeight-%2;").arg(frame.width()).arg(frame.height())))
        << kept.toStdString();

    // A second screen takes the text back.
    WatchFrame other;
    RecordingWatchLink otherLink;
    std::unique_ptr<CWatchListCtrl> copy(MakeControl(other, otherLink));
    QString out;
    copy->getKeepValue(out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("GridCount-1;RowCount-15;")));
    copy->setKeepValue(QStringLiteral("RowCount-20"));
    copy->setKeepValue(QString());
    EXPECT_EQ(copy->GetRowCountValue(), 15) << "without GridCount nothing is applied";
    copy->setKeepValue(kept);
    copy->getKeepValue(out);
    EXPECT_EQ(copy->GetGridCount(), 2);
    EXPECT_EQ(copy->GetRowCountValue(), 20);
    EXPECT_EQ(out.section(QLatin1Char(';'), 0, 3), kept.section(QLatin1Char(';'), 0, 3));
    EXPECT_EQ(other.size(), frame.size());

    // A control without a window keeps nothing.
    CWatchListCtrl bare;
    bare.getKeepValue(out);
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(Layout, TheEntryMakesOnlyItsOwnType)
{
    LogCapture log;
    EXPECT_EQ(CreateFormControl(u"Extend.QuoteBoard.1"), nullptr);
    EXPECT_EQ(CreateFormControl(u"extend.watchlistctrl.1"), nullptr);
    EXPECT_TRUE(log.Texts(QStringLiteral("WatchListCtrl"))
                    .contains(QStringLiteral("Unknown Control extend.watchlistctrl.1")))
        << log.Texts(QStringLiteral("WatchListCtrl")).join('\n').toStdString();
    ITypeImpl* made = CreateFormControl(u"Extend.WatchListCtrl.1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClassID(), QStringLiteral("{AFF8A0AC-503F-46FA-803B-7E26031FF1E0}"));
    DestroyFormControl(u"Extend.WatchListCtrl.1", nullptr);
    DestroyFormControl(u"Extend.WatchListCtrl.1", made);
}

TEST_F(Layout, EventSignaturesAreListedAsStored)
{
    CTypeInfo* insert = ctrl->GetTypeInfo(QStringLiteral("OnInsertItem"));
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->GetSignature(), QStringLiteral("(self, sItemNo, sCode"));
    CTypeInfo* setItems = ctrl->GetTypeInfo(QStringLiteral("SetItems"));
    ASSERT_NE(setItems, nullptr);
    EXPECT_EQ(setItems->GetFormat(), QStringLiteral("is"));
    EXPECT_EQ(Property("ControlKeyPressed"), QStringLiteral("0"));
}

} // namespace
