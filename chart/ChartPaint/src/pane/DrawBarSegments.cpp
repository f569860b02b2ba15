// What the horizontal, stacked and waterfall bar styles share: thin bars as lines, the rows
// of one record's band, pixels that stay valid ints, shaded colours and the series count.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cmath>

namespace {

// The X axis data format of a value scale.
constexpr int kValueXAxisFormat = 200;

// The pane keeps the settings of this many group series.
constexpr int kGroupSeriesSlots = 10;

} // namespace

// Returns true when the bar has been drawn here and false when the caller still has to draw it.
// The sizes are signed, so the bar must come with left <= right and top <= bottom: a reversed one
// has a negative size and counts as thin however large it is.
bool CDrawBlock::DrawThinBarAsLines(const CRect& bar)
{
    const int width = bar.right - bar.left;
    const int height = bar.bottom - bar.top;
    if (width < 2 || height < 2) {
        Line(m_pDC, bar.left, bar.top, bar.right, bar.top);
        if (width == 1 || height == 1)
            Line(m_pDC, bar.left, bar.bottom, bar.right, bar.bottom);
        return true;
    }
    // Rows 10 to 12 get a line at 10 and one at 12; row 11 between them is left as it was.
    if (height == 2) {
        Line(m_pDC, bar.left, bar.top, bar.right, bar.top);
        Line(m_pDC, bar.left, bar.bottom, bar.right, bar.bottom);
        return true;
    }
    return false;
}

// Band 0 lies at the top, at max. With max 100, min 0 and 4 records, band 1 covers the values 75
// down to 50. One band's end and the next one's start come from the same product, so neighbours
// meet without a gap. count must be above zero, as both ways divide by it.
std::pair<int, int> CDrawBlock::RecordBandRows(int band, int count, double max, double min) const
{
    if (max - min < 1e-6) {
        // Without a range the records share the block's height the same way.
        const double h = double(m_rcBlock.bottom - m_rcBlock.top) / count;
        // The cut to whole rows comes after the multiplication, so rounding doesn't add up: a
        // block 100 rows high with 3 records gives 0..33, 33..66 and 66..100.
        return {m_rcBlock.top + int(band * h), m_rcBlock.top + int((band + 1) * h)};
    }
    const double step = (max - min) / count;
    return {CalcYPosInRange(max - band * step, max, min, 0), CalcYPosInRange(max - (band + 1) * step, max, min, 0)};
}

COLORREF CDrawBlock::ShiftColour(COLORREF colour, int delta)
{
    // The clamp keeps a channel within its byte: 240 shifted by 35 is 275 and becomes 255.
    const auto shift = [delta](int c) { return std::clamp(c + delta, 0, 255); };
    return RGB(shift(GetRValue(colour)), shift(GetGValue(colour)), shift(GetBValue(colour)));
}

int CDrawBlock::GroupSeriesCount() const
{
    // The result never passes the settings slots: 12 series give 10, and a negative count gives 0.
    return std::clamp(m_pBasicBlock->GetGroupDataCount(), 0, kGroupSeriesSlots);
}

// On false the frame may be partly filled: element and store are set first, max and min only once
// the other checks have passed.
bool CDrawBlock::BeginStyleFrame(const CObjectIndex* pObj, bool perRecord, StyleFrame& frame) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    frame.element = pObj ? pObj->GetObjElement(0) : nullptr;
    frame.store = pane.GetPacket(0);
    if (!frame.element || !frame.store || !m_pDC)
        return false;
    // Per record the view's indices don't matter, only that records exist; otherwise the view must
    // start at 0 or later and not be reversed.
    if (perRecord ? pane.GetPacketTotSize() <= 0
                  : pane.GetStartIndex() < 0 || pane.GetStartIndex() > pane.GetEndIndex())
        return false;
    frame.max = m_dPriceYMax;
    frame.min = m_dPriceYMin;
    GetObjYScaleMaxMin(pObj, frame.max, frame.min);
    return IsDrawableRange(frame.max, frame.min);
}

// The colours stay set on the dc after the call; the height returned is that of the sample in the
// dc's current font.
int CDrawBlock::SetStyleTextColours(const QString& sample)
{
    SetTextColor(m_pDC, m_pBasicBlock->GetBlockTextColor());
    SetBkColor(m_pDC, m_pBasicBlock->GetBlockBGColor());
    return GetTextHeight(m_pDC, sample);
}

CRect CDrawBlock::LabelAtBarEnd(const CRect& bar, int tw, int textHeight) const
{
    CRect label = bar;
    // Centres the text on the bar: a text height of 20 on a bar 10 high starts 5 rows above it.
    label.top = bar.top - int(textHeight * 0.5 - bar.Height() * 0.5);
    // A text that would cross the block's left edge goes to the right of the bar: with the block
    // at 0, the bar's right at 30 and a text 40 wide, 30 - 42 is negative and the label takes
    // 32..72.
    if (bar.right - tw - 2 < m_rcBlock.left) {
        label.left = bar.right + 2;
        label.right = bar.right + 2 + tw;
    } else {
        label.right = bar.right - 2;
    }
    return label;
}

void CDrawBlock::StoredCloseExtremes(double& max, double& min) const
{
    // DBL_MAX stands for no value, and both keep it when there is no store.
    max = DBL_MAX;
    min = DBL_MAX;
    CPacketMemory* store = m_pBasicBlock->GetPacket(0);
    if (!store)
        return;
    store->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    // If the first query gives no drawable range, the whole store is searched by index. The size
    // check keeps the last index from becoming -1.
    if (!IsDrawableRange(max, min) && store->GetPacketSize() > 0)
        store->GetMaxMinValue(0, store->GetPacketSize() - 1, PDT_CLOSE, max, min, 0, 0);
}

bool CDrawBlock::IsValueXAxis() const
{
    return m_pBasicBlock->GetXAxisDataFormat() == kValueXAxisFormat;
}
