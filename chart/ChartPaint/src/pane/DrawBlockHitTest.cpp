// What lies under the mouse in a block: an object or one of its elements, a title entry, the
// swing and issue marks, a reply-signal mark, a caption button or a value axis. The tests
// follow what the renderers drew, with fixed pixel tolerances.
#include "DrawBlock.h"
#include "HitBands.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>

namespace {

// Half the height of the band around a line that still counts as the line.
constexpr int BAND = 3;
// A line starts at the first bar's centre: further left than this misses it.
constexpr int BEFORE_FIRST_BAR = 6;
// A line without a next value ends at the bar's centre: further right than this misses it.
constexpr int AFTER_LAST_BAR = 3;

// Part numbers share one int with element indexes, so these lie far above ordinary indexes. A
// signal element, the whole object and a reply-signal mark can thus be told apart from element 0,
// 1 and so on.
constexpr int PART_SIGNAL = 100;
constexpr int PART_WHOLE = 1000;
constexpr int PART_REPLY_SIGNAL = 10000;

// Draw types of the elements.
constexpr int DRAW_LINE = 0;
constexpr int DRAW_AREA = 1;
constexpr int DRAW_BAR_FROM_ZERO = 2;
constexpr int DRAW_FILLED_LINE = 4;
constexpr int DRAW_CANDLE = 6;
constexpr int DRAW_FULL_HEIGHT = 7;
constexpr int DRAW_OSCILLATOR = 9;
constexpr int DRAW_STEP_LINE = 10;

// The object kind that carries a cycle series when its integer setting is 1.
constexpr ENObjectKindType CYCLE_FORM_KIND = 4;
// The optimizer's scale, whose second element is a profit curve on its own range.
constexpr int OPTIMIZER_YSCALE = 16;
// Objects on this scale are hit through the marks their elements recorded, whatever their kind.
constexpr int MARK_YSCALE = 8;

using HitBands::InBand;

// With BAND at 3, a line at row 100 is hit within the band from 97 to 103.
bool Around(int y, int row)
{
    return InBand(y, row - BAND, row + BAND);
}

// These forms have a first and a last point, so they get the end checks and the test along the
// segments to the neighbouring bars.
bool IsLineForm(int drawType)
{
    return drawType == DRAW_LINE || drawType == DRAW_FILLED_LINE || drawType == DRAW_STEP_LINE;
}

// A missing series or an index outside it gives DBL_MAX, the mark for no value. Callers rely on
// this when they ask for n - 1 or n + 1 without checking the bounds themselves.
double ColumnAt(const CPacketMemory* series, int column, int index)
{
    if (!series || index < 0 || index >= series->GetPacketSize())
        return DBL_MAX;
    return series->GetValue(ENPacketDataType(column), index);
}

// A segment counts only with both ends on screen below the top row.
bool SegmentHit(CPoint a, CPoint b, CPoint point)
{
    return a.y > 0 && b.y > 0 && CheckLine(a, b, point) > 0;
}

} // namespace

// A positive shift extends the element past the last visible bar: with the end at 200 and a shift
// of 26, bars up to 226 count. A negative shift does not shorten the range.
bool CDrawBlock::InElementRange(const CObjectIndex* object, int element, int index) const
{
    const int shift = object->GetObjShiftXSize(element);
    return index <= m_pBasicBlock->GetEndIndex() + std::max(shift, 0);
}

// Objects with either of the two names below read a series of the pane and ignore the element; the
// others read the close column of the element's own series. DBL_MAX means there is nothing to hit
// at this bar.
double CDrawBlock::HitElementValue(const CObjectIndex* object, int element, int index) const
{
    const QString name = object->GetObjLogicName();
    if (name == QStringLiteral("미결제약정"))
        return ColumnAt(m_pBasicBlock->GetPacket(2), GetOptionPacketIndex(name), index);
    if (name == QStringLiteral("거래대금"))
        return ColumnAt(m_pBasicBlock->GetPacket(1), PDT_CLOSE, index);
    const CObjectElement* e = object->GetObjElement(element);
    return ColumnAt(e ? e->GetElementPacket() : nullptr, PDT_CLOSE, index);
}

