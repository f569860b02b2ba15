#pragma once

#include "PaneFixture.h"

#include "PixelCanvas.h"

// Black ink: white drawn exclusive-or over the white canvas, or a black pen.
constexpr COLORREF kInkBlack = 0x000000;

// Ten bars (closes 100 to 109) in one block 100 pixels wide from x = 50 and 200 high from
// y = 20, the block painting onto a white canvas of its own.
struct BlockOnCanvas : PaneFixture {
    explicit BlockOnCanvas(int blocks = 1) : PaneFixture(blocks)
    {
        Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        for (int i = 0; i < blocks; ++i) {
            Block(i).m_rcBlock = CRect(50, 20 + 200 * i, 150, 220 + 200 * i);
            Block(i).m_pDC = &canvas.painter;
        }
    }

    PixelCanvas canvas{200, 20 + 200 * pane.GetBlockCount() + 20};
};
