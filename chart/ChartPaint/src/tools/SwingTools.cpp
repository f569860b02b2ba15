// The tools over the swing points of the price between two anchor bars, which the pane
// supplies as the tool's turn points (the start point, the alternating peaks and troughs,
// the end point): the auto trend line, the turn line and the turn fan.
#include "ChartPaint/ANALDraw.h"
#include "LabelBoxes.h"
#include "PixelArithmetic.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPeak = 1;

CPoint turnPointOf(const CANALTurnElement* turn)
{
    return CPoint(turn->m_nX, turn->m_nY);
}

// "%s(%s)" with the first part outside the parentheses when both are given, else the one.
QString joinedLabel(bool withFirst, const QString& first, bool withSecond, const QString& second)
{
    if (withFirst && withSecond)
        return QStringLiteral("%1(%2)").arg(first, second);
    return withFirst ? first : withSecond ? second : QString();
}

} // namespace

int CANALDraw::drawSwingGuides(QPainter* dc)
{
    if (m_pParentBlock)
        m_pParentBlock->CalcANALSwingPoints(*this);
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first == second)
        return 0;
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const QPen previousPen = dc->pen();
    dc->setPen(MakePen(PS_DOT, 1, ChangeANALColor(m_elements[0].crColor, background, 0)));
    for (const CPoint p : {first, second}) {
        const CPoint below(p.x, p.y + 10);
        LineExtBoth(dc, p, below);
        m_pANALElement->AddToolElement(p, below, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    }
    dc->setPen(previousPen);
    return m_pANALElement->GetTurnElementCount();
}

