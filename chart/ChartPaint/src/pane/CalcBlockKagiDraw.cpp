// The Kagi swing chart of a special-chart block: the swing values of packet 7 joined by
// vertical lines at successive columns and horizontal steps between them, either as Kagi
// lines (thick from the level where a rise passes the previous high, thin from where a fall
// passes the previous low) or as swings coloured by their direction.
#include "CalcBlock.h"
#include "CalcSeriesFrame.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// A pen's style, width and colour.
struct KagiPen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
    bool operator==(const KagiPen& o) const { return style == o.style && width == o.width && color == o.color; }
};

// The pens of one call, each made once.
class KagiPens {
public:
    explicit KagiPens(RendererObjects& objects) : m_objects(objects) {}
    void Select(const KagiPen& pen)
    {
        const quint64 key = (quint64(quint32(pen.style)) << 48) ^ (quint64(quint32(pen.width)) << 32) ^ pen.color;
        CPen*& made = m_pens[key];
        if (!made)
            made = m_objects.MakePen(pen.style, pen.width, pen.color);
        m_objects.Select(made);
    }

private:
    RendererObjects& m_objects;
    QHash<quint64, CPen*> m_pens;
};

} // namespace

void CCalcBlock::DrawKagiSwingChart(CObjectIndex* pObj, int bSelected)
{
    CalcSeriesFrame frame(*this);
    if (!frame.Open(*this, pObj))
        return;
    const bool kagiLines = pObj->IsObjectKagiDraw() == 1;
    const KagiPen thin{PS_SOLID, 1, frame.element->GetLineColor()};
    const KagiPen thick{frame.element->GetLineStyle(), frame.element->GetLineWeight(), frame.element->GetLineColor()};
    const KagiPen rising{PS_SOLID, 1, frame.element->GetUpOutSideColor()};
    const KagiPen falling{PS_SOLID, 1, frame.element->GetDnOutSideColor()};
    const KagiPen tick{PS_SOLID, 1, InvertColor(m_pBasicBlock->GetBlockBGColor())};
    const auto Y = [&](double v) { return IndicaYPos(v, m_dYMax, m_dYMin, 0); };
    QPainter* dc = m_pDC;
    {
        RendererObjects objects(*this, m_pMemDC, dc);
        KagiPens pens(objects);
        pens.Select(tick);
        int x1 = CalcXPos(0, 0);
        int x2 = CalcXPos(1, 0);
        const int k = std::clamp(int(frame.whole * 0.25), 1, 10);
        KagiPen current;
        int direction = 0;
        bool started = false;
        bool drewOne = false;
        double high = DBL_MAX;
        double low = DBL_MAX;
        // The first swing, from its turning point to its extreme, in the first column: the
        // pairs below start at its end (a one-swing chart is this swing and its step).
        const double open0 = frame.series->GetValue(PDT_OPEN, 0);
        const double close0 = frame.series->GetValue(PDT_CLOSE, 0);
        if (frame.first == 0 && open0 != DBL_MAX && close0 != DBL_MAX && Y(open0) != Y(close0)) {
            const bool up = close0 > open0;
            pens.Select(kagiLines ? (up ? thick : thin) : (up ? rising : falling));
            Line(dc, x1, Y(open0), x1, Y(close0));
            if (frame.end == 0)
                Line(dc, x1, Y(close0), x1 + frame.whole, Y(close0));
        }
        for (int r = 0; r < frame.end; ++r) {
            const double p = frame.series->GetValue(PDT_CLOSE, r);
            const double q = frame.series->GetValue(PDT_CLOSE, r + 1);
            if (p != DBL_MAX && q != DBL_MAX) {
                const bool drawn = r >= frame.first;
                int y1 = Y(p);
                const int y2 = Y(q);
                int turn = 0;
                if (!started) {
                    // The first pair sets the style the history starts with.
                    started = true;
                    if (kagiLines) {
                        direction = q <= p ? -1 : 1;
                        current = q <= p ? thin : thick;
                    } else {
                        current = q <= p ? falling : rising;
                    }
                } else if (kagiLines) {
                    turn = q > high && direction == -1 ? 1 : q < low && direction == 1 ? -1 : 0;
                } else {
                    turn = p < q && current == falling ? 1 : q < p && current == rising ? -1 : 0;
                }
                pens.Select(current);
                const bool halfSteps = !kagiLines && drewOne;
                if (drawn) {
                    if (halfSteps) {
                        Line(dc, x1, y1, x1 + frame.whole / 2, y1);
                        x1 += frame.whole / 2;
                    } else {
                        Line(dc, x1, y1, x2, y1);
                    }
                }
                if (turn != 0) {
                    if (kagiLines) {
                        // The line changes at the level passed, not at the swing's start.
                        const int yLevel = Y(turn == 1 ? high : low);
                        if (drawn)
                            Line(dc, x2, y1, x2, yLevel);
                        y1 = yLevel;
                        direction = turn;
                        current = turn == 1 ? thick : thin;
                    } else {
                        current = turn == 1 ? rising : falling;
                    }
                    pens.Select(current);
                    if (halfSteps && drawn)
                        Line(dc, x1, y1, x1 + frame.whole / 2, y1);
                }
                if (drawn) {
                    Line(dc, x2, y1, x2, y2);
                    if (r == frame.end - 1)
                        Line(dc, x2, y2, x2 + frame.whole, y2);
                    if (frame.walk.Width() > 2.0) {
                        pens.Select(tick);
                        const int ym = Y(std::min(p, q) + std::fabs(p - q) * 0.5);
                        Line(dc, x2 - k, ym, x2 + k, ym);
                    }
                    drewOne = true;
                }
                high = std::max(p, q);
                low = std::min(p, q);
            }
            // A pair without a value still takes its column, so the next one stands at its own.
            x1 = CalcXPos(r - frame.first + 1, 0);
            x2 = CalcXPos(r - frame.first + 2, 0);
        }
    }
    if (bSelected == 1)
        DrawSelectMark(m_dYMax, m_dYMin, frame.first, frame.end, m_dColumnWidth, 1);
}
