// What a block paints around its objects: the pointer at the tooltip's bar, today's range
// beside the value axis, the same-time volume label, the solid background regions and the
// frames of the value axes.
#include "DrawBlock.h"
#include "BlockAxisSides.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <QRegion>

#include <algorithm>

namespace {

// Rises are red, falls blue.
constexpr COLORREF kRisingRed = 0x0000FF;
// A COLORREF holds its bytes as 0x00BBGGRR, so the high byte here is blue and the low byte of the
// constant above is red.
constexpr COLORREF kFallingBlue = 0xFF0000;
// The tip of the tooltip arrow keeps this far from the bar's end.
constexpr int POINTER_GAP = 5;
// A printf format: %s takes the formatted number as UTF-8 and %% leaves one per-cent sign.
// DrawSameTimeVolumeRate finds the coloured part by the round brackets, so a changed text must
// keep them.
const QString SAME_TIME_VOLUME_LABEL = QStringLiteral("전일동시간대비증감률(%s%%)");
// Label lines are as high as this syllable.
const QString LABEL_HEIGHT_SAMPLE = QStringLiteral("악");

// Orders the edges, so callers may pass rows in either direction: (5, 80, 8, 20) becomes left 5,
// top 20, right 8, bottom 80.
CRect Normalized(int l, int t, int r, int b)
{
    return CRect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

} // namespace

// The object only gates the drawing by having an element; the position comes from the pane's
// tooltip bar and the main series. An empty value range is refused before any row is computed.
void CDrawBlock::DrawToolTipPointer(CObjectIndex* pObj)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const double max = m_dUserYMax;
    const double min = m_dUserYMin;
    if (!pObj || pObj->GetObjElementCount() < 1 || !m_pDC || pane.GetPacketTotSize() < 2 || max == min
        || !IsDrawableRange(max, min))
        return;
    const CPacketMemory* store = pane.GetPacket(0);
    const int index = pane.GetCurrentToolTipIdx();
    if (!store || index < 0)
        return;
    const int rel = index - pane.GetStartIndex();
    // The arrow's measures follow the bar width: with s = 10 the shaft reaches 3 pixels to each
    // side and t is 1, its least value.
    const int s = GetSignalSizeOfItemWidth(CalcXWidth(rel));
    const int s3 = int(s / 3.0);
    const int t = std::max(1, s / 10);
    const int x = CalcXCenterPos(rel, 0);
    if (x < m_rcBlock.left || x > m_rcBlock.right)
        return;

    // Above the bar when it lies in the upper half of the range, below it otherwise.
    const double middle = (max + min) * 0.5;
    bool above = false;
    double value = DBL_MAX;
    // The low decides for bars with a range. With limits 100 and 200 the middle is 150: a low of
    // 160 puts the arrow above the high, a low of 140 puts it below the low even if the high is
    // 190. A missing low leaves value at DBL_MAX and ends the drawing.
    if (IsLineTypeStyle() == 0) {
        const double low = store->GetValue(PDT_LOW, index);
        above = low != DBL_MAX && low > middle;
        value = above ? store->GetValue(PDT_HIGH, index) : low;
    } else {
        const int column = GetHighPacketType(0, 0);
        value = column >= 0 ? store->GetValue(ENPacketDataType(column), index) : DBL_MAX;
        above = value != DBL_MAX && value > middle;
    }
    if (value == DBL_MAX)
        return;
    const int y = CalcYPosInRange(value, max, min, 0);

    RendererDC dc(*this);
    const COLORREF colour = pane.GetBlockTextColor();
    dc.Select(dc.MakePen(PS_SOLID, 1, colour));
    dc.Select(dc.MakeBrush(colour));
    const int tip = above ? y - POINTER_GAP : y + POINTER_GAP;
    // Head and shaft together take about 2 * s pixels beyond the tip. With y = 40 and s = 10 above
    // the bar, the tip is at 35 and the block's top may be no lower than 15.
    const bool fits = above ? tip - 2 * s >= m_rcBlock.top : tip + 2 * s <= m_rcBlock.bottom;
    if (!fits) {
        // No room for the arrow: an outlined band over the block's height.
        dc.HollowBrush();
        Rectangle(m_pDC, CRect(x - s3, m_rcBlock.top, x + s3 + 1, m_rcBlock.bottom));
        return;
    }
    if (above) {
        POINT head[3] = {{x - s, tip - t - s}, {x, tip}, {x + s, tip - t - s}};
        Polygon(m_pDC, head, 3, 0);
        Rectangle(m_pDC, Normalized(x - s3, tip - 2 * s - 1, x + s3 + 1, tip - s - 1));
    } else {
        POINT head[3] = {{x - s, tip + s}, {x, tip}, {x + s, tip + s}};
        Polygon(m_pDC, head, 3, 0);
        Rectangle(m_pDC, Normalized(x - s3, tip + s + 1, x + s3 + 1, tip + 2 * s + 1));
    }
}

