#pragma once

#include "ChartKernel/TextUtil.h"

#include <QString>

// A market-map item (tagMarketMapInfo): its place in the tree and where it keeps the values
// its layout reads and writes. The item rebuild fills them, the layout turns weight and rate
// into an area and a colour and places the tile, and the renderer and the mouse read the
// tile back.

// Joins the codes of an item's path: its number in a key is the item's level.
inline const QString kMarketMapPathSeparator = QStringLiteral("@");

// dPairs: the item's weight and change rate in percent, and the layout's working copies of
// both (the area in hundredths of a square pixel and the rate times 63.75).
constexpr int kMarketMapWeightSlot = 0;
constexpr int kMarketMapRateSlot = 1;
constexpr int kMarketMapAreaSlot = 2;
constexpr int kMarketMapColourValueSlot = 3;

// dFurther: the sizes a row under trial gives the item, then its tile in block pixels.
constexpr int kMarketMapTrialHeightSlot = 0;
constexpr int kMarketMapTrialWidthSlot = 1;
constexpr int kMarketMapTileXSlot = 2;
constexpr int kMarketMapTileYSlot = 3;
constexpr int kMarketMapTileHeightSlot = 4;
constexpr int kMarketMapTileWidthSlot = 5;

// Whether the item of the key lies on the level (its number of '@') and, on levels 1 and 2,
// hangs from the parent: the code before its first (level 1) or last (level 2) '@'. Every
// item without '@' is on level 0.
inline bool IsMarketMapItemOf(const QString& key, int level, const QString& parent)
{
    const QString& at = kMarketMapPathSeparator;
    if (GetCharCount(key, at) != level)
        return false;
    if (level == 1)
        return key.left(key.indexOf(at)) == parent;
    if (level == 2)
        return key.left(key.lastIndexOf(at)) == parent;
    return level == 0;
}
