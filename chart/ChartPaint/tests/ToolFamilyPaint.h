#pragma once

// What the tests of the Gann, pitchfork, time-cycle, candle, swing and projection tools
// share: a pane whose font has fixed metrics (12 pixels high, 6 wide a character), a tool
// placed on it, its drawing recorded, and the not-XOR check on a real picture.
#include "ToolPaneFake.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <initializer_list>
#include <memory>

class FixedFontPane : public FakeToolPane {
public:
    QString GetBlockFontName() const override { return FixedMetricsFontFamily(); }
};

// A tool of a kind with the defaults of a new one, its anchors and their values, on a pane
// region of 600 x 400 pixels.
inline std::unique_ptr<CANALDraw> PlaceTool(FakeToolPane& pane, int kind, std::initializer_list<CPoint> points,
                                            std::initializer_list<double> values = {})
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 600, 400);
    int i = 0;
    for (CPoint p : points)
        tool->SetDataPoint(i++, p);
    i = 0;
    for (double v : values)
        tool->SetDataYValue(i++, v);
    return tool;
}

// The tool drawn once in copy mode on a recording device of the pane's size.
inline std::unique_ptr<RecordingPaintDevice> Record(CANALDraw& tool, int drawMode = ANAL_DRAW_COPY)
{
    auto device = std::make_unique<RecordingPaintDevice>(QSize(600, 400));
    QPainter dc(device.get());
    tool.DrawANALTool(drawMode, &dc);
    return device;
}

// The texts drawn with the top left corner of each box: "text@x,y".
inline QStringList PlacedTexts(const RecordingPaintDevice& device)
{
    QStringList texts;
    for (const PaintRecord& r : device.Of(PaintRecord::Text))
        texts << QStringLiteral("%1@%2,%3").arg(r.text).arg(r.rect.left()).arg(r.rect.top());
    return texts;
}

// The hit geometry of the last drawing, a segment as "(x,y)-(x,y)" with ":e<extension>"
// when it is extended (the stored ends are then the extended ones) and ":s<shape>" for a
// shape other than a line.
inline QStringList Segments(const CANALDraw& tool)
{
    QStringList segments;
    const CAnalysisElement& elements = *tool.GetANALElement();
    for (int i = 0; i < elements.GetToolElementCount(); ++i) {
        const CANALToolElement* e = elements.GetToolElement(i);
        QString text = QStringLiteral("(%1,%2)-(%3,%4)")
                           .arg(e->m_ptPoint[0].x)
                           .arg(e->m_ptPoint[0].y)
                           .arg(e->m_ptPoint[1].x)
                           .arg(e->m_ptPoint[1].y);
        if (e->m_nExtension != ANAL_EXTEND_NONE)
            text += QStringLiteral(":e%1").arg(e->m_nExtension);
        if (e->m_nShape != ANAL_SHAPE_POLYLINE)
            text += QStringLiteral(":s%1").arg(e->m_nShape);
        segments << text;
    }
    return segments;
}

// The stored segment of a ray from p through q (extension 2: q moved 10000 pixels further
// along the longer axis), and of a line through both extended both ways (extension 3).
inline QString Ray(CPoint p, CPoint q)
{
    CANALToolElement e(p, q, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    e.Extend();
    return QStringLiteral("(%1,%2)-(%3,%4):e2").arg(p.x).arg(p.y).arg(e.m_ptPoint[1].x).arg(e.m_ptPoint[1].y);
}
inline QString Segment(CPoint p, CPoint q)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(p.x).arg(p.y).arg(q.x).arg(q.y);
}

// Drawn in not-XOR mode on a white picture the tool shows; drawn again it is gone, its
// labels included.
inline void ExpectNotXorTwiceRestores(CANALDraw& tool, const char* name)
{
    QImage before(600, 400, QImage::Format_RGB32);
    before.fill(Qt::white);
    QImage image = before;
    {
        QPainter dc(&image);
        tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
    }
    EXPECT_NE(image, before) << name << ": drawn once, it shows";
    {
        QPainter dc(&image);
        tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
    }
    EXPECT_EQ(image, before) << name << ": drawn twice, it is gone";
}
