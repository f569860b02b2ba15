// The chart's skin colours by slot: a host recolours the chart without opening the settings.
// Each slot stands for the same colour in the chart-wide setting and, for the first three,
// in every value axis.
#include "ChartWnd.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <vector>

namespace {

// The colour slots this chart has; the style slots (5, 8, 11, 14, 17, 20, 22, 23) and the
// colour slots without a setting of their own here write nothing.
void WriteSlot(CProperty_BASE& p, int slot, COLORREF colour)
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
    case 6: // falling bars, outline
        price.m_dnOutColor = colour;
        price.m_upDnOutColor = colour;
        break;
    case 7: // falling bars, body
        price.m_dnInColor = colour;
        price.m_upDnInColor = colour;
        break;
    case 12:
        p.m_volume.m_barGroup1OutlineColor = colour;
        break;
    case 13:
        p.m_volume.m_barGroup1InsideColor = colour;
        break;
    case 15:
        p.m_volume.m_barGroup2OutlineColor = colour;
        break;
    case 16:
        p.m_volume.m_barGroup2InsideColor = colour;
        break;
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
    Q_UNUSED(style);
    if (!m_pBlockChain)
        return;
    CProperty_BASE* p = GetChartGlobalProperty(rebuild == 1 ? 1 : 0, 0);
    if (!p || slot < 0 || slot > 24)
        return;
    WriteSlot(*p, slot, colour);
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
    // c1 the background, c2 the text, c3 the grid, c4 the rising bars, c5 the falling ones,
    // c6 and c7 the remaining colour slots.
    static const std::vector<int> kSlots[7] = {{1}, {0}, {2}, {3, 4, 12, 13}, {6, 7, 15, 16}, {21, 24}, {9, 10, 18, 19}};
    for (int i = 0; i < 7; ++i)
        for (int slot : kSlots[i])
            WriteSlot(*p, slot, colours[size_t(i)]);
    m_pBlockChain->ChangeChtGlobalProperty(p, 1, 0, -1);
    if (redraw == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
