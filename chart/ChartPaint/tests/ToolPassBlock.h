#pragma once

#include "BlockPaintFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartDialogs/ToolKinds.h"

// A price block of BlockOnCanvas (100 pixels wide from x = 50, 200 high from y = 20) on a
// price scale of 0 to 200, with tools of the pane added by kind.
struct ToolBlock : BlockOnCanvas {
    ToolBlock()
    {
        Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
        B().m_nFirstYScale = YSCALE_PRICE;
        B().m_bHasPrice = 1;
        B().m_dPriceYMax = 179;
        B().m_dPriceYMin = 0;
    }

    CDrawBlock& B() { return Block(0); }

    CANALDraw* AddTool(ENANALToolType kind)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, kind, 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        B().AddANALTool(tool);
        return tool;
    }
};
