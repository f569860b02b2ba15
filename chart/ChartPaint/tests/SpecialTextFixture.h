#pragma once

#include "SpecialTitleFixture.h"

#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "pane/PaneToolLink.h"

#include <QFontMetrics>

#include <initializer_list>

// The title canvas's block and bars (three records of the special chart dated 20261201-03,
// closes 100, 110, 99; volumes 1000, 2000, 3000), with the pane's own surface measuring in
// the fixed-metrics font: a character is 6 pixels wide, a line 12 high. Three bars share the
// block's 300 pixels, 100 each from x = 10.
struct SpecialTextCanvas : SpecialTitleCanvas {
    explicit SpecialTextCanvas(ENPriceKindType kind) : SpecialTitleCanvas(kind)
    {
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        memDC.GetDibCDC()->setFont(font);
    }

    // The price data apart from the special chart's bars: dated 20261101-03, closes 200, 220,
    // 198, volumes 500, 600, 700.
    void PriceData()
    {
        const double closes[] = {200, 220, 198};
        for (int i = 0; i < 3; ++i) {
            tagPacketCoreData r;
            r.dDateTime = 20261101 + i;
            r.dOpen = r.dHigh = r.dLow = r.dClose = closes[i];
            r.dVolume = 500 + 100 * i;
            Prices()->AddBasic(r);
        }
    }

    // An object of the kind whose elements are named as given, element e holding values[e].
    CObjectIndex* AddSeriesObject(ENObjectKindType kind, const QString& name, std::initializer_list<QString> elements,
                         std::initializer_list<std::initializer_list<double>> values)
    {
        auto* object = new CObjectIndex(kind, kind == OBJECT_KIND_VOLUME ? 1 : 2, name);
        object->SetObjFloatPoint(0);
        auto value = values.begin();
        for (const QString& element : elements) {
            object->AddObjElement(element, PST_OHLCV);
            for (double v : *value)
                object->AddObjLogicData(object->GetObjElementCount() - 1, v);
            ++value;
        }
        block->AddChartObject(object);
        return object;
    }

    // A tool of the kind with points (data index, value) as the block's lists hold it.
    CANALDraw* Tool(ENANALToolType type, std::initializer_list<std::pair<int, double>> points)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, type, 1);
        tool->m_eANALToolType = type;
        tool->m_eANALPointType = CBasicBlock::GetANALPointCount(type);
        int n = 0;
        for (const auto& [index, value] : points) {
            tool->SetDataXIndex(n, index);
            tool->SetDataYValue(n++, value);
        }
        block->m_arrTool.append(tool);
        return tool;
    }

    // The pixel width of the widest line of a text in the fixed font.
    static int Widest(const QString& text)
    {
        int widest = -1;
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            widest = std::max(widest, 6 * int(line.size()));
        return widest;
    }
};

// The special chart's date texts as the tooltips write them.
inline QString SpecialTextDay(double date)
{
    return GetXPacketStringOfFormat(date, 18, 0, 0);
}