// Maps a value to a row by the scale its object uses. The order of the cases matters: a rate scale
// with a valid base goes before a shared scale, and a shared scale before the block's own price
// range. ZeroRow must agree with it, or bars would be hit between rows of two different scales.
int CDrawBlock::HitValueRow(const CObjectIndex* object, double value, int element) const
{
    double base = object->GetBaseRatioValue();
    const int scale = object->GetObjYScaleType();
    // A price-scale object without a base of its own borrows the block's compare base.
    if (scale == YSCALE_PRICE && m_bHasPrice && base == DBL_MAX)
        base = m_dCompareBaseValue;
    const bool validBase = base != DBL_MAX && base != 0.0;
    // Dividing by the absolute base keeps the sign of the move for negative bases: from 50 to 55
    // is +10, and from -50 to -45 is +10 as well.
    auto percent = [&] { return CalcYPosInRange((value - base) / std::abs(base) * 100.0, m_dLeftYMax, m_dLeftYMin, 0); };
    const bool sharesScale = m_arrObject.size() > 1 && FindMergyScaleObj(object) >= 0;
    if (scale == YSCALE_PRICE && m_bHasPrice) {
        if (IsRateScaleObject(object) == 1 && validBase)
            return percent();
        if (sharesScale)
            return CalcYPos(value, object);
        return CalcYPosInRange(value, m_dPriceYMax, m_dPriceYMin, 0);
    }
    if (scale == YSCALE_VOLUME) {
        if (sharesScale)
            return CalcYPos(value, object);
        return CalcYPosInRange(value, m_dVolYMax, m_dVolYMin, IsBottomAlign());
    }
    // The second element is placed in the range of its own closes over the whole series, since the
    // object's other elements have different magnitudes.
    if (scale == OPTIMIZER_YSCALE && element == 1) {
        const CObjectElement* e = object->GetObjElement(1);
        double max = DBL_MAX, min = DBL_MAX;
        if (e && e->GetElementPacket())
            e->GetElementPacket()->GetMaxMinValue(0, -1, PDT_CLOSE, max, min, 0, 0);
        return CalcYPosInRange(value, max, min, 0);
    }
    if (IsRateScaleObject(object) == 1 && validBase)
        return percent();
    // Bottom alignment measures from zero to the object's maximum, not from its minimum.
    if (IsBottomAlign() == 1)
        return CalcYPosInRange(value, object->GetObjMaxValue(), 0.0, 1);
    return CalcYPos(value, object);
}

// Turns an element index into the part that is reported. With two or more elements the index
// stands. With fewer, the whole object is reported, unless its one element has a shown signal
// element beside it: then 0 keeps the two apart.
int CDrawBlock::SingleElementResult(CObjectIndex* object, int element, int x, int y, int n)
{
    const int count = object->GetObjElementCount();
    int result = element;
    if (count < 2)
        result = count == 1 && HitBands::IsShown(object->GetObjSigElement()) ? 0 : PART_WHOLE;
    // A hit news notice shows the news of its bar at once; the pane's hover leaves it alone.
    if (m_pBasicBlock && m_pBasicBlock->GetToolTipEx() >= 1 && object->GetObjYScaleType() == YSCALE_NEWS_NOTICE)
        ShowNewsToolTip(x, y, n, object, result, 0, -1);
    return result;
}

