// A cell takes the values another cell of its kind holds: a panel goes back to the cells it
// kept without making them again.
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/Drawer.h"

#include <algorithm>
#include <iterator>
#include <tuple>

void CDrawer::TakeLayers(const CDrawer& other)
{
    std::copy(&other.m_layers[0][0], &other.m_layers[0][0] + LAYERS * 2, &m_layers[0][0]);
    m_nTop = other.m_nTop;
}

// The kinds with values of their own: the base's values first, then theirs.
template <class Cell, class Take>
bool TakeKindValues(Cell* cell, const CDNCell_Base& other, Take take)
{
    if (!cell->CDNCell_Base::TakeValues(other))
        return false;
    take(static_cast<const Cell&>(other));
    return true;
}

bool CDNCell_Base::TakeValues(const CDNCell_Base& other)
{
    if (other.GetClass() != GetClass() || m_nMerged || other.m_nMerged || !m_children.isEmpty()
        || !other.m_children.isEmpty() || !m_pDrawer != !other.m_pDrawer)
        return false;
    // Each value written as it is (a reset returns every kept cell so).
    m_nBorderSides = other.m_nBorderSides;
    m_nVisible = other.m_nVisible;
    m_nAltIndex = other.m_nAltIndex;
    m_nPressed = other.m_nPressed;
    m_nMarked = other.m_nMarked;
    m_nLineType = other.m_nLineType;
    m_nArrowDir = other.m_nArrowDir;
    m_nFromAnchor = other.m_nFromAnchor;
    m_nToAnchor = other.m_nToAnchor;
    m_nLineRow = other.m_nLineRow;
    m_nLineCol = other.m_nLineCol;
    m_nBlink = other.m_nBlink;
    m_strText = other.m_strText;
    m_arrAlt = other.m_arrAlt;
    m_address = other.m_address;
    m_rect = other.m_rect;
    m_link = other.m_link;
    m_strSub[0] = other.m_strSub[0];
    m_strSub[1] = other.m_strSub[1];
    std::copy(std::begin(other.m_attr), std::end(other.m_attr), m_attr);
    std::copy(std::begin(other.m_color), std::end(other.m_color), m_color);
    if (m_pDrawer)
        m_pDrawer->TakeLayers(*other.m_pDrawer);
    return true;
}

bool CDNCell_Combo::TakeValues(const CDNCell_Base& other)
{
    return TakeKindValues(this, other, [this](const CDNCell_Combo& combo) {
        // The other cell has no box: one made since goes.
        delete m_pCombo;
        m_pCombo = nullptr;
        std::tie(m_nEdit, m_bPlaced, m_bMade, m_nPlacedColumn, m_bHasFont, m_font, m_windowRect) =
            std::tie(combo.m_nEdit, combo.m_bPlaced, combo.m_bMade, combo.m_nPlacedColumn, combo.m_bHasFont,
                     combo.m_font, combo.m_windowRect);
    });
}

bool CDNCell_Hoga::TakeValues(const CDNCell_Base& other)
{
    return TakeKindValues(this, other, [this](const CDNCell_Hoga& hoga) {
        std::tie(m_nDot, m_nDotSide, m_nFrame) = std::tie(hoga.m_nDot, hoga.m_nDotSide, hoga.m_nFrame);
    });
}

bool CDNCell_HogaTitle::TakeValues(const CDNCell_Base& other)
{
    return TakeKindValues(this, other, [this](const CDNCell_HogaTitle& title) {
        std::tie(m_nCorner, m_nCornerValue) = std::tie(title.m_nCorner, title.m_nCornerValue);
    });
}

bool CDNCell_Order::TakeValues(const CDNCell_Base& other)
{
    return TakeKindValues(this, other, [this](const CDNCell_Order& order) {
        m_markers = order.m_markers;
        std::copy(&order.m_counters[0][0], &order.m_counters[0][0] + TYPES * COUNTERS, &m_counters[0][0]);
    });
}
