// What lies under the mouse in a special-chart block: the market-map item, an object's title
// or one of its element titles, then the objects from the top-most drawn (the last) down, by
// the pixels their renderers drew. A click that selects tells the host the bar's X label when
// the pane asks for price selections.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"
#include "ChartHostWindow.h"
#include "HitBands.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace {

// Stored as an object's selected element to mean the object as a whole, while -1 means not
// selected and smaller values from 0 up are element indexes. It must stay above any real element
// index.
constexpr int kWholeObject = 1000;
// Half the band around a line, and around a flat bar, that still counts as it.
constexpr int kLineBand = 4;
// Smaller than the band of a line: a flat bar at row 200 is hit from 197 to 203, a line from 196
// to 204.
constexpr int kFlatBand = 3;
// The price kinds whose points are drawn as dots, with their own pixels in packet 7.
constexpr int kCounterClockwise = 12;
constexpr int kScatter = 15;
constexpr int kBubble = 36;
constexpr int kPolyline = 16;
constexpr int kCycleChart = 17;
constexpr int kPointFigure = 11;
constexpr int kMarketMap = 42;
constexpr int kCandleElement = 6;
// The host's code of a selected price point (message 0x827).
constexpr WPARAM kHostPriceSelect = 16;


// The largest and smallest values of the columns over a whole series.
void SeriesRange(const CPacketMemory* series, ENPacketDataType a, ENPacketDataType b, double& max, double& min)
{
    // These starting values are also the result when the series is null or holds no set value, so
    // the maximum then stays unset.
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    const int n = series ? series->GetPacketSize() : 0;
    for (int i = 0; i < n; ++i)
        for (ENPacketDataType column : {a, b}) {
            // DBL_MAX marks a missing value. Without the skip a single gap would become the
            // maximum of the whole series.
            const double v = series->GetValue(column, i);
            if (v == DBL_MAX)
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
        }
}

} // namespace

void CCalcBlock::ShowObjToolTip(int x, int y, int nIndex, CObjectIndex* pObj, int nElement)
{
    MakeObjectToolTipEx(CPoint(x, y), nIndex, pObj, nElement);
}

