/*
 * Draws each kind of marker as a label in its cell, with lines to the cells it is tied to. The
 * conditional and stop kinds let the order kind draw first and then add their own parts; the
 * others draw on their own. An order marker also draws the legs linked to it, each in its own
 * cell, and finds its parent and legs in the registry at every draw.
 */
#include "LadderGrid/ShowerBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderDrawing.h"
#include "Memory/MemoryImpl.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

namespace {
const COLORREF kLegGreen = RGB(0, 150, 0);
const COLORREF kLegLine = RGB(120, 120, 120);

// Anchor flags: the middles of a cell's left and right edges, and its centre.
constexpr int kAnchorLeft = 1;
constexpr int kAnchorRight = 2;
constexpr int kAnchorCentre = 16;
} // namespace

void CShowerOrder::SetParent(const QString& key, int type, int profit)
{
    // Only the parent's key and type are kept, so Draw must find it in the registry, and draws no
    // connector while it is missing or has no cell.
    m_parent = {key, type};
    m_nHasParent = 1;
    m_nProfit = profit;
}

void CShowerOrder::Draw(QPainter* dc, const CRect& cell)
{
    CInShowerMan* registry = Registry();
    if (!dc || !m_pCell || !m_pCell->GetGridManager() || !registry)
        return;
    const COLORREF textColor = m_pCell->GetTextColor();
    const int ticks = m_counters[6];
    switch (m_nCondKind) {
    case 2:
        DrawLabel(dc, cell, QStringLiteral("익"), textColor);
        break;
    case 3:
    case 4:
        if (ticks > 0)
            DrawLabel(dc, cell, QStringLiteral("손 %1").arg(ticks), kLegGreen);
        else
            DrawLabel(dc, cell, QStringLiteral("손"), textColor);
        break;
    case 5:
    case 6:
        // The profit flag given to SetParent wins over the tick count. Without it, 3 ticks fill
        // the "%d" of the translated text, so a translation has to keep that mark for the number
        // to show.
        if (m_nProfit)
            DrawLabel(dc, cell, I18NScreen(QStringLiteral("Profit")), textColor);
        else if (ticks > 0)
            DrawLabel(dc, cell, I18NScreen(QStringLiteral("Loss %d")).replace(QLatin1String("%d"), QString::number(ticks)),
                      kLegGreen);
        else
            DrawLabel(dc, cell, I18NScreen(QStringLiteral("Loss")), textColor);
        break;
    default:
        break;
    }
    if (m_nHasParent) {
        const CShowerBase* parent = registry->FindMarker(m_parent.m_strKey, m_parent.m_nType);
        const CDNCell_Base* other = parent ? parent->GetCell() : nullptr;
        if (other) {
            // The connector runs along one edge of both cells: side 1 takes the right edge with
            // offset -5, the other side the left edge with 5.
            const bool left = m_pCell->SideCode() == 1;
            const int edge = left ? kAnchorRight : kAnchorLeft;
            const int inside = left ? -5 : 5;
            const COLORREF color = SideColor();
            // Three strokes make one bracket: centre to edge, across to the parent's cell, and in
            // to its centre. Each starts at the anchor and offset where the last one ended.
            DrawConnector(FALSE, dc, m_pCell, kAnchorCentre, m_pCell, edge, PS_SOLID, color, 0, inside);
            DrawConnector(FALSE, dc, m_pCell, edge, other, edge, PS_SOLID, color, inside, inside);
            DrawConnector(FALSE, dc, other, edge, other, kAnchorCentre, PS_SOLID, color, inside, 0);
        }
    }
    // A leg draws into its own cell's rectangle, not the one passed in. The test against this
    // keeps a marker whose link names itself from calling its own Draw without end.
    for (int leg : {8, 9}) {
        CShowerBase* marker = FindLinked(leg);
        if (marker && marker != this && marker->GetCell())
            marker->Draw(dc, marker->GetCell()->GetRect());
    }
}

