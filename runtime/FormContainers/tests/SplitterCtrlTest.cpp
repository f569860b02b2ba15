// The splitter window: its sizing rules as functions, its grid, the size record against
// Python's struct, and drags and double-clicks by real mouse events.
#include "FormContainers/SplitterCtrl.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

using splitterlayout::Band;

namespace {

// The pixels a band covers, with the end excluded: 0 to 100 is 100 pixels wide, and after a
// 4-pixel bar the next band starts at 104.
struct Placed {
    int start;
    int end;
};

// One call of PlaceBands and its outcome. A band is written as its static size, then its dynamic
// share. The expected places stay in band order even when the layout runs from the high edge, and
// the total counts the bands without the bars: 100 + 100 + 42 = 242 in the first case.
struct LayoutCase {
    const char* name;
    int mode;
    QList<Band> bands;
    int low;
    int high;
    int bar;
    int minimum;
    bool fromHigh;
    QList<Placed> expected;
    int total;
};

// Static layouts take the asked sizes and give the last band what is left: 250 - 208 = 42. Where
// the minimums don't fit they win, so three bands of 50 end at 158 in a space of 100. Dynamic
// layouts share out the space without bars: of 104 - 2 * 2 = 100 pixels the shares ask for 80, 10
// and 10, and the first band gives up 20 to lift the others to their minimum of 20.
TEST(SplitterLayout, PlacesBandsByResizeMode)
{
    const QList<LayoutCase> cases = {
        {"static cuts the last band", SPLITTERCTRL_RESIZE_STATIC, {{100}, {100}, {100}}, 0, 250, 4, 0, false,
         {{0, 100}, {104, 204}, {208, 250}}, 242},
        {"static keeps minimums past the far edge", SPLITTERCTRL_RESIZE_STATIC, {{100}, {100}, {100}}, 0, 100, 4, 50,
         false, {{0, 50}, {54, 104}, {108, 158}}, 150},
        {"static from the right edge", SPLITTERCTRL_RESIZE_STATIC, {{100}, {100}}, 0, 250, 4, 0, true,
         {{150, 250}, {0, 146}}, 246},
        {"static full never cuts but the last", SPLITTERCTRL_RESIZE_STATICFULL, {{100}, {300}, {100}}, 0, 250, 4, 10,
         false, {{0, 100}, {104, 404}, {408, 418}}, 410},
        {"static full, last takes the rest", SPLITTERCTRL_RESIZE_STATICFULL, {{50}, {100}}, 0, 250, 4, 0, false,
         {{0, 50}, {54, 250}}, 246},
        {"dynamic odd halves", SPLITTERCTRL_RESIZE_DYNAMIC, {{0, 0.5}, {0, 0.5}}, 0, 101, 4, 0, false,
         {{0, 49}, {53, 101}}, 97},
        {"dynamic: bands above the minimum pay", SPLITTERCTRL_RESIZE_DYNAMIC, {{0, 0.8}, {0, 0.1}, {0, 0.1}}, 0, 104,
         2, 20, false, {{0, 60}, {62, 82}, {84, 104}}, 100},
        {"dynamic from the bottom edge", SPLITTERCTRL_RESIZE_DYNAMIC, {{0, 0.25}, {0, 0.75}}, 10, 110, 0, 0, true,
         {{85, 110}, {10, 85}}, 100},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // PlaceBands writes the positions into the list it is given, so each case works on a copy.
        QList<Band> bands = c.bands;
        EXPECT_EQ(splitterlayout::PlaceBands(bands, c.mode, c.low, c.high, c.bar, c.minimum, c.fromHigh), c.total);
        // The sizes must match before the loop uses one index for both lists.
        ASSERT_EQ(bands.size(), c.expected.size());
        for (int i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].start, c.expected[i].start) << "band " << i;
            EXPECT_EQ(bands[i].end, c.expected[i].end) << "band " << i;
        }
    }
}

