#pragma once

#include "PaneFixture.h"
#include "PaintSupport.h"

#include "PaintRecorder.h"

#include "ChartDataStore/ObjectElement.h"

#include <QPainter>

#include <vector>

// The empty value of a series in the test tables.
constexpr double kNoValue = DBL_MAX;

// An indicator object in a block 100 pixels high from y = 10 on a scale 0..100, so that a
// value v lies on row 110 - v; bars of width pitch from x = 0, the centre of bar k at
// k * pitch + pitch / 2. The block draws onto a recording device.
struct IndicaBlock : PaneFixture {
    explicit IndicaBlock(int bars = 10, double pitch = 10.0) : PaneFixture(1)
    {
        QList<tagPacketCoreData> main;
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = i + 1.0;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 50.0;
            bar.dVolume = 100.0;
            main.append(bar);
        }
        Store(main);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        CDrawBlock& b = Block(0);
        b.m_rcBlock = CRect(0, 10, int(bars * pitch), 110);
        b.m_dFillRatio = 1.0;
        b.m_dBarWidth = pitch;
        b.m_bWideBar = 0;
        b.m_pDC = &painter;
        object = Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("Logic"));
        object->SetObjMaxValue(100);
        object->SetObjMinValue(0);
    }

    CDrawBlock& block() { return Block(0); }
    static int Row(double v) { return 110 - int(v); }

    // An element of the draw type holding these closes from bar 0.
    CObjectElement* Element(const std::vector<double>& values, int drawType = 0)
    {
        CObjectElement* elm = object->AddObjElement(QStringLiteral("Line"), PST_OHLC);
        elm->SetElmIndicaType(ENObjectIndicaType(drawType));
        elm->SetLineColor(0x0000FF);
        Fill(elm, values);
        return elm;
    }
    static void Fill(CObjectElement* elm, const std::vector<double>& values)
    {
        CPacketMemory* series = elm->GetElementPacket();
        for (double v : values)
            series->Add(PDT_CLOSE, v, 1);
    }

    QStringList Lines() const { return device.Describe(PaintRecord::Line); }
    QStringList Rects() const { return device.Describe(PaintRecord::Rect); }
    void Clear() { device.Clear(); }

    RecordingPaintDevice device{QSize(600, 200)};
    QPainter painter{&device};
    CObjectIndex* object = nullptr;
};
