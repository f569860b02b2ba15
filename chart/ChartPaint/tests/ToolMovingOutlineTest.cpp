// The outline a box tool shows while it is dragged: its box (from the anchors for the text
// box and the position box), its connector to the anchor, its colour on each kind of pane,
// and that drawing it twice in not-XOR mode leaves the picture.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"

#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

std::unique_ptr<CANALDraw> PlaceBoxTool(FakeToolPane& pane, int kind)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 300, 200);
    tool->m_rcText_Sym_Rect = CRect(40, 40, 80, 60);
    tool->m_nFillRegion = 0;
    return tool;
}

} // namespace

TEST(ToolMovingOutline, BoxesAndConnectors)
{
    const struct {
        const char* name;
        int kind;
        CPoint first, second, third;
        int fill;
        QString symbol;
        CRect box;
        QStringList lines;
    } rows[] = {
        // The position box is centred on its point, the second point holding its size;
        // its connector leaves the bottom edge for an anchor below it.
        {"position box", 53, {100, 100}, {60, 40}, {200, 150}, 0, {}, {70, 80, 130, 120},
         {QStringLiteral("line (100,120)-(200,150)")}},
        // The text box runs from its point by the size; an anchor above leaves the top.
        {"text box", 38, {50, 50}, {80, 30}, {200, 10}, 0, {}, {50, 50, 130, 80},
         {QStringLiteral("line (90,50)-(200,10)")}},
        {"filled text box: from its centre", 38, {50, 50}, {80, 30}, {200, 10}, 1, {}, {50, 50, 130, 80},
         {QStringLiteral("line (90,65)-(200,10)")}},
        {"symbol", 39, {0, 0}, {0, 0}, {0, 0}, 0, QStringLiteral("★"), {40, 40, 80, 60}, {}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = PlaceBoxTool(pane, row.kind);
        tool->SetDataPoint(0, row.first);
        tool->SetDataPoint(1, row.second);
        tool->SetDataPoint(2, row.third);
        tool->m_nFillRegion = row.fill;
        tool->m_strTextString = row.symbol;
        RecordingPaintDevice device(QSize(300, 200));
        {
            QPainter dc(&device);
            tool->DrawANALMovingRect(ANAL_DRAW_COPY, &dc);
        }
        EXPECT_EQ(tool->m_rcText_Sym_Rect, row.box) << row.name;
        EXPECT_EQ(device.Describe(PaintRecord::Line), row.lines) << row.name;

        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage before = image;
        for (int i = 0; i < 2; ++i) {
            QPainter dc(&image);
            tool->DrawANALMovingRect(ANAL_DRAW_NOT_XOR, &dc);
            if (i == 0) {
                EXPECT_NE(image, before) << row.name;
            }
        }
        EXPECT_EQ(image, before) << row.name << ": drawn twice, it is gone";
    }
}

TEST(ToolMovingOutline, OutlineEdgesAndColours)
{
    // A symbol's outline: a pixel out on the left, top and bottom, two on the right ("▣"
    // one); the position box's two out on the left and top only.
    const struct {
        int kind;
        QString symbol;
        int left, top, right, bottom; // the outline's last pixels
    } edges[] = {
        {39, QStringLiteral("★"), 39, 39, 81, 60},
        {39, QStringLiteral("▣"), 39, 39, 80, 60},
        {69, QString(), 38, 38, 79, 59},
    };
    for (const auto& row : edges) {
        FakeToolPane pane;
        const auto tool = PlaceBoxTool(pane, row.kind);
        tool->m_strTextString = row.symbol;
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter dc(&image);
            tool->DrawANALMovingRect(ANAL_DRAW_COPY, &dc);
        }
        const QRgb black = QColor(Qt::black).rgb();
        const QRgb white = QColor(Qt::white).rgb();
        EXPECT_EQ(image.pixel(row.left, 50), black) << row.kind;
        EXPECT_EQ(image.pixel(row.left - 1, 50), white) << row.kind;
        EXPECT_EQ(image.pixel(row.right, 50), black) << row.kind;
        EXPECT_EQ(image.pixel(row.right + 1, 50), white) << row.kind;
        EXPECT_EQ(image.pixel(60, row.top), black) << row.kind;
        EXPECT_EQ(image.pixel(60, row.bottom), black) << row.kind;
        EXPECT_EQ(image.pixel(60, row.bottom + 1), white) << row.kind;
    }

    // A dragged order line also marks its price from the order point to the pane's right.
    {
        FakeToolPane pane;
        const auto order = PlaceBoxTool(pane, 69);
        order->m_rcANALRegion = CRect(0, 0, 300, 200);
        order->m_ptDataPoint[0] = CPoint(100, 120);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter dc(&image);
            order->DrawANALMovingRect(ANAL_DRAW_COPY, &dc);
        }
        EXPECT_EQ(image.pixel(200, 120), QColor(Qt::black).rgb()) << "the order price marked";
        EXPECT_EQ(image.pixel(99, 120), QColor(Qt::white).rgb()) << "from the order point";
    }

    // The complement of a plain pane; on a black pane black while dragged, white when
    // painted; on a picture the background colour itself.
    const struct {
        int backgroundType;
        COLORREF background;
        int mode;
        QRgb before, after;
    } colours[] = {
        {0, 0x000000, ANAL_DRAW_COPY, QColor(Qt::black).rgb(), QColor(Qt::white).rgb()},
        {0, 0x000000, ANAL_DRAW_NOT_XOR, QColor(Qt::black).rgb(), QColor(Qt::white).rgb()},
        {0, 0xFFFFFF, ANAL_DRAW_NOT_XOR, QColor(Qt::white).rgb(), QColor(Qt::black).rgb()},
        {1, 0x0000FF, ANAL_DRAW_COPY, QColor(Qt::white).rgb(), QColor(Qt::red).rgb()},
    };
    for (const auto& row : colours) {
        FakeToolPane pane;
        pane.backgroundType = row.backgroundType;
        pane.background = row.background;
        const auto tool = PlaceBoxTool(pane, 39);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(row.before);
        {
            QPainter dc(&image);
            tool->DrawANALMovingRect(row.mode, &dc);
        }
        EXPECT_EQ(image.pixel(39, 50), row.after) << row.backgroundType << " " << row.background << " " << row.mode;
    }
}
