#pragma once

#include "PaintRecorder.h"

#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiColor.h"

#include <QPainter>

#include <cfloat>
#include <vector>

// The empty value of a series in the tables.
constexpr double kMarksGap = DBL_MAX;

// A special-chart block of the pane, 100 pixels high from y = 10 on the price range 0..100
// (a value v on row 110 - v, upside down on row 10 + v), the bars in view at pitch pixels
// each from x = 0, and one indicator object on the price scale. The price packet holds the
// bars (closes 50, highs 60, lows 40 unless told). What the block draws is recorded.
struct SpecialMarksBlock {
    explicit SpecialMarksBlock(int bars = 10, double pitch = 10.0)
    {
        pane.SetAnalysisChart(1);
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        block = pane.CreateCalcBlock(0, 0);
        block->m_nPriceKind = 13;
        block->m_dDrawRatio = 1.0;
        block->m_rcBlock = CRect(0, 10, int(bars * pitch), 110);
        block->m_dYMax = 100;
        block->m_dYMin = 0;
        block->m_pDC = &painter;
        Prices(std::vector<double>(size_t(bars), 50.0));
        View(0, bars - 1);
        object = new CObjectIndex(OBJECT_KIND_INDICATOR, 0, QStringLiteral("Logic"));
        block->AddChartObject(object);
    }

    // The price bars anew: these closes, highs 10 above and lows 10 below; all counted.
    void Prices(const std::vector<double>& closes)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        prices->ClearPacket();
        for (size_t i = 0; i < closes.size(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = double(i + 1);
            bar.dOpen = bar.dClose = closes[i];
            bar.dHigh = closes[i] + 10;
            bar.dLow = closes[i] - 10;
            bar.dVolume = 100;
            prices->AddBasic(bar);
        }
        pane.SetPacketFullSize(int(closes.size()));
    }
    // The bars in view, first to last.
    void View(int first, int last)
    {
        pane.SetStartIndex(first);
        pane.SetEndIndex(last);
        pane.SetPacketViewSize(last - first + 1);
    }

    // A line of the object holding these values from bar 0.
    CObjectElement* Line(const std::vector<double>& values, const QString& name = QStringLiteral("Line"))
    {
        CObjectElement* elm = object->AddObjElement(name, PST_CLOSE);
        elm->SetLineColor(0x00FF00);
        Fill(elm, values);
        return elm;
    }
    CObjectElement* Signal(const std::vector<double>& values)
    {
        CObjectElement* elm = object->AddObjSigElement(0x808080);
        Fill(elm, values);
        return elm;
    }
    static void Fill(CObjectElement* elm, const std::vector<double>& values)
    {
        for (double v : values)
            elm->GetElementPacket()->Add(PDT_CLOSE, v, 1);
    }
    // The object's formula parameters.
    void Params(const std::vector<double>& values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            tagFuctionParam param;
            param.dValue = values[i];
            object->SetLogicFuncParam(int(i), param);
        }
        object->SetLogicVarCount(int(values.size()));
    }

    static int Row(double v) { return 110 - int(v); }
    QList<PaintRecord> Of(PaintRecord::Kind kind) const { return device.Of(kind); }
    QStringList Describe(PaintRecord::Kind kind) const { return device.Describe(kind); }
    void Clear() { device.Clear(); }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    CObjectIndex* object = nullptr;
    RecordingPaintDevice device{QSize(600, 200)};
    QPainter painter{&device};
};

// A brush or pen colour as the tables write it: its COLORREF in hex.
inline QString Hex(const QColor& colour)
{
    return QString::number((colour.blue() << 16) | (colour.green() << 8) | colour.red(), 16);
}