// Returns 1 for a hit and 0 otherwise, with the object in position and the element or part number
// in part. With act 1 the hit is also selected; other values leave the selection alone. Title
// labels are tried first and return at once, then the objects at the bar, then the swing and issue
// marks, and last the reply signals. A title hit from the object list leaves part at -1.
int CDrawBlock::CheckSelectObject(int x, int y, int* position, int* part, int act)
{
    int found = -1, hitPart = -1;
    if (position)
        *position = -1;
    if (part)
        *part = -1;
    const CPoint point(x, y);
    CBasicBlock& pane = *m_pBasicBlock;
    // Both outputs are optional and start at -1, so each return goes through here to fill in
    // whichever the caller asked for.
    auto report = [&](int result) {
        if (position)
            *position = found;
        if (part)
            *part = hitPart;
        return result;
    };

    // The buy and sell title labels of a one-tick chart showing both prices.
    if (!m_rcFXLabel2.IsRectEmpty()) {
        // The second label is tested first and wins where the two overlap. Sides count from 1 and
        // elements from 0, so side 2 selects element 1. Without act 1 the hit is reported but
        // position and part stay at -1.
        for (int side : {2, 1}) {
            const CRect& label = side == 2 ? m_rcFXLabel2 : m_rcFXLabel1;
            if (!label.PtInRect(point))
                continue;
            if (act == 1) {
                pane.Set1TickBSImpType(EnFXBuySellType(side));
                pane.Set1TickCloseClone(EnFXBuySellType(side));
                if (CObjectIndex* price = GetPriceObject())
                    price->SetElmSelectedIndex(side - 1);
                found = GetPriceObjIndex();
                hitPart = side - 1;
            }
            return report(1);
        }
    }

    bool hit = false;
    if (pane.GetTitleDspType() != -1) {
        const int frame = pane.GetChartFrameType();
        for (int i = 0; i < int(m_arrObject.size()) && !hit; ++i) {
            CObjectIndex* object = m_arrObject[i];
            if (act == 1)
                object->SetElmSelectedIndex(-1);
            // Frame type 6 tests the title rectangle even for an object whose title name is
            // switched off.
            if (!object->IsShowTitleName() && frame != 6)
                continue;
            // These frames draw no title for an object whose lines are all hidden.
            if ((frame == 1 || frame == 2 || frame == 7 || frame == 8) && object->IsElmLineHided() == 1)
                continue;
            if (!object->GetObjTitleRect().PtInRect(point))
                continue;
            found = i;
            hit = true;
            if (act != 1)
                continue;
            // The selection starts as the whole object and is narrowed if the point is in one
            // element's own title, and once more if it is in the signal element's. Strategy
            // objects skip the element step.
            object->SetElmSelectedIndex(PART_WHOLE);
            if (object->GetObjElementCount() >= 2 && object->GetObjectKindType() != OBJECT_KIND_STRATEGY) {
                for (int e = 0; e < object->GetObjElementCount(); ++e) {
                    const CObjectElement* element = object->GetObjElement(e);
                    if (HitBands::IsShown(element) && element->GetElmTitleRect().PtInRect(point)) {
                        object->SetElmSelectedIndex(e);
                        break;
                    }
                }
            }
            const CObjectElement* signal = object->GetObjSigElement();
            if (HitBands::IsShown(signal) && signal->GetElmTitleRect().PtInRect(point))
                object->SetElmSelectedIndex(PART_SIGNAL);
        }
        if (hit)
            return report(1);
        // The swing and issue marks' own title entries.
        struct Marks {
            // Object and selection flag are references, so the loop below writes straight to the
            // block's members and both kinds of marks share one body.
            int shown;
            CObjectIndex& object;
            int& selected;
        };
        for (Marks marks : {Marks{m_bShowSwing, m_SwingObject, m_bSwingSelected},
                            Marks{m_bShowIssue, m_IssueObject, m_bIssueSelected}}) {
            if (!marks.shown || !marks.object.IsShowTitleName() || !marks.object.GetObjTitleRect().PtInRect(point))
                continue;
            if (act == 1) {
                marks.selected = 1;
                marks.object.SetElmSelectedIndex(PART_WHOLE);
            }
            // The marks are not in m_arrObject, so this hit leaves position at -1.
            return report(1);
        }
    }
    // Reached when no title was hit: a click elsewhere drops the marks' selection before the bars
    // are searched, and a mark hit further down sets it again.
    if (act == 1)
        m_bSwingSelected = m_bIssueSelected = 0;

    // A value X axis has no bars to hit.
    if (pane.GetXAxisDataFormat() == 200)
        return report(0);
    // The range allows the pane's shift beyond the last visible bar. Which objects may really be
    // hit out there is decided later: price, volume and compare objects stop at the end index,
    // others follow their element's shift.
    const int n = CalcXDataIdx(x);
    if (!m_rcBlock.PtInRect(point) || n < pane.GetStartIndex() || n > pane.GetEndIndex() + pane.GetShiftXSize())
        return report(0);

    // The object drawn on top first; tool-tip modes above 1 visit the price block's objects
    // from the first.
    const int count = int(m_arrObject.size());
    const bool fromFirst = pane.GetToolTipEx() > 1 && GetPriceObjIndex() >= 0;
    for (int k = 0; k < count && !hit; ++k) {
        // With three objects the order is 2, 1, 0, the last painted being on top, or 0, 1, 2 when
        // fromFirst is set.
        const int i = fromFirst ? k : count - 1 - k;
        CObjectIndex* object = m_arrObject[i];
        if (act == 1)
            object->SetElmSelectedIndex(-1);
        int r = CheckSelectObjData(object, x, y, n);
        hitPart = r;
        const int kind = object->GetObjectKindType();
        // Clearing r on a click makes the object count as missed, so the search goes on to its
        // signal element and to the objects beneath it.
        if (kind == OBJECT_KIND_PRICE && m_nPriceKind == 4 && r == PART_WHOLE) {
            // A volume-at-price chart: hovering finds its price object, a click never selects it.
            if (act != 1) {
                hit = true;
            } else {
                hitPart = r = -1;
            }
        } else if (r >= 0) {
            if (act == 1) {
                // These objects are selected as a whole. When the second one-tick label is
                // present, parts 0 and 1 keep their number instead and choose side 1 or 2.
                if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME || kind == OBJECT_KIND_STRATEGY
                    || object->GetObjElementCount() == 1) {
                    if (m_rcFXLabel2.IsRectEmpty())
                        hitPart = PART_WHOLE;
                    else if (hitPart == 0 || hitPart == 1)
                        pane.Set1TickBSImpType(EnFXBuySellType(hitPart + 1));
                }
                object->SetElmSelectedIndex(hitPart);
                if (object->GetObjYScaleType() == YSCALE_NEWS_NOTICE)
                    pane.SetNewsDTIndex(n);
            }
            hit = true;
        }
        // The signal element is tried only after the object's ordinary elements missed, so a main
        // line wins where both cross.
        if (!hit && r < 0 && HitBands::IsShown(object->GetObjSigElement())) {
            const int shift = object->GetObjShiftXSize(0);
            if (n <= pane.GetEndIndex() + std::max(shift, 0) && CheckSelectSigElement(object, x, y, n) == 1) {
                if (act == 1)
                    object->SetElmSelectedIndex(PART_SIGNAL);
                hitPart = PART_SIGNAL;
                hit = true;
            }
        }
        if (hit)
            found = i;
    }
    if (!hit)
        hitPart = -1;

    struct Marks {
        int shown, position;
        CObjectIndex& object;
        int& selected;
        bool wholeSelected;
    };
    // Swing marks go before issue marks, and either is tried only while nothing has been hit.
    // Position receives a fixed constant here, not an index into m_arrObject. A click selects the
    // swing marks as a whole but an issue mark by its element.
    for (Marks marks : {Marks{m_bShowSwing, SWING_OBJECT_POSITION, m_SwingObject, m_bSwingSelected, true},
                        Marks{m_bShowIssue, ISSUE_OBJECT_POSITION, m_IssueObject, m_bIssueSelected, false}}) {
        if (hit || !marks.shown)
            continue;
        for (int e = 0; e < marks.object.GetObjElementCount(); ++e) {
            const CObjectElement* element = marks.object.GetObjElement(e);
            if (!element || element->LookupSignal(point) < 0)
                continue;
            hitPart = e;
            found = marks.position;
            hit = true;
            if (act == 1) {
                marks.selected = 1;
                marks.object.SetElmSelectedIndex(marks.wholeSelected ? PART_WHOLE : e);
            }
            break;
        }
    }

    // A reply-signal mark wins over anything else under the point.
    if (const int key = FindReplySignal(point.x, point.y, 0); key >= 0) {
        // Position now holds the mark's key. A caller must look at part first, because
        // PART_REPLY_SIGNAL changes what position means and the key must not be used as an object
        // index.
        found = key;
        hitPart = PART_REPLY_SIGNAL;
        hit = true;
    }
    return report(hit ? 1 : 0);
}

