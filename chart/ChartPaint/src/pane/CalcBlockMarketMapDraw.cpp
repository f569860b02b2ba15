// The market map of a special-chart block: the tiles the layout placed, members first and top
// groups last, each filled with its item's colour and labelled with its name, value and
// change rate where there is room. Every drawn tile is registered with the price object's
// first element (tile k and the item it shows), so that the mouse finds the item; a group
// whose middle already lies in a drawn tile is only outlined. The selected item gets the
// selection pen's outline on top.
#include "CalcBlock.h"
#include "MarketMapItems.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>

namespace {

// Tiles this wide or narrower carry no text.
constexpr int kMarketMapTextWidth = 40;
// A text line shorter than this stands on its own width around the tile's middle; a longer
// one reaches the tile's right edge.
constexpr int kMarketMapShortText = 40;
// Rates within this many percent either way are written black on the light tiles, others
// white on the dark ones.
constexpr double kMarketMapLightRate = 5.0;
constexpr COLORREF kMarketMapDarkText = 0x000000;
constexpr COLORREF kMarketMapLightText = 0xFFFFFF;
constexpr COLORREF kMarketMapRisingRate = 0x0000FF;
constexpr COLORREF kMarketMapFallingRate = 0xFF0000;
// Edge tiles reach this far past the block, so that their outer border is not seen.
constexpr int kMarketMapEdgeOverhang = 2;
constexpr int kMarketMapLevels = 3;

// The item's tile on the surface: the layout's place from the block's top left, truncated
// to whole pixels, and a side on or past the block's edge pushed out.
CRect TileRect(const tagMarketMapInfo& item, const CRect& block)
{
    const double x = item.dFurther[kMarketMapTileXSlot];
    const double y = item.dFurther[kMarketMapTileYSlot];
    CRect tile(block.left + int(x), block.top + int(y), block.left + int(x + item.dFurther[kMarketMapTileWidthSlot]),
               block.top + int(y + item.dFurther[kMarketMapTileHeightSlot]));
    if (tile.left <= block.left)
        tile.left -= kMarketMapEdgeOverhang;
    if (tile.top <= block.top)
        tile.top -= kMarketMapEdgeOverhang;
    if (tile.right >= block.right)
        tile.right += kMarketMapEdgeOverhang;
    if (tile.bottom >= block.bottom)
        tile.bottom += kMarketMapEdgeOverhang;
    return tile;
}

// The name, value and rate lines of one tile, as many as its height holds, centred on it.
class TileTexts {
public:
    TileTexts(CCalcBlock& block, QPainter* dc, int lineHeight, int decimals, COLORREF colour)
        : m_block(block), m_dc(dc), m_t(lineHeight), m_decimals(decimals), m_colour(colour)
    {
        m_block.SetTextColor(m_dc, m_colour);
    }

    void Draw(const tagMarketMapInfo& item, const CRect& tile)
    {
        const double rate = item.dPairs[kMarketMapRateSlot];
        Colour(rate >= -kMarketMapLightRate && rate <= kMarketMapLightRate ? kMarketMapDarkText
                                                                           : kMarketMapLightText);
        const int h = tile.Height();
        const int c = (tile.top + tile.bottom) / 2;
        const int t = m_t;
        if (h < t)
            return;
        const QString& name = item.strText2;
        if (h < 2 * t) {
            Line(name, tile, c - t / 2);
            return;
        }
        // A group carries no price of its own (its members do; the feed sends 0): its rate
        // takes the value's line, where a "0" would read as a price.
        const double price = item.dValues[0];
        if (price == 0.0 || price == DBL_MAX) {
            Line(name, tile, c - t);
            Rate(rate, tile, c + 1);
            return;
        }
        const QString value = GetYPacketStringOfFormat(price, m_decimals, m_block.m_nPriceFmtOption);
        if (h < 3 * t) {
            Line(name, tile, c - t);
            Line(value, tile, c + 1);
            return;
        }
        Line(name, tile, c - int(1.5 * t));
        Line(value, tile, c - t / 2);
        Rate(rate, tile, c + t / 2);
    }

private:
    // The rate, "+" before a rise, in red above 0 and blue below.
    void Rate(double rate, const CRect& tile, int top)
    {
        const QString number = GetYPacketStringOfFormat(rate, 2, m_block.m_nPriceFmtOption);
        if (rate > 0.0)
            Colour(kMarketMapRisingRate);
        else if (rate < 0.0)
            Colour(kMarketMapFallingRate);
        Line(rate > 0.0 ? QStringLiteral("+%1%").arg(number) : QStringLiteral("%1%").arg(number), tile, top);
    }
    void Colour(COLORREF colour)
    {
        if (colour == m_colour)
            return;
        m_colour = colour;
        m_block.SetTextColor(m_dc, colour);
    }
    void Line(const QString& text, const CRect& tile, int top)
    {
        const int w = std::min(m_block.GetTextWidth(m_dc, text), tile.Width() - 3);
        CRect box;
        box.left = (tile.left + tile.right) / 2 - w / 2;
        box.right = w < kMarketMapShortText ? box.left + w : tile.right;
        box.top = top;
        box.bottom = tile.bottom;
        m_block.DrawTextW(m_dc, text, &box, 0);
    }

