// The chart's skin colours by slot: a host recolours the chart without opening the settings.
// Each slot stands for the same colour in the chart-wide setting and, for the first three,
// in every value axis.
#include "ChartWnd.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <vector>

namespace {

// The volume's slots 12-20: its three bar groups, outline, inside and fill each.
void WriteVolumeSlot(CProperty_VOLUME& volume, int slot, COLORREF colour, int style)
{
    switch (slot) {
    case 12: volume.m_barGroup1OutlineColor = colour; break;
    case 13: volume.m_barGroup1InsideColor = colour; break;
    case 14: volume.m_barGroup1Fill = style; break;
    case 15: volume.m_barGroup2OutlineColor = colour; break;
    case 16: volume.m_barGroup2InsideColor = colour; break;
    case 17: volume.m_barGroup2Fill = style; break;
    case 18: volume.m_barGroup3OutlineColor = colour; break;
    case 19: volume.m_barGroup3InsideColor = colour; break;
    case 20: volume.m_barGroup3Fill = style; break;
    default: break;
    }
}

// Writes one slot: a colour slot takes the colour, a style slot (5, 8, 11, 14, 17, 20, 22,
// 23) the style value. Slots 3-11 and 21-24 are the price object's (rising bars, falling
// bars, the bars off the band, its line and its second colour), 12-20 the volume's three bar
// groups (outline, inside, fill each).
void WriteSlot(CProperty_BASE& p, int slot, COLORREF colour, int style)
{
    CProperty_PRICE& price = p.m_price;
    switch (slot) {
    case 0: // text
        p.m_draw.m_textColor = colour;
        p.m_xLayer.m_textColor = colour;
        break;
    case 1: // background
        p.m_draw.m_backgroundColor = colour;
        p.m_xLayer.m_backgroundColor = colour;
        break;
    case 2: // grid
        p.m_xLayer.m_gridColor = colour;
        break;
    case 3: // rising bars, outline
        price.m_upOutColor = colour;
        price.m_dnUpOutColor = colour;
        break;
    case 4: // rising bars, body
        price.m_upInColor = colour;
        price.m_dnUpInColor = colour;
        break;
    case 5: // rising bars, filled
        price.m_upFill = style;
        price.m_dnUpFill = style;
        break;
    case 6: // falling bars, outline
        price.m_dnOutColor = colour;
        price.m_upDnOutColor = colour;
        break;
    case 7: // falling bars, body
        price.m_dnInColor = colour;
        price.m_upDnInColor = colour;
        break;
    case 8: // falling bars, filled
        price.m_dnFill = style;
        price.m_upDnFill = style;
        break;
    case 9: price.m_offOutColor = colour; break;
    case 10: price.m_offInColor = colour; break;
    case 11: price.m_offFill = style; break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
        // The chart-wide volume and the volume of each pane that shows one (what it draws).
        WriteVolumeSlot(p.m_volume, slot, colour, style);
        for (qsizetype i = 0; i < p.m_yLayers.size(); ++i)
            if (CProperty_YLAYER& layer = p.m_yLayers[i]; layer.m_hasVolume && layer.m_volume)
                WriteVolumeSlot(*layer.m_volume.get(), slot, colour, style);
        return;
    case 21: price.m_lineColor = colour; break;
    case 22: price.m_lineStyle = style; break;
    case 23: price.m_lineWeight = style; break;
    case 24: price.m_priceColor1 = colour; break;
    default:
        return;
    }
    if (slot > 2)
        return;
    // The value axes carry the first three colours too.
    for (qsizetype i = 0; i < p.m_yLayers.size(); ++i) {
        CProperty_YLAYER& layer = p.m_yLayers[i];
        (slot == 0 ? layer.m_textColor : slot == 1 ? layer.m_backColor : layer.m_gridColor) = colour;
    }
}

} // namespace

void CChartWnd::ChangeSkinColors(COLORREF colour, int style, int slot, int rebuild, int apply, int redraw)
{
    if (!m_pBlockChain)
        return;
    CProperty_BASE* p = GetChartGlobalProperty(rebuild == 1 ? 1 : 0, 0);
    if (!p || slot < 0 || slot > 24)
        return;
    WriteSlot(*p, slot, colour, style);
    if (apply == 1)
        m_pBlockChain->ChangeChtGlobalProperty(p, 1, 0, -1);
    if (redraw == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::ChangeSkinColors(const std::array<COLORREF, 7>& colours, int redraw)
{
    if (!m_pBlockChain)
        return;
    CProperty_BASE* p = GetChartGlobalProperty(1, 0);
    if (!p)
        return;
    // c1 the background, c2 the text, c3 the grid, c4 the rising bars (price and the volume's
    // first group), c5 the falling ones (and the second group), c6 the price line and its
    // second colour, c7 the bars off the band and the volume's third group; the style slots
    // keep their values.
    static const std::vector<int> kSlots[7] = {{1}, {0}, {2}, {3, 4, 12, 13}, {6, 7, 15, 16}, {21, 24}, {9, 10, 18, 19}};
    for (int i = 0; i < 7; ++i)
        for (int slot : kSlots[i])
            WriteSlot(*p, slot, colours[size_t(i)], 0);
    m_pBlockChain->ChangeChtGlobalProperty(p, 1, 0, -1);
    if (redraw == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