int CDrawBlock::CheckSelectObjData(CObjectIndex* object, int x, int y, int n)
{
    const int element = CheckSelectObjElement(object, x, y, n);
    // A news object names its items under the mouse at once, when the pane shows tooltips.
    if (element >= 0 && object->GetObjYScaleType() == YSCALE_NEWS_NOTICE && m_pBasicBlock
        && m_pBasicBlock->GetToolTipEx() >= 1)
        GetObjToolTipEx(x, y, n, object, object->GetObjElementCount() == 1 ? PART_WHOLE : element, 0, -1);
    return element;
}

// Returns the element or part number under the point, or -1. Price, volume and compare objects
// have tests of their own; marks and the cycle form are handled here, and what remains goes to the
// generic test.
int CDrawBlock::CheckSelectObjElement(CObjectIndex* object, int x, int y, int n)
{
    if (!object)
        return -1;
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_PRICE:
        return CheckPriceElement(object, x, y, n);
    case OBJECT_KIND_VOLUME:
        return CheckVolumeElement(object, x, y, n);
    case OBJECT_KIND_COMPARE:
        return CheckCompareElement(object, x, y, n);
    default:
        break;
    }
    const int kind = object->GetObjectKindType();
    const int scale = object->GetObjYScaleType();
    const CPoint point(x, y);
    if (kind == OBJECT_KIND_SIGNAL || kind == OBJECT_KIND_PATTERN || (kind == OBJECT_KIND_STRATEGY && scale == -1)
        || scale == MARK_YSCALE) {
        // Marks are found by the places recorded for them rather than by value; the first element
        // in order with a mark under the point wins.
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            const CObjectElement* element = object->GetObjElement(e);
            if (element && InElementRange(object, e, n) && element->LookupSignal(point) >= 0)
                return SingleElementResult(object, e, x, y, n);
        }
        return -1;
    }
    // This form is read from the volume column of the first element and placed in the object's
    // left range, so the generic test with its close column would look at the wrong row.
    if (kind == CYCLE_FORM_KIND && object->GetCalcObjI_Info() == 1) {
        const CObjectElement* first = object->GetObjElement(0);
        const double v = ColumnAt(first ? first->GetElementPacket() : nullptr, PDT_VOLUME, n);
        const int row = v == DBL_MAX ? -1
                                     : CalcYPosInRange(v, object->GetLeftObjMaxValue(), object->GetLeftObjMinValue(), 0);
        if (Around(y, row))
            return object->GetObjElementCount() <= 1 ? PART_WHOLE : 0;
        return -1;
    }
    return CheckGenericElement(object, x, y, n);
}

