// The step chart: the values joined by horizontal treads and vertical risers, each stair in
// the colour of the move that led to it, with optional circles and value labels.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

namespace {

constexpr int STEP_LABEL_ABOVE = 0;
constexpr int STEP_LABEL_BELOW = 1;

} // namespace

void CDrawBlock::DrawStepChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* element = source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    RendererDC dc(*this);
    const auto column = ENPacketDataType(GetHighPacketType(0, 0));
    const int margin = pane.GetWeightDataSize();
    const int weight = element->GetLineWeight() + (bSelected == 1 ? 1 : 0);
    CPen* upPen = dc.MakePen(element->GetLineStyle(), weight, element->GetUpOutSideColor());
    CPen* downPen = dc.MakePen(element->GetLineStyle(), weight, element->GetDnOutSideColor());
    const auto value = [&](int i) { return source.Value(column, i); };
    const auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    // Bars step at the whole-pixel pitch whenever they have a fixed width.
    const auto next = [&](int x, int rel) { return m_bWideBar == 1 ? x + int(m_dBarWidth) + 1 : CalcXCenterPos(rel + 1, 0); };

    CPen* current = upPen;
    dc.Select(upPen);
    int x = CalcXCenterPos(0, 0);
    double level = value(start);
    // The staircase starts at the first level there is.
    bool started = level != DBL_MAX;
    int xPrev = x;
    int yPrev = started ? y(level) : -1;
    int levels = started ? 1 : 0;
    for (int i = start; i <= end + margin - 1; ++i) {
        x = next(x, i - start);
        double v = level;
        if (i <= end - 1) {
            v = value(i + 1);
            if (v == DBL_MAX)
                continue;
        }
        const int yLevel = y(v);
        if (!started) {
            started = true;
            xPrev = x;
            yPrev = yLevel;
            level = v;
            levels = 1;
            continue;
        }
        if (xPrev != x)
            Line(m_pDC, xPrev, yPrev, x, yPrev);
        // The held levels of the right margin draw treads only.
        if (i < end && yLevel != yPrev)
            Line(m_pDC, x, yPrev, x, yLevel);
        // From the third level on, the move to a level colours what leaves it.
        if (levels >= 2) {
            CPen* pen = v > level ? upPen : v < level ? downPen : current;
            if (pen != current) {
                current = pen;
                dc.Select(pen);
            }
        }
        ++levels;
        xPrev = x;
        yPrev = yLevel;
        level = v;
    }

    const int circles = pane.IsLineDotDraw();
    const int labels = pane.IsShowLabelText();
    if (circles == 1 || labels == 1) {
        dc.Select(dc.MakePen(PS_SOLID, weight, element->GetOffOutSideColor()));
        if (element->IsOffInSideFill() == 1)
            dc.Select(dc.MakeBrush(element->GetOffInSideColor()));
        const int r = PointMarkRadius(m_dBarWidth);
        const int th = GetTextHeight(m_pDC, QStringLiteral("악"));
        const int direction = pObj->GetLabelTextDirect();
        x = CalcXCenterPos(0, 0);
        for (int i = start; i <= end + margin; ++i) {
            const double stored = source.series->GetValue(column, i);
            if (stored != DBL_MAX) {
                // On the percent scale the marks sit on the drawn levels; labels tell the
                // stored values.
                const int py = y(ToRendererValue(stored, range.percent));
                if (circles == 1)
                    Ellipse(m_pDC, x - r, py - r, x + r, py + r);
                if (labels == 1 && direction == STEP_LABEL_ABOVE)
                    DrawPointLabel(stored, x, py - r - th - 1, py - r - 1);
                else if (labels == 1 && direction == STEP_LABEL_BELOW)
                    DrawPointLabel(stored, x, py + r + 1, py + r + th + 1);
            }
            x = next(x, i - start);
        }
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, range.max, range.min, m_dBarWidth, 1);
}
