/*
 * A progress bar filled with a colour gradient, optionally with the percentage on top. It keeps
 * its own range and position beside those of QProgressBar, because its position may lie outside
 * the range, which the base class refuses. Painting and the percentage use the own values, and the
 * base class is kept in step where it can be.
 */
#include "ChartWidgets/GradientProgressCtrl.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct ColourSteps {
    int dR;
    int dG;
    int dB;
    int bands;
};

ColourSteps StepsBetween(COLORREF start, COLORREF end)
{
    ColourSteps steps{int(GetRValue(end)) - int(GetRValue(start)), int(GetGValue(end)) - int(GetGValue(start)),
                      int(GetBValue(end)) - int(GetBValue(start)), 0};
    // One band for each step of the channel that changes most, so neighbouring bands differ by at
    // most one in a channel. Differences of 100, 0 and -255 give 255 bands. The minimum of 1 below
    // also keeps later divisions from dividing by zero.
    steps.bands = std::max({std::abs(steps.dR), std::abs(steps.dG), std::abs(steps.dB)});
    // Equal colours make one band of that colour: the bar is filled plainly.
    steps.bands = std::max(steps.bands, 1);
    return steps;
}

} // namespace

CGradientProgressCtrl::CGradientProgressCtrl(QWidget* parent)
    : QProgressBar(parent), m_clrBkGround(GetSysColor(COLOR_3DFACE))
{
    QProgressBar::setRange(m_nLower, m_nUpper);
    QProgressBar::setValue(m_nCurrentPosition);
    // Every pixel is painted: nothing is erased before.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CGradientProgressCtrl::~CGradientProgressCtrl() = default;

// Also moves the position back to lower, so set the range before the position.
void CGradientProgressCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nCurrentPosition = lower;
    QProgressBar::setRange(lower, upper);
    QProgressBar::setValue(lower);
    update();
}

void CGradientProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

// Returns the previous position. A pos above the upper end is refused and the current one
// returned; one below the lower end is stored and shows an empty bar.
int CGradientProgressCtrl::SetPos(int pos)
{
    if (pos > m_nUpper)
        return m_nCurrentPosition;
    const int previous = m_nCurrentPosition;
    m_nCurrentPosition = pos;
    // QProgressBar ignores values outside its range, so a low one is raised to the lower end
    // first.
    QProgressBar::setValue(std::max(pos, m_nLower));
    update();
    return previous;
}

int CGradientProgressCtrl::SetStep(int step)
{
    const int previous = m_nStep;
    m_nStep = step;
    return previous;
}

int CGradientProgressCtrl::StepIt()
{
    const int previous = m_nCurrentPosition;
    // Does not wrap or stop at the end. In a range of 0 to 100, a step of 10 from 95 gives 105:
    // the base class keeps its old value and the bar is painted empty.
    m_nCurrentPosition += m_nStep;
    if (m_nCurrentPosition >= m_nLower && m_nCurrentPosition <= m_nUpper)
        QProgressBar::setValue(m_nCurrentPosition);
    update();
    return previous;
}

QString CGradientProgressCtrl::PercentText() const
{
    const double span = double(m_nUpper - m_nLower);
    // An empty range counts as 0 per cent instead of dividing by zero. In a range of 0 to 200,
    // position 50 gives 25.
    const double percent = span != 0 ? (m_nCurrentPosition - m_nLower) * 100.0 / span : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f %%", percent);
    return QString::fromLatin1(text);
}

int CGradientProgressCtrl::BandCount() const
{
    return StepsBetween(m_clrStart, m_clrEnd).bands;
}

void CGradientProgressCtrl::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client(0, 0, width(), height());
    // At the lower end or outside the range only the background is drawn. Past this point upper is
    // greater than lower, so the division below is sound.
    if (m_nCurrentPosition <= m_nLower || m_nCurrentPosition > m_nUpper) {
        FillSolidRect(&dc, client, GetSysColor(COLOR_3DFACE));
        return;
    }
    const bool vertical = orientation() == Qt::Vertical;
    const double fraction = double(m_nCurrentPosition - m_nLower) / double(m_nUpper - m_nLower);
    // The edge of the filled part, measured from the left, or from the top for a vertical bar,
    // which fills upwards. At a quarter of 200 pixels that is 50 or 150.
    const int extent = vertical ? int((1.0 - fraction) * client.Height()) : int(fraction * client.Width());
    DrawGradient(&dc, client, extent, vertical);
    if (m_bShowPercent) {
        SetBkMode(&dc, TRANSPARENT);
        ::SetTextColor(&dc, m_clrText);
        CRect text = client;
        DrawText(&dc, PercentText(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// The gradient spans the whole bar, not the filled part, so the end colour is reached only when
// the bar is nearly full.
void CGradientProgressCtrl::DrawGradient(QPainter* dc, const CRect& bar, int extent, bool vertical) const
{
    const ColourSteps steps = StepsBetween(m_clrStart, m_clrEnd);
    const int n = steps.bands;
    const double size = double(vertical ? bar.Height() : bar.Width()) / n;
    for (int i = 0; i < n; ++i) {
        // Both edges are rounded from the same products, so a band starts exactly where the last
        // one ended. With more bands than pixels some are empty.
        const int from = int(i * size);
        const int to = int((i + 1) * size);
        const CRect band = vertical ? CRect(bar.left, bar.bottom - to, bar.right + 1, bar.bottom - from)
                                    : CRect(bar.left + from, bar.top, bar.left + to, bar.bottom + 1);
        // Multiplies before dividing: with dR 50, n 200 and i 100 the step is 25, while 50 / 200
        // first would give 0.
        const COLORREF colour = RGB((GetRValue(m_clrStart) + i * steps.dR / n) & 0xFF,
                                    (GetGValue(m_clrStart) + i * steps.dG / n) & 0xFF,
                                    (GetBValue(m_clrStart) + i * steps.dB / n) & 0xFF);
        FillSolidRect(dc, band, colour);
        // A band that passes the extent is drawn whole; the rest is background.
        if (vertical ? band.top < extent : band.right > extent) {
            // With 100 bands on 200 pixels and an extent of 50, the band from 50 to 52 is the
            // first to pass it, and the background starts at 52. A full bar has no such band and
            // gets no background.
            const CRect rest = vertical ? CRect(bar.left, bar.top, bar.right + 1, band.top)
                                        : CRect(band.right, bar.top, bar.right, bar.bottom + 1);
            FillSolidRect(dc, rest, m_clrBkGround);
            break;
        }
    }
}