// Returns 0 for the price, 1 for the second line of a one-tick chart, PART_WHOLE for a mark of
// kind 4 and -1 for a miss. Bars past the last visible one are refused, shift or not.
int CDrawBlock::CheckPriceElement(CObjectIndex* object, int x, int y, int n)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (n > pane.GetEndIndex())
        return -1;
    const int xc = CalcXCenter(n);
    const int kind = m_nPriceKind;
    const CObjectElement* first = object->GetObjElement(0);
    const bool firstVisible = HitBands::IsShown(first);
    const bool lineKind = kind == 1 || kind == 7 || kind == 8 || kind == 20 || kind == 29 || m_bLineMode;
    if (IsLineTypeStyle()) {
        if (!firstVisible)
            return -1;
        // The line on edge 0 is reported as element 1 and tested first, so it wins where both
        // lines run within the same few pixels.
        if (m_bFX1Tick && Around(y, CalcBarEdgeYPos(n, object, 0)))
            return 1;
        if (lineKind) {
            // With the first bar's centre at x = 20, a point left of 14 misses. At the other end,
            // a next bar without a positive row means the line stops here, and points more than 3
            // pixels right of the centre miss.
            if (n == 0 && x < xc - BEFORE_FIRST_BAR)
                return -1;
            if (CalcBarEdgeYPos(n + 1, object, 1) <= 0 && x > xc + AFTER_LAST_BAR)
                return -1;
        }
        const int yv = CalcBarEdgeYPos(n, object, 1);
        bool inside = false;
        // These kinds count as hit anywhere between the value and the floor. On an inverted scale
        // the floor is the row of the lowest price instead of the block's bottom.
        if (kind == 7 || kind == 23) {
            const int floor = m_bInvertScale ? CalcYPosInRange(m_dPriceYMin, m_dPriceYMax, m_dPriceYMin, 0) : m_rcBlock.bottom;
            inside = InBand(y, yv, floor);
        } else if (kind == 22) {
            inside = InBand(y, yv, CalcYPosInRange(0.0, m_dPriceYMax, m_dPriceYMin, 0));
        } else if (kind == 20) {
            // The base is zero moved into the visible range: limits 10 to 50 give 10, -50 to -10
            // give -10, and -10 to 50 leave it at 0.
            double zero = 0.0;
            if (m_dPriceYMax > 0 && m_dPriceYMin > 0)
                zero = m_dPriceYMin;
            else if (m_dPriceYMax < 0 && m_dPriceYMin < 0)
                zero = m_dPriceYMax;
            const int base = CalcYPosInRange(zero, m_dPriceYMax, m_dPriceYMin, 0);
            if ((first->IsUpInSideFill() && yv >= base) || (first->IsDnInSideFill() && yv <= base))
                inside = InBand(y, yv, base);
            else
                inside = Around(y, yv);
        } else {
            inside = Around(y, yv);
        }
        if (inside)
            return 0;
    } else if (kind != 27) {
        const int upper = CalcBarEdgeYPos(n, object, 1);
        const int lower = CalcBarEdgeYPos(n, object, 0);
        // A bar whose two edges share one row has no height to hit, so it gets the tolerance band
        // of a line.
        if (upper == lower ? Around(y, upper) : InBand(y, upper, lower))
            return 0;
    }
    // On a steep line the band around one bar's value is not enough: with neighbouring rows 100
    // and 160, the midpoint at 130 is 30 pixels from both. The segments to the previous and the
    // next bar are therefore tested too.
    if (kind == 1 || kind == 7 || kind == 8 || kind == 20 || kind == 29) {
        const CPoint here(xc, CalcBarEdgeYPos(n, object, 1));
        for (int neighbour : {n - 1, n + 1}) {
            if (SegmentHit(here, CPoint(CalcXCenter(neighbour), CalcBarEdgeYPos(neighbour, object, 1)), CPoint(x, y)))
                return 0;
        }
    }
    if (kind == 4 && first && first->LookupSignal(CPoint(x, y)) >= 0)
        return PART_WHOLE;
    return -1;
}

// Returns 0 for a hit and -1 otherwise. The volume comes from the pane's main series, not from the
// object's elements.
int CDrawBlock::CheckVolumeElement(CObjectIndex* object, int x, int y, int n)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (n > pane.GetEndIndex())
        return -1;
    // A range without height cannot place a value, so the block's middle row stands for the
    // volume.
    if (m_dVolYMax == m_dVolYMin)
        return Around(y, (m_rcBlock.top + m_rcBlock.bottom) / 2) ? 0 : -1;
    const CPacketMemory* main = pane.GetPacket(0);
    const double v = ColumnAt(main, PDT_VOLUME, n);
    if (v == DBL_MAX)
        return -1;
    const int type = object->GetObjVolumeType();
    const int xc = CalcXCenter(n);
    const bool lineType = type == 1 || type == 2;
    // Both line forms begin at the first bar's centre and end at the last one with a value, within
    // the same pixel limits as the price line.
    if (lineType) {
        if (n == 0 && x < xc - BEFORE_FIRST_BAR)
            return -1;
        if (ColumnAt(main, PDT_VOLUME, n + 1) == DBL_MAX && x > xc + AFTER_LAST_BAR)
            return -1;
    }
    const bool sharesScale = m_arrObject.size() > 1 && FindMergyScaleObj(object) >= 0;
    auto row = [&](double value) {
        return sharesScale ? CalcYPos(value, object) : CalcYPosInRange(value, m_dVolYMax, m_dVolYMin, 1);
    };
    const int yv = row(v);
    bool inside = false;
    if (sharesScale) {
        // On a shared scale the hit runs from the value to the row of the lowest volume, whatever
        // the volume type.
        inside = InBand(y, yv, CalcYPos(m_dVolYMin, object));
    } else if (type == 0 || type == 2) {
        // Types 0 and 2 are solid down to their base, which on an inverted scale lies under the
        // title at the top of the block. Types 1 and 3 are hit only near the value's own row.
        inside = InBand(y, yv, m_bInvertScale ? m_rcBlock.top + m_nTitleHeight : m_rcBlock.bottom - BAND);
    } else if (type == 1 || type == 3) {
        inside = Around(y, yv);
    }
    if (inside)
        return 0;
    if (lineType) {
        for (int neighbour : {n - 1, n + 1}) {
            const double w = ColumnAt(main, PDT_VOLUME, neighbour);
            if (w != DBL_MAX && SegmentHit(CPoint(xc, yv), CPoint(CalcXCenter(neighbour), row(w)), CPoint(x, y)))
                return 0;
        }
    }
    return -1;
}