// Tries titles first, then the bar under x, then the objects. Both results stay at -1 when nothing
// is hit, and objects have their selected element changed only when bSelect is 1.
void CCalcBlock::CheckSelectObjPos(int x, int y, int* pObj, int* pElm, int bSelect)
{
    if (m_pMemDC)
        m_pDC = m_pMemDC->GetDibCDC();
    int obj = -1;
    int elm = -1;
    // Either output pointer may be null. Every return must come after a call of this, or the
    // caller's variables keep their old contents.
    const auto done = [&] {
        if (pObj)
            *pObj = obj;
        if (pElm)
            *pElm = elm;
    };
    const int previousItem = m_nMarketMapSel;
    m_nMarketMapSel = -1;
    if (!m_pBasicBlock) {
        done();
        return;
    }
    CBasicBlock& pane = *m_pBasicBlock;
    const CPoint point(x, y);

    // A market-map item is selected by a click and let go by a second one.
    if (m_nPriceKind == kMarketMap && m_MMConfig.nSelectOutline) {
        const CObjectIndex* price = GetPriceObject();
        const CObjectElement* first = price ? price->GetObjElement(0) : nullptr;
        const int mark = first ? first->LookupSignal(point) : -1;
        // value(0, -1) gives -1 for an empty line, so a mark without an item number counts as no
        // item.
        const int item = mark >= 0 ? first->GetPatternLine(mark).value(0, -1) : -1;
        // With item 3 selected before, hitting 3 again leaves -1, while hitting 5 selects 5.
        if (item >= 0 && item != previousItem)
            m_nMarketMapSel = item;
    }

    if (pane.GetTitleDspType() != -1) {
        // Titles are searched from the first object and the first match ends the search, while the
        // drawn objects below are searched from the last. A title hit reports the object but
        // leaves the element result at -1.
        for (int i = 0; i < m_arrObject.size(); ++i) {
            CObjectIndex* object = m_arrObject.at(i);
            if (bSelect == 1)
                object->SetElmSelectedIndex(-1);
            if (!object->IsShowTitleName() || !object->GetObjTitleRect().PtInRect(point))
                continue;
            obj = i;
            if (bSelect == 1) {
                object->SetElmSelectedIndex(kWholeObject);
                // An object with one element has nothing to narrow down, so it stays selected as a
                // whole.
                if (object->GetObjElementCount() >= 2) {
                    bool onElement = false;
                    for (int e = 0; e < object->GetObjElementCount() && !onElement; ++e) {
                        const CObjectElement* element = object->GetObjElement(e);
                        if (HitBands::IsShown(element) && element->GetElmTitleRect().PtInRect(point)) {
                            object->SetElmSelectedIndex(e);
                            onElement = true;
                        }
                    }
                    const CObjectElement* signal = object->GetObjSigElement();
                    if (!onElement && HitBands::IsShown(signal) && signal->GetElmTitleRect().PtInRect(point))
                        object->SetElmSelectedIndex(1);
                }
            }
            done();
            return;
        }
    }

    // The bar under x: a point-and-figure chart of square boxes steps by its box.
    const int start = pane.GetStartIndex();
    int bar;
    const int box = m_nPNFBoxPixels;
    if (m_nPriceKind == kPointFigure && pane.IsPNFAngleSquare() == 1 && m_dColumnWidth != DBL_MAX
        && m_dColumnWidth >= 2.0 && box >= 2)
        bar = (x - CalcXPos(0, 0)) / (box + 1) + start;
    else
        bar = CalcXDataIdx(x);
    // Only the search among drawn objects ends here. Titles were tested above and can be hit where
    // no bar lies.
    if (bar < start || bar > pane.GetEndIndex()) {
        done();
        return;
    }

    // The last object was drawn on top, so the reversed order picks what the user sees where
    // objects overlap.
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
        CObjectIndex* object = m_arrObject.at(i);
        if (bSelect == 1)
            object->SetElmSelectedIndex(-1);
        int hit = CheckObjElementPos(x, y, bar, object, 1);
        // A polyline is tried at the bar's own point first, and only on a miss along the line
        // between two points.
        if (hit < 0 && m_nPriceKind == kPolyline)
            hit = CheckObjElementPos(x, y, bar, object, 0);
        // Set on a miss too, so a hit on the signal bars below reports the object with element -1.
        elm = hit;
        if (hit >= 0) {
            obj = i;
            if (bSelect == 1) {
                const ENObjectKindType kind = object->GetObjectKindType();
                // For a price object the hit may be a bar index and not an element index, as it is
                // for dots, so it must not be stored as the selected element.
                const bool whole = kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME
                                   || object->GetObjElementCount() == 1;
                object->SetElmSelectedIndex(whole ? kWholeObject : hit);
                if (pane.GetPriceSelectEvent() == 1)
                    SendPriceSelect(hit);
            }
            done();
            return;
        }
        const CObjectElement* signal = object->GetObjSigElement();
        // The bars of the signal element are tried only after the object's elements have all
        // missed.
        if (HitBands::IsShown(signal) && CheckObjBarPos(object, x, y, bar) == 1) {
            if (bSelect == 1)
                object->SetElmSelectedIndex(kWholeObject);
            obj = i;
            done();
            return;
        }
    }
    done();
}

// Does nothing when there is no host window or no parent manager to take the control's id from.
void CCalcBlock::SendPriceSelect(int nIndex)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const HWND host = ChartHostWindow(pane.GetParentCtrl());
    if (!host || !pane.GetParentMger())
        return;
    const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(pane.GetParentMger())));
    // The text is valid while the host handles the message.
    const std::u16string text = QStringLiteral("%1").arg(pane.GetUserXDTString(nIndex)).toStdU16String();
    // The high word carries the control's id, cut to 16 bits, and the low word the event code. An
    // id of 5 gives 5 * 65536 + 16 = 327696.
    SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id) & 0xFFFF) << 16) | kHostPriceSelect,
                reinterpret_cast<LPARAM>(text.c_str()));
}