// A layout fills in the measure it did not work from, so that either mode can carry on from the
// other's result. Static mode divides each placed width by the total of 242. Dynamic mode stores
// the placed pixels: of 101 - 4 = 97, the first half is 49 and the second 48.
TEST(SplitterLayout, StaticSharesAreTheLaidOutPixelsAndDynamicSizesTheStaticOnes)
{
    QList<Band> bands = {{100}, {100}, {100}};
    splitterlayout::PlaceBands(bands, SPLITTERCTRL_RESIZE_STATIC, 0, 250, 4, 0, false);
    EXPECT_EQ(bands[0].dynamicSize, 100.0 / 242);
    EXPECT_EQ(bands[1].dynamicSize, 100.0 / 242);
    EXPECT_EQ(bands[2].dynamicSize, 42.0 / 242);
    // The static width stays what was asked for, even for the cut band.
    EXPECT_EQ(bands[2].staticSize, 100);

    QList<Band> shares = {{0, 0.5}, {0, 0.5}};
    splitterlayout::PlaceBands(shares, SPLITTERCTRL_RESIZE_DYNAMIC, 0, 101, 4, 0, false);
    EXPECT_EQ(shares[0].staticSize, 49);
    EXPECT_EQ(shares[1].staticSize, 48);

    // A mode outside the known ones is reported as -1, and the band keeps its end of 0 because
    // nothing is placed.
    QList<Band> unknown = {{100}};
    EXPECT_EQ(splitterlayout::PlaceBands(unknown, 7, 0, 250, 4, 0, false), -1);
    EXPECT_EQ(unknown[0].end, 0);
}

// A bar only moves pixels between its two neighbours, so every result adds up to the sum that went
// in. A move of 150 from 100 and 100 stops at 190, which leaves the second side its 10. When the
// sum can't hold two minimums the functions differ: MoveBar keeps the second side's (16 becomes 6
// and 10), HalveBar the first side's (15 becomes 10 and 5).
TEST(SplitterLayout, MovedAndHalvedBarsKeepTheMinimums)
{
    struct Case {
        const char* name;
        splitterlayout::Split got;
        int first;
        int second;
    };
    const Case cases[] = {
        {"move within", splitterlayout::MoveBar(100, 100, 30, 10), 130, 70},
        {"move past the neighbour's minimum", splitterlayout::MoveBar(100, 100, 150, 10), 190, 10},
        {"move below the own minimum", splitterlayout::MoveBar(100, 100, -150, 10), 10, 190},
        {"too small for two minimums", splitterlayout::MoveBar(8, 8, 0, 10), 6, 10},
        {"halve an odd sum", splitterlayout::HalveBar(60, 41, 0), 50, 51},
        {"halve below the minimum", splitterlayout::HalveBar(5, 10, 10), 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.first, c.first);
        EXPECT_EQ(c.got.second, c.second);
    }
}

// ---- grid