// Each element is placed on the scale the compare mode asks for, and the first one under the point
// wins. Returning -1 inside the loop ends the search for the whole object, not just for the
// current element.
int CDrawBlock::CheckCompareElement(CObjectIndex* object, int x, int y, int n)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (n > pane.GetEndIndex())
        return -1;
    int column = PDT_CLOSE;
    if (m_bFX1Tick) {
        if (pane.Get1TickBSImpType() == 1)
            column = PDT_HIGH;
        else if (pane.Get1TickBSImpType() == 2)
            column = PDT_LOW;
    }
    double base = object->GetBaseRatioValue();
    const bool validBase = base != DBL_MAX && base != 0.0;
    const int scaleType = m_CompareBase[0];
    const int xc = CalcXCenter(n);
    // The row of a value on the compare scale; own is the series' own range.
    auto compareRow = [&](double value, double ownMax, double ownMin, bool candle) {
        // Mode 0 shows the change from the base in per cent and falls back to the series' own
        // range, as mode 1, when there is no valid base. Mode 2 uses the price range, as candles
        // do in the remaining modes; other elements there use the object's scale.
        if (scaleType == 0 && validBase)
            return CalcYPosInRange((value - base) / std::abs(base) * 100.0, m_dLeftYMax, m_dLeftYMin, 0);
        if (scaleType == 1 || scaleType == 0)
            return CalcYPosInRange(value, ownMax, ownMin, 0);
        if (scaleType == 2 || candle)
            return CalcYPosInRange(value, m_dPriceYMax, m_dPriceYMin, 0);
        return CalcYPos(value, object);
    };
    for (int e = 0; e < object->GetObjElementCount(); ++e) {
        const CObjectElement* element = object->GetObjElement(e);
        if (!HitBands::IsShown(element) || !element->GetElementPacket())
            continue;
        CPacketMemory* series = element->GetElementPacket();
        if (element->GetElmIndicaType() == DRAW_CANDLE) {
            const double high = ColumnAt(series, PDT_HIGH, n);
            if (high == DBL_MAX)
                continue;
            // A candle's own range runs from the highest high to the lowest low, so two queries
            // are needed; the lowest high and the highest low are not used.
            double maxHigh = DBL_MAX, minHigh = DBL_MAX, maxLow = DBL_MAX, minLow = DBL_MAX;
            series->GetMaxMinValue(0, -1, PDT_HIGH, maxHigh, minHigh, 0, 0);
            series->GetMaxMinValue(0, -1, PDT_LOW, maxLow, minLow, 0, 0);
            const int top = compareRow(high, maxHigh, minLow, true);
            const int bottom = compareRow(ColumnAt(series, PDT_LOW, n), maxHigh, minLow, true);
            if (top == bottom ? Around(y, top) : InBand(y, top, bottom))
                return SingleElementResult(object, e, x, y, n);
            continue;
        }
        if (n == 0 && x < xc - BEFORE_FIRST_BAR)
            return -1;
        int used = column;
        if (m_bFX1Tick) {
            // A one-tick series holds two lines, in the high and low columns. The high is tested
            // here with its own range, and a miss goes on to the low through the common code
            // below.
            if (ColumnAt(series, PDT_HIGH, n + 1) == DBL_MAX && x > xc + AFTER_LAST_BAR)
                return -1;
            const double buy = ColumnAt(series, PDT_HIGH, n);
            if (buy == DBL_MAX)
                continue;
            double max = DBL_MAX, min = DBL_MAX;
            series->GetMaxMinValue(0, -1, PDT_HIGH, max, min, 0, 0);
            if (Around(y, compareRow(buy, max, min, false)))
                return SingleElementResult(object, e, x, y, n);
            used = PDT_LOW;
        }
        const double v = ColumnAt(series, used, n);
        if (v == DBL_MAX)
            continue;
        if (ColumnAt(series, used, n + 1) == DBL_MAX && x > xc + AFTER_LAST_BAR)
            return -1;
        double max = DBL_MAX, min = DBL_MAX;
        series->GetMaxMinValue(0, -1, ENPacketDataType(used), max, min, 0, 0);
        if (Around(y, compareRow(v, max, min, false)))
            return SingleElementResult(object, e, x, y, n);
    }
    return -1;
}

