/*
 * Resolves the colours of a cell from a stack of layers, each with a text colour (index 0) and a
 * back colour (index 1). The highest layer whose back is not EMPTY is the top one, and it also
 * selects the icon. PASS in the top layer lets a lower colour show through.
 */
#include "LadderGrid/Drawer.h"

#include "LadderGrid/CellHost.h"
#include "Memory/MemoryImpl.h"

#include <QPainter>
#include <QPixmap>

CDrawer::CDrawer()
{
    ResetDrawer();
}

CDrawer::~CDrawer() = default;

void CDrawer::ResetDrawer()
{
    for (auto& layer : m_layers) {
        layer[0] = 0;
        layer[1] = EMPTY;
    }
    m_nTop = 0;
}

void CDrawer::SetLayerValue(int attribute, int layer, COLORREF value)
{
    if (attribute < 0 || attribute > 1 || layer < 0 || layer >= LAYERS)
        return;
    m_layers[layer][attribute] = value;
    // Only back colours decide the top, so a text colour set alone does not bring its layer up.
    RecalcTop();
}

void CDrawer::ClearLayerValue(int attribute, int layer)
{
    SetLayerValue(attribute, layer, EMPTY);
}

COLORREF CDrawer::GetLayerValue(int attribute, int layer) const
{
    if (attribute < 0 || attribute > 1 || layer < 0 || layer >= LAYERS)
        return EMPTY;
    return m_layers[layer][attribute];
}

void CDrawer::RecalcTop()
{
    m_nTop = 0;
    for (int layer = LAYERS - 1; layer >= 0; --layer) {
        // PASS counts as set: a see-through layer can be the top one.
        if (m_layers[layer][1] != EMPTY) {
            m_nTop = layer;
            return;
        }
    }
}

COLORREF CDrawer::LayerColor(int kind) const
{
    if (kind < 0 || kind > 1)
        return EMPTY;
    const COLORREF c = m_layers[m_nTop][kind];
    if (c != PASS)
        return c;
    if (kind == 0)
        return m_layers[1][0] != EMPTY ? m_layers[1][0] : m_layers[0][0];
    // With PASS in layer 1 and a colour in layer 0, the top is layer 1 but the back comes from
    // layer 0.
    for (int layer = LAYERS - 1; layer >= 0; --layer) {
        const COLORREF back = m_layers[layer][1];
        if (back != EMPTY && back != PASS)
            return back;
    }
    return m_layers[0][1];
}

void CDrawer::DrawIcon(QPainter* dc, const CRect& rect, const QFont*) const
{
    if (!dc || !m_pManager || !m_pManager->IsBitmapListEnabled())
        return;
    const QPixmap* bitmap = m_pManager->GetLayerBitmap(m_nTop);
    if (!bitmap || bitmap->isNull())
        return;
    const double s = CMemoryImpl::m_fdpi;
    const int x = rect.right - int(10 * s);
    // Centres a square of 10 scaled pixels: at scale 2, a height of 40 gives an offset of 10.
    const int y = rect.top + int((rect.Height() - 10 * s) * 0.5);
    dc->drawPixmap(x, y, *bitmap);
}