TEST(SplitterGrid, NewRowsAndColumnsShareTheSpaceOfTheirNeighbour)
{
    // Sizes are read through cells, and a cell needs both a row and a column, so one column is
    // added before the checks. The second row took half of the first one's full share but has a
    // static height of 100 of its own.
    SplitterCtrlBase twoRows;
    twoRows.AddRow();
    twoRows.AddRow();
    twoRows.AddColumn();
    EXPECT_EQ(twoRows.GetCell(0, 0).cur.dDynamicHeight, 0.5);
    EXPECT_EQ(twoRows.GetCell(1, 0).cur.dDynamicHeight, 0.5);
    EXPECT_EQ(twoRows.GetCell(0, 0).cur.nStaticHeight, 100);
    EXPECT_EQ(twoRows.GetCell(1, 0).cur.nStaticHeight, 100);
    // Inserted at the start: the new row takes half of the one it pushes down.
    twoRows.InsertRow(0);
    EXPECT_EQ(twoRows.GetCountRow(), 3);
    EXPECT_EQ(twoRows.GetCell(0, 0).cur.dDynamicHeight, 0.25);
    EXPECT_EQ(twoRows.GetCell(1, 0).cur.dDynamicHeight, 0.25);
    EXPECT_EQ(twoRows.GetCell(2, 0).cur.dDynamicHeight, 0.5);

    // Each added column halves the last one only: 1 becomes 0.5 and 0.5, then 0.5, 0.25 and 0.25.
    SplitterCtrlBase threeColumns;
    threeColumns.AddRow();
    threeColumns.AddColumn();
    threeColumns.AddColumn();
    threeColumns.AddColumn();
    EXPECT_EQ(threeColumns.GetCell(0, 0).cur.dDynamicWidth, 0.5);
    EXPECT_EQ(threeColumns.GetCell(0, 1).cur.dDynamicWidth, 0.25);
    EXPECT_EQ(threeColumns.GetCell(0, 2).cur.dDynamicWidth, 0.25);
    // Inserted between two columns: both keep two thirds, the new one takes the rest.
    threeColumns.InsertColumn(1);
    EXPECT_EQ(threeColumns.GetCountColumn(), 4);
    // The neighbours held 0.5 and 0.25, together 0.75. They keep 1/3 and 1/6, which is 0.5, and
    // the new column gets the other 0.25, so the sum of all shares is still 1. Thirds have no
    // exact binary form, hence the tolerant comparison here and the exact one for halves and
    // quarters above.
    EXPECT_DOUBLE_EQ(threeColumns.GetCell(0, 0).cur.dDynamicWidth, 1.0 / 3);
    EXPECT_DOUBLE_EQ(threeColumns.GetCell(0, 1).cur.dDynamicWidth, 0.75 - 0.5);
    EXPECT_DOUBLE_EQ(threeColumns.GetCell(0, 2).cur.dDynamicWidth, 0.25 * 2 / 3);
}