void CANALDraw::drawTurnZigZag(QPainter* dc, const std::function<QString(int, const CANALTurnElement&)>& label)
{
    const CAnalysisElement& turns = *m_pANALElement;
    const QPen previousPen = dc->pen();
    dc->setPen(entryPen(0, false));
    for (int i = 1; i < turns.GetTurnElementCount(); ++i) {
        const CPoint p = turnPointOf(turns.GetTurnElement(i - 1));
        const CANALTurnElement* turn = turns.GetTurnElement(i);
        const CPoint q = turnPointOf(turn);
        m_pANALElement->AddToolElement(p, q, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        Line(dc, p, q);
        const QString text = label(i, *turn);
        if (!text.isEmpty())
            drawLabel(dc, LabelBoxRightOf(q.x, q.y, GetTextExtent(dc, text)), text, DT_LEFT);
    }
    dc->setPen(previousPen);
}

void CANALDraw::DrawCoreAutoTrend(QPainter* dc)
{
    const int n = drawSwingGuides(dc);
    if (n < 2)
        return;
    const CAnalysisElement& turns = *m_pANALElement;
    const double barWidth = m_pParentBlock ? m_pParentBlock->CalcXWidth(m_nDataXIndex[0]) : 0.0;
    const int radius = std::max(GetSignalSizeOfItemWidth(barWidth), 1);
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const QPen peakPen = entryPen(1, false);
    const QPen troughPen = entryPen(2, false);
    const QBrush peakBrush = MakeBrush(m_elements[1].crColor);
    const QBrush troughBrush = MakeBrush(m_elements[2].crColor);
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();

    // Peaks and troughs are joined separately, the first of each pair waiting here.
    const CANALTurnElement* openPeak = nullptr;
    const CANALTurnElement* openTrough = nullptr;
    for (int i = 1; i <= n - 2; ++i) {
        const CANALTurnElement* turn = turns.GetTurnElement(i);
        const CPoint p = turnPointOf(turn);
        if (turn->m_nFlag == kPeak) {
            dc->setPen(peakPen);
            dc->setBrush(peakBrush);
        } else if (turn->m_nFlag == -kPeak) {
            dc->setPen(troughPen);
            dc->setBrush(troughBrush);
        }
        Ellipse(dc, p.x - radius, p.y - radius, p.x + radius, p.y + radius);

        if (m_nLeftRatio == 1 || m_nRightValue == 1) {
            // The value at the dot's own height, with the date in parentheses.
            const bool withDate = m_nLeftRatio == 1 && m_pParentBlock;
            const bool withValue = m_nRightValue == 1 && m_pParentBlock;
            const QString date = withDate ? m_pParentBlock->GetXDateString(turn->m_nPointNumber) : QString();
            const QString value =
                withValue ? GetYPacketStringOfFormat(m_pParentBlock->CalcYVal(p.y, m_nBlockIndex), decimals, 1)
                          : QString();
            const QString text = joinedLabel(m_nRightValue == 1, value, m_nLeftRatio == 1, date);
            if (!text.isEmpty())
                drawLabel(dc, LabelBoxRightOf(p.x, p.y, GetTextExtent(dc, text)), text, DT_LEFT);
        }

        // With 0 the last four inner points take part, with 1 all of them.
        const bool takesPart = (m_nFullRegExtend == 0 && i >= n - 5) || m_nFullRegExtend == 1;
        if (!takesPart)
            continue;
        const CANALTurnElement*& open = turn->m_nFlag == kPeak ? openPeak : openTrough;
        if (!open) {
            open = turn;
            continue;
        }
        const CPoint from = turnPointOf(open);
        if (m_nRightExtend == 1) {
            LineExtEnd(dc, from, p);
            m_pANALElement->AddToolElement(from, p, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
        } else {
            Line(dc, from, p);
            m_pANALElement->AddToolElement(from, p, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        }
        open = nullptr;
    }
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
}

void CANALDraw::DrawCoreTurnLine(QPainter* dc)
{
    if (drawSwingGuides(dc) < 2)
        return;
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    drawTurnZigZag(dc, [&](int, const CANALTurnElement& turn) {
        if (m_nLeftRatio != 1 && m_nRightValue != 1)
            return QString();
        const QString date = m_nLeftRatio == 1 && m_pParentBlock ? m_pParentBlock->GetXDateString(turn.m_nPointNumber)
                                                                 : QString();
        const QString value = m_nRightValue == 1 ? GetYPacketStringOfFormat(turn.m_dYValue, decimals, 1) : QString();
        return joinedLabel(m_nRightValue == 1, value, m_nLeftRatio == 1, date);
    });
}

void CANALDraw::DrawCoreTurnFan(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    const CPoint leftmost = first.x < second.x ? first : second;
    const int n = drawSwingGuides(dc);
    if (n < 2)
        return;
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    // The value at the leftmost anchor, the same in every label.
    const QString anchorValue =
        m_nLeftRatio == 1 && m_pParentBlock
            ? GetYPacketStringOfFormat(m_pParentBlock->CalcYVal(leftmost.y, m_nBlockIndex), decimals, 1)
            : QString();
    const bool withFan = n > 5;
    const bool forward = first.x < second.x;
    CPoint a, b, c;
    drawTurnZigZag(dc, [&](int i, const CANALTurnElement& turn) {
        // The fan stands on the last three swing points before the end, in time order.
        const CPoint q = turnPointOf(&turn);
        if (withFan && i == (forward ? n - 4 : 3))
            a = q;
        else if (withFan && i == (forward ? n - 3 : 2))
            b = q;
        else if (withFan && i == (forward ? n - 2 : 1))
            c = q;
        // Only the flag pairs (1, 1), (1, 0) and (0, 1) make a text.
        const QString value = m_nRightValue == 1 ? GetYPacketStringOfFormat(turn.m_dYValue, decimals, 1) : QString();
        if (m_nLeftRatio == 1 && m_nRightValue == 1)
            return QStringLiteral("%1(%2)").arg(value, anchorValue);
        if (m_nLeftRatio == 1 && m_nRightValue == 0)
            return anchorValue;
        if (m_nLeftRatio == 0 && m_nRightValue == 1)
            return value;
        return QString();
    });
    if (!withFan)
        return;

    const QPen previousPen = dc->pen();
    const int dX = std::abs(b.x - c.x);
    const int dY = std::abs(b.y - c.y);
    for (int k = 1; k < m_nElementCount && k < ANAL_LINE_COUNT_MAX; ++k) {
        const tagANALElementProperty& entry = m_elements[k];
        if (entry.nShow == 0)
            continue;
        const double ratio = entry.dRatio;
        if (ratio == CHART_EMPTY_VALUE || !std::isfinite(ratio))
            continue;
        // E lies the fraction 1 - ratio of the way from B to C, rounded up to whole pixels.
        const double f = 1.0 - ratio;
        const double stepX = std::ceil(dX * f);
        const double stepY = std::ceil(dY * f);
        const int ex = AddPixels(b.x, first.x <= second.x ? stepX : -stepX);
        const int ey = AddPixels(b.y, b.y < c.y ? stepY : -stepY);
        if (ex == kNoPixel || ey == kNoPixel)
            continue;
        const CPoint e(ex, ey);
        dc->setPen(entryPen(k, true));
        m_pANALElement->AddToolElement(a, e, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
        LineExtEnd(dc, a, e);
        dc->setPen(previousPen);
    }
}
