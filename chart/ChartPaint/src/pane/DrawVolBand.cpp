// The volume-at-price profile over the candles: one horizontal band per price range, as long
// as its share of the visible volume, the band of the last close in a second colour.
#include "DrawBlock.h"

#include "BandPlacing.h"
#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {

// Bands with less of the volume than the single-precision 0.1 % are not drawn.
constexpr double kSmallestPercent = static_cast<double>(0.1f);
// The last close's band is this much darker per component before the exclusive-or colour.
constexpr int kLastBandShade = 40;

} // namespace

// Clears the pane's packet 4, has CalculateVolBand work out the bands, then draws the bands read
// from that packet and stores each one's rectangle in the element under its band number. Colours
// come from the element's Off set.
void CDrawBlock::DrawVolBand(CObjectIndex* pObj, int)
{
    CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* store = pane.GetPacket(0);
    CPacketMemory* bands = pane.GetPacket(4);
    if (!element || !store || !bands || !m_pDC || pane.GetPacketTotSize() == 0)
        return;
    if (pane.GetStartIndex() < 0 || pane.GetStartIndex() > pane.GetEndIndex())
        return;

    // The drawing loop stops at the first empty share, so rows left from an earlier draw would
    // show up as extra bands.
    bands->ClearPacket();
    const int automatic = pObj->IsAutoVolBand() == 1 ? 1 : 0;
    int edge = 1;
    int count = pObj->GetVolBandSize() + 1;
    if (automatic) {
        const CYLayer* axis = m_pRightYLayer ? m_pRightYLayer : m_pLeftYLayer;
        // Automatic bands follow the axis labels and are inset by two pixels at top and bottom
        // instead of one, which widens the gap between neighbours.
        edge = 2;
        // The added one keeps the count, a divisor further down, above zero when there is no axis
        // or it has no labels.
        count = (axis ? axis->m_nLabelCount : 0) + 1;
    }
    if (CalculateVolBand(automatic, 0, count) != 1)
        return;

    RendererDC dc(*this);
    COLORREF penColour = element->GetOffOutSideColor();
    COLORREF bodyColour = element->GetOffInSideColor();
    COLORREF lastColour = bodyColour;
    double max = DBL_MAX;
    double min = DBL_MAX;
    StoredCloseExtremes(max, min);
    const bool percent = IsBaseRatioScale(nullptr) == 1;
    if (percent) {
        max = ToPercentOfBase(max, m_dCompareBaseValue);
        min = ToPercentOfBase(min, m_dCompareBaseValue);
    }
    // Bands of a few pixels are drawn exclusive-or so the candles beneath show through,
    // unless a background region lies there already.
    if ((CalcYPos(min, nullptr) - CalcYPos(max, nullptr)) / count > 2 && m_bDrewBackRegion == 0) {
        dc.XOR();
        const COLORREF background = pane.GetBlockBGColor();
        penColour = ChangeXORColor(penColour, background);
        // This must come before the next assignment, because the darker shade is taken from the
        // plain body colour and not from its exclusive-or form.
        lastColour = ChangeXORColor(ShiftColour(bodyColour, -kLastBandShade), background);
        bodyColour = ChangeXORColor(bodyColour, background);
    }
    const bool filled = element->IsOffInSideFill() == 1;
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, penColour), dc.MakePen(PS_SOLID, 1, lastColour)};
    CBrush* brushes[2] = {filled ? dc.MakeBrush(bodyColour) : nullptr, filled ? dc.MakeBrush(lastColour) : nullptr};
    // Rectangles of the previous draw go first, since the number of bands may have changed.
    element->RemoveAllSignal();

    int width = m_rcBlock.right - m_rcBlock.left - pane.GetRightSpacePixelSize();
    double scale = 1.0;
    if (pObj->IsVolBandDrawMax() == 1) {
        // In this mode the largest share spans the whole width and the others are in proportion:
        // with 500 pixels left and a largest share of 0.25, a share of 0.1 is 200 pixels long.
        width -= 5;
        scale = 0.0;
        for (int i = 0; i < bands->GetPacketSize(); ++i) {
            const double share = bands->GetValue(PDT_OPEN, i);
            if (share != 0.0 && share != DBL_MAX)
                scale = std::max(scale, share);
        }
        // With no usable share the scale would stay zero and the band length would divide by it.
        if (scale <= 0.0)
            scale = 1.0;
    }
    const int textHeight = SetStyleTextColours(QStringLiteral("텍스트"));
    const bool labels = pObj->IsObjectKagiDraw() == 1;
    // With the axis upside down the block's top edge is where the lowest prices lie.
    const int upperEdge = m_bInvertScale == 1 ? m_rcBlock.bottom : m_rcBlock.top;
    const int lowerEdge = m_bInvertScale == 1 ? m_rcBlock.top : m_rcBlock.bottom;
    // The two edges swap on an inverted axis, so they are put in order here: std::clamp needs its
    // lower bound first.
    const auto keptIn = [&](int y) {
        return std::clamp(y, std::min(upperEdge, lowerEdge), std::max(upperEdge, lowerEdge));
    };

    // Matches neither pen index, so the first band drawn always selects its pen and brush.
    int selected = -1;
    for (int i = 0; i < count; ++i) {
        const double share = bands->GetValue(PDT_OPEN, i);
        if (share == DBL_MAX)
            break;
        const double p = share * 100;
        if (p < kSmallestPercent) {
            // An empty rectangle keeps the stored numbers in step with the bands, so a skipped
            // band does not shift those after it.
            element->SetSignal(i, CRect());
            continue;
        }
        const QString text = QStringLiteral("%1(%2%) ")
                                 .arg(GetYPacketStringOfFormat(bands->GetValue(PDT_CLOSE, i), 0, 1))
                                 .arg(p, 0, 'f', 2);
        const int tw = GetTextWidth(m_pDC, text);
        double upper = std::min(bands->GetValue(PDT_HIGH, i), max);
        double lower = bands->GetValue(PDT_LOW, i);
        if (percent) {
            upper = ToPercentOfBase(upper, m_dCompareBaseValue);
            lower = ToPercentOfBase(lower, m_dCompareBaseValue);
        }
        const int which = i == m_nVolBandState ? 1 : 0;
        if (which != selected) {
            selected = which;
            dc.Select(pens[which]);
            if (brushes[which])
                dc.Select(brushes[which]);
            else
                dc.HollowBrush();
        }
        const int yU = keptIn(CalcYPos(upper, nullptr));
        const int yL = keptIn(CalcYPos(lower, nullptr));
        // The inset can cross over on a thin band: rows 100 and 101 with an edge of 1 give 101 to
        // 100, which normalizing turns round.
        const CRect band = NormalizedRect(CRect(m_rcBlock.left + 2, std::min(yU, yL) + edge,
                                                m_rcBlock.left + ClampPixel(width * share / scale),
                                                std::max(yU, yL) - edge));
        // A band of zero width gets one line only, because under exclusive-or a second line on the
        // same pixels would erase the first.
        if (band.Width() < 2) {
            Line(m_pDC, band.left, band.top, band.left, band.bottom);
            if (band.Width() == 1)
                Line(m_pDC, band.right, band.top, band.right, band.bottom);
        } else if (band.Height() <= 2) {
            Line(m_pDC, band.left, band.top, band.right, band.top);
            if (band.Height() == 2)
                Line(m_pDC, band.left, band.bottom, band.right, band.bottom);
        } else {
            Rectangle(m_pDC, band);
        }
        if (labels && band.Height() > textHeight + 2) {
            CRect label = LabelAtBarEnd(band, tw, textHeight);
            DrawTextW(m_pDC, text, &label, DT_RIGHT | DT_VCENTER);
        }
        element->SetSignal(i, band);
    }
}
