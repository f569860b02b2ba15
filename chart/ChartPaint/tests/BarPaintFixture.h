#pragma once

#include "PaneFixture.h"

#include "PixelCanvas.h"

#include "ChartDataStore/ObjectElement.h"

#include <cmath>
#include <vector>

// Set colours that tell the sets apart; a set's outline and body are one colour unless a
// test says otherwise.
constexpr COLORREF kUpColour = 0x0000FF;
constexpr COLORREF kDnColour = 0xFF0000;
constexpr COLORREF kUpDnColour = 0x00A000;
constexpr COLORREF kDnUpColour = 0x00A0A0;
constexpr COLORREF kSameColour = 0x808080;

// Price bars on a scale 0..100 that fills a block 100 pixels high from y = 10, so that a
// value v lies on row 110 - v; the block starts at x = left and each bar takes pitch pixels
// (the bar width). The block paints onto a canvas of its own background colour.
struct BarBlock : PaneFixture {
    explicit BarBlock(const std::vector<Ohlc>& bars, double pitch = 10.0, COLORREF background = kWhite,
                      int left = 10)
        : PaneFixture(1), canvas(left + int(std::lround(bars.size() * pitch)) + 10, 120, background)
    {
        Candles(bars);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        pane.SetBlockBGColor(background);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        element = price->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
        element->SetUpOutSideColor(kUpColour);
        element->SetUpInSideColor(kUpColour);
        element->SetDnOutSideColor(kDnColour);
        element->SetDnInSideColor(kDnColour);
        element->SetUpDnOutSideColor(kUpDnColour);
        element->SetUpDnInSideColor(kUpDnColour);
        element->SetDnUpOutSideColor(kDnUpColour);
        element->SetDnUpInSideColor(kDnUpColour);
        element->SetSameLineColor(kSameColour);
        for (auto fill : {&CObjectElement::SetUpInSideFill, &CObjectElement::SetDnInSideFill,
                          &CObjectElement::SetUpDnInSideFill, &CObjectElement::SetDnUpInSideFill})
            (element->*fill)(1);
        CDrawBlock& b = Block(0);
        b.m_rcBlock = CRect(left, 10, left + int(std::lround(bars.size() * pitch)), 110);
        b.m_dFillRatio = 1.0;
        b.m_dPriceYMax = 100;
        b.m_dPriceYMin = 0;
        b.m_pDC = &canvas.painter;
        b.m_bHasPrice = 1;
    }

    CDrawBlock& block() { return Block(0); }
    static int Row(double v) { return 110 - int(v); }
    // Empties one value of bar i.
    void Empty(int i, ENPacketDataType column) { pane.GetPacket(0)->SetValue(column, i, DBL_MAX); }

    PixelCanvas canvas;
    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};
