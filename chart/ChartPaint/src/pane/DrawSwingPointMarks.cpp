// The swing-point overlay of a price block: a glyph and an optional value or change label on
// each visible turn (peaks above their bar, troughs below), flipped to the left at the block's
// right edge, boxed while the object is selected; then the trend lines and the zigzag.
#include "DrawBlock.h"

#include "SwingScanGuard.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartDialogs/ToolRecords.h"
#include "platform/GdiPen.h"

#include <cfloat>

namespace {

// Marks the swing turns in two passes that share one SwingPaint, peaks as element 0 and troughs as
// element 1. DrawSwingPoint checks the data and range, reads the settings, and runs
// DrawSwingLabels for each side before the trend lines and the zigzag. That order matters, because
// the label passes gather the points the zigzag is built from. Each label's rectangle is also
// stored in its element as a signal.
constexpr int kSwingGlyphCount = 60;

QString SwingGlyph(int index)
{
    // An index outside 0 to 59 gives an empty string, which the label code treats as having no
    // glyph.
    return index >= 0 && index < kSwingGlyphCount ? GetANALSymbolText(index) : QString();
}

QString PercentText(const char* format, double change)
{
    return QString::asprintf(format, change);
}

} // namespace

int CDrawBlock::SwingPointX(int dataIndex) const
{
    const int start = m_pBasicBlock->GetStartIndex();
    // With a fixed step the pitch is the truncated width plus one: a width of 6.8 gives 7, so the
    // bar three after the start lies 21 pixels right of the first centre.
    if (IsFixedBarStep())
        return (int(CalcXWidth(0)) + 1) * (dataIndex - start) + CalcXCenterPos(0, 0);
    return CalcXCenterPos(dataIndex - start, 0);
}

int CDrawBlock::SwingPointY(double value, int percent) const
{
    return CalcYPos(ToRendererValue(value, percent), nullptr);
}

QString CDrawBlock::SwingLabelText(const SwingPaint& paint, int element, const QString& glyph, double close,
                                   double change) const
{
    const bool hasGlyph = !glyph.isEmpty();
    const auto valueText = [&] {
        const double shown = m_nDepressUnit != 0 ? GetDepressedValue(close, m_nDepressUnit) : close;
        return GetYPacketStringOfFormat(shown, GetFirstFloatPoint(), m_nValueFormat);
    };
    // With neither part asked for, the glyph stands alone; if that is empty too, the caller skips
    // the label.
    if (paint.ratio != 1 && paint.value != 1)
        return glyph;
    if (paint.ratio != 1)
        return hasGlyph ? glyph + u'(' + valueText() + u')' : valueText();
    // Glyph A with a change of 2.5 gives A(2.50%).
    if (paint.value != 1)
        return hasGlyph ? glyph + u'(' + PercentText("%.2f%%", change) + u')' : PercentText("%.2f%%", change);
    // Both: a peak's change carries its sign; without a glyph a peak shows its value and a
    // trough its change.
    if (element == 0)
        return hasGlyph ? glyph + u'[' + valueText() + u' ' + PercentText("+%.2f%%", change) + u']' : valueText();
    return hasGlyph ? glyph + u'[' + valueText() + u' ' + PercentText("%.2f%%", change) + u']'
                    : PercentText("%.2f%%", change);
}