void CShowerCond::Draw(QPainter* dc, const CRect& cell)
{
    CShowerOrder::Draw(dc, cell);
    // The order part may have returned early, so the pointers are tested again. Condition kind 0
    // drew no label there, which leaves the label to the loop below.
    if (!dc || !m_pCell || m_nCondKind != 0)
        return;
    // The label is drawn only for a link whose marker has a cell, so a leg with neither link in
    // place shows nothing here.
    for (int index : {1, 2}) {
        const CShowerBase* linked = FindLinked(index);
        const CDNCell_Base* other = linked ? linked->GetCell() : nullptr;
        if (!other)
            continue;
        // The other cell's side decides the direction: for side 1 the dotted line leaves this
        // cell's right edge and meets the other's left edge, otherwise the reverse.
        const bool leftSide = other->SideCode() == 1;
        const int format = leftSide ? 38 : 36;
        if (m_nType == 8)
            DrawLabel(dc, cell, QStringLiteral("익"), RGB(35, 100, 230), 0, 0, format);
        else if (m_nType == 9)
            DrawLabel(dc, cell, m_counters[6] > 0 ? QStringLiteral("손 %1").arg(m_counters[6]) : QStringLiteral("손"),
                      RGB(230, 55, 60), 0, 0, format);
        DrawConnector(FALSE, dc, m_pCell, leftSide ? kAnchorRight : kAnchorLeft, other,
                      leftSide ? kAnchorLeft : kAnchorRight, PS_DOT, kLegLine, 0, 0);
    }
}

void CShowerStop::Draw(QPainter* dc, const CRect& cell)
{
    CShowerOrder::Draw(dc, cell);
    // The "S" comes on top of whatever label the order part drew; its format 0 is passed outright,
    // so DrawLabel does not choose one by side.
    if (dc && m_pCell && (m_nStopKind == 5 || m_nStopKind == 6))
        DrawLabel(dc, cell, QStringLiteral("S"), m_pCell->GetTextColor(), 0, 0, 0);
}

void CShowerMIT::Draw(QPainter* dc, const CRect& cell)
{
    if (!dc || !m_pCell)
        return;
    DrawLabel(dc, cell, QStringLiteral("M"), m_pCell->GetTextColor(), 0, 0, 0);
    // Mode 2 adds a second label under format 2 and has no arrow; modes other than 1 and 2 end
    // with the "M" alone.
    if (m_nMode == 2) {
        DrawLabel(dc, cell, QStringLiteral("시"), m_pCell->GetTextColor(), 0, 0, 2);
        return;
    }
    if (m_nMode != 1)
        return;
    const bool right = m_pCell->IsRightSide() != 0;
    const CRect target = right ? m_pCell->NeighbourRect(2 | 8, 2, m_nRowDistance)
                               : m_pCell->NeighbourRect(1 | 4, 2, m_nRowDistance);
    // Without a neighbour rectangle there is nothing to point at, and the label stands alone.
    if (target.IsRectEmpty())
        return;
    const COLORREF color = right ? RGB(230, 55, 60) : RGB(35, 100, 230);
    const int middle = (cell.top + cell.bottom) / 2;
    const int targetMiddle = (target.top + target.bottom) / 2;
    const int edge = right ? target.left : target.right;
    // The line slants to 5 pixels short of the target and runs level from there, so the arrow head
    // sits on a level end. On the right side, with the cell's right at 100, the target's left at
    // 160 and middles 30 and 70, the points are (100,30), (155,70) and (160,70).
    const POINT line[] = {{right ? cell.right : cell.left, middle},
                          {right ? edge - 5 : edge + 5, targetMiddle},
                          {edge, targetMiddle}};
    {
        // The inner block ends the guard before the arrow head is drawn, which gets its colour as
        // an argument instead of from this pen.
        CDCStateGuard guard(dc);
        dc->setPen(MakePen(PS_SOLID, 1, color));
        Polyline(dc, line, 3);
    }
    DrawArrowHead(color, dc, edge, targetMiddle, right ? 2 : 1);
}

void CShowerJan::Draw(QPainter* dc, const CRect& cell)
{
    // Counters 0 and 3 fill the text: 5 and 12 show as "5 Q(12)".
    if (dc && m_pCell)
        DrawLabel(dc, cell, QStringLiteral("%1 Q(%2)").arg(m_counters[0]).arg(m_counters[3]), m_pCell->GetTextColor(),
                  1, 0, 0);
}

void CShowerTime::Draw(QPainter* dc, const CRect& cell)
{
    // Format 5 is given outright, so the label is placed alike on both sides.
    if (dc && m_pCell)
        DrawLabel(dc, cell, QStringLiteral("T(%1)").arg(m_counters[0]), m_pCell->GetTextColor(), 1, 1, 5);
}
