// The golden rule: from the value V of its one anchor, five levels (a first one at a
// multiple of V, an extension, a pullback, a second extension and a second pullback), the
// zig-zag of 45-degree legs through them from the anchor, and a line per level with its
// ratio on the left and its value on the right.
#include "ChartPaint/ANALDraw.h"
#include "LabelBoxes.h"
#include "PixelArithmetic.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kGoldenLevels = 5;

// L0 at a multiple of the value, L1 an extension by L0's distance, L2 a pullback from it,
// L3 a second extension and L4 a second pullback.
std::array<double, kGoldenLevels> goldenRuleLevels(double value, const std::array<double, kGoldenLevels>& ratios)
{
    std::array<double, kGoldenLevels> levels{};
    const auto& r = ratios;
    levels[0] = r[0] * value;
    levels[1] = value + r[1] * std::abs(levels[0] - value);
    levels[2] = levels[1] - r[2] * std::abs(levels[1] - value);
    levels[3] = levels[1] + r[3] * std::abs(levels[0] - value);
    levels[4] = levels[3] - r[4] * std::abs(levels[3] - levels[1]);
    return levels;
}

} // namespace

void CANALDraw::DrawCoreGoldenRule(QPainter* dc)
{
    const CPoint anchor = m_ptDataPoint[0];
    const double value = m_dDataYValue[0];
    std::array<double, kGoldenLevels> ratios{};
    for (int k = 0; k < kGoldenLevels; ++k)
        ratios[size_t(k)] = m_elements[k].dRatio;
    // Until the first ratio is given the levels mean nothing; a level without a value or
    // a height has no place on the path.
    if (!m_pParentBlock || value == CHART_EMPTY_VALUE || ratios[0] == CHART_EMPTY_VALUE)
        return;
    const std::array<double, kGoldenLevels> levels = goldenRuleLevels(value, ratios);
    std::array<int, kGoldenLevels> y{};
    for (int k = 0; k < kGoldenLevels; ++k) {
        if (!std::isfinite(levels[size_t(k)]) || levels[size_t(k)] == CHART_EMPTY_VALUE)
            return;
        y[size_t(k)] = m_pParentBlock->CalcYPos(m_nBlockIndex, levels[size_t(k)]);
        if (y[size_t(k)] == kNoPixel)
            return;
    }

    // Each leg as wide as it is high: up or down to the next level, the last one to L0.
    const int order[kGoldenLevels] = {1, 2, 3, 4, 0};
    std::array<CPoint, kGoldenLevels + 1> path;
    path[0] = anchor;
    for (int i = 0; i < kGoldenLevels; ++i) {
        const CPoint from = path[size_t(i)];
        const int to = y[size_t(order[i])];
        const int x = TruncateToInt32(double(from.x) + std::abs(double(from.y) - to));
        if (x == kNoPixel)
            return;
        path[size_t(i + 1)] = CPoint(x, to);
    }
    const int endX = path[kGoldenLevels].x;

    const QPen previousPen = dc->pen();
    dc->setPen(entryPen(0, true));
    for (int i = 0; i + 1 < kGoldenLevels; ++i) {
        Line(dc, path[size_t(i)], path[size_t(i + 1)]);
        m_pANALElement->AddToolElement(path[size_t(i)], path[size_t(i + 1)], 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }
    const CPoint lastFrom = path[kGoldenLevels - 1];
    const CPoint lastTo = path[kGoldenLevels];
    if (m_nRightExtend == 1) {
        LineExtEnd(dc, lastFrom, lastTo);
        m_pANALElement->AddToolElement(lastFrom, lastTo, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    } else {
        Line(dc, lastFrom, lastTo);
        m_pANALElement->AddToolElement(lastFrom, lastTo, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }
    dc->setPen(previousPen);

    const int decimals = m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex);
    const int halfTextHeight = GetTextHeight(dc, QStringLiteral("아")) / 2;
    // A text is left out when the bottom of the one drawn just before it in its column lies
    // within its box.
    bool ratioDrawn = false, valueDrawn = false;
    int ratioMiddle = 0, valueMiddle = 0;
    const auto crowded = [&](bool drawn, int middle, const CRect& box) {
        return drawn && middle + halfTextHeight >= box.top && middle + halfTextHeight <= box.bottom;
    };
    for (int k = 0; k < m_nElementCount && k < kGoldenLevels; ++k) {
        const tagANALElementProperty& entry = m_elements[k];
        if (entry.nShow == 0)
            continue;
        const int levelY = y[size_t(k)];
        dc->setPen(entryPen(k, true));
        Line(dc, CPoint(anchor.x, levelY), CPoint(endX, levelY));
        m_pANALElement->AddToolElement(CPoint(anchor.x, levelY), CPoint(endX, levelY), 1, ANAL_SHAPE_POLYLINE,
                                       ANAL_EXTEND_NONE);
        dc->setPen(previousPen);

        const QString ratioText = RatioLabelText(entry.dRatio);
        const CRect ratioBox = LabelBoxLeftOf(anchor.x, levelY, GetTextExtent(dc, ratioText));
        if (crowded(ratioDrawn, ratioMiddle, ratioBox))
            continue;
        ratioDrawn = true;
        ratioMiddle = (ratioBox.top + ratioBox.bottom) / 2;
        drawLabel(dc, ratioBox, ratioText, DT_LEFT);

        const QString valueText = GetYPacketStringOfFormat(levels[size_t(k)], decimals, 1);
        const CRect valueBox = LabelBoxRightOf(endX, levelY, GetTextExtent(dc, valueText));
        if (crowded(valueDrawn, valueMiddle, valueBox))
            continue;
        valueDrawn = true;
        valueMiddle = (valueBox.top + valueBox.bottom) / 2;
        drawLabel(dc, valueBox, valueText, DT_LEFT);
    }
    dc->setPen(previousPen);
}
