#pragma once

#include "PaneFixture.h"

#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "ChartDataStore/ObjectElement.h"

#include <QPainter>

#include <vector>

constexpr double kGap = DBL_MAX;

// An indicator object of a special-chart block 100 pixels high from y = 10 on its own scale
// 0..100, so that a value v lies on row 110 - v (10 + v on an inverted scale); `bars` bars in
// view, each `pitch` pixels from x = 0: bar k starts at k * pitch, its centre at
// k * pitch + pitch / 2, and it is pitch - 1 pixels wide when that leaves a gap. The block
// draws on a recording device, or on a white picture with pixels().
struct SpecialIndicaBlock {
    explicit SpecialIndicaBlock(int bars = 10, int pitch = 10, bool pixels = false)
        : canvas(bars * pitch, 120)
    {
        block = pane.CreateCalcBlock(0, 0);
        pane.SetAnalysisChart(1);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        pane.SetPacketViewSize(bars);
        pane.SetStartIndex(0);
        pane.SetEndIndex(bars - 1);
        pane.SetBlockBGColor(kWhite);
        block->m_rcBlock = CRect(0, 10, bars * pitch, 110);
        block->m_dDrawRatio = 1.0;
        block->m_pDC = pixels ? &canvas.painter : &painter;
        object = new CObjectIndex(OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("지표"));
        object->SetObjMaxValue(100);
        object->SetObjMinValue(0);
        block->AddChartObject(object);
    }

    static int Row(double v) { return 110 - int(v); }

    // One more formula parameter of the object.
    void Param(double value)
    {
        tagFuctionParam param;
        param.dValue = value;
        object->SetLogicFuncParam(object->GetLogicVarCount(), param);
        object->SetLogicVarCount(object->GetLogicVarCount() + 1);
    }

    // An element holding these values from bar 0 in its close column.
    CObjectElement* Element(const std::vector<double>& values, COLORREF colour = 0x0000FF)
    {
        CObjectElement* elm = object->AddObjElement(QStringLiteral("Line"), PST_OHLC);
        elm->SetLineColor(colour);
        for (double v : values)
            elm->GetElementPacket()->Add(PDT_CLOSE, v, 1);
        return elm;
    }

    QStringList Lines() const { return device.Describe(PaintRecord::Line); }
    QStringList Rects() const { return device.Describe(PaintRecord::Rect); }
    QStringList Polygons() const { return device.Describe(PaintRecord::Polygon); }
    QList<PaintRecord> Of(PaintRecord::Kind kind) const { return device.Of(kind); }
    void Clear() { device.Clear(); }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    CObjectIndex* object = nullptr;
    RecordingPaintDevice device{QSize(600, 200)};
    QPainter painter{&device};
    PixelCanvas canvas;
};