// Works in two passes: first the shape at the bar for every element, then the segments to the
// neighbouring bars for the line forms. A direct hit on any element thus wins over a segment of an
// earlier one.
int CDrawBlock::CheckGenericElement(CObjectIndex* object, int x, int y, int n)
{
    const int xc = CalcXCenter(n);
    // Fill objects skip the first pass, so they are hit along their line segments and not by the
    // band at a single bar.
    const bool fill = object->GetObjectKindType() == OBJECT_KIND_FILL;
    for (int e = 0; e < object->GetObjElementCount() && !fill; ++e) {
        const CObjectElement* element = object->GetObjElement(e);
        if (!HitBands::IsShown(element) || !element->GetElementPacket() || !InElementRange(object, e, n))
            continue;
        const double v = HitElementValue(object, e, n);
        if (v == DBL_MAX)
            continue;
        const int yv = HitValueRow(object, v, e);
        if (yv < 0)
            continue;
        const int type = element->GetElmIndicaType();
        // An end check that fails gives up the whole object, so elements later in the list are not
        // tried at this point.
        if (IsLineForm(type)) {
            if (n == 0 && x < xc - BEFORE_FIRST_BAR)
                return -1;
            if (HitElementValue(object, e, n + 1) == DBL_MAX && x > xc + AFTER_LAST_BAR)
                return -1;
        }
        const int minRow = CalcYPos(object->GetObjMinValue(), object);
        bool inside = false;
        if (type == DRAW_AREA || type == DRAW_FILLED_LINE) {
            inside = InBand(y, yv, m_bInvertScale ? minRow : m_rcBlock.bottom - BAND);
        } else if (type == DRAW_FULL_HEIGHT) {
            // With the setting at 1 the bar reaches from its value to the minimum's row. Otherwise
            // the value is a switch: 0 has nothing to hit, and anything else is hit over the
            // block's full height.
            if (element->GetSubInfo1() == 1)
                inside = InBand(y, yv, minRow);
            else
                inside = v != 0.0 && InBand(y, m_rcBlock.top, m_rcBlock.bottom);
        } else if (type == DRAW_BAR_FROM_ZERO) {
            inside = InBand(y, yv, ZeroRow(object, e));
        } else if (type == DRAW_CANDLE) {
            const CPacketMemory* series = element->GetElementPacket();
            inside = InBand(y, CalcYPos(ColumnAt(series, PDT_HIGH, n), object), CalcYPos(ColumnAt(series, PDT_LOW, n), object));
        } else {
            inside = Around(y, yv);
        }
        if (inside)
            return SingleElementResult(object, e, x, y, n);
    }
    // The previous bar is tried for all elements before the next bar. A missing value on either
    // side means there is no segment, which also covers the first and last bars of the series.
    for (int neighbour : {n - 1, n + 1}) {
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            const CObjectElement* element = object->GetObjElement(e);
            if (!HitBands::IsShown(element) || !IsLineForm(element->GetElmIndicaType()) || !InElementRange(object, e, n))
                continue;
            const double here = HitElementValue(object, e, n);
            const double there = HitElementValue(object, e, neighbour);
            if (here == DBL_MAX || there == DBL_MAX)
                continue;
            const CPoint a(xc, HitValueRow(object, here, e));
            const CPoint b(CalcXCenter(neighbour), HitValueRow(object, there, e));
            if (SegmentHit(a, b, CPoint(x, y)))
                return SingleElementResult(object, e, x, y, n);
        }
    }
    return -1;
}

// Gives the row from which zero-based bars grow, by the same price, volume and optimizer ranges as
// HitValueRow. Elsewhere the base is zero or the object's minimum, whichever is higher.
int CDrawBlock::ZeroRow(const CObjectIndex* object, int element) const
{
    const int scale = object->GetObjYScaleType();
    if (scale == YSCALE_PRICE)
        return CalcYPosInRange(0.0, m_dPriceYMax, m_dPriceYMin, 0);
    if (scale == YSCALE_VOLUME)
        return CalcYPosInRange(0.0, m_dVolYMax, m_dVolYMin, IsBottomAlign());
    if (scale == OPTIMIZER_YSCALE && element == 1) {
        const CObjectElement* e = object->GetObjElement(1);
        double max = DBL_MAX, min = DBL_MAX;
        if (e && e->GetElementPacket())
            e->GetElementPacket()->GetMaxMinValue(0, -1, PDT_CLOSE, max, min, 0, 0);
        // Zero is used only if the range reaches it: a range of 5 to 20 gives base 5, and one of
        // -5 to 20 gives 0.
        return CalcYPosInRange(std::max(min, 0.0), max, min, 0);
    }
    return CalcYPos(std::max(object->GetObjMinValue(), 0.0), object);
}

