/*
 * Sends user messages to the chart window and finds the volume candle under a point. Candle
 * indexes run from 0 to m_EndIndex - m_StartIndex inclusive.
 */
#include "ChartPaint/BasicBlock.h"

#include "platform/Window.h"

#include <string>

void CBasicBlock::MessageDisplay(const QString& text, int duration) const
{
    if (!m_ParentWnd)
        return;
    // The text lives for the call only: the chart window shows a copy.
    const std::u16string wide = text.toStdU16String();
    // Has to stay a synchronous send: a posted message would be read after wide is destroyed.
    SendMessage(m_ParentWnd, WM_CHART_USER_MESSAGE, WPARAM(duration), reinterpret_cast<LPARAM>(wide.c_str()));
}

void CBasicBlock::ResetVolCandle(int count)
{
    AllocVolumeCandle(std::max(count, 0));
}

namespace {

// The candle's rectangle grown by one pixel on every side, half-open.
bool HitsGrown(const CRect& r, CPoint point)
{
    // With left 10 and right 14, x from 9 to 14 hits; even an empty rectangle can be caught.
    return point.x >= r.left - 1 && point.x < r.right + 1 && point.y >= r.top - 1 && point.y < r.bottom + 1;
}

} // namespace

int CBasicBlock::LookupVolumeCandle(int index, CPoint point, int xOnly) const
{
    const CRect r = GetVolumeCandle(index);
    if (xOnly == 0)
        return HitsGrown(r, point) ? 1 : 0;
    return r.left <= point.x && point.x <= r.right ? 1 : 0;
}

int CBasicBlock::LookupVolumeCandle(CPoint point, int xOnly) const
{
    const int n = m_EndIndex - m_StartIndex;
    if (n < 0)
        return -1;
    // Starting from the nearer side also settles overlaps: the lower index wins in the left half,
    // the higher in the right.
    const bool fromLeft = point.x < (m_BasicBlockRegion.left + m_BasicBlockRegion.right) / 2;
    for (int k = 0; k <= n; ++k) {
        const int index = fromLeft ? k : n - k;
        CRect r = GetVolumeCandle(index);
        if (xOnly != 0) {
            // Thin candles are widened for the test only: 10 to 11 becomes 9 to 12.
            if (r.right - r.left < 2) {
                r.left -= 1;
                r.right += 1;
            }
            if (r.left <= point.x && point.x <= r.right)
                return index;
        } else if (HitsGrown(r, point)) {
            return index;
        }
    }
    return -1;
}
