// The counter-clockwise curve: the averaged close against the averaged volume of the special
// series, joined record by record, a colour of its own for every period and the period's
// first date beside it, with the least-squares line of close on volume.
#include "CalcBlock.h"
#include "CalcBlockValueAxisPlot.h"
#include "CycleColorTable.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {

// Date-times as dates, or dates and times of day.
constexpr int kDateLayout = 18;

QString CurveDateText(double dateTime)
{
    return GetXPacketStringOfFormat(dateTime, kDateLayout, 0, 0);
}

} // namespace

void CCalcBlock::DrawCounterClockwiseChart(CObjectIndex* pObj, int bSelected)
{
    if (m_pDC)
        SetROP2(m_pDC, R2_COPYPEN);
    m_strWork.clear();
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketViewSize() <= 0 || pane.GetPacketTotSize() <= 0)
        return;
    CPacketMemory* series = pane.GetPacket(7);
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CalcValueAxisPlot plot(*this);
    const int first = pane.GetStartIndex();
    const int last = std::min(pane.GetEndIndex(), series ? series->GetPacketSize() - 1 : -1);
    if (!m_pDC || !series || !element || !plot.IsUsable() || first < 0 || first > last)
        return;
    // The curve starts at the first record in view with both averages.
    int start = std::max(first, series->GetFirstAvailIndex(PDT_CLOSE));
    while (start >= 0 && start <= last
           && (series->GetValue(PDT_CLOSE, start) == DBL_MAX || series->GetValue(PDT_VOLUME, start) == DBL_MAX))
        ++start;
    if (start < first || start > last)
        return;

    const CRect& r = m_rcBlock;
    const COLORREF oldText = SetTextColor(m_pDC, IndicaAvoidBackground(pane.GetBlockTextColor()));
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const double w = m_dColumnWidth;
    const int m = w == DBL_MAX || w >= 10.0 ? 5 : std::clamp(int(w * 0.5), 3, 5);
    const int style = element->GetLineStyle();
    const int weight = element->GetLineWeight();
    {
        RendererObjects dc(*this, m_pMemDC, m_pDC);
        size_t k = 0;
        const auto useColour = [&] {
            dc.Select(dc.MakePen(style, weight, CycleColorTable[k]));
            dc.Select(dc.MakeBrush(CycleColorTable[k]));
        };
        // A period's date where no date drawn before lies: where the curve crowds, the
        // dates would write over each other.
        QList<QRect> dates;
        const auto label = [&](const QString& text, int left, int right, int y, UINT format) {
            const QRect taken(QPoint(left, y - h / 2), QPoint(right, y + h / 2));
            for (const QRect& other : std::as_const(dates))
                if (taken.intersects(other))
                    return;
            dates.append(taken);
            RECT box{left, y - h / 2, right, y - h / 2 + 100};
            DrawTextW(m_pDC, text, &box, format);
        };

        double c = series->GetValue(PDT_CLOSE, start);
        double v = series->GetValue(PDT_VOLUME, start);
        double sumV = v;
        double sumC = c;
        int summed = 1;
        int x = plot.X(v);
        int y = plot.Y(c);
        series->SetValue(PDT_HIGH, start, x);
        series->SetValue(PDT_LOW, start, y);
        useColour();
        QString period = QStringLiteral("[Start:%1]").arg(CurveDateText(series->GetValue(PDT_DATETIME, start)));
        const int startWidth = GetTextWidth(m_pDC, period);
        if (x + startWidth > r.right)
            label(period, x - startWidth, x, y, DT_LEFT);
        else
            label(period, x, x + startWidth, y, DT_LEFT);
        Rectangle(m_pDC, x - m, y - m, x + m, y + m);

        for (int i = start + 1; i <= last; ++i) {
            c = series->GetValue(PDT_CLOSE, i);
            v = series->GetValue(PDT_VOLUME, i);
            if (!plot.InRange(c, v)) {
                series->SetValue(PDT_HIGH, i, DBL_MAX);
                series->SetValue(PDT_LOW, i, DBL_MAX);
                continue;
            }
            sumV += v;
            sumC += c;
            ++summed;
            const int nx = plot.X(v);
            const int ny = plot.Y(c);
            series->SetValue(PDT_HIGH, i, nx);
            series->SetValue(PDT_LOW, i, ny);
            if (nx != x || ny != y)
                Line(m_pDC, x, y, nx, ny);
            // A missing date leaves the period text as the record before left it.
            const double before = series->GetValue(PDT_DATETIME, i - 1);
            const double now = series->GetValue(PDT_DATETIME, i);
            if (before != DBL_MAX && now != DBL_MAX)
                period = pane.GetPeriodDifference(before, now, i == last ? 1 : 0);
            if (!period.isEmpty()) {
                k = (k + 1) % CycleColorTable.size();
                useColour();
                const QString date = CurveDateText(now);
                const int width = GetTextWidth(m_pDC, date);
                Rectangle(m_pDC, nx - m, ny - m, nx + m, ny + m);
                if (nx < (r.left + r.right) / 2)
                    label(date, nx, nx + width, ny, DT_LEFT);
                else
                    label(date, nx - width - 1, nx, ny, DT_RIGHT);
            }
            x = nx;
            y = ny;
        }

        // The means over the points drawn: points missing from the view (before the
        // averages start, or outside the ranges) count in neither the sums nor the number.
        if (summed > 0) {
            ClipToBlock();
            plot.DrawLeastSquaresLine(*this, *series, start, last, sumV / summed, sumC / summed);
        }
    }
    Unclip();
    SetTextColor(m_pDC, oldText);
    if (bSelected == 1)
        DrawSelectMark(m_dVolMax, m_dVolMin, start, last, m_dColumnWidth, 1);
}