// Returns 1 or 0, not a part number; the caller supplies PART_SIGNAL itself. Only indicator
// objects with a shown signal element can be hit.
int CDrawBlock::CheckSelectSigElement(CObjectIndex* object, int x, int y, int n)
{
    const CObjectElement* signal = object ? object->GetObjSigElement() : nullptr;
    if (!object || object->GetObjectKindType() != OBJECT_KIND_INDICATOR || !HitBands::IsShown(signal))
        return 0;
    const double v = ColumnAt(signal->GetElementPacket(), PDT_CLOSE, n);
    if (v == DBL_MAX)
        return 0;
    const int scale = object->GetObjYScaleType();
    int row;
    if (scale == YSCALE_PRICE)
        row = CalcYPosInRange(v, m_dPriceYMax, m_dPriceYMin, 0);
    else if (scale == YSCALE_VOLUME)
        row = CalcYPosInRange(v, m_dVolYMax, m_dVolYMin, IsBottomAlign());
    else
        row = CalcYPos(v, object);
    const int minRow = CalcYPos(object->GetObjMinValue(), object);
    switch (signal->GetElmIndicaType()) {
    case DRAW_AREA:
    case DRAW_FILLED_LINE:
        // Filled forms are hit between the value and the row of the object's minimum.
        return InBand(y, row, minRow) ? 1 : 0;
    case DRAW_FULL_HEIGHT:
        if (signal->GetSubInfo1() == 1)
            return InBand(y, row, minRow) ? 1 : 0;
        return v != 0.0 && InBand(y, m_rcBlock.top, m_rcBlock.bottom) ? 1 : 0;
    case DRAW_BAR_FROM_ZERO:
        // Passing -1 as the element keeps ZeroRow from taking the optimizer's second-element range
        // for the signal.
        return InBand(y, row, ZeroRow(object, -1)) ? 1 : 0;
    // Two things can be hit: the signal line itself, and the histogram of the difference between
    // the object's first logic value and the signal. With w = 12 and v = 9 the histogram bar runs
    // from 0 to 3.
    case DRAW_OSCILLATOR: {
        if (Around(y, row))
            return 1;
        const double w = object->GetObjLogicData(0, n);
        if (w == DBL_MAX)
            return 0;
        // Widening the range to include zero keeps the histogram's base inside it: a largest
        // difference of -2 gives hi = 0.
        const double hi = std::max(object->GetSigOscMaxValue(), 0.0);
        const double lo = std::min(object->GetSigOscMinValue(), 0.0);
        const int x0 = CalcXDataPos(n);
        const int x1 = CalcXDataPos(n + 1);
        // Bars wider than one pixel are not hit on their outer edges. At one pixel or less the
        // check is skipped, or no point could pass it.
        if (x1 - x0 > 1 && (x <= x0 || x >= x1))
            return 0;
        return InBand(y, CalcYPosInRange(0.0, hi, lo, 0), CalcYPosInRange(w - v, hi, lo, 0)) ? 1 : 0;
    }
    default:
        return Around(y, row) ? 1 : 0;
    }
}

// With act 1 the button is only remembered in m_nHotButton; any other act flips the setting of
// buttons 1, 2 and 3. The remaining buttons change nothing here, so the caller must act on the
// returned number.
int CDrawBlock::CheckBlockButtons(int x, int y, int act)
{
    m_nHotButton = -1;
    const int button = CheckBlockButtonHover(x, y);
    if (button < 0)
        return -1;
    if (act == 1) {
        m_nHotButton = button;
        return button;
    }
    if (button == 1)
        m_bExpanded = !m_bExpanded;
    else if (button == 2)
        m_bLogScale = !m_bLogScale;
    else if (button == 3)
        m_bInvertScale = !m_bInvertScale;
    return button;
}

// Returns the number of the button under the point, or -1. Button 1 is tested first and wins if
// rectangles overlap. Button 0 answers only in blocks without a price, and 4 and 5 only in blocks
// with one.
int CDrawBlock::CheckBlockButtonHover(int x, int y) const
{
    const CPoint point(x, y);
    if (m_rcButton1.PtInRect(point))
        return 1;
    if (!m_bHasPrice && m_rcButton0.PtInRect(point))
        return 0;
    if (m_rcButton2.PtInRect(point))
        return 2;
    if (m_rcButton3.PtInRect(point))
        return 3;
    if (m_bHasPrice && m_rcButton4.PtInRect(point))
        return 4;
    if (m_bHasPrice && m_rcButton5.PtInRect(point))
        return 5;
    return -1;
}

// Tests the first four rectangles by position alone, without the price condition that
// CheckBlockButtonHover puts on button 0.
int CDrawBlock::CheckBlockButtonArea(int x, int y) const
{
    const CPoint point(x, y);
    return m_rcButton0.PtInRect(point) || m_rcButton1.PtInRect(point) || m_rcButton2.PtInRect(point)
                   || m_rcButton3.PtInRect(point)
               ? 1
               : 0;
}

int CDrawBlock::CheckYLayerPos(int x, int y) const
{
    const int mode = m_nYLayerExist;
    // Mode 0 has both axes, 1 the left and 2 the right; mode 3 has the right one, joined by the
    // left when the pane's automatic setting says so.
    const bool left = mode == 0 || mode == 1 || (mode == 3 && m_pBasicBlock->IsYLayerLeft_Auto());
    const bool right = mode == 0 || mode == 2 || mode == 3;
    auto on = [&](const CYLayer* layer) {
        if (!layer)
            return false;
        CRect r = layer->m_rcLayer;
        // One extra pixel on the left and right makes the axis border easier to catch; the copy
        // leaves the layer's own rectangle unchanged.
        r.InflateRect(1, 0);
        return r.PtInRect(CPoint(x, y));
    };
    return (left && on(m_pLeftYLayer)) || (right && on(m_pRightYLayer)) ? 1 : 0;
}