// Returns -1 on a miss. On a hit it returns the bar index for dots, 0 for other price and volume
// objects, and the element's index for the rest.
int CCalcBlock::CheckObjElementPos(int x, int y, int nIndex, CObjectIndex* pObj, int bSegment)
{
    if (!pObj || !m_pBasicBlock)
        return -1;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(7);
    // Hits return through this helper so that the tooltip appears whenever the pane has tooltips
    // on; a new hit path should do the same.
    const auto hitAt = [&](int bar, int element) {
        if (pane.GetToolTipEx() > 0)
            ShowObjToolTip(x, y, bar, pObj, element);
        return element;
    };
    const ENObjectKindType kind = pObj->GetObjectKindType();

    if (kind == OBJECT_KIND_PRICE) {
        if (m_nPriceKind == kScatter || m_nPriceKind == kBubble || m_nPriceKind == kCounterClockwise) {
            // The dots carry their own pixels: X in the high column, Y in the low one.
            const double w = CalcXWidth(0);
            if (w == DBL_MAX)
                return -1;
            const double d = w < 4.0 ? 2.0 : (w <= 8.0 ? 3.0 : 4.0);
            // The tolerance grows with the column but is never below 2 pixels: a width of 3 gives
            // 2, a width of 8 gives int(2.67) = 2 and a width of 20 gives 5.
            const int tolerance = std::max(2, int(w / d));
            const CPacketMemory* bubbles = pane.GetPacket(5);
            // Dots are placed by value and not by bar column, so nIndex is ignored and every
            // visible bar is tried. Where dots overlap, the earliest bar wins.
            for (int i = pane.GetStartIndex(), k = 0; i <= pane.GetEndIndex(); ++i, ++k) {
                // Kind 12 reads its pixels at the bar's absolute index, the other two at its place
                // in the view. With a start index of 100, bar 102 is read at 102 or at 2.
                const int at = m_nPriceKind == kCounterClockwise ? i : k;
                const double px = CheckedValueAt(series, PDT_HIGH, at);
                const double py = CheckedValueAt(series, PDT_LOW, at);
                if (px == DBL_MAX || py == DBL_MAX)
                    continue;
                int r = tolerance;
                if (m_nPriceKind == kBubble && m_dVolSum != DBL_MAX && m_dVolSum != 0.0) {
                    const double size = CheckedValueAt(bubbles, PDT_CLOSE, i);
                    // The bubble's radius replaces the tolerance. In a block 500 pixels wide, a
                    // size of 10 out of a sum of 100 gives 500 * 10 / 100 * 0.4 = 20.
                    if (size != DBL_MAX)
                        r = int((m_rcBlock.right - m_rcBlock.left) * size / m_dVolSum * 0.4);
                }
                // The area tested is a square around the point, so the corners outside a round dot
                // count as well.
                if (std::abs(x - int(px)) <= r && std::abs(y - int(py)) <= r)
                    return hitAt(i, i);
            }
            return -1;
        }
        int top;
        int bottom;
        if (m_nPriceKind == kPolyline && bSegment == 0) {
            // The segment from bar k's centre to the next one's.
            int k = nIndex;
            // Left of the bar's centre the line belongs to the previous bar. With centres at 40
            // and 50 for bars 4 and 5, x = 47 takes the segment from bar 4 and x = 53 the one from
            // bar 5.
            if (x >= CalcXCenter(nIndex - 1) && x <= CalcXCenter(nIndex) && nIndex > 0)
                k = nIndex - 1;
            const double c0 = CheckedValueAt(series, PDT_CLOSE, k);
            const double c1 = CheckedValueAt(series, PDT_CLOSE, k + 1);
            // A segment needs a close at both ends; next to a gap there is no line to hit.
            if (c0 == DBL_MAX || c1 == DBL_MAX)
                return -1;
            const CPoint p0(CalcXCenter(k), CalcYPosInRange(c0, m_dYMax, m_dYMin, 0));
            const CPoint p1(CalcXCenter(k + 1), CalcYPosInRange(c1, m_dYMax, m_dYMin, 0));
            const double slope = GetLineSlope(p0, p1);
            // A slope of DBL_MAX is taken as no usable slope, and the row of the first point is
            // used. From (40, 100) with slope 2, x = 45 gives row 110 and a band from 106 to 114.
            const int y0 = slope == DBL_MAX ? p0.y : p0.y + int(slope * (x - p0.x));
            top = y0 - kLineBand;
            bottom = y0 + kLineBand;
        } else {
            top = GetObjYPos(nIndex, pObj, 1);
            bottom = GetObjYPos(nIndex, pObj, 0);
            if (top < 0 || bottom < 0)
                return -1;
            // Without the widening, a bar whose top and bottom fall on one row would be almost
            // impossible to hit.
            if (top == bottom) {
                top -= kFlatBand;
                bottom += kFlatBand;
            }
        }
        return HitBands::InBand(y, top, bottom) ? hitAt(nIndex, 0) : -1;
    }

    if (kind == OBJECT_KIND_VOLUME) {
        const int row = CalcYPosInRange(CheckedValueAt(series, PDT_VOLUME, nIndex), m_dLeftYMax, m_dLeftYMin, 1);
        if (row < 0)
            return -1;
        // The whole column from the value's row to its base counts as a hit, and on an inverted
        // scale the base is the top of the block.
        const int base = m_bInvertScale ? m_rcBlock.top : m_rcBlock.bottom;
        return HitBands::InBand(y, row, base) ? hitAt(nIndex, 0) : -1;
    }

    // Swing, strategy, signal, pattern and region objects are drawn but never picked.
    if (kind >= 8 && kind <= 12)
        return -1;

    const bool cycleItem = m_nPriceKind == kCycleChart && kind == OBJECT_KIND_CYCLE;
    for (int e = 0; e < pObj->GetObjElementCount(); ++e) {
        const CObjectElement* element = pObj->GetObjElement(e);
        if (!HitBands::IsShown(element))
            continue;
        const CPacketMemory* values = element->GetElementPacket();
        if (cycleItem) {
            // A candle is tested from high to low. Any other element reads the close for both
            // ends, so it has a single row that needs the wider band below.
            const bool candle = element->GetElmIndicaType() == kCandleElement;
            const ENPacketDataType upper = candle ? PDT_HIGH : PDT_CLOSE;
            const ENPacketDataType lower = candle ? PDT_LOW : PDT_CLOSE;
            double hi = CheckedValueAt(values, upper, nIndex);
            double lo = CheckedValueAt(values, lower, nIndex);
            if (hi == DBL_MAX || lo == DBL_MAX)
                continue;
            const double b = pObj->GetBaseRatioValue();
            double max = m_dYMax;
            double min = m_dYMin;
            // With a usable base the values become percentages, to match the range in m_dIndMax
            // and m_dIndMin: base 50 and value 55 give +10. Dividing by the absolute base keeps
            // the direction for a negative one, so -45 against -50 is +10 too.
            if (m_nCompareBaseType == 0 && b != DBL_MAX && b != 0.0) {
                hi = (hi - b) / std::abs(b) * 100.0;
                lo = (lo - b) / std::abs(b) * 100.0;
                max = m_dIndMax;
                min = m_dIndMin;
            } else if (m_nCompareBaseType == 0 || m_nCompareBaseType == 1) {
                // Type 1, and type 0 without a usable base, scale the element by its own extremes
                // over the whole series and not just the visible bars. Other types keep the main Y
                // range.
                SeriesRange(values, upper, lower, max, min);
            }
            int top = CalcYPosInRange(hi, max, min, 0);
            int bottom = CalcYPosInRange(lo, max, min, 0);
            const int band = candle ? kFlatBand : kLineBand;
            // A candle from row 200 to 220 is tested as it stands. Only a flat candle or a line
            // gets the band on both sides.
            if (!candle || top == bottom) {
                top -= band;
                bottom += band;
            }
            if (HitBands::InBand(y, top, bottom))
                return hitAt(nIndex, e);
            continue;
        }
        const int scale = pObj->GetObjYScaleType();
        // Only elements on the main or the left Y range can be picked here; those on other scale
        // types are passed over.
        if (scale != 0 && scale != 1)
            continue;
        const double v = CheckedValueAt(values, PDT_CLOSE, nIndex);
        const int row = scale == 0 ? CalcYPosInRange(v, m_dYMax, m_dYMin, 0)
                                   : CalcYPosInRange(v, m_dLeftYMax, m_dLeftYMin, 1);
        // A negative row means the value has no place in the block, and the band must not be built
        // around it.
        if (row >= 0 && HitBands::InBand(y, row - kLineBand, row + kLineBand))
            return hitAt(nIndex, e);
    }
    return -1;
}