TEST(SplitterGrid, WithoutRowsOrColumnsNothingIsLaidOutOrHit)
{
    // Columns without a row make no cells, so the layout and the hit test must cope with an empty
    // grid.
    SplitterCtrl splitter;
    splitter.resize(200, 100);
    splitter.AddColumn();
    splitter.AddColumn();
    splitter.Update();
    // Started at 0, a valid index, so the -1 below can only come from HitTest writing both
    // results.
    int row = 0;
    int column = 0;
    splitter.HitTest(QPoint(100, 50), &row, &column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(splitter.HitCode(QPoint(100, 50)), SplitterCtrlBase::kHitClient);
}

TEST(SplitterGrid, PercentsApplyOnlyWhenTheyAddUpToOneHundred)
{
    // Without a border, 208 pixels are 200 for the cells and two bars of 4, so 50 and 25 percent
    // come out as exactly 100 and 50 pixels.
    SplitterCtrl splitter;
    splitter.ShowBorder(false);
    splitter.resize(208, 100);
    splitter.AddRow();
    for (int i = 0; i < 3; ++i)
        splitter.AddColumn();
    splitter.Update();
    auto shares = [&] {
        return QList<double>{splitter.GetCell(0, 0).cur.dDynamicWidth, splitter.GetCell(0, 1).cur.dDynamicWidth,
                             splitter.GetCell(0, 2).cur.dDynamicWidth};
    };
    const QList<double> before = shares();
    // A sum of 99, and then one of 101, is turned down as a whole: no share changes, not even
    // those that would fit.
    splitter.SetWidthsForDynamic({33, 33, 33});
    EXPECT_EQ(shares(), before);
    splitter.SetWidthsForDynamic({34, 34, 33});
    EXPECT_EQ(shares(), before);
    splitter.SetWidthsForDynamic({50, 25, 25});
    EXPECT_EQ(shares(), (QList<double>{0.5, 0.25, 0.25}));
    // Shares decide the pixels in dynamic mode, so the mode is switched and the grid laid out
    // again before the widths are measured.
    splitter.SetResizeMode(SPLITTERCTRL_RESIZE_DYNAMIC);
    splitter.Update();
    CRect rc;
    splitter.GetWindowRect(0, 0, &rc);
    EXPECT_EQ(rc.Width(), 100);
    splitter.GetWindowRect(0, 1, &rc);
    EXPECT_EQ(rc.Width(), 50);
    splitter.GetWindowRect(0, 2, &rc);
    EXPECT_EQ(rc.Width(), 50);
}

// ---- size record

// A 250 x 200 splitter without border: three 100-pixel columns and two 100-pixel rows.
std::unique_ptr<SplitterCtrl> MakeGrid(int rows = 2, int columns = 3)
{
    auto splitter = std::make_unique<SplitterCtrl>();
    splitter->ShowBorder(false);
    splitter->resize(250, 200);
    for (int r = 0; r < rows; ++r)
        splitter->AddRow();
    for (int c = 0; c < columns; ++c)
        splitter->AddColumn();
    // Lays the grid out once all cells exist. The last column gets only 250 - 208 = 42 pixels on
    // the screen, but its static width stays 100, and that is the value the record tests compare.
    splitter->Update();
    return splitter;
}

// The byte layout is checked against a second implementation, so a mistake made alike in saving
// and loading can't hide.
TEST(SplitterRecord, SavedBytesMatchPythonStruct)
{
    QByteArray error;
    const auto reference = runReferenceScript(SourceFile(QStringLiteral("fixtures/splitter_record.py")), &error);
    // Stops here if the script gave nothing; the comparisons below would otherwise run against
    // empty values.
    ASSERT_FALSE(reference.isEmpty()) << error.constData();

    auto grid = MakeGrid();
    CArchive stored;
    grid->SaveState(&stored);
    EXPECT_EQ(stored.Data().toHex(), reference.value("grid2x3").toHex());
    // Two 4-byte counts, then a 4-byte size and an 8-byte share for each of the three columns and
    // two rows: 8 + 12 * 5 = 68 bytes.
    EXPECT_EQ(stored.Data().size(), 8 + 12 * (3 + 2));

    // Three columns but no row: there are no cells to take sizes from, and this form has its own
    // reference bytes.
    SplitterCtrl columnsOnly;
    for (int c = 0; c < 3; ++c)
        columnsOnly.AddColumn();
    CArchive empty;
    columnsOnly.SaveState(&empty);
    EXPECT_EQ(empty.Data().toHex(), reference.value("rows0").toHex());
}

// A record of the given counts, sizes 10 * (index + 1) and shares 0.1 * (index + 1),
// columns first, followed by `trailer`.
QByteArray SizeRecord(qint32 rows, qint32 columns, const QByteArray& trailer = {})
{
    // The casts to qint32 fix the width of each size at 4 bytes. If either count is zero both
    // loops are skipped and only the counts are written, as the load expects. One row and two
    // columns give 8 + 12 * 3 = 44 bytes before the trailer.
    CArchive archive;
    archive << rows << columns;
    for (int i = 0; rows > 0 && i < columns; ++i)
        archive << qint32(10 * (i + 1)) << 0.1 * (i + 1);
    for (int i = 0; columns > 0 && i < rows; ++i)
        archive << qint32(10 * (i + 1)) << 0.1 * (i + 1);
    archive.Write(trailer.constData(), trailer.size());
    return archive.Data();
}

// A load must consume exactly its own record, whatever the grid's size, because other data can
// follow in the same archive. It is also all or nothing: a record that can't be read in full
// changes no size.
TEST(SplitterRecord, LoadReadsOneRecordAndAppliesTheCommonPart)
{
    const QByteArray trailer("TAIL");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool read;
        qsizetype left;      // bytes the load leaves unread
        QList<int> widths;   // static widths of the three columns after the load
        QList<int> heights;  // static heights of the two rows
    };
    const QByteArray whole = SizeRecord(2, 3);
    // A record of two rows and three columns whose header claims 1000 columns.
    QByteArray overstated = whole;
    // The column count is the second 4-byte number, low byte first. The data behind it still holds
    // three columns, so the claim runs past the end.
    overstated.replace(4, 4, QByteArray::fromHex("e8030000"));
    // With a record of 4 rows and 5 columns the surplus sizes are read and dropped, so the 4
    // trailer bytes remain. A smaller record leaves the grid's further columns and rows at 100. In
    // the failing cases -1 means that the bytes left are not checked.
    const Case cases[] = {
        {"same counts", SizeRecord(2, 3, trailer), true, 4, {10, 20, 30}, {10, 20}},
        {"more columns and rows than the grid", SizeRecord(4, 5, trailer), true, 4, {10, 20, 30}, {10, 20}},
        {"fewer columns and rows than the grid", SizeRecord(1, 2, trailer), true, 4, {10, 20, 100}, {10, 100}},
        {"no rows: counts only", SizeRecord(0, 3, trailer), true, 4, {100, 100, 100}, {100, 100}},
        {"ends early", whole.left(whole.size() - 1), false, -1, {100, 100, 100}, {100, 100}},
        {"counts past the data", overstated, false, -1, {100, 100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = MakeGrid();
        CArchive archive(c.bytes);
        EXPECT_EQ(grid->LoadState(&archive), c.read);
        if (c.left >= 0) {
            EXPECT_EQ(archive.BytesLeft(), c.left);
        }
        // Widths are read in the second row and heights in the last column, which shows that a
        // loaded size reaches all cells of its column or row and not just the first.
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid->GetCell(1, col).cur.nStaticWidth, c.widths[col]) << "column " << col;
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(grid->GetCell(row, 2).cur.nStaticHeight, c.heights[row]) << "row " << row;
    }
}

TEST(SplitterRecord, SaveAndLoadRestoreSizesAndSharesExactly)
{
    auto source = MakeGrid();
    // Moves the source away from the defaults, as two untouched grids would be equal even if the
    // load did nothing.
    source->SetWidthsForDynamic({20, 30, 50});
    source->SetHeightForStatic(0, 77);
    CArchive stored;
    source->SaveState(&stored);

    auto target = MakeGrid();
    CArchive loading(stored.Data());
    ASSERT_TRUE(target->LoadState(&loading));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(target->GetCell(0, c).cur.nStaticWidth, source->GetCell(0, c).cur.nStaticWidth);
        // Shares are stored as whole 8-byte doubles, so they must come back bit for bit and are
        // compared without tolerance.
        EXPECT_EQ(target->GetCell(0, c).cur.dDynamicWidth, source->GetCell(0, c).cur.dDynamicWidth);
    }
    // The height was set for row 0 and is read in column 1, so it has to hold across the row.
    EXPECT_EQ(target->GetCell(0, 1).cur.nStaticHeight, 77);
    EXPECT_EQ(target->GetCell(1, 0).cur.dDynamicHeight, source->GetCell(1, 0).cur.dDynamicHeight);
}

