#pragma once

// Drawing one tool for the tests of the tool families: on a white picture in a raster
// mode, twice in not-XOR mode, on the recording device, and reading a label back.
#include "ChartPaint/ANALDraw.h"

#include "PaintRecorder.h"
#include "PaintSupport.h"
#include "ToolPaneFake.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <initializer_list>
#include <memory>

constexpr int kToolPictureWidth = 300;
constexpr int kToolPictureHeight = 200;

inline QImage WhiteToolPicture()
{
    QImage image(kToolPictureWidth, kToolPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The picture with the tool drawn on it once in the mode.
inline QImage DrawnTool(CANALDraw& tool, int mode, QImage picture = WhiteToolPicture())
{
    QPainter dc(&picture);
    tool.DrawANALTool(mode, &dc);
    return picture;
}

// Drawn once in not-XOR mode the tool shows; drawn again, the picture is as it was.
inline ::testing::AssertionResult TwiceInNotXorLeavesThePicture(CANALDraw& tool)
{
    const QImage before = WhiteToolPicture();
    const QImage once = DrawnTool(tool, ANAL_DRAW_NOT_XOR, before);
    if (once == before)
        return ::testing::AssertionFailure() << "drawn once, nothing shows";
    if (DrawnTool(tool, ANAL_DRAW_NOT_XOR, once) != before)
        return ::testing::AssertionFailure() << "drawn twice, the picture is not restored";
    return ::testing::AssertionSuccess();
}

// The texts the tool draws as text (labels XORed in as pictures are not among them).
inline QStringList DrawnToolTexts(CANALDraw& tool, int mode = ANAL_DRAW_COPY)
{
    RecordingPaintDevice device(QSize(kToolPictureWidth, kToolPictureHeight));
    QPainter dc(&device);
    tool.DrawANALTool(mode, &dc);
    dc.end();
    return device.Texts();
}

// The size of a text in the pane's font, which the tools' labels take.
inline CSize PaneTextSize(const QString& text)
{
    QImage image = WhiteToolPicture();
    QPainter dc(&image);
    CDrawing drawing;
    drawing.SetChtDCFont(&dc, QStringLiteral("Sans"), 9, 400, 0);
    return drawing.GetTextExtent(&dc, text);
}

// Whether the picture shows, at rect, the text as a white-on-black label XORed over white.
inline bool ShowsInvertedLabel(const QImage& drawn, CRect rect, QString text)
{
    QImage expected = WhiteToolPicture();
    {
        QPainter dc(&expected);
        CDrawing drawing;
        drawing.SetChtDCFont(&dc, QStringLiteral("Sans"), 9, 400, 0);
        drawing.DrawTranspText(&dc, rect, text, 0, 0xFFFFFF, 0, 1);
    }
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    return drawn.copy(area) == expected.copy(area);
}

// A tool of the kind on the pane with its anchors at the points, over the whole picture.
inline std::unique_ptr<CANALDraw> ToolOnFakePane(FakeToolPane& pane, int kind, std::initializer_list<CPoint> points)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, kToolPictureWidth, kToolPictureHeight);
    tool->m_nBlockIndex = 0;
    int i = 0;
    for (const CPoint point : points)
        tool->SetDataPoint(i++, point);
    return tool;
}

// The ends, shape and extension code of the tool's stored segments, in the pattern's
// order (x1, y1, x2, y2, shape, extension).
inline QStringList ToolSegments(const CANALDraw& tool, const QString& pattern = QStringLiteral("%1,%2-%3,%4 s%5 e%6"))
{
    QStringList segments;
    const CAnalysisElement& geometry = *tool.GetANALElement();
    for (int i = 0; i < geometry.GetToolElementCount(); ++i) {
        const CANALToolElement* e = geometry.GetToolElement(i);
        segments << QString(pattern)
                        .arg(e->m_ptPoint[0].x)
                        .arg(e->m_ptPoint[0].y)
                        .arg(e->m_ptPoint[1].x)
                        .arg(e->m_ptPoint[1].y)
                        .arg(e->m_nShape)
                        .arg(e->m_nExtension);
    }
    return segments;
}
