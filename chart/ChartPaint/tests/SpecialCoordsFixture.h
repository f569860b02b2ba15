/*
 * Puts one calc block in a pane drawn on an in-memory surface, so that a test can set fields on
 * both, add objects and call the block's coordinate methods directly.
 */
#pragma once

#include "PaneFixture.h"

// A special-chart block of 200 x 200 pixels from (40, 10), ten bars in view.
struct SpecialCoordsBlock {
    SpecialCoordsBlock()
    {
        block = pane.CreateCalcBlock(0, 0);
        block->m_rcBlock = CRect(40, 10, 240, 210);
        pane.SetAnalysisChart(1);
        pane.SetPacketViewSize(10);
        pane.SetStartIndex(0);
        pane.SetEndIndex(9);
    }
    CObjectIndex* Add(ENObjectKindType kind, int yScale, const QString& name = QStringLiteral("지표"))
    {
        auto* object = new CObjectIndex(kind, yScale, name);
        block->AddChartObject(object);
        return object;
    }
    // Declared before the pane, which takes its address.
    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
};
