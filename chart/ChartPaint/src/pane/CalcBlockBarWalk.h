#pragma once

#include "RendererObjects.h"

#include "ChartDataStore/ObjectTypes.h"
#include "platform/GdiTypes.h"

#include <array>
#include <functional>

class CBrush;
class CCalcBlock;
class CObjectElement;
class CPen;

// A value range a renderer can map: both ends set.
inline bool IsCalcRangeSet(double max, double min)
{
    return max != DBL_MAX && max != CHART_UNSET_MAXIMUM && min != DBL_MAX;
}

// One visible record of a special-chart renderer's walk: its data index and the columns it
// occupies, from left (x plus the one-pixel gap to a bar it would touch) to right (x + W).
struct CalcBarSlot {
    int index = 0;
    int x = 0;
    int left = 0;
    int right = 0;
};

// The walk along the visible records every special-chart renderer shares. Columns of the
// block's width w (W truncated) stand W + 1 pixels apart in fixed-column mode; otherwise at
// the pane's bar positions, a column that would touch the one before it giving up its first
// pixel column. Columns under 2 pixels are drawn as vertical lines, gradients only from
// 3 pixels.
class CalcBarWalk {
public:
    explicit CalcBarWalk(const CCalcBlock& block);

    // Records in view and a measured column width.
    bool IsUsable() const;
    int First() const { return m_first; }
    int Last() const { return m_last; }
    double Width() const { return m_width; }
    int WholeWidth() const { return int(m_width); }
    bool IsLineColumn() const { return m_width < 2.0; }
    bool AllowsGradient() const { return m_width >= 3.0; }

    // Calls draw for every visible record from the first to the last.
    void Walk(const std::function<void(const CalcBarSlot&)>& draw) const;

private:
    const CCalcBlock& m_block;
    int m_first;
    int m_last;
    double m_width;
};

// The rising and falling faces of a box renderer: solid one-pixel outline pens, inside
// brushes and their gradient pairs. A record closing at or above its open rises. The pen,
// brush and gradient pair are chosen again only when the direction changes, so a run of
// one direction keeps what its first box chose; brushes (hollow when the fill switch is
// off) only for columns wider than one pixel.
class CalcBoxFaces {
public:
    CalcBoxFaces(RendererObjects& dc, const CObjectElement& element, COLORREF background, int wholeWidth);

    // Selects the faces of the record's direction when it changed; true when it rises.
    bool Use(double open, double close);
    // The fill switch of the direction last chosen with a brush, and its gradient pair.
    int Fill() const { return m_fill; }
    const COLORREF* Gradient() const { return m_gradient.data(); }

private:
    struct Face {
        CPen* pen;
        CBrush* brush;
        COLORREF inside;
        int fill;
    };
    RendererObjects& m_dc;
    std::array<Face, 2> m_faces;
    COLORREF m_background;
    int m_wholeWidth;
    int m_current = -1;
    int m_fill = 0;
    std::array<COLORREF, 2> m_gradient{};
};
