/*
 * Shared base for the grid tests: a grid whose overridden hooks append their arguments to vectors,
 * and a fixture that creates, sizes and shows such a grid before each test. Tests click cells by
 * column and row through the helpers, then read the vectors and the cell texts. Negative rows mean
 * heading rows throughout.
 */
#pragma once

#include "GridKit/UGCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <vector>

// Lets GoogleTest print a QString as quoted text when a check fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A grid that records what it notifies.
class RecordingGrid : public CUGCtrl {
public:
    struct Notice {
        int id;
        int col;
        long row;
        long msg;
        long long param;
    };
    struct Click {
        int col;
        long row;
        int updn;
        int processed;
    };

    int OnCellTypeNotify(int id, int col, long row, long msg, long long param) override
    {
        notices.push_back({id, col, row, msg, param});
        return 0;
    }
    void OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, int processed) override
    {
        clicks.push_back({col, row, updn, processed});
    }
    void OnTH_LClicked(int col, long row, int updn, const QRect&, const QPoint&, int processed) override
    {
        headingClicks.push_back({col, row, updn, processed});
    }

    std::vector<Notice> notices;
    std::vector<Click> clicks;
    std::vector<Click> headingClicks;
};

// Columns 50 pixels wide, heading rows 18 high, data rows 20 high, shown on screen.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The grid is created first, and the columns must exist before their widths are set.
        grid.CreateGrid(0x50000000, QRect(0, 0, 320, 200), nullptr, 200);
        grid.SetTH_Height(18);
        grid.SetDefRowHeight(20);
        grid.setHeadRows(QStringLiteral("2"));
        grid.SetNumberCols(5);
        for (int col = 0; col < 5; ++col)
            grid.SetColWidth(col, 50);
        grid.SetNumberRows(4);
        grid.show();
        // Lets the show and layout events run, so that cell rectangles are settled before a test
        // uses them.
        QApplication::processEvents();
    }

    // The centre of a cell in the coordinates of the window that shows it.
    QPoint CellCentre(int col, long row)
    {
        QRect rect;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(grid.GetCellRect(col, row, &rect), UG_SUCCESS);
        QPoint centre = rect.center();
        // Heading rectangles lie above the data area, with negative y. Adding the heading's height
        // gives a position inside the heading window: with a heading 36 pixels high, y -9 becomes
        // 27.
        if (row < 0)
            centre.ry() += grid.GetHeadingWindow()->height();
        return centre;
    }
    void Click(int col, long row)
    {
        QTest::mouseClick(row < 0 ? grid.GetHeadingWindow() : grid.GetDataWindow(), Qt::LeftButton, {},
                          CellCentre(col, row));
    }
    QImage Grab(bool heading)
    {
        QApplication::processEvents();
        return (heading ? grid.GetHeadingWindow() : grid.GetDataWindow())->grab().toImage();
    }

    RecordingGrid grid;
};
