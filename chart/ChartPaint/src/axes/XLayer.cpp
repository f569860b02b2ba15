// The time axis: its settings, sample labels, the height of a vertical axis and the
// value axis's step.
#include "XLayer.h"
#include "AxisPane.h"
// The records' type complete where the constructor and destructor make and drop their list.
#include "XLayerRecord.h"

#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiFont.h"

#include <QPainter>

#include <cmath>

CXLayer::CXLayer() = default;

CXLayer::~CXLayer() = default;

// The painter is worked out from the memory DC and m_pDrawOverride as they stand now; DrawXLayer
// and CalcVerticalHeight work it out again, so an override set later still takes effect there.
void CXLayer::SetMemDC(CGlobalMemDC* memDC)
{
    m_pMemDC = memDC;
    m_pDC = AxisDC::DrawingDC(memDC, m_pDrawOverride);
}

// A null pointer leaves its value out, so a caller can ask for just one of the three.
void CXLayer::GetGridInfo(COLORREF* color, unsigned* style, unsigned* weight) const
{
    if (color)
        *color = m_clrGrid;
    if (style)
        *style = m_nGridStyle;
    if (weight)
        *weight = m_nGridWeight;
}

void CXLayer::SetGridInfo(COLORREF color, unsigned style, unsigned weight)
{
    m_clrGrid = color;
    m_nGridStyle = style;
    m_nGridWeight = weight;
}

// The date scale uses only its width: Prepare measures it, and DrawDateScale compares it with the
// pixels of an hour or of four bars.
QString CXLayer::GetSampleScaleText(int period) const
{
    if (period < 4) {
        switch (m_nIntraFormat) {
        case 10:
        case 12:
        case 14: return QStringLiteral("12");
        case 11: return QStringLiteral("31");
        case 13: return QStringLiteral("12/12");
        case 16: return QStringLiteral("12:12:12");
        default: return QStringLiteral("12:00");
        }
    }
    switch (m_nDailyFormat) {
    case 0: return QStringLiteral("11/21");
    case 1:
    case 2: return QStringLiteral("2012");
    case 3:
    case 5: return QStringLiteral("2012/03");
    case 6: return QStringLiteral("03/28");
    case 7: return QStringLiteral("Mar/28");
    default: return QStringLiteral("12");
    }
}

int CXLayer::MakeVerticalText(QString& text)
{
    // Taken before the text grows: "11/21" becomes ten characters, with a line break after each,
    // and 5 is returned.
    const int length = int(text.size());
    QString vertical;
    for (QChar c : text) {
        vertical += c;
        vertical += QLatin1Char('\n');
    }
    text = vertical;
    return length;
}

int CXLayer::CalcVerticalHeight(int format)
{
    if (!m_pPane)
        return 0;
    if (!m_bVertical)
        return m_pPane->GetXLayerSize();
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    if (!m_pDC)
        return 0;
    Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
    TEXTMETRIC metrics{};
    GetTextMetrics(m_pDC, &metrics);
    const int average = metrics.tmAveCharWidth;
    // Here the bars' own texts decide the height, so every visible one is measured after the cut
    // to m_nMaxLength. Stacked, a character takes h + 1 pixels: h = 12 and 4 characters give 13 *
    // 4 + 6 = 58.
    if (m_nDataFormat == 100 || m_nDataFormat == 110) {
        int longest = 0, widest = 0;
        for (int i = m_pPane->GetStartIndex(); i <= m_pPane->GetEndIndex(); ++i) {
            QString text = m_pPane->GetUserXDTString(i);
            if (m_nMaxLength > 0 && text.size() > m_nMaxLength)
                text = text.left(m_nMaxLength);
            longest = std::max(longest, int(text.size()));
            widest = std::max(widest, GetTextWidth(m_pDC, text));
        }
        const int h = GetTextHeight(m_pDC, QStringLiteral("마"));
        if (m_bStacked)
            return (h + 1) * (m_nMaxLength > 0 ? std::min(longest, m_nMaxLength) : longest) + 6;
        return widest + h;
    }
    if (format < 0)
        format = m_pPane->GetPacketPeriodType() < 4 ? m_nIntraFormat : m_nDailyFormat;
    int n;
    switch (format) {
    case 0:
    case 6:
    case 10:
    case 13:
    case 15: n = 5; break;
    case 2: n = 4; break;
    case 3: n = 7; break;
    case 4:
    case 11:
    case 14: n = 2; break;
    case 5:
    case 9:
    case 16: n = 8; break;
    case 7:
    case 8: n = 6; break;
    case 18: n = m_pPane->GetPacketPeriodType() < 4 ? 18 : 10; break;
    default: n = 10; break;
    }
    // n is the number of characters allowed for: an average width of 6 and n = 5 give 7 * 5 + 5 =
    // 40.
    return (average + 1) * n + 5;
}

// p becomes the largest power of ten not above s, and 5 * p is taken when it fits: 37 gives 10, 70
// gives 50. Zero or a negative s never reaches s / p >= 1, so only the guard ends that search.
double CXLayer::CalcScaleUnit(double s) const
{
    if (s == 1.0 || std::isnan(s))
        return s;
    double p = 1.0;
    int count = 1;
    const auto guard = [&] {
        if (++count < 100)
            return false;
        if (m_pPane)
            m_pPane->MessageDisplay(QStringLiteral("X축 Scale 무한루프"), 0);
        return true;
    };
    if (s > 1.0) {
        while (s / p >= 10.0 && !guard())
            p *= 10.0;
    } else {
        while (s / p < 1.0 && !guard())
            p /= 10.0;
    }
    return s / p >= 5.0 ? 5.0 * p : p;
}

// Cuts toward zero to a multiple of step: 37 by 10 gives 30, -37 gives -30. A value from 0 up to a
// positive step gives the step itself, not 0.
double CXLayer::TruncateToStep(double value, double step)
{
    if (step == 0.0)
        return 0.0;
    if ((value >= step && value > 0) || (step > value && value < 0))
        return std::trunc(value / step) * step;
    return step;
}
