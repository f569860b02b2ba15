// The name and change cell types: where their parts are drawn.
#include "WatchListCtrl/WatchCellTypes.h"
#include "GridKit/UGCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

TEST(CellTypes, SymbolMarkerBoxAndNamePlaces)
{
    CUGSymbolCellType type;
    const QFont font;
    const QFontMetrics metrics(font);
    const int u = metrics.horizontalAdvance(QLatin1Char('U'));
    const QRect cell(0, 0, 200, 20);
    const int margin = 2;
    struct Case {
        const char* text;
        const char* marker;
        const char* name;
        bool box;
        int nameLeft;
    };
    const Case cases[] = {
        {"* ABC", "*", "ABC", true, margin + u + 2 * margin},
        {"ABC", "", "ABC", false, margin + u + 2 * margin},
        {" ABC ", "", "ABC", false, margin + u + 2 * margin},
        {"VN30F1M2", "", "VN30F1M2", false, 0},
        // Names with blanks of their own carry no marker: they are drawn whole.
        {"SK Hynix", "", "SK Hynix", false, margin + u + 2 * margin},
        {"VN30 Dec", "", "VN30 Dec", false, margin + u + 2 * margin},
    };
    for (const Case& c : cases) {
        const auto layout = type.LayoutText(QString::fromLatin1(c.text), cell, metrics, margin);
        EXPECT_EQ(layout.marker, QString::fromLatin1(c.marker)) << c.text;
        EXPECT_EQ(layout.name, QString::fromLatin1(c.name)) << c.text;
        EXPECT_EQ(!layout.markerRect.isEmpty(), c.box) << c.text;
        EXPECT_EQ(layout.nameRect.left(), c.nameLeft) << c.text;
        if (c.box) {
            EXPECT_EQ(layout.markerRect, QRect(margin, 0, u, 20)) << c.text;
        }
    }
}

// The columns of a painted cell where the text colour shows.
QList<int> InkColumns(CUGCellType& type, CUGCtrl& grid, const QString& text)
{
    grid.QuickSetText(0, 0, text);
    grid.QuickSetTextColor(0, 0, CColorRes(RGB(0, 0, 0)));
    grid.QuickSetBackColor(0, 0, CColorRes(RGB(255, 255, 255)));
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CUGCell cell;
    grid.GetCell(0, 0, &cell);
    type.OnDraw(&painter, QRect(0, 0, 120, 20), 0, 0, &cell, 0, 0);
    painter.end();
    QList<int> columns;
    for (int x = 0; x < 118; ++x)
        for (int y = 2; y < 17; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                columns.append(x);
                break;
            }
    return columns;
}

TEST(CellTypes, ChangeSymbolLeftValueRight)
{
    CUGCtrl grid;
    grid.SetNumberCols(1);
    grid.SetNumberRows(1);
    CUGDiffCellType type;
    grid.AddCellType(&type);
    const QList<int> ink = InkColumns(type, grid, QStringLiteral("\u25B2 300"));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.first(), 15) << "the arrow at the left";
    EXPECT_GT(ink.last(), 100) << "the value at the right";
    EXPECT_TRUE(InkColumns(type, grid, QStringLiteral(" 300")).isEmpty()) << "a text beginning with a blank";
}

} // namespace
