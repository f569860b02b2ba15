// The range labels (how far the close lies from the visible high and low) and the highest and
// lowest markers of a special-chart block's objects.
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"
#include "DrawBlock.h"
#include "RangeMarkPieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks the extreme points of one object on the chart and hands the visible range and the current
// close to a shared row drawer. HighLowRatioClose supplies the close both to the drawing and to
// the query about the row's placement, so the two work from the same number. DrawHighLowRatio
// keeps the rectangle it drew in m_rcRatioRowDrawn. DrawMaxMinValue stands apart: it settles
// series, scale range and base first, then draws the high and the low independently, and puts the
// text colour back at the end.
constexpr ENPriceKindType kCalcScatter = 15;
constexpr ENPriceKindType kCalcBubble = 36;
constexpr ENPriceKindType kCalcCounterClockwise = 12;
constexpr ENPriceKindType kCalcCycle = 17;
constexpr ENPriceKindType kCalcMarketProfile = 18;
// A COLORREF holds its bytes as 0x00BBGGRR, so red is the low byte and blue the high one.
constexpr COLORREF kHighestRed = 0x0000FF;
constexpr COLORREF kLowestBlue = 0xFF0000;
constexpr int kCycleItemKind = 5;

// The kinds drawn from the price series itself rather than the special chart's own.
bool ReadsPriceSeries(ENPriceKindType kind)
{
    return kind == kCalcScatter || kind == kCalcBubble || kind == kCalcMarketProfile;
}

} // namespace

std::optional<double> CCalcBlock::HighLowRatioClose() const
{
    const bool priceSeries = m_nPriceKind == kCalcScatter || m_nPriceKind == kCalcBubble;
    const CPacketMemory* series = m_pBasicBlock->GetPacket(priceSeries ? 0 : 7);
    const int end = m_pBasicBlock->GetEndIndex();
    // No result means no series or no end index. A missing close is a different case and stays
    // DBL_MAX.
    if (!series || end < 0)
        return std::nullopt;
    double close = series->GetValue(PDT_CLOSE, end);
    // Only the cycle chart falls back to an earlier close when the end bar has none.
    if (close == DBL_MAX && m_nPriceKind == kCalcCycle)
        close = series->GetLastAvailValue(PDT_CLOSE);
    return close;
}

std::optional<bool> CCalcBlock::HighLowRatioRowAtTopNow() const
{
    const std::optional<double> close = HighLowRatioClose();
    // CHART_UNSET_MAXIMUM and DBL_MAX mark a range that has not been set; comparing a close with
    // them would give a meaningless side.
    if (!close || m_dPrcMax == CHART_UNSET_MAXIMUM || m_dPrcMin == DBL_MAX)
        return std::nullopt;
    return HighLowRatioRowAtTop(m_dPrcMax, m_dPrcMin, *close);
}

void CCalcBlock::DrawHighLowRatio(CObjectIndex* pPrice)
{
    // An early return here or below leaves m_rcRatioRowDrawn as the previous drawing set it.
    if (m_nPriceKind == kCalcMarketProfile || !pPrice || !pPrice->GetObjElement(0) || !m_pDC)
        return;
    if (m_dPrcMax == CHART_UNSET_MAXIMUM || m_dPrcMin == DBL_MAX)
        return;
    const std::optional<double> found = HighLowRatioClose();
    if (!found)
        return;
    const double close = *found;
    COLORREF text = m_pBasicBlock->GetBlockTextColor();
    // With background type 0, text in the background's own colour would vanish, so it is inverted.
    // Other background types keep the colour.
    if (m_pBasicBlock->GetBackGroundType() == 0 && text == m_pBasicBlock->GetBlockBGColor())
        text = InvertColor(text);
    m_rcRatioRowDrawn = DrawHighLowRatioRow(*this, m_pDC, m_rcBlock, m_dPrcMax, m_dPrcMin, close,
                        {m_bShowLHLabel, m_bShowLCLabel, m_bShowHCLabel}, text);
}

