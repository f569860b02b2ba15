// The time circle of a special-chart block: a 24-hour dial with its four hour labels and
// the code's name, one slice of the band inside the dial for every record (its open and
// close read as clock angles, 0 at the top, clockwise) and a hand at one further angle.
#include "CalcBlock.h"
#include "RendererObjects.h"

#include "ChartKernel/PacketMemory.h"

#include <QPainter>

#include <algorithm>

namespace {

// The sweep of the slices inside the inner disc's edge.
constexpr int kTimeCircleSliceInset = 3;
constexpr int kTimeCircleHandWidth = 3;

} // namespace

void CCalcBlock::DrawTimeCircleChart(CObjectIndex*, int)
{
    QPainter* dc = m_pDC;
    if (!dc || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    RendererObjects objects(*this, m_pMemDC, dc);
    const int h = GetTextHeight(dc, QStringLiteral("텍스트"));
    CRect dial = GetRoundChartRect(pane.GetBlockRegion(), h);
    if (dial.IsRectEmpty())
        return;
    SetBkMode(dc, 1);
    objects.NullPen();
    if (pane.IsPieRadarFixCircle() == 1) {
        const int side = std::min(dial.Width(), dial.Height());
        if (pane.IsZeroPosCenter() == 1 && dial.Width() > side)
            dial.left += int(dial.Width() * 0.5 - side * 0.5);
        dial.right = dial.left + side;
        dial.bottom = dial.top + side;
    }
    const int margin = pane.GetBongMargin();
    const COLORREF background = pane.GetBlockBGColor();
    objects.Select(objects.MakeBrush(pane.GetGroupBodyColor(0)));
    Ellipse(dc, dial);
    CRect inner = dial;
    inner.DeflateRect(margin, margin);
    CBrush* backBrush = objects.MakeBrush(background);
    objects.Select(backBrush);
    Ellipse(dc, inner);

    SetTextAlign(dc, TA_LEFT);
    SetTextColor(dc, pane.GetBlockTextColor());
    const int cx = (dial.left + dial.right) / 2;
    const int cy = (dial.top + dial.bottom) / 2;
    const int tw = GetTextWidth(dc, QStringLiteral("00:00"));
    const auto label = [&](const QString& text, CRect box) { DrawTextW(dc, text, &box, 0); };
    label(QStringLiteral("00:00"), CRect(cx - tw / 2 - 1, dial.top - h - 3, cx + tw / 2, dial.top - 3));
    label(QStringLiteral("06:00"), CRect(dial.right + 1, cy - h / 2 - 1, dial.right + tw + 3, cy + h / 2));
    label(QStringLiteral("12:00"), CRect(cx - tw / 2 - 1, dial.bottom + 3, cx + tw / 2, dial.bottom + 3 + h));
    label(QStringLiteral("18:00"), CRect(dial.left - tw - 3, cy - h / 2 - 1, dial.left - 3, cy + h / 2));
    const QString name = pane.GetBaseCodeName();
    const int nw = GetTextWidth(dc, name);
    const CRect nameBox(cx - nw / 2 - 1, cy - h / 2 - 1, cx + nw / 2, cy + h / 2);
    label(name, nameBox);

    const CPacketMemory* prices = pane.GetPacket(0);
    if (!prices || prices->GetPacketSize() < 1)
        return;
    CRect band = inner;
    band.DeflateRect(kTimeCircleSliceInset, kTimeCircleSliceInset);
    const int rx = band.Width() / 2;
    const int ry = band.Height() / 2;
    objects.Select(objects.MakeBrush(pane.GetGroupBodyColor(1)));
    for (int j = 0; j < prices->GetPacketSize(); ++j) {
        const double open = prices->GetValue(PDT_OPEN, j);
        const double close = prices->GetValue(PDT_CLOSE, j);
        if (open == DBL_MAX || close == DBL_MAX)
            break;
        // Counter-clockwise from the close back to the open: the clockwise sweep between them.
        Pie(dc, band, GetAnglePoint(band, close, rx, ry, 0, 0), GetAnglePoint(band, open, rx, ry, 0, 0));
    }

    objects.Select(objects.MakePen(PS_SOLID, kTimeCircleHandWidth, pane.GetGroupBodyColor(2)));
    Line(dc, CPoint(cx, cy), GetAnglePoint(dial, pane.Get3DDepthRatio(), dial.Width() / 2, dial.Height() / 2, 0, 0));

    objects.NullPen();
    objects.Select(backBrush);
    CRect centre = band;
    centre.DeflateRect(margin, margin);
    Ellipse(dc, centre);
    label(name, nameBox);
    SetTextAlign(dc, TA_LEFT);
}