// The empty rectangle is set before the checks, so an early return leaves no range from an earlier
// pass in m_rcTodayRange. The day's range must also overlap the visible one, or nothing is
// painted.
void CDrawBlock::DrawTodayRangeBar()
{
    m_rcTodayRange.SetRectEmpty();
    const CBasicBlock& pane = *m_pBasicBlock;
    const double previous = pane.GetPrevClose();
    const double high = pane.GetTodayHighest();
    const double low = pane.GetTodayLowest();
    const double max = m_dUserYMax;
    const double min = m_dUserYMin;
    if (!m_pDC || max == min || !IsDrawableRange(max, min) || previous == DBL_MAX || high == DBL_MAX
        || low == DBL_MAX || !(min < high && low < max))
        return;
    const CObjectIndex* price = GetPriceObject();
    if (!price || !price->GetObjElement(0))
        return;
    const int edge = m_nYLayerExist == 1 ? m_rcBlock.left : m_rcBlock.right;
    // On a percentage scale each price is turned into a percentage of the base and placed in the
    // left range; without a usable base the plain price range serves.
    const bool percent = IsPercentPriceScale() && m_dCompareBaseValue != DBL_MAX && m_dCompareBaseValue != 0.0;
    const auto yOf = [&](double v) {
        return percent ? CalcYPosInRange(ToPercentOfBase(v), m_dLeftYMax, m_dLeftYMin, 0)
                       : CalcYPosInRange(v, max, min, 0);
    };
    const bool reversed = m_bInvertScale == 1;
    // A day's end beyond the block is drawn to the block's edge on its side.
    const auto limited = [&](int y, bool upper) {
        // Rows grow downwards, so the day's high is held at the block's top and its low at the
        // bottom. On an inverted scale the two ends change places, and so do the limits.
        if (upper != reversed)
            return std::max(y, int(m_rcBlock.top));
        return std::min(y, int(m_rcBlock.bottom));
    };
    const QRect block = m_rcBlock.ToQRect();
    const auto paint = [&](COLORREF colour, int y1, int y2) {
        // The band is three pixels wide around the edge and cut to the block, so the part beyond
        // the edge is dropped. Each painted band is then joined into m_rcTodayRange.
        const QRect band = Normalized(edge - 1, y1, edge + 2, y2).ToQRect().intersected(block);
        if (band.isEmpty())
            return;
        RendererDC dc(*this);
        dc.Select(dc.MakePen(PS_SOLID, 1, colour));
        dc.Select(dc.MakeBrush(colour));
        Rectangle(m_pDC, CRect(band));
        m_rcTodayRange = m_rcTodayRange.IsRectEmpty() ? CRect(band) : CRect(m_rcTodayRange.ToQRect().united(band));
    };
    const int yPrevious = yOf(previous);
    // Without a red part the blue one starts at the block's top; with one it starts at the
    // previous close, where the red ends.
    int blueStart = m_rcBlock.top;
    if (previous < m_dHighValue) {
        paint(kRisingRed, limited(yOf(high), true), yPrevious);
        blueStart = yPrevious;
    }
    if (m_dLowValue < previous)
        paint(kFallingBlue, blueStart, limited(yOf(low), false));
}

// Returns an empty text when no rate can be formed; rateOut is written only together with a text,
// so callers must set their own default.
QString CDrawBlock::SameTimeVolumeText(double* rateOut) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const double sameTime = pane.GetSameTimeVolume();
    const double ready = pane.GetSTVolumeRatio();
    const CPacketMemory* store = pane.GetPacket(0);
    const double volume = store ? store->GetLastValue(PDT_VOLUME) : DBL_MAX;
    if ((sameTime == DBL_MAX && ready == DBL_MAX) || volume == DBL_MAX)
        return {};
    // Without a volume of the previous day to compare with, only a ready rate can be shown.
    const double rate = sameTime != DBL_MAX && sameTime != 0.0 ? (volume - sameTime) / sameTime * 100.0 : ready;
    if (rate == DBL_MAX)
        return {};
    if (rateOut)
        *rateOut = rate;
    const QString number = GetYPacketStringOfFormat(rate, 2, m_nValueFormat);
    return QString::asprintf(SAME_TIME_VOLUME_LABEL.toUtf8().constData(), number.toUtf8().constData());
}

