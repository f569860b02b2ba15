// Every renderer of the Gann, pitchfork, time-cycle, candle, swing and projection tools
// leaves the DC's pen, brush and raster operation as it found them (the text colours are
// the drawing's, which sets them for the pane in the normal paint).
#include "ToolFamilyPaint.h"

#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

TEST(ToolFamilyDC, EveryRendererLeavesTheDCAsFound)
{
    for (int kind : {26, 27, 28, 29, 30, 50, 51, 57, 58, 59, 60, 61, 62, 63, 70}) {
        for (int drawMode : {ANAL_DRAW_COPY, ANAL_DRAW_NOT_XOR}) {
            FakeToolPane pane;
            pane.swingsFound = true;
            pane.swingPoints = {{50, 200, 0, 0, 95},   {100, 100, 1, 5, 110}, {150, 250, -1, 10, 40},
                                {200, 120, 1, 15, 120}, {250, 270, -1, 20, 30}, {300, 90, 1, 25, 130},
                                {450, 220, 1, 44, 75}};
            auto tool = PlaceTool(pane, kind, {{100, 300}, {200, 200}, {250, 250}}, {100, 200, 150});
            tool->SetANALElmProperty(0, 1, 1.1, 0x0080FF, 0, 2);
            tool->m_nLeftRatio = 1;
            tool->m_nRightValue = 1;
            tool->m_nRightExtend = 1;

            QImage image(600, 400, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter dc(&image);
            const QPen pen = MakePen(PS_DASH, 1, RGB(1, 2, 3));
            const QBrush brush(QColor(4, 5, 6), Qt::Dense3Pattern);
            dc.setPen(pen);
            dc.setBrush(brush);
            tool->DrawANALTool(drawMode, &dc);
            // The candle line keeps no hit geometry; the others show they drew by theirs.
            if (kind != 50) {
                EXPECT_NE(tool->GetANALElement()->GetToolElementCount(), 0) << kind << ": it drew";
            }
            EXPECT_EQ(dc.pen(), pen) << kind << " in mode " << drawMode;
            EXPECT_EQ(dc.brush(), brush) << kind << " in mode " << drawMode;
            EXPECT_EQ(GetROP2(&dc), R2_COPYPEN) << kind;
        }
    }
}