// ---- mouse

// A shown 250 x 100 splitter of three 100-pixel columns (bars at 100 and 204) in a host,
// a plain window in each cell.
class SplitterMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 150);
        // The host owns the splitter, and the splitter owns the cell windows, so the raw pointers
        // below need no delete and are valid as long as the host is.
        splitter = new SplitterCtrl(&host);
        splitter->ShowBorder(false);
        splitter->setGeometry(0, 0, 250, 100);
        splitter->AddRow();
        for (int c = 0; c < 3; ++c) {
            splitter->AddColumn();
            auto* window = new QWidget(splitter);
            // Plain white, so that the dark pixels counted in the tracking test can only come from
            // the band.
            window->setPalette(QPalette(Qt::white));
            window->setAutoFillBackground(true);
            splitter->SetWindow(0, c, window);
            windows.append(window);
        }
        splitter->Update();
        // Lies to the right of the splitter's 250 pixels, as a neighbour that can take the mouse
        // grab away.
        other = new QWidget(&host);
        other->setGeometry(260, 0, 40, 40);
        host.show();
        // Mouse and paint checks need the window on the screen, so the tests wait for it to be
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override
    {
        // A test that fails in the middle of a drag can leave the mouse grabbed, and the grab
        // would swallow the events of the next test.
        if (QWidget::mouseGrabber())
            QWidget::mouseGrabber()->releaseMouse();
    }
    // The width as laid out on the screen, not the static width that was asked for: column 2 shows
    // 42 pixels here while its static width is 100.
    int Width(int column) const { return splitter->GetCell(0, column).cur.rc.Width(); }
    bool Dragging() const
    {
        bool row = false;
        bool column = false;
        bool crossing = false;
        splitter->IsDraggingState(&row, &column, &crossing);
        return row || column || crossing;
    }

    QWidget host;
    SplitterCtrl* splitter = nullptr;
    QWidget* other = nullptr;
    QList<QWidget*> windows;
};