void CDrawBlock::DrawSameTimeVolumeRate(int y)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    double rate = 0;
    const QString label = m_pDC ? SameTimeVolumeText(&rate) : QString();
    // Where the title row leaves it room (AddSameTimeVolumeLine): the last of the lines.
    const std::vector<CRect> lines = label.isEmpty() ? std::vector<CRect>() : TitleLines(m_pDC);
    // Under titles the line goes on the last title line, else at the row it is given.
    const CRect at = lines.empty() ? CRect(m_rcBlock.left, y, m_rcBlock.left, y) : lines.back();
    // The row is settled and traced before the empty label returns, so the trace also records
    // calls that draw nothing.
    y = at.top;
    TraceDraw("DrawSameTimeVolumeRate", [&] { return QString::number(y); });
    if (label.isEmpty())
        return;
    const COLORREF text = pane.GetBlockTextColor();
    const COLORREF colour = rate > 0 ? kRisingRed : rate < 0 ? kFallingBlue : text;

    SetChtDCFont(m_pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                 pane.IsBlockFontItalic());
    const COLORREF oldText = SetTextColor(m_pDC, text);
    const int height = GetTextHeight(m_pDC, LABEL_HEIGHT_SAMPLE);
    // The first opening and the last closing bracket split the label into three pieces: up to and
    // including "(", the number with its sign, and ")" with what follows. A zero rate has the text
    // colour and is drawn in one piece.
    const int open = label.indexOf(u'(');
    const int close = label.lastIndexOf(u')');
    if (open >= 0 && close > open && colour != text) {
        // The number and its per-cent sign in the rate's colour between the brackets.
        const QString pieces[3] = {label.left(open + 1), label.mid(open + 1, close - open - 1), label.mid(close)};
        const COLORREF colours[3] = {text, colour, text};
        int left = at.left;
        for (int i = 0; i < 3; ++i) {
            RECT box{left, y, left + GetTextWidth(m_pDC, pieces[i]), y + height};
            SetTextColor(m_pDC, colours[i]);
            DrawTextW(m_pDC, pieces[i], &box, 0);
            left = box.right + 1;
        }
    } else {
        RECT box{at.left + 1, y, at.left + 1 + GetTextWidth(m_pDC, label), y + height};
        DrawTextW(m_pDC, label, &box, 0);
    }
    // Colour and font were changed on the shared context, so both are put back; a return added
    // above this point would leave them changed.
    SetTextColor(m_pDC, oldText);
    SetChtDCOldFont(m_pDC);
}

void CDrawBlock::DrawBackgroundRegions(int nBlock)
{
    m_byBlockIndex = BYTE(nBlock);
    // Cleared before the checks, so after the call the flag tells whether this pass reached a
    // matching region.
    m_bDrewBackRegion = 0;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketViewSize() == 0 || pane.GetPacketTotSize() == 0 || m_arrObject.isEmpty()
        || m_rcBlock.IsRectEmpty())
        return;
    for (int position = 0; position < m_arrObject.size(); ++position) {
        CObjectIndex* object = m_arrObject.at(position);
        const CObjectElement* first = object->GetObjElement(0);
        if (object->GetObjectKindType() != OBJECT_KIND_REGION || !first || first->GetSubInfo1() != 0
            || first->GetSubInfo2() != -1)
            continue;
        // The context, font and bar width are prepared at the first matching region only; a block
        // without one keeps its current m_pDC and m_dBarWidth.
        if (!m_bDrewBackRegion) {
            if (m_pMemDC) {
                m_pDC = m_pMemDC->GetDibCDC();
                m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                                       pane.IsBlockFontItalic(), 0, 0);
            }
            m_dBarWidth = CalcXWidth(0);
            m_bDrewBackRegion = 1;
        }
        // The band is the block's own: it stays inside the block like every region.
        ClipToBlock();
        CallRenderer("DrawFMRegion", &CDrawBlock::DrawFMRegion, object, m_nSelObject == position ? 1 : 0);
        Unclip();
    }
}

void CDrawBlock::DrawYLayerFrames(QPainter* pDC)
{
    BlockAxisSides::DrawFrames(*m_pBasicBlock, m_nYLayerExist, m_pLeftYLayer, m_pRightYLayer, pDC);
}