void CDrawBlock::DrawSwingLabels(SwingPaint& paint, RendererDC& dc, int element)
{
    CObjectElement* elm = m_SwingObject.GetObjElement(element);
    const CPacketMemory* turns = elm->GetElementPacket();
    const CPacketMemory* price = m_pBasicBlock->GetPacket(0);
    const COLORREF colour = elm->GetLineColor();
    SetTextColor(m_pDC, colour);
    const bool selected = m_bSwingSelected == 1;
    if (selected) {
        SetTextColor(m_pDC, InvertColor(m_pBasicBlock->GetBlockTextColor()));
        dc.Select(dc.MakeBrush(colour));
        dc.Select(dc.MakePen(PS_SOLID, 1, colour));
    }
    const QString glyph = SwingGlyph(elm->GetSubInfo1());
    // The -1 for no glyph does no harm below: the normal placement raises it to 0, and in the
    // flipped one -1 / 2 truncates to 0.
    const int gw = glyph.isEmpty() ? -1 : GetTextWidth(m_pDC, glyph);
    const bool peak = element == 0;
    // In a line style the marks sit on the closes, otherwise on the bar's high or low.
    const ENPacketDataType column = IsLineTypeStyle() == 1 ? PDT_CLOSE : (peak ? PDT_HIGH : PDT_LOW);
    std::vector<CPoint>& gathered = peak ? paint.peaks : paint.troughs;
    const int start = m_pBasicBlock->GetStartIndex(), end = m_pBasicBlock->GetEndIndex();
    const int rows = turns ? turns->GetPacketSize() : 0;
    int drawn = 0;
    for (int n = 0; n < rows && price; ++n) {
        // The date column of a turn holds the index of its bar, which is then used to look up the
        // price store.
        const int d = int(turns->GetValue(PDT_DATETIME, n));
        if (d < start || d > end || turns->GetValue(PDT_CLOSE, n) == DBL_MAX)
            continue;
        const CPoint point(SwingPointX(d), SwingPointY(price->GetValue(column, d), paint.percent));
        // Gathered before the text is tested, so a turn without a label still takes part in the
        // zigzag.
        if (paint.calcType == 1 && paint.trend == 1)
            gathered.push_back(point);
        // The value shown is the bar's close even where the mark sits at its high or low; the
        // change comes from the turn's volume column.
        QString text = SwingLabelText(paint, element, glyph, price->GetValue(PDT_CLOSE, d),
                                      turns->GetValue(PDT_VOLUME, n));
        if (text.isEmpty())
            continue;
        CRect rect;
        if (text == glyph) {
            rect.left = point.x - gw / 2 + 1;
            rect.right = rect.left + gw + 1;
        } else {
            const int tw = GetTextWidth(m_pDC, text);
            rect.left = point.x - std::max(gw, 0) / 2 + 1;
            rect.right = rect.left + tw;
            // With the block ending at 500, a point at 490, a glyph 10 wide and a text 60 wide,
            // the label would span 486 to 546. Flipped, it spans 435 to 495.
            if (rect.right > m_rcBlock.right) {
                // Flipped: the text runs to the left and the glyph, now last, stays on the point.
                if (!glyph.isEmpty())
                    text = text.remove(glyph) + glyph;
                rect.right = point.x + gw / 2;
                rect.left = rect.right - tw;
            }
        }
        rect.top = peak ? point.y - paint.textHeight - 1 : point.y + 1;
        rect.bottom = peak ? point.y - 1 : point.y + 1 + paint.textHeight;
        // Signals are numbered by labels drawn, not by turns, and keep the rectangle as it is
        // before the selection box widens it.
        elm->SetSignal(drawn++, rect);
        if (selected) {
            rect.left -= 1;
            rect.top -= 1;
            rect.right += 1;
            // The filled box goes down before the text, which would otherwise be covered.
            Rectangle(m_pDC, rect);
        }
        DrawTextW(m_pDC, text, &rect, 0);
    }
}

void CDrawBlock::DrawSwingPoint()
{
    CBasicBlock& pane = *m_pBasicBlock;
    if (!m_pDC || pane.GetPacketTotSize() <= 0 || m_SwingObject.GetObjElementCount() == 0)
        return;
    CObjectElement* peaks = m_SwingObject.GetObjElement(0);
    CObjectElement* troughs = m_SwingObject.GetObjElement(1);
    // Cleared ahead of the price and range checks, so a return there leaves no peak rectangles
    // from an earlier paint.
    peaks->RemoveAllSignal();
    const CObjectIndex* price = GetPriceObject();
    if (!price)
        return;
    const RendererRange range = GetBlockRendererRange(price);
    // Equal limits leave no height to scale values over.
    if (range.max == range.min || !range.IsDrawable())
        return;
    if (!troughs) {
        qCWarning(lcChartPane) << "swing points: the object lacks its trough series";
        return;
    }

    // The object's flags are read here by the part they play in this overlay, whatever their
    // getters are called: calcType and trend both at 1 turn on the zigzag, value and ratio choose
    // the label's parts, and autoTrend at 1 draws the trend lines.
    SwingPaint paint;
    paint.percent = range.percent;
    paint.calcType = m_SwingObject.IsShowMaxMinData();
    paint.trend = m_SwingObject.IsIchimokuFiilBand();
    paint.value = m_SwingObject.IsAutoVolBand();
    paint.ratio = m_SwingObject.IsVolBandDrawMax();
    paint.autoTrend = m_SwingObject.IsN_MAPeriodSignal();

    // The font must be set before the height is measured, since the labels are placed by that
    // height.
    SetChtDCFont(m_pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), 0);
    paint.textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));
    const COLORREF oldText = SetTextColor(m_pDC, peaks->GetLineColor());
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    {
        RendererDC dc(*this);
        DrawSwingLabels(paint, dc, 0);
        troughs->RemoveAllSignal();
        DrawSwingLabels(paint, dc, 1);
    }
    SwingScanGuard guard;
    {
        RendererDC dc(*this);
        if (paint.autoTrend == 1)
            DrawSwingTrendLines(paint, dc);
    }
    {
        RendererDC dc(*this);
        // Both sides need at least one visible turn, or no zigzag is built.
        if (paint.calcType == 1 && paint.trend == 1 && !paint.peaks.empty() && !paint.troughs.empty())
            DrawSwingZigzag(paint, dc, guard);
    }
    SetTextColor(m_pDC, oldText);
    SetBkColor(m_pDC, oldBack);
    SetChtDCOldFont(m_pDC);
}
