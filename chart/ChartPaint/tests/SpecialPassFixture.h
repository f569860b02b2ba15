#pragma once

#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

// A pane of special charts on a 480 x 360 memory DC with its first block at (40, 20) -
// (440, 320), bars in the price store and the special series (closes 100, 101, ...), and the
// block's drawing pass recorded step by step.
struct SpecialPassPane {
    explicit SpecialPassPane(ENPriceKindType kind = 13, ENYLayerExistType axes = 0, int bars = 10)
    {
        pane.SetAnalysisChart(1);
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        block = pane.CreateCalcBlock(0, axes);
        block->m_nPriceKind = kind;
        block->m_rcBlock = CRect(40, 20, 440, 320);
        block->m_fnDrawTrace = [this](const QString& step) { trace << step; };
        Bars(bars);
    }

    void Bars(int n)
    {
        for (int type : {0, 7})
            pane.GetPacket(type)->ClearPacket();
        for (int i = 0; i < n; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = i + 1.0;
            bar.dOpen = bar.dLow = 100.0 + i;
            bar.dClose = bar.dHigh = 101.0 + i;
            bar.dVolume = 100.0 * (i + 1);
            pane.GetPacket(0)->AddBasic(bar);
            pane.GetPacket(7)->AddBasic(bar);
        }
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
    }

    CObjectIndex* Add(ENObjectKindType kind, int yScale, const QString& name = QStringLiteral("지표"))
    {
        auto* object = new CObjectIndex(kind, yScale, name);
        object->SetObjLogicName(name);
        block->AddChartObject(object);
        return object;
    }
    // An indicator whose one element "a" of the draw type holds these values.
    CObjectIndex* Indicator(int yScale, std::initializer_list<double> values = {}, int drawType = 0,
                            const QString& name = QStringLiteral("지표"))
    {
        CObjectIndex* object = Add(OBJECT_KIND_INDICATOR, yScale, name);
        object->AddObjElement(QStringLiteral("a"), PST_CLOSE)->SetElmIndicaType(drawType);
        for (double v : values)
            object->AddObjLogicData(0, v);
        return object;
    }
    // The price, volume and indicator objects of a Renko chart with its volume.
    void PriceVolumeIndicator()
    {
        Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        Add(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        Indicator(0);
    }

    QStringList Paint()
    {
        trace.clear();
        block->DrawCalcBlock(0);
        return trace;
    }
    QColor Pixel(int x, int y) const { return memDC.GetMemDCHBitmap()->pixelColor(x, y); }
    void Clear(QColor colour = Qt::black)
    {
        QPainter* dc = memDC.GetDibCDC();
        dc->fillRect(QRect(0, 0, 480, 360), colour);
    }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 480, 360)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    QStringList trace;
};