// Each way to end a drag runs on the same bar and the same move of 30 pixels, from 101 to 131.
// Only a release of the left button keeps the 130; every other end must bring back 100, also in
// live mode, where the cells have already moved.
TEST_F(SplitterMouse, ReleaseAppliesADragAndEveryCancelRestores)
{
    enum End { Release, Escape, RightButton, MiddleButton, LostGrab, Cancel };
    struct Case {
        const char* name;
        SPLITTERCTRL_DRAGGING mode;
        End end;
        int width; // of column 0 after the drag ends
    };
    const Case cases[] = {
        {"tracking, release", SPLITTERCTRL_DRAGGING_STATIC, Release, 130},
        {"tracking, Escape", SPLITTERCTRL_DRAGGING_STATIC, Escape, 100},
        {"tracking, right button", SPLITTERCTRL_DRAGGING_STATIC, RightButton, 100},
        {"live, release", SPLITTERCTRL_DRAGGING_DYNAMIC, Release, 130},
        {"live, Escape", SPLITTERCTRL_DRAGGING_DYNAMIC, Escape, 100},
        {"live, right button", SPLITTERCTRL_DRAGGING_DYNAMIC, RightButton, 100},
        {"live, middle button", SPLITTERCTRL_DRAGGING_DYNAMIC, MiddleButton, 100},
        {"live, grab lost to another window", SPLITTERCTRL_DRAGGING_DYNAMIC, LostGrab, 100},
        {"live, CancelDragging", SPLITTERCTRL_DRAGGING_DYNAMIC, Cancel, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that ends in a release leaves 130 and 70 behind, so both columns go back to 100
        // before the next one starts.
        splitter->SetWidthForStatic(0, 100);
        splitter->SetWidthForStatic(1, 100);
        splitter->Update();
        splitter->SetDraggingMode(c.mode);
        ASSERT_EQ(splitter->HitCode(QPoint(101, 50)), SplitterCtrlBase::kHitColumnBar);

        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(101, 50));
        ASSERT_TRUE(Dragging());
        QTest::mouseMove(splitter, QPoint(131, 50));
        // A live drag moves the cells and their windows at once; a tracking one waits.
        const int during = c.mode == SPLITTERCTRL_DRAGGING_DYNAMIC ? 130 : 100;
        EXPECT_EQ(Width(0), during);
        EXPECT_EQ(windows[0]->width(), during);
        EXPECT_EQ(windows[1]->x(), during + 4);

        switch (c.end) {
        case Release:
            QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(131, 50));
            break;
        case Escape:
            QTest::keyClick(&host, Qt::Key_Escape);
            break;
        case RightButton:
            QTest::mousePress(splitter, Qt::RightButton, {}, QPoint(131, 50));
            break;
        case MiddleButton:
            QTest::mousePress(splitter, Qt::MiddleButton, {}, QPoint(131, 50));
            break;
        case LostGrab:
            // The other window takes the grab and gets a mouse move, then lets go again, so that
            // no grab is left for the next case.
            other->grabMouse();
            QTest::mouseMove(other, QPoint(5, 5));
            other->releaseMouse();
            break;
        case Cancel:
            splitter->CancelDragging();
            break;
        }
        EXPECT_FALSE(Dragging());
        EXPECT_EQ(Width(0), c.width);
        // The bar trades pixels between columns 0 and 1 only, so together they stay at 200.
        EXPECT_EQ(Width(1), 200 - c.width);
        EXPECT_EQ(windows[0]->width(), c.width);
        EXPECT_EQ(windows[1]->geometry(), splitter->GetCell(0, 1).cur.rc.ToQRect());
        // Whatever ended the drag, the button goes up again without starting anything.
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(131, 50));
        EXPECT_EQ(Width(0), c.width);
    }
}

