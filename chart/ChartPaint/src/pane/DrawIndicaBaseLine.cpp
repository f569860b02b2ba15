// An indicator's base lines: fixed levels drawn across the block over the lines, or filling
// the parts of every line beyond the level beneath them.
#include "DrawBlock.h"
#include "IndicaMarkShapes.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"

#include <QRegion>

#include <algorithm>

namespace {

// What a base record draws (a line, or fills above or below its level) and how its value
// gives the level.
constexpr int BASE_RECORD_LINE = base_level::FillNone;
constexpr int BASE_RECORD_FILL_ABOVE = base_level::FillAbove;
constexpr int BASE_RECORD_FILL_BELOW = base_level::FillBelow;
constexpr int BASE_LEVEL_OBJECT_RANGE = base_level::PercentOfRange;
constexpr int BASE_LEVEL_DATA_RANGE = base_level::PercentOfData;

bool IsHiddenBaseElement(const CObjectElement* element)
{
    return !element || element->GetLineStyle() == LINE_STYLE_HIDDEN;
}

} // namespace

void CDrawBlock::DrawIndicaBaseLine(CObjectIndex* pObj, int bBefore)
{
    const CObjectElement* main = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* mainStore = main ? main->GetElementPacket() : nullptr;
    const int start = m_pBasicBlock->GetStartIndex();
    if (!mainStore || !m_pDC || start < 0)
        return;
    const int last = m_pBasicBlock->GetEndIndex() + mainStore->GetShiftXSize();

    // In a block with the price, an object without a usable percent base is drawn against
    // its own data's range.
    RendererRange range;
    bool ownRange = false;
    double base = DBL_MAX;
    if (m_bHasPrice == 1) {
        base = ElmPercentBase(pObj);
        const int compareScale = m_pBasicBlock->GetCompareScaleType();
        ownRange = compareScale == 1 || (compareScale == 0 && (base == DBL_MAX || base == 0));
    }
    if (ownRange)
        mainStore->GetMaxMinValue(PDT_CLOSE, range.max, range.min, 0);
    else
        range = GetRendererRange(pObj);
    if (range.max == range.min || !range.IsDrawable())
        return;
    base = ElmPercentBase(pObj);
    int bottom = 0;
    if ((IsBottomAlign() == 1 && pObj->GetObjYScaleType() == YSCALE_VOLUME)
        || (IsTradingAmountObject(pObj)
            && (pObj->GetLogicObjDrawType(0) == 1 || pObj->GetLogicObjDrawType(0) == 4))) {
        bottom = 1;
        range.min = 0;
    }
    const double max = range.max, min = range.min;
    const int x0 = CalcXPos(0, 0);
    const int iw = int(CalcXWidth(0));
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;

    // The range of all the data of the shown lines, for levels in percent of it.
    bool dataRangeDone = false;
    double dataMax = CHART_UNSET_MAXIMUM, dataMin = DBL_MAX;
    const auto dataRange = [&] {
        if (!dataRangeDone)
            ShownLinesDataRange(*pObj, m_pBasicBlock->GetPacketTotSize() - 1 + m_pBasicBlock->GetShiftXSize(),
                                dataMax, dataMin);
        dataRangeDone = true;
    };

    RendererDC dc(*this);
    // The records are read only within the descriptor's room, whatever count it claims.
    const int records = std::clamp(pObj->GetLogicBaseCount(), 0, LOGIC_BASE_ROOM);
    for (int n = 0; n < records; ++n) {
        const tagBaseParam record = pObj->GetLogicBaseParam(n);
        const int kind = record.nIndex;
        if (kind != BASE_RECORD_LINE && kind != BASE_RECORD_FILL_ABOVE && kind != BASE_RECORD_FILL_BELOW)
            continue;
        double level = record.dValue;
        int mode = record.nCalc;
        if (mode == BASE_LEVEL_DATA_RANGE && m_pBasicBlock->IsFullSizeStatus() == 1)
            mode = BASE_LEVEL_OBJECT_RANGE;
        if (mode == BASE_LEVEL_OBJECT_RANGE || mode == BASE_LEVEL_DATA_RANGE) {
            if (!(level > 0 && level < 100))
                continue;
            double lo = pObj->GetObjMinValue(), hi = pObj->GetObjMaxValue();
            if (mode == BASE_LEVEL_DATA_RANGE) {
                dataRange();
                lo = dataMin;
                hi = dataMax;
            }
            // Without a range (every line hidden, or no data yet) there is no level.
            if (!IsDrawableRange(hi, lo))
                continue;
            level = lo + level / 100.0 * (hi - lo);
        } else if (level == DBL_MAX) {
            continue;
        }

        if (kind == BASE_RECORD_LINE) {
            if (level > max || level < min)
                continue;
            dc.Select(dc.MakePen(record.nStyle, record.nWeight, record.crColor));
        } else {
            dc.NullPen();
        }
        int y = 0;
        const auto row = [&](double v) { return CalcYPosInRange(v, max, min, bottom); };
        if (!DrawBaseLevelLine(*this, m_pDC, m_rcBlock, kind, level, max, min, bBefore, row, y))
            continue;
        dc.Copy();
        if (kind == BASE_RECORD_LINE)
            continue;

        // The fills lie beyond the level: above it for kind 1, below for kind 2, the other
        // way round on screen when the axis is upside down.
        const CRect above(m_rcBlock.left, m_rcBlock.top, m_rcBlock.right, std::min<int>(m_rcBlock.bottom, y));
        const CRect below(m_rcBlock.left, std::max<int>(m_rcBlock.top, y), m_rcBlock.right, m_rcBlock.bottom);
        const bool fillAbove = (kind == BASE_RECORD_FILL_ABOVE) != (m_bInvertScale == 1);
        const CRect clip = fillAbove ? above : below;
        const QRegion region(clip.left, clip.top, clip.Width(), clip.Height());
        SelectClipRgn(m_pDC, &region);
        for (int e = 0; e < pObj->GetObjElementCount(); ++e) {
            const CObjectElement* element = pObj->GetObjElement(e);
            const CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
            if (IsHiddenBaseElement(element) || !store)
                continue;
            dc.Select(dc.MakeBrush(record.crColor));
            for (int i = start; i < last; ++i) {
                double a = (*store)[i];
                double c = (*store)[i + 1];
                if (a == DBL_MAX || c == DBL_MAX)
                    continue;
                a = ElmShownValue(a, range.percent, base);
                c = ElmShownValue(c, range.percent, base);
                const bool beyond = kind == BASE_RECORD_FILL_ABOVE ? (a >= level || c >= level) : (a <= level || c <= level);
                if (!beyond)
                    continue;
                const int ya = CalcYPosInRange(a, max, min, bottom);
                const int yc = CalcYPosInRange(c, max, min, bottom);
                if ((ya < m_rcBlock.top && yc < m_rcBlock.top) || (ya > m_rcBlock.bottom && yc > m_rcBlock.bottom))
                    continue;
                const int rel = i - start;
                const int x1 = freeLayout ? CalcXCenterPos(rel, 0) : x0 + (iw + 1) * rel;
                const int x2 = freeLayout ? CalcXCenterPos(rel + 1, 0) : x1 + iw + 1;
                POINT points[4] = {{x1, ya}, {x2, yc}, {x2, y}, {x1, y}};
                Polygon(m_pDC, points, 4, 1);
            }
        }
        SelectClipRgn(m_pDC, nullptr);
        dc.Copy();
    }
}