// dMax and dMin are the scale range used for placing; dHigh and dLow are the values marked, each
// at its own bar index. Either marker is left out alone when its value or bar is unusable.
void CCalcBlock::DrawMaxMinValue(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                                 CObjectIndex* pObj)
{
    const ENPriceKindType kind = m_nPriceKind;
    CPacketMemory* series = m_pBasicBlock->GetPacket(ReadsPriceSeries(kind) ? 0 : 7);
    if (!pObj || !m_pDC || !series)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (m_pMemDC)
        m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                               pane.IsBlockFontItalic(), 0, 0);
    // The height comes from one fixed sample text, so both label boxes are equally tall whatever
    // they print.
    const int h = GetTextHeight(m_pDC, QStringLiteral("차트영역"));
    // DBL_MAX is replaced before the cast, because converting it to int is undefined. A column
    // width of 7.8 gives d = 7 and g = 10; an unset width gives d = 5 and g = 7.
    const int d = std::clamp(m_dColumnWidth == DBL_MAX ? 0 : int(m_dColumnWidth), 5, 10);
    const int g = int(1.5 * d);
    const bool volume = pObj->GetObjectKindType() == OBJECT_KIND_VOLUME;
    const int bottomFlag = volume ? 1 : 0;
    const int o = ReadsPriceSeries(kind) ? 3 : 0;
    const bool reversed = m_bInvertScale == 1;
    const bool fullHeight = m_dDrawRatio > 0.9;
    const CRect& r = m_rcBlock;

    // Bars of a value X axis stand where their volume lies on it.
    const bool valueAxis = kind == kCalcScatter || kind == kCalcBubble || kind == kCalcCounterClockwise;
    double volMax = CHART_UNSET_MAXIMUM, volMin = DBL_MAX;
    if (valueAxis)
        series->GetMaxMinValue(0, -1, PDT_VOLUME, volMax, volMin, 0, 0);
    const auto barX = [&](int j) {
        // Subtracting from left + right mirrors the position within the block: with edges 0 and
        // 200, a position of 30 becomes 170.
        if (valueAxis)
            return r.left + r.right - CalcXPosOfValue(series->GetValue(PDT_VOLUME, j), volMax, volMin);
        return CalcXCenter(j);
    };

    // A cycle chart in percent shows the price and its items against their base values.
    double max = dMax, min = dMin, base = DBL_MAX;
    if (kind == kCalcCycle && m_nCompareBaseType == 0) {
        if (pObj->GetObjectKindType() == OBJECT_KIND_PRICE)
            base = m_dCompareBaseValue;
        else if (int(pObj->GetObjectKindType()) == kCycleItemKind)
            base = pObj->GetBaseRatioValue();
        // A zero base cannot serve as a divisor, so it counts as no base and the caller's dMax and
        // dMin remain the range.
        if (base == 0.0)
            base = DBL_MAX;
        if (base != DBL_MAX) {
            max = m_dIndMax;
            min = m_dIndMin;
        }
    }
    // This test comes before the text colour is changed, so returning here leaves no colour to
    // restore.
    if (!IsCalcRangeSet(max, min))
        return;
    const auto rowOf = [&](double v) {
        return CalcYPosInRange(CDrawBlock::ToPercentOfBase(v, base), max, min, bottomFlag);
    };
    const auto label = [&](double v, int j) {
        // The label prints the value itself, reduced at most by the volume format, even where
        // rowOf places the marker by its percentage.
        double shown = v;
        if (m_nVolFmtOption != 0)
            shown = GetDepressedValue(shown, m_nVolFmtOption);
        const QString value = GetYPacketStringOfFormat(shown, GetObjFloatPoint(pObj), m_nPriceFmtOption);
        const QString date = GetXPacketStringOfFormat(series->GetValue(PDT_DATETIME, j), 18, 0, 0);
        // Passing both texts to one arg call fills them in a single pass, so a percent sign inside
        // the value is not taken for a place marker.
        return QStringLiteral("%1(%2)").arg(value, date);
    };
    // A marker needs its value and its bar (with a volume, on a value X axis).
    const auto usable = [&](double v, int j) {
        // The index is checked before the volume is read at it. barX and label read the series at
        // j without a check of their own, so call them only after this passes.
        return v != DBL_MAX && v != CHART_UNSET_MAXIMUM && j >= 0 && j < series->GetPacketSize()
               && (!valueAxis || series->GetValue(PDT_VOLUME, j) != DBL_MAX);
    };
    const int centre = (r.left + r.right) / 2;

    RendererObjects objects(*this, m_pMemDC, m_pDC);
    const COLORREF oldText = SetTextColor(m_pDC, kHighestRed);
    if (usable(dHigh, nHighIndex)) {
        const int x = barX(nHighIndex);
        const int y = rowOf(dHigh);
        const QString text = label(dHigh, nHighIndex);
        const int tw = GetTextWidth(m_pDC, text);
        CRect box;
        // The box starts a third of a text height above the row, at least 2 pixels below the
        // block's top. With h = 12 and top = 0, y = 50 gives 46 and y = 1 gives 2. A reversed
        // scale puts it below the row, held inside the bottom edge.
        box.top = reversed ? std::min(y + h / 2, int(r.bottom) - h) : std::max(y - h / 3, int(r.top) + 2);
        box.bottom = box.top + h;
        const int middle = (box.top + box.bottom) / 2;
        // On a reversed scale the text lies away from the value's row, so the horizontal line runs
        // at the box's middle and a separate leader joins it to y.
        const int row = reversed ? middle : y;
        const bool leftHalf = x < centre;
        objects.Select(objects.MakePen(fullHeight ? PS_DOT : PS_SOLID, 1, kHighestRed));
        // The text goes towards the wider side: right of a bar in the left half, left of a bar in
        // the right half.
        if (leftHalf) {
            box.left = x + g + 2 * d;
            box.right = r.right;
            Line(m_pDC, x + o, row, box.left, row);
        } else {
            // With d = 7 and g = 10 the box ends 18 pixels left of the bar; its left edge then
            // follows from the measured text width.
            box.right = x + g - 4 * d;
            box.left = box.right - tw;
            Line(m_pDC, x - o, row, box.right, row);
        }
        if (fullHeight) {
            Line(m_pDC, x, r.top, x, r.bottom);
        } else if (!reversed) {
            DrawMarkerStrokes(*this, m_pDC, leftHalf ? x + o : x - o, y, leftHalf ? 1 : -1, leftHalf ? 1 : 0);
        } else {
            Line(m_pDC, x, middle, x, y + 1);
            DrawMarkerArrowHead(*this, m_pDC, x, y, 1);
        }
        SetTextColor(m_pDC, kHighestRed);
        DrawTextW(m_pDC, text, &box, 4);
    }
    if (usable(dLow, nLowIndex)) {
        const int x = barX(nLowIndex);
        const int y = rowOf(dLow);
        const QString text = label(dLow, nLowIndex);
        const int tw = GetTextWidth(m_pDC, text);
        CRect box;
        // The low mirrors the high: below its row normally, above it when reversed. A volume label
        // stays on the lower side either way.
        box.top = !reversed || volume ? std::min(y + h / 2, int(r.bottom) - h) : std::max(y - h / 3, int(r.top) + 2);
        box.bottom = box.top + h;
        const int middle = (box.top + box.bottom) / 2;
        const int row = reversed ? y : middle;
        const bool leftHalf = x < centre;
        // The volume's lowest value sits on the block's bottom: a guide through the whole height.
        const bool guide = fullHeight || volume;
        objects.Select(objects.MakePen(guide ? PS_DOT : PS_SOLID, 1, kLowestBlue));
        if (leftHalf) {
            box.left = x + g;
            box.right = r.right;
            Line(m_pDC, x, row, box.left, row);
        } else {
            box.right = x + g - 5 * d;
            box.left = box.right - tw;
            Line(m_pDC, x, row, box.right, row);
        }
        // The guide takes precedence over the reversed form, so a volume never gets the strokes or
        // the arrow head.
        if (guide) {
            Line(m_pDC, x, r.top, x, r.bottom);
        } else if (reversed) {
            DrawMarkerStrokes(*this, m_pDC, x, y, leftHalf ? 1 : -1, 0);
        } else {
            Line(m_pDC, x, middle, x, y + 1);
            DrawMarkerArrowHead(*this, m_pDC, x, y, 1);
        }
        SetTextColor(m_pDC, kLowestBlue);
        DrawTextW(m_pDC, text, &box, 4);
    }
    // No return lies between the first colour change and this line, so the caller's text colour
    // comes back even when neither marker was usable.
    SetTextColor(m_pDC, oldText);
}
