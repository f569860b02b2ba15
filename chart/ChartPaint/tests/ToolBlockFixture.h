#pragma once

#include "PaneFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartDialogs/ToolKinds.h"

// A pane of price blocks over five candles (open, high, low, close: 10x+1, 10x+5, 10x-5,
// 10x+2 for bar x = 1..5), block 0 100 pixels wide and 200 high, and tools added to a block
// as the pane's add operations leave them.
struct ToolBlockFixture : PaneFixture {
    explicit ToolBlockFixture(int blocks = 1) : PaneFixture(blocks)
    {
        Candles({{11, 15, 5, 12}, {21, 25, 15, 22}, {31, 35, 25, 32}, {41, 45, 35, 42}, {51, 55, 45, 52}});
        for (int i = 0; i < blocks; ++i) {
            Add(i, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"))->AddObjElement(QStringLiteral("가격"), PST_OHLCV_EXTRA);
            Block(i).m_rcBlock = CRect(0, 200 * i, 100, 200 * i + 200);
        }
    }

    CANALDraw* AddTool(int block, int kind)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, ENANALToolType(kind), 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        Block(block).AddANALTool(tool);
        return tool;
    }
};
