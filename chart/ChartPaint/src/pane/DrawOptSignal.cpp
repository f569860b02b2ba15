// A strategy object's trade marks: one mark per signal bar of an element, moved clear of the
// counterpart's marks and of earlier strategy objects' marks on the same bar, recorded in the
// element for hit tests and the entry-exit lines, with a label for exit rules and, when
// asked, for the formula's own signals.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/ObjectRecords.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <algorithm>

namespace {

bool IsStrategySignal(double value)
{
    return value != DBL_MAX && value > 0.0;
}

// The mark sizes of one call: s the half width of a triangle, t a third of it (the stem's
// half width), d a tenth of it, at least one pixel.
struct MarkSizes {
    int s;
    int t;
    int d;
};

// How far a shape moves from the anchor before it is drawn; stacked: the counterpart's mark
// already stands on the bar on the same side.
int ShapeShift(int shape, bool below, bool stacked, const MarkSizes& m)
{
    const int s = m.s;
    const int half5 = int(2.5 * s);
    switch (shape) {
    case 0:
    case 4:
        return below ? (stacked ? 1 + half5 : 0) : (stacked ? -5 * s : -half5);
    case 1:
    case 5:
        return below ? (stacked ? 5 * s - 2 : m.d + half5) : (stacked ? -(2 * s + 2) : 0);
    case 2:
        return below ? (stacked ? 2 * s + 2 : 0) : (stacked ? -(5 * s + 2) : -(2 * s + 1));
    case 3:
        return below ? (stacked ? 5 * s : 2 * s + 2) : (stacked ? -(2 * s + 2) : 0);
    case 6:
        return below ? (stacked ? -2 * s : 0) : -2 * s;
    case 7:
    case 8:
        return stacked ? -4 * s : (below ? 0 : -2 * s);
    default:
        return 0;
    }
}

// The rectangle a shape drawn at (x, y) takes.
CRect ShapeRect(int shape, int x, int y, const MarkSizes& m)
{
    const int s = m.s, t = m.t;
    switch (shape) {
    case 0:
    case 4:
        return CRect(x - t, y, x + t + 1, y + 2 * s + 1);
    case 1:
    case 5:
        return CRect(x - t, y - 2 * s - 1, x + t + 1, y);
    case 2:
        return CRect(x - t, y, x + t, y + 2 * s);
    case 3:
        return CRect(x - t, y - 2 * s, x + t, y);
    default:
        return CRect(x - s, y + 1, x + s, y + 2 * s + 1);
    }
}

// The shift and the rectangle probed for an earlier object's mark at the same bar.
int ProbeShift(int shape, bool below, const MarkSizes& m)
{
    switch (shape) {
    case 1:
    case 5:
        return below ? int(2.5 * m.s) + m.d : 0;
    case 3:
        return below ? 2 * m.s + 2 : 0;
    default:
        return below ? 0 : -2 * m.s;
    }
}

CRect ProbeRect(int shape, int x, int y, const MarkSizes& m)
{
    const int s = m.s, t = m.t;
    switch (shape) {
    case 0:
    case 4:
        return CRect(x - t, y + s + 1, x + t + 1, y + 2 * s + 1);
    case 1:
    case 5:
        return CRect(x - t, y - s - 1, x + t + 1, y - 2 * s - 1);
    case 2:
        return CRect(x - t, y, x + t, y + 2 * s);
    case 3:
        return CRect(x - t, y, x + t, y - 2 * s);
    default:
        return CRect(x - s, y + 1, x + s, y + 2 * s + 1);
    }
}

CPoint Centre(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

constexpr int kFirstExitRule = 10;
constexpr int kLastExitRule = 14;

} // namespace

int CDrawBlock::StrategyAnchorColumn(const CObjectIndex& object, int place) const
{
    if (IsLineTypeStyle() == 1) {
        if (m_pBasicBlock->GetFXBuySellType() == 0) {
            if (object.Get1TickBSImpType() == 1)
                return PDT_HIGH;
            if (object.Get1TickBSImpType() == 2)
                return PDT_LOW;
        }
        return PDT_CLOSE;
    }
    if (place != 0 && place != 1)
        return -1;
    // Upside down, the bar's high is drawn at its bottom.
    const bool high = (place == 0) != (m_bInvertScale == 1);
    return high ? PDT_HIGH : PDT_LOW;
}

bool CDrawBlock::StrategyAnchorY(const CObjectIndex& object, const RendererRange& range, int place, int index,
                                 int& y) const
{
    if (place == 2) {
        y = m_rcBlock.bottom - 2;
        return true;
    }
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    const int column = StrategyAnchorColumn(object, place);
    const double value = prices && column >= 0 ? prices->GetValue(ENPacketDataType(column), index) : DBL_MAX;
    if (value == DBL_MAX)
        return false;
    y = range.max == range.min ? BlockMiddleY()
                               : CalcYPosInRange(ToRendererValue(value, range.percent), range.max, range.min, 0);
    y += place == 0 ? -5 : 5;
    return true;
}

int CDrawBlock::StrategyBarX(int rel) const
{
    if (IsFixedBarStep())
        return CalcXCenterPos(0, 0) + (int(m_dBarWidth) + 1) * rel;
    return CalcXCenterPos(rel, 0);
}

QString CDrawBlock::StrategyRuleSetting(const CObjectIndex& object, int rule) const
{
    const int decimals = m_nForcedDecimals >= 0 ? m_nForcedDecimals : m_pBasicBlock->GetPacketFloatingPoint();
    const auto price = [&](double v) { return GetYPacketStringOfFormat(v, decimals, m_nValueFormat); };
    // A number in percent (unit 0) or as a price (unit 1), followed by tail.
    const auto number = [&](const tagBaseParam& p, const QString& tail) {
        if (p.nCalc == 0)
            return QString::asprintf("%.2f%%", p.dValue) + tail;
        return p.nCalc == 1 ? price(p.dValue) + tail : QString();
    };
    switch (rule) {
    case 10:
        return number(object.GetLogicBaseParam(0), {});
    case 11: {
        const tagBaseParam back = object.GetLogicBaseParam(2);
        return number(object.GetLogicBaseParam(1), QStringLiteral("->") + number(back, {}));
    }
    case 12:
        return number(object.GetLogicBaseParam(3), {});
    case 13: {
        const tagBaseParam within = object.GetLogicBaseParam(4);
        return number(within, QString::asprintf("(#%d)", within.nWeight));
    }
    case 14: {
        const tagBaseParam today = object.GetLogicBaseParam(5);
        if (today.nWeight <= 100)
            return QString();
        return number(today, QString::asprintf("(%02d:%02d)", today.nWeight / 100, today.nWeight % 100));
    }
    default:
        return QString();
    }
}

QString CDrawBlock::StrategySignalLabel(const CObjectIndex& object, int element, double type) const
{
    const bool bothSides = object.GetObjFrequncy() == 2;
    const QByteArray name = object.GetObjLogicName().toUtf8();
    if (type < kFirstExitRule) {
        if (object.IsIchimokuFiilBand() != 1)
            return QString();
        static const char* const both[4] = {"%s(매수진입)", "%s(매수청산)", "%s(매도진입)", "%s(매도청산)"};
        const char* format = bothSides ? both[element & 3] : element % 2 == 0 ? "%s(진입)" : "%s(청산)";
        return QString::asprintf(format, name.constData());
    }
    if (type > kLastExitRule)
        return QString();
    static const char* const rules[5] = {"최대허용손실", "최대수익대비하락", "최대목표수익", "최소가격변화", "당일시간청산"};
    const int rule = int(type);
    if (bothSides)
        return QString::asprintf(element < 2 ? "[매수]%s" : "[매도]%s", rules[rule - kFirstExitRule]);
    return QString::asprintf("%s(%s)", rules[rule - kFirstExitRule],
                             StrategyRuleSetting(object, rule).toUtf8().constData());
}

void CDrawBlock::DrawOptSignal(CObjectIndex* pObj, CObjectElement* pElm, int nElmIndex, int bSelected, int nOrdinal)
{
    const CPacketMemory* series = pElm ? pElm->GetElementPacket() : nullptr;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    if (!pObj || !series || !m_pDC || start < 0)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    pElm->RemoveAllSignal();
    pElm->RemoveAllPatternLine();
    const int last = pane.GetEndIndex() + series->GetShiftXSize();
    const int s = GetSignalSizeOfItemWidth(CalcXWidth(start));
    const MarkSizes sizes{s, int(s / 3.0), std::max(int(s / 10.0), 1)};
    const int place = pElm->GetSubInfo2();
    const bool below = place == 1;

    SetChtDCFont(m_pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), 0);
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));
    const COLORREF colour = pElm->GetLineColor();
    const COLORREF oldText = SetTextColor(m_pDC, colour);
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());

    // The strategy's mix mode is the DC's: the marks are drawn in whatever mode it has.
    RendererDC dc(*this, false);
    CPen* ownPen = dc.MakePen(PS_SOLID, 1, colour);
    CBrush* ownBrush = dc.MakeBrush(colour);
    dc.Select(ownPen);
    dc.Select(ownBrush);
    COLORREF ruleColour = colour;

    // A short entry shares bars with a long exit, a short exit with a long entry.
    int counterpart = -1;
    if (pObj->GetObjFrequncy() == 2 && (nElmIndex == 2 || nElmIndex == 3))
        counterpart = nElmIndex == 2 ? 1 : 0;
    const CObjectElement* other = counterpart >= 0 ? pObj->GetObjElement(counterpart) : nullptr;

    int k = 0;
    CRect previousRect;
    double previousType = 0.0;
    double previousValue = DBL_MAX;
    // The marks, one a signal bar, change no clip: it is read once for all of them.
    const DirectClipHold held(m_pDC);
    for (int i = start; i <= last; ++i) {
        const double value = series->GetValue(PDT_CLOSE, i);
        if (!IsStrategySignal(value))
            continue;
        // Only a signal bar's centre is needed: the bars between are passed over.
        const int x = StrategyBarX(i - start);
        // A mark whose price is missing has nowhere to stand: it is left out, not drawn at the
        // empty value's height.
        int y = 0;
        if (!StrategyAnchorY(*pObj, range, place, i, y))
            continue;
        const double type = series->GetValue(PDT_DATETIME, i);

        if (previousType >= kFirstExitRule && previousValue != value) {
            dc.Select(ownPen);
            dc.Select(ownBrush);
        }
        int shape = pElm->GetSubInfo1();
        // Only a rule's number (10 to 14) names a setting; a bar without one (the empty value)
        // keeps the element's own mark.
        if ((nElmIndex == 1 || nElmIndex == 3) && type >= kFirstExitRule && type <= kLastExitRule) {
            // Rules 10 and 11 read settings 0 and 1, rules 12 to 14 settings 3 to 5 (11 also
            // reads 2).
            const int rule = int(type) < 12 ? int(type) - 10 : int(type) - 9;
            if (rule < 10) {
                const tagBaseParam setting = pObj->GetLogicBaseParam(rule);
                shape = setting.nStyle;
                ruleColour = setting.crColor;
                dc.Select(dc.MakePen(PS_SOLID, 1, ruleColour));
                dc.Select(dc.MakeBrush(ruleColour));
            }
        }

        const bool stacked = other && IsStrategySignal(pObj->GetObjLogicData(counterpart, i))
            && other->GetSubInfo2() == place;

        if (nOrdinal > 0) {
            const int anchor = y;
            bool hit = false;
            for (int j = 0; j < nOrdinal; ++j) {
                const CObjectIndex* earlier = GetKindObject(OBJECT_KIND_STRATEGY, j);
                if (!earlier || earlier->GetObjLogicData(nElmIndex, i) != 1.0)
                    continue;
                y += ProbeShift(shape, below, sizes);
                const CPoint probe = Centre(ProbeRect(shape, x, y, sizes));
                CRect found;
                GetSignalMarkRect(found, earlier, 0, i, probe.x, probe.y);
                if (!found.IsRectEmpty()) {
                    y = below ? found.bottom + 1 : found.top - 1;
                    hit = true;
                }
            }
            if (!hit)
                y = anchor;
        }

        y += ShapeShift(shape, below, stacked, sizes);
        const int t = sizes.t;
        CRect rect = ShapeRect(shape, x, y, sizes);
        switch (shape) {
        case 0:
        case 4: {
            POINT head[3] = {{x - s, y + s}, {x, y}, {x + s, y + s}};
            Polygon(m_pDC, head, 3, 0);
            if (shape == 4) {
                Ellipse(m_pDC, x - t, y + s + 1, x + t + 1, y + 2 * s + 1);
            } else {
                Rectangle(m_pDC, x - t, y + s + 1, x + t + 1, y + 2 * s + 1);
                Line(m_pDC, x - s, y + 2 * s + 1, x + s, y + 2 * s + 1);
            }
            break;
        }
        case 1:
        case 5: {
            const int d = sizes.d;
            POINT head[3] = {{x - s, y - d - s}, {x, y}, {x + s, y - d - s}};
            Polygon(m_pDC, head, 3, 0);
            if (shape == 5) {
                Ellipse(m_pDC, x - t, y - 2 * s - 1, x + t + 1, y - s - 1);
            } else {
                Rectangle(m_pDC, x - t, y - 2 * s - 1, x + t + 1, y - s - 1);
                Line(m_pDC, x - s, y - 2 * s - 1, x + s, y - 2 * s - 1);
            }
            break;
        }
        case 2: {
            POINT inner[3] = {{x - s, y + s}, {x, y}, {x + s, y + s}};
            POINT outer[3] = {{x - s, y + 2 * s}, {x, y + s}, {x + s, y + 2 * s}};
            Polygon(m_pDC, inner, 3, 0);
            Polygon(m_pDC, outer, 3, 0);
            break;
        }
        case 3: {
            const int d = sizes.d;
            POINT inner[3] = {{x - s, y - d - s}, {x, y}, {x + s, y - d - s}};
            POINT outer[3] = {{x - s, y - 2 * s - d}, {x, y - s}, {x + s, y - 2 * s - d}};
            Polygon(m_pDC, inner, 3, 0);
            Polygon(m_pDC, outer, 3, 0);
            break;
        }
        case 6:
            Rectangle(m_pDC, rect);
            break;
        case 7:
            Ellipse(m_pDC, rect);
            break;
        case 8: {
            const CPoint c = Centre(rect);
            POINT diamond[5] = {{c.x, rect.top}, {rect.left, c.y}, {c.x, rect.bottom}, {rect.right, c.y}, {c.x, rect.top}};
            Polygon(m_pDC, diamond, 5, 0);
            break;
        }
        default:
            // No shape: the mark keeps the place of the one before it.
            rect = previousRect;
            break;
        }
        pElm->SetSignal(k, rect);
        pElm->SetPatternLine(k, {i});
        ++k;
        previousRect = rect;
        if (bSelected == 1)
            FrameRect(m_pDC, CRect(rect.left - 3, rect.top - 1, rect.right + 3, rect.bottom));

        const bool labelled = type >= kFirstExitRule || pObj->IsIchimokuFiilBand() == 1;
        const QString text = labelled ? StrategySignalLabel(*pObj, nElmIndex, type) : QString();
        if (!text.isEmpty()) {
            SetTextColor(m_pDC, type >= kFirstExitRule ? ruleColour : colour);
            const int w = GetTextWidth(m_pDC, text);
            RECT box;
            if (place == 2) {
                box.left = rect.right + 2;
                box.right = box.left + w;
                box.top = (rect.top + rect.bottom) / 2 - textHeight / 2;
                box.bottom = rect.bottom;
            } else {
                box.left = rect.left + 1 - w / 2;
                box.right = box.left + w + 1;
                box.top = below ? rect.bottom + 2 : rect.top - 1 - textHeight;
                box.bottom = box.top + textHeight;
            }
            // Kept two pixels inside the block at either side.
            if (box.left < m_rcBlock.left) {
                box.left = m_rcBlock.left + 2;
                box.right = box.left + w;
            }
            if (box.right > m_rcBlock.right) {
                box.right = m_rcBlock.right - 2;
                box.left = box.right - w;
            }
            // Marks close together would write their names over each other (an entry and
            // the exit on the next bars, two strategies on one bar): the first name stands.
            const CRect drawn(box.left, box.top, box.right, box.bottom);
            const bool overlaps = std::any_of(m_strategyLabelBoxes.cbegin(), m_strategyLabelBoxes.cend(),
                                              [&](const CRect& other) {
                                                  return other.left < drawn.right && drawn.left < other.right
                                                         && other.top < drawn.bottom && drawn.top < other.bottom;
                                              });
            if (!overlaps) {
                m_strategyLabelBoxes.append(drawn);
                DrawTextW(m_pDC, text, &box, 0);
            }
        }
        previousType = type;
        previousValue = value;
    }
    SetTextColor(m_pDC, oldText);
    SetBkColor(m_pDC, oldBack);
    SetChtDCOldFont(m_pDC);
}
