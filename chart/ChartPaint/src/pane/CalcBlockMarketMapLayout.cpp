// The market map's layout: every item gets a tile whose area follows its weight, the top
// groups over the block and each further level inside its parent's tile, as a squarified
// treemap that keeps the items in list order (no sorting by weight).
//
// A level is walked item by item: an item joins the row under trial while the row's worst
// aspect ratio does not grow; otherwise the row is placed along the free rectangle's shorter
// side, the free rectangle shrinks by it and a new row starts with that item. The first item
// of a row always joins it, so every pass over an item either places it or moves on, and the
// walk ends after the level's items whatever their ratios.
#include "CalcBlock.h"
#include "MarketMapItems.h"

#include <QList>

#include <algorithm>

namespace {

// A colour value is the rate in a quarter of 255 per percent.
constexpr double kColourValuePerPercent = 63.75;
// The ratio a row starts from: any first trial improves on it.
constexpr double kOpenRowRatio = 999.0;

// The free part of a level's rectangle: its origin, its far edges and its size.
struct FreeArea {
    double x, y, right, bottom, width, height;
    int wide() const { return CCalcBlock::IsMarketMapWide(width, height); }
};

struct Tile {
    double x, y, width, height;
};

Tile TileOf(const tagMarketMapInfo& item)
{
    return {item.dFurther[kMarketMapTileXSlot], item.dFurther[kMarketMapTileYSlot],
            item.dFurther[kMarketMapTileWidthSlot], item.dFurther[kMarketMapTileHeightSlot]};
}

// The keys of the pane's items with their tiles as the layout left them so far.
QList<std::pair<QString, Tile>> ItemTiles(const CBasicBlock& pane)
{
    QList<std::pair<QString, Tile>> tiles;
    for (int i = 0; i < pane.GetMarketMapSize(); ++i) {
        const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        tiles.append({item.strKey, TileOf(item)});
    }
    return tiles;
}

// Places the row's items one after the other from the free area's origin: down its left edge
// when the area is wide, along its top otherwise. With shrink the free area then loses the
// row's thickness.
void PlaceRow(CBasicBlock& pane, const QList<int>& row, FreeArea& free, bool shrink)
{
    if (row.isEmpty())
        return;
    const int wide = free.wide();
    double along = 0.0;
    for (int i : row) {
        tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        item.dFurther[kMarketMapTileXSlot] = free.x + (wide ? 0.0 : along);
        item.dFurther[kMarketMapTileYSlot] = free.y + (wide ? along : 0.0);
        along += wide ? item.dFurther[kMarketMapTileHeightSlot] : item.dFurther[kMarketMapTileWidthSlot];
        pane.SetMarketMapInfo(i, item);
    }
    if (!shrink)
        return;
    const tagMarketMapInfo head = pane.GetMarketMapInfo(row.first());
    if (wide) {
        free.x += head.dFurther[kMarketMapTileWidthSlot];
        free.width = std::max(0.0, free.right - free.x);
    } else {
        free.y += head.dFurther[kMarketMapTileHeightSlot];
        free.height = std::max(0.0, free.bottom - free.y);
    }
}

// The sizes of the last accepted trial become the row's tiles.
void TakeTrialSizes(CBasicBlock& pane, const QList<int>& row)
{
    for (int i : row) {
        tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        item.dFurther[kMarketMapTileHeightSlot] = item.dFurther[kMarketMapTrialHeightSlot];
        item.dFurther[kMarketMapTileWidthSlot] = item.dFurther[kMarketMapTrialWidthSlot];
        pane.SetMarketMapInfo(i, item);
    }
}

} // namespace