TEST_F(SplitterMouse, TrackingBandShowsOverTheCellWindows)
{
    // Dark pixels in a 2-pixel column of the splitter's picture, down its middle rows.
    auto darkPixels = [this](int x) {
        // The grab paints the child windows too, so a band drawn beneath them would not be
        // counted. The pixel positions assume one image pixel for each widget pixel.
        const QImage picture = splitter->grab().toImage();
        int dark = 0;
        for (int dx = 0; dx < 2; ++dx) {
            for (int y = 40; y < 60; ++y)
                dark += qGray(picture.pixel(x + dx, y)) < 64 ? 1 : 0;
        }
        return dark;
    };
    // The band of the bar dragged from 100 to 130 is [130, 134), one pixel in from
    // both sides: over the window of column 1.
    ASSERT_EQ(darkPixels(131), 0);
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(101, 50));
    QTest::mouseMove(splitter, QPoint(131, 50));
    // Lets pending paint events run before the picture is taken.
    QCoreApplication::processEvents();
    // Two columns of 20 rows make 40 pixels. More than 10 but fewer than 40 dark ones means a band
    // that is drawn as a pattern, not as a solid bar.
    EXPECT_GT(darkPixels(131), 10);
    EXPECT_LT(darkPixels(131), 40);
    QTest::keyClick(&host, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(darkPixels(131), 0);
}

// The pointer asks for 239 pixels, but columns 0 and 1 have 200 between them and column 1 keeps
// 20, so column 0 stops at 180. Column 2 doesn't give way. The shares follow the pixels, and the
// two still add up to 200 of the 242 that the cells have.
TEST_F(SplitterMouse, DraggingStopsWhereTheNeighbourKeepsItsMinimum)
{
    splitter->SetMinWidth(20);
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(101, 50));
    QTest::mouseMove(splitter, QPoint(240, 50));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(240, 50));
    EXPECT_EQ(Width(0), 180);
    EXPECT_EQ(Width(1), 20);
    EXPECT_DOUBLE_EQ(splitter->GetCell(0, 0).cur.dDynamicWidth + splitter->GetCell(0, 1).cur.dDynamicWidth,
                     200.0 / 242);
}

