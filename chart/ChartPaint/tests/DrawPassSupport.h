#pragma once

#include "PaneFixture.h"
#include "PaintSupport.h"

#include <QStringList>

// A pane of ten bars whose blocks tell what their drawing pass and price dispatch call, one
// step a line ("DrawFMVolume(#1,0) clip"), in the order they call it.
struct PassFixture : PaneFixture {
    explicit PassFixture(int blocks = 1) : PaneFixture(blocks)
    {
        Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
        for (int i = 0; i < blocks; ++i) {
            Block(i).m_rcBlock = CRect(0, 200 * i, 500, 200 * i + 180);
            Block(i).m_fnDrawTrace = [this](const QString& step) { steps.append(step); };
        }
    }

    // The steps of one drawing pass of the block.
    QStringList Pass(int block = 0)
    {
        steps.clear();
        Block(block).DrawGraphBlock(BYTE(block));
        return steps;
    }

    // The steps of the price dispatch alone, on a price range of 80 to 120.
    QStringList Price(int selected = 0, int block = 0)
    {
        CDrawBlock& b = Block(block);
        b.m_dPriceYMax = 120;
        b.m_dPriceYMin = 80;
        b.m_bHasPrice = b.GetPriceObjIndex() >= 0;
        steps.clear();
        b.DrawFMPrice(b.GetPriceObject(), selected);
        return steps;
    }

    QStringList steps;
};

// The steps of these renderers only (the name before the bracket), in their order.
inline QStringList Only(const QStringList& steps, const QStringList& names)
{
    QStringList kept;
    for (const QString& step : steps)
        if (names.contains(step.section(u'(', 0, 0)))
            kept.append(step);
    return kept;
}

// The steps without the axes, the title row and the caption buttons every pass draws.
inline QStringList ObjectSteps(const QStringList& steps)
{
    static const QStringList frame{QStringLiteral("DrawYLayer"), QStringLiteral("DrawLayerFrame"),
                                   QStringLiteral("DrawYLayerFrames"), QStringLiteral("DrawBlockTitle"),
                                   QStringLiteral("DrawBlockBtnScale"), QStringLiteral("DrawBlockBtnWindow")};
    QStringList kept;
    for (const QString& step : steps)
        if (!frame.contains(step.section(u'(', 0, 0)))
            kept.append(step);
    return kept;
}
