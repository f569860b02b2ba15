#include "GridFixture.h"

#include "ResourceStore/ResourceFactory.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QPoint Inside(const QRect& rect)
{
    return rect.topLeft() + QPoint(3, 3);
}

TEST_F(GridFixture, CellColoursOddRowsAndTheCurrentRow)
{
    grid.setUseOddColor(QStringLiteral("1"));
    grid.setOddColor(QStringLiteral("#102030"));
    grid.setClickColor(QStringLiteral("#00FF00"));
    grid.QuickSetBackColor(2, 0, CColorRes(RGB(255, 0, 0)));
    QRect r00, r01, r20, r21;
    grid.GetCellRect(0, 0, &r00);
    grid.GetCellRect(0, 1, &r01);
    grid.GetCellRect(2, 0, &r20);
    grid.GetCellRect(2, 1, &r21);

    QImage image = Grab(false);
    EXPECT_EQ(image.pixel(Inside(r00)), kWhite);
    EXPECT_EQ(image.pixel(Inside(r01)), 0xFF102030u) << "odd row";
    EXPECT_EQ(image.pixel(Inside(r20)), 0xFFFF0000u) << "own background";

    // A joined range keeps its own background on odd rows.
    grid.JoinCells(3, 1, 4, 1);
    QRect r31;
    grid.GetCellRect(3, 1, &r31);
    EXPECT_EQ(Grab(false).pixel(Inside(r31)), kWhite);

    // The highlighted current row takes the click colour in every cell.
    grid.SetHighlightRow(1);
    grid.GotoRow(1);
    image = Grab(false);
    EXPECT_EQ(image.pixel(Inside(r01)), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(Inside(r21)), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(Inside(r00)), kWhite);
    grid.GotoRow(0);
    image = Grab(false);
    EXPECT_EQ(image.pixel(Inside(r20)), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(Inside(r01)), 0xFF102030u);
}