    CCalcBlock& m_block;
    QPainter* m_dc;
    int m_t;
    int m_decimals;
    COLORREF m_colour;
};

} // namespace

void CCalcBlock::DrawMarketMap(CObjectIndex* pObj, int)
{
    QPainter* dc = m_pDC;
    CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!dc || !m_pBasicBlock || !element)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // The tiles of an earlier paint go even when no item is left: the mouse must not find
    // an item that is no longer shown.
    element->RemoveAllSignal();
    element->RemoveAllPatternLine();
    const int items = pane.GetMarketMapSize();
    if (items == 0)
        return;

    RendererObjects objects(*this, m_pMemDC, dc);
    const int t = GetTextHeight(dc, QStringLiteral("텍스트"));
    SetBkMode(dc, 1);
    TileTexts texts(*this, dc, t, GetObjFloatPoint(pObj), pane.GetBlockTextColor());
    const tagMarketMapConfigInfo& config = m_MMConfig;
    const bool filtered = !m_strMarketMap.isEmpty();
    const QString members = m_strMarketMap + kMarketMapPathSeparator;
    const bool labels = pane.IsShowLabelText() == 1;
    const bool namesInTiles = config.nGroupNameMode == 0 || filtered;
    CRect selected;

    int k = 0;
    for (int level = kMarketMapLevels - 1; level >= 0; --level) {
        if (config.nLevelStyle[level] == PS_NULL)
            objects.NullPen();
        else
            objects.Select(objects.MakePen(config.nLevelStyle[level], config.nLevelWidth[level],
                                           config.crLevelColor[level]));
        for (int i = 0; i < items; ++i) {
            const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
            const QString& key = item.strKey;
            if (GetCharCount(key, kMarketMapPathSeparator) != level || (filtered && !key.contains(members)))
                continue;
            const CRect tile = TileRect(item, m_rcBlock);
            if (level < 2) {
                element->SetSubInfo1(0);
                // A group under its drawn members shows as their common outline.
                const CPoint middle((tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2);
                if (element->LookupSignal(middle) >= 0) {
                    objects.HollowBrush();
                    Rectangle(dc, tile);
                    continue;
                }
            }
            if (!tile.IsRectEmpty()) {
                if (i == m_nMarketMapSel && config.nSelectOutline)
                    selected = tile;
                objects.Select(objects.MakeBrush(item.crColor));
                if (config.nEllipse == 1 && level > 0)
                    Ellipse(dc, tile);
                else
                    Rectangle(dc, tile);
            }
            if (namesInTiles && labels && tile.Width() > kMarketMapTextWidth)
                texts.Draw(item, tile);
            element->SetSignal(k, tile);
            element->SetPatternLine(k, {i});
            ++k;
        }
    }

    // The top groups' names in a bolder, larger font over their members.
    if (!namesInTiles && labels) {
        objects.Font(pane.GetBlockFontName(), pane.GetBlockFontSize() + 2, FW_BOLD);
        for (int i = 0; i < items; ++i) {
            const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
            const CRect tile = TileRect(item, m_rcBlock);
            if (GetCharCount(item.strKey, kMarketMapPathSeparator) == 0 && tile.Width() > kMarketMapTextWidth)
                texts.Draw(item, tile);
        }
        objects.RestoreFont();
    }

    if (!selected.IsRectEmpty()) {
        objects.Select(objects.MakePen(config.nSelectStyle, config.nSelectWidth, config.crSelectColor));
        objects.HollowBrush();
        if (config.nEllipse == 0)
            Rectangle(dc, selected);
        else
            Ellipse(dc, selected);
    }
}