// Tests the bars drawn for an indicator's signal element. Their height comes from the object's
// first element, while the signal's type decides where the other end lies. Returns 1 on a hit and
// 0 otherwise.
int CCalcBlock::CheckObjBarPos(CObjectIndex* pObj, int x, int y, int nIndex)
{
    if (!pObj || !m_pBasicBlock || pObj->GetObjectKindType() != OBJECT_KIND_INDICATOR)
        return 0;
    const CObjectElement* signal = pObj->GetObjSigElement();
    const CObjectElement* first = pObj->GetObjElement(0);
    if (!HitBands::IsShown(signal) || !first)
        return 0;
    double v = CheckedValueAt(first->GetElementPacket(), PDT_CLOSE, nIndex);
    // A missing value is treated as zero, which lets the test go on for most bar types but rules
    // out the full-height kind below.
    if (v == DBL_MAX)
        v = 0.0;
    const int scale = pObj->GetObjYScaleType();
    // Scale types 0 and 1 use the main and left ranges; every other type uses the m_dCalcMax and
    // m_dCalcMin range.
    const auto rowOf = [&](double value) {
        if (scale == 0)
            return CalcYPosInRange(value, m_dYMax, m_dYMin, 0);
        if (scale == 1)
            return CalcYPosInRange(value, m_dLeftYMax, m_dLeftYMin, 1);
        return CalcYPosInRange(value, m_dCalcMax, m_dCalcMin, 0);
    };
    const int row = rowOf(v);
    if (row < 0)
        return 0;
    const double objMin = pObj->GetObjMinValue();
    // Holds the row of the bar's far end. Two values are markers and not rows: INT_MIN for a
    // full-height bar, INT_MAX for a type without a far end, which is hit only within 3 pixels of
    // the value's row.
    int other;
    switch (signal->GetElmIndicaType()) {
    case 1:
    case 4: other = CalcYPosOfObj(objMin, pObj); break;
    case 7:
        if (signal->GetSubInfo1() == 1) {
            other = CalcYPosOfObj(objMin, pObj);
            break;
        }
        // A full-height bar at every bar with a value.
        if (v == 0.0 || !HitBands::InBand(y, m_rcBlock.top, m_rcBlock.bottom))
            return 0;
        // The vertical test has already been made above, so the marker counts as a hit without a
        // further check.
        other = INT_MIN;
        break;
    // The bar ends at zero unless the scale type is neither 0 nor 1 and the object's minimum is
    // positive. On scale type 2 a minimum of 30 ends it at 30 and a minimum of -5 ends it at 0.
    case 2: other = rowOf(scale == 0 || scale == 1 || objMin == DBL_MAX || objMin <= 0.0 ? 0.0 : objMin); break;
    default: other = INT_MAX; break;
    }
    bool hit;
    if (other == INT_MIN)
        hit = true;
    else if (other == INT_MAX)
        hit = HitBands::InBand(y, row - kFlatBand, row + kFlatBand);
    else
        hit = other >= 0 && HitBands::InBand(y, row, other);
    if (!hit)
        return 0;
    // The tooltip is asked for the object as a whole, since a signal bar does not stand for one
    // numbered element.
    if (m_pBasicBlock->GetToolTipEx() > 0)
        ShowObjToolTip(x, y, nIndex, pObj, kWholeObject);
    return 1;
}