TEST_F(SplitterMouse, DoubleClickHalvesAnActiveBarOnly)
{
    // Makes the neighbours unequal, 60 and 100, so that halving is visible: 160 / 2 = 80 each. The
    // bar now covers x 60 to 63, which is why the clicks go to 61.
    splitter->SetWidthForStatic(0, 60);
    splitter->Update();
    ASSERT_EQ(Width(0), 60);
    ASSERT_EQ(Width(1), 100);

    // Between bars, and on an inactive bar, nothing changes.
    QTest::mouseDClick(splitter, Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_EQ(Width(0), 60);
    splitter->ActiveColumnSplitter(0, false);
    // A bar switched off answers like the inside of a cell, so the double-click that follows finds
    // nothing to halve.
    EXPECT_EQ(splitter->HitCode(QPoint(61, 50)), SplitterCtrlBase::kHitClient);
    QTest::mouseDClick(splitter, Qt::LeftButton, {}, QPoint(61, 50));
    EXPECT_EQ(Width(0), 60);

    splitter->ActiveColumnSplitter(0, true);
    QTest::mouseDClick(splitter, Qt::LeftButton, {}, QPoint(61, 50));
    EXPECT_EQ(Width(0), 80);
    EXPECT_EQ(Width(1), 80);
    // The window moves along with its cell: it starts after 80 pixels and the 4-pixel bar.
    EXPECT_EQ(windows[1]->geometry(), QRect(84, 0, 80, 100));
    EXPECT_DOUBLE_EQ(splitter->GetCell(0, 0).cur.dDynamicWidth, splitter->GetCell(0, 1).cur.dDynamicWidth);
}

TEST_F(SplitterMouse, CrossingsAndBarsAnswerTheirHitCodesFromEverySnapCorner)
{
    // The fixture has a single row; a second one is needed for a row bar and for crossings.
    splitter->AddRow();
    splitter->SetHeightForStatic(0, 40);
    struct Case {
        const char* name;
        SPLITTERCTRL_SNAP snap;
        QPoint point;
        UINT code;
    };
    // Left-top: column bars at x 100..103 and 204..207, the row bar at y 40..43.
    // Right-bottom: column 0 is [150, 250), its bar at x 146..149; row 0 is [60, 100), its
    // bar at y 56..59.
    const Case cases[] = {
        {"left-top column bar", SPLITTERCTRL_SNAP_LEFTTOP, {101, 20}, SplitterCtrlBase::kHitColumnBar},
        {"left-top row bar", SPLITTERCTRL_SNAP_LEFTTOP, {50, 41}, SplitterCtrlBase::kHitRowBar},
        {"left-top crossing", SPLITTERCTRL_SNAP_LEFTTOP, {205, 42}, SplitterCtrlBase::kHitCrossing},
        {"left-top cell", SPLITTERCTRL_SNAP_LEFTTOP, {50, 20}, SplitterCtrlBase::kHitClient},
        {"right-bottom column bar", SPLITTERCTRL_SNAP_RIGHTBOTTOM, {147, 80}, SplitterCtrlBase::kHitColumnBar},
        {"right-bottom row bar", SPLITTERCTRL_SNAP_RIGHTBOTTOM, {200, 57}, SplitterCtrlBase::kHitRowBar},
        {"right-bottom crossing", SPLITTERCTRL_SNAP_RIGHTBOTTOM, {147, 58}, SplitterCtrlBase::kHitCrossing},
        {"left-bottom row bar", SPLITTERCTRL_SNAP_LEFTBOTTOM, {50, 57}, SplitterCtrlBase::kHitRowBar},
        {"right-top column bar", SPLITTERCTRL_SNAP_RIGHTTOP, {147, 20}, SplitterCtrlBase::kHitColumnBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        splitter->SetSnapMode(c.snap);
        // The hit codes go by the laid out bars, so a new snap corner needs an Update before
        // points are tested.
        splitter->Update();
        EXPECT_EQ(splitter->HitCode(c.point), c.code);
    }

    // A crossing drag moves both bars.
    splitter->SetSnapMode(SPLITTERCTRL_SNAP_LEFTTOP);
    splitter->Update();
    // The point lies on both the column bar at 100 and the row bar at 40. Moving it 10 left and 10
    // down takes column 0 to 90 and row 0 to 50.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(101, 41));
    QTest::mouseMove(splitter, QPoint(91, 51));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(91, 51));
    EXPECT_EQ(Width(0), 90);
    EXPECT_EQ(splitter->GetCell(0, 0).cur.rc.Height(), 50);
}

} // namespace