void CCalcBlock::CalcMarketMapLayout()
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    InitMarketMapRects();
    if (pane.GetMarketMapSize() == 0)
        return;
    const double width = m_rcBlock.Width();
    const double height = m_rcBlock.Height();
    CalcMarketMapLevel(0, 0.0, 0.0, width, height, QString(), QString());

    // The opened group: a top group (no '@') or one of its sub-groups (one '@'). Deeper paths
    // lay out the top level only.
    const int depth = m_strMarketMap.isEmpty() ? -1 : GetCharCount(m_strMarketMap, kMarketMapPathSeparator);
    const QString members = m_strMarketMap + kMarketMapPathSeparator;
    const auto anyMember = [&] {
        for (int i = 0; i < pane.GetMarketMapSize(); ++i)
            if (pane.GetMarketMapInfo(i).strKey.contains(members))
                return true;
        return false;
    };
    // Lays out the level under every item the filter takes, each in its own tile.
    const auto inTheirTiles = [&](int level, const auto& takes) {
        for (const auto& [key, tile] : ItemTiles(pane))
            if (takes(key))
                CalcMarketMapLevel(level, tile.x, tile.y, tile.width, tile.height, key, QString());
    };

    if (depth < 0) {
        inTheirTiles(1, [](const QString& key) { return GetCharCount(key, kMarketMapPathSeparator) == 0; });
        inTheirTiles(2, [](const QString& key) { return GetCharCount(key, kMarketMapPathSeparator) == 1; });
    } else if (depth == 0) {
        if (anyMember())
            CalcMarketMapLevel(1, 0.0, 0.0, width, height, m_strMarketMap, QString());
        inTheirTiles(2, [&](const QString& key) { return key.contains(members); });
    } else if (depth == 1) {
        if (anyMember())
            CalcMarketMapLevel(2, 0.0, 0.0, width, height, m_strMarketMap, QString());
    }
}

void CCalcBlock::CalcMarketMapLevel(int nLevel, double dX, double dY, double dWidth, double dHeight,
                                    const QString& strParent, const QString&)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const auto isMember = [&](const tagMarketMapInfo& item) {
        return IsMarketMapItemOf(item.strKey, nLevel, strParent);
    };

    int first = -1;
    int last = -1;
    double sum = 0.0;
    for (int i = 0; i < pane.GetMarketMapSize(); ++i) {
        const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        if (!isMember(item))
            continue;
        if (first < 0)
            first = i;
        last = i;
        sum += item.dPairs[kMarketMapAreaSlot];
    }
    if (first < 0)
        return;

    // Areas in hundredths of a square pixel. Weights that sum to 0 leave every area at 0 (no
    // tile) instead of turning them into NaN.
    const double scale = sum != 0.0 ? dWidth * dHeight / sum / 100.0 : 0.0;
    for (int i = first; i <= last; ++i) {
        tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        if (!isMember(item))
            continue;
        item.dPairs[kMarketMapAreaSlot] *= scale;
        item.dPairs[kMarketMapColourValueSlot] *= kColourValuePerPercent;
        item.crColor = GetMarketMapColor(item.dPairs[kMarketMapRateSlot]);
        pane.SetMarketMapInfo(i, item);
    }

    FreeArea free{dX, dY, dX + dWidth, dY + dHeight, dWidth, dHeight};
    double best = kOpenRowRatio;
    int rowFirst = first;
    QList<int> row;
    for (int j = first; j <= last;) {
        const tagMarketMapInfo item = pane.GetMarketMapInfo(j);
        if (!isMember(item) || item.dPairs[kMarketMapWeightSlot] == 0.0) {
            ++j;
            continue;
        }
        const double ratio =
            GetMarketMapWorstRatio(nLevel, rowFirst, j, free.width, free.height, free.wide(), strParent, QString());
        if (ratio == 0.0) {
            ++j;
            continue;
        }
        if (!row.isEmpty() && (ratio > best || ratio < 1.0)) {
            // The row is complete without j, which opens the next one.
            PlaceRow(pane, row, free, true);
            row.clear();
            rowFirst = j;
            best = kOpenRowRatio;
            continue;
        }
        row.append(j);
        TakeTrialSizes(pane, row);
        best = ratio;
        ++j;
    }
    PlaceRow(pane, row, free, false);

    // An item without weight keeps no trial sizes either: its record shows no tile at all.
    for (int i = first; i <= last; ++i) {
        tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        if (!isMember(item) || item.dPairs[kMarketMapWeightSlot] != 0.0)
            continue;
        item.dFurther[kMarketMapTrialHeightSlot] = 0.0;
        item.dFurther[kMarketMapTrialWidthSlot] = 0.0;
        pane.SetMarketMapInfo(i, item);
    }
}