TEST_F(GridFixture, AlignmentPlacesTheText)
{
    grid.SetColWidth(0, 150);
    grid.QuickSetText(0, 0, QStringLiteral("WWW"));
    grid.QuickSetText(0, 1, QStringLiteral("WWW"));
    grid.QuickSetAlignment(0, 1, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    QRect r0, r1;
    grid.GetCellRect(0, 0, &r0);
    grid.GetCellRect(0, 1, &r1);
    const QImage image = Grab(false);
    auto inkColumns = [&](const QRect& rect) {
        int first = -1, last = -1;
        for (int x = rect.left(); x < rect.right() - 1; ++x)
            for (int y = rect.top() + 1; y < rect.bottom() - 1; ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return std::pair(first, last);
    };
    const auto left = inkColumns(r0);
    const auto right = inkColumns(r1);
    ASSERT_GE(left.first, 0);
    ASSERT_GE(right.first, 0);
    EXPECT_LT(left.first - r0.left(), 10);
    EXPECT_GT(right.second, r1.right() - 10);
}

TEST_F(GridFixture, ChangedCellsWaitAsHintsUntilPainted)
{
    grid.PaintDrawHintsNow();
    grid.QuickSetText(2, 1, QStringLiteral("7"));
    grid.QuickSetTextColor(3, 2, CColorRes(RGB(255, 0, 0)));
    EXPECT_TRUE(grid.GetDrawHint().IsInvalid(2, 1));
    EXPECT_TRUE(grid.GetDrawHint().IsInvalid(3, 2));
    EXPECT_FALSE(grid.GetDrawHint().IsInvalid(2, 2));
    grid.PaintDrawHintsNow();
    EXPECT_TRUE(grid.GetDrawHint().IsEmpty());
}

TEST_F(GridFixture, UpdateColouringMarksChangedTextsUntilABackgroundIsGiven)
{
    grid.setUseLiveUpdatesColor(QStringLiteral("1"));
    grid.setLiveUpdatesColor(QStringLiteral("#0000FF"));
    grid.QuickSetText(1, 1, QStringLiteral("5"));
    grid.QuickSetText(2, 1, QString()); // unchanged: no mark
    QRect r11, r21;
    grid.GetCellRect(1, 1, &r11);
    grid.GetCellRect(2, 1, &r21);
    QImage image = Grab(false);
    EXPECT_EQ(image.pixel(Inside(r11)), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(Inside(r21)), kWhite);
    grid.QuickSetBackColor(1, 1, CColorRes(RGB(255, 255, 255)));
    EXPECT_EQ(Grab(false).pixel(Inside(r11)), kWhite);
}

TEST_F(GridFixture, DraggedRowIsPlainTextOfItsShownCells)
{
    grid.setFullRowSelect(QStringLiteral("1"));
    for (int col = 0; col < 5; ++col)
        grid.QuickSetText(col, 2, QString(QChar('A' + col)));
    grid.SetColWidth(3, 0);
    grid.GotoRow(2);
    std::unique_ptr<QMimeData> data(grid.CreateDragData());
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(data->text(), QStringLiteral("A\tB\tC\tE"));
    grid.setFullRowSelect(QStringLiteral("0"));
    grid.GotoCell(1, 2);
    data.reset(grid.CreateDragData());
    EXPECT_EQ(data->text(), QStringLiteral("B"));
}

TEST_F(GridFixture, SortOrdersNumbersAsNumbersAndTextsAsTexts)
{
    const char* texts[] = {"10", "9", "00002", "100"};
    for (long row = 0; row < 4; ++row) {
        grid.QuickSetText(0, row, QString::fromLatin1(texts[row]));
        grid.QuickSetText(1, row, QString::number(row));
    }
    grid.SortBy(0);
    QStringList order;
    for (long row = 0; row < 4; ++row)
        order << grid.QuickGetText(0, row);
    EXPECT_EQ(order.join(','), QStringLiteral("00002,9,10,100"));
    EXPECT_EQ(grid.QuickGetText(1, 0), QStringLiteral("2")) << "rows move whole";
    grid.SortBy(0, UG_SORT_DESCENDING);
    EXPECT_EQ(grid.QuickGetText(0, 0), QStringLiteral("100"));
}

TEST_F(GridFixture, CellsMergeGridColumnAndOwnProperties)
{
    CUGCell def;
    grid.GetColDefault(2, &def);
    def.SetAlignment(UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    def.SetReadOnly(true);
    grid.SetColDefault(2, &def);
    grid.QuickSetText(2, 0, QStringLiteral("x"));
    CUGCell cell;
    grid.GetCell(2, 0, &cell);
    EXPECT_EQ(cell.GetAlignment(), UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    EXPECT_TRUE(cell.GetReadOnly());
    EXPECT_EQ(cell.GetText(), QStringLiteral("x"));
    // Column defaults do not reach the heading rows.
    grid.GetCell(2, -1, &cell);
    EXPECT_EQ(cell.GetAlignment(), UG_ALIGNCENTER | UG_ALIGNVCENTER);
    EXPECT_EQ(grid.GetCell(5, 0, &cell), UG_ERROR);
    EXPECT_EQ(grid.GetCell(0, -3, &cell), UG_ERROR);
    // Rows deleted and inserted keep the other rows' cells.
    grid.DeleteRow(0);
    EXPECT_EQ(grid.QuickGetText(2, 0), QString());
    grid.InsertRow(0);
    EXPECT_EQ(grid.GetNumberRows(), 4);
}

} // namespace

TEST_F(GridFixture, TheColourSetPaintsWhereThereAreNoCellsAndTheLeftMarginIsLeftFree)
{
    // A theme of two colours: the grid's background (id 455) and a cell's (id 449).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString theme = dir.filePath(QStringLiteral("Theme.xml"));
    QFile file(theme);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<Theme><Color id="455">#203040</Color><Color id="449">#C0C0C0</Color></Theme>)");
    file.close();
    ASSERT_TRUE(CResourceFactory::DoThemeChange(theme));
    CColorRes cellBack;
    cellBack.FromID(449);
    for (int col = 0; col < 5; ++col)
        for (long row = 0; row < 4; ++row)
            grid.QuickSetBackColor(col, row, cellBack);
    CUGCtrl::ColorSet colours{};
    colours[0] = 455;
    grid.SetDefColorSet(colours);
    EXPECT_EQ(grid.GetBackgroundColor(), QColor(0x20, 0x30, 0x40));

    // Below the last row and right of the last column the grid shows its background.
    QImage image = Grab(false);
    const QRgb back = qRgb(0x20, 0x30, 0x40), cell = qRgb(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(image.pixel(10, 150), back);
    EXPECT_EQ(image.pixel(300, 10), back);
    EXPECT_EQ(image.pixel(10, 10), cell);

    // A left margin moves the cells right and leaves the strip in the background colour.
    ASSERT_EQ(grid.SetLeftMargin(10), UG_SUCCESS);
    QApplication::processEvents();
    const QImage whole = grid.grab().toImage();
    const int dataTop = grid.GetDataWindow()->mapTo(&grid, QPoint(0, 0)).y();
    EXPECT_EQ(grid.GetDataWindow()->mapTo(&grid, QPoint(0, 0)).x(), 10);
    EXPECT_EQ(whole.pixel(5, dataTop + 10), back);
    EXPECT_EQ(whole.pixel(15, dataTop + 10), cell);

    // The colours follow the theme: a new theme's colour shows at the next redraw.
    file.open(QIODevice::WriteOnly);
    file.write(R"(<Theme><Color id="455">#405060</Color><Color id="449">#C0C0C0</Color></Theme>)");
    file.close();
    ASSERT_TRUE(CResourceFactory::DoThemeChange(theme));
    grid.RedrawAll();
    EXPECT_EQ(Grab(false).pixel(10, 150), qRgb(0x40, 0x50, 0x60));

    // A redraw while painting is suspended takes the colour when painting resumes.
    grid.EnableUpdate(FALSE);
    file.open(QIODevice::WriteOnly);
    file.write(R"(<Theme><Color id="455">#506070</Color><Color id="449">#C0C0C0</Color></Theme>)");
    file.close();
    ASSERT_TRUE(CResourceFactory::DoThemeChange(theme));
    grid.RedrawAll();
    grid.EnableUpdate(TRUE);
    EXPECT_EQ(Grab(false).pixel(10, 150), qRgb(0x50, 0x60, 0x70));
    CResourceFactory::ResetTheme();
}
