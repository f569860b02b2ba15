/*
 * Keeps the price series and derives from them the scales used for drawing. Loading leaves the
 * scales as they were, so RecalcScales must follow it.
 */
#include "CandleCell/DataCell.h"

#include <algorithm>

void CDataCell::LoadOne(float open, float high, float low, float close)
{
    ReleaseSeries();
    for (auto& series : m_data)
        series.assign(1, kEmptyValue);
    m_data[0][0] = open;
    m_data[1][0] = high;
    m_data[2][0] = low;
    m_data[3][0] = close;
    m_nStart = 0;
    m_nCount = 1;
}

int CDataCell::ShownCount() const
{
    // A limit of 0 or less means no limit.
    return (m_nLimit > 0 && m_nLimit < m_nCount) ? m_nLimit : m_nCount;
}

void CDataCell::ReleaseSeries()
{
    for (auto& series : m_data)
        std::vector<float>().swap(series);
}

void CDataCell::SetXStep(int width)
{
    const int shown = ShownCount();
    if (m_nCount > 0 && shown > 0)
        m_fHScale = float(width) / float(shown);
}

void CDataCell::SetYScale(int height)
{
    const int shown = ShownCount();
    m_fMin = m_fLowBound;
    m_fMax = m_fHighBound;
    for (int i = m_nStart; i < m_nStart + shown; ++i) {
        if (size_t(i) >= m_data[1].size())
            break;
        const float high = m_data[1][i];
        const float low = m_data[2][i];
        if (high != kEmptyValue && high != -kEmptyValue)
            m_fMax = std::max(m_fMax, high);
        if (low != kEmptyValue && low != -kEmptyValue)
            m_fMin = std::min(m_fMin, low);
    }
    // Equal prices leave no range to divide by. The old scale does no harm to a single flat
    // candle, whose distance from the minimum is 0.
    const float range = m_fMax - m_fMin;
    if (range != 0)
        m_fVScale = float(height) / range;
}
