// The intraday time axis of a special-chart pane: its columns are compared with the
// column before them, day lines mark the days, and labels keep their distance.
#include "AxisPane.h"
#include "XLayer.h"
#include "XLayerPrepared.h"

#include "ChartKernel/TimeValues.h"

#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QList>

#include <cmath>

// Draws the axis in one walk from the first to the last column in view, unless a kept record can
// be replayed. Each column's text comes from GetCalcScaleString or is a month and day, and is
// drawn if it clears the right edge of the label before it, held in overlap; columns without room
// may still get a grid or day line. DrawCalcLastLabel then adds the closing label if the walk did
// not draw it. The record is begun before the first line and kept after that label, so it holds
// both.
void CXLayer::DrawCalcIntradayScale(CRect r, Routine routine)
{
    const AxisPane& pane = *m_pPane;
    Prepared p;
    Prepare(r, routine, p);
    PrepareSpecial(p);
    // A partial redraw over the inputs of a kept record draws the record within its part; a
    // drawing of the scale is recorded.
    const bool recorded = !m_bVertical && !p.bands;
    // Vertical and banded scales are walked each time; a band is a filled rectangle, and the
    // record has no kind for one.
    if (recorded) {
        std::vector<double> key = DateScaleKey(r, routine, p);
        // A tick routine labels each column by the record after it.
        if (routine == Tick)
            key.push_back(pane.GetPacketValue(7, 0, p.end + 1));
        if (HasPaintPart(m_pDC) && ReplayDateScale(key))
            return;
        BeginDateScaleRecord(std::move(key));
    }
    const double w = p.w;
    // The share of a label's own width that must stay free after the label before it. With a width
    // of 40, a factor of 0.75 and overlap at 100, the next label may start at 130.
    const double spacing = routine == Minute ? (m_bVertical ? 0.5 : 0.25) : (w < 0.5 ? 0.5 : (w < 10 ? 0.75 : 1.0));
    const int step = routine == Minute ? std::max(TruncateToInt32(w), 1) + 1 : TruncateToInt32(w) + 1;
    const bool changes = pane.GetDateChangeSize() > 0;
    auto value = [&](int i) { return pane.GetPacketValue(7, 0, i); };
    // The centred case goes by the bar's index and ignores slot, while the other two go by the
    // slot counted from the view's start.
    auto position = [&](int index, int slot) {
        if (p.equal)
            return p.x0 + slot * step;
        if (m_bCentred && routine != Tick)
            return pane.CalcXCenter_EquiItem(index) + int(r.left);
        return pane.CalcXPos(slot) + int(r.left);
    };
    QList<int> dayLineX, dayLineDay;
    // A day line unless the last one lies within 2 pixels or marks the same day.
    auto dayLine = [&](int x, int day) {
        if (!dayLineX.isEmpty() && (std::abs(x - dayLineX.last()) < 2 || dayLineDay.last() == day))
            return;
        ScalePen(PS_SOLID, 1, m_clrCate);
        PartLine(x, p.region.top + 1, x, p.region.bottom, 1);
        dayLineX << x;
        dayLineDay << day;
    };
    auto gridAndTick = [&](int x) {
        if (p.grid) {
            ScalePen(int(m_nGridStyle), int(m_nGridWeight), m_clrGrid);
            PartLine(x, p.region.top + 1, x, p.region.bottom, int(m_nGridWeight));
        }
        ScalePen(PS_SOLID, 1, m_clrText);
        PartLine(x, r.top + 1, x, r.top + 6, 1);
    };

    int overlap = -1, width = -1, drawn = 0, bandLeft = -1;
    double previousColumn = DBL_MAX, previousLabel = DBL_MAX;
    bool lastDrawn = false;
    // Weights other than 700 are drawn as 400, so that the 600 of a day change stands out.
    const int normal = m_nFontWeight == 700 ? 700 : 400;
    for (int i = p.start; i <= p.end; ++i) {
        const int k = i - p.start;
        const double dt = routine == Tick ? value(i + 1) : value(i);
        const int slot = routine == Tick && i != p.start ? k + 1 : k;
        // Leaves previousColumn alone, so a gap in the data does not count as a change of day.
        if (dt == DBL_MAX)
            continue;
        const bool first = i == p.start, last = i == p.end;
        const bool sameDate = previousColumn != DBL_MAX && DateOf(dt) == DateOf(previousColumn);
        QString text;
        if (first) {
            text = GetCalcScaleString(previousColumn, dt, 1, -1, last);
        } else if (sameDate) {
            // The last column of an unchanged day gets no text here and is left to
            // DrawCalcLastLabel. A column without text also skips the update of previousColumn, so
            // the next one is compared with the same older column.
            if (!last)
                text = GetCalcScaleString(previousColumn, dt, 0, -1, 0);
            if (text.isEmpty())
                continue;
        } else {
            // Clearing previousLabel turns off the look-ahead below, which could otherwise drop
            // the new day's own label.
            text = QString::asprintf("%02d/%02d", GetMonth(dt), GetDate(dt));
            previousLabel = DBL_MAX;
        }
        if (!m_bVertical && !text.isEmpty())
            width = GetTextWidth(m_pDC, text);
        const int x = last ? int(r.right) - width - 3 : position(i, slot);
        // The second label may stand closer than the spacing asks, with just over 3 pixels
        // between, except on an equally spaced scale.
        const bool forced = !p.equal && drawn == 1 && x > overlap + 3;
        if (changes && previousLabel != DBL_MAX && !last) {
            // Looks at the column under the label's right end. If that is already another day,
            // this label is given up to leave room for the day's own.
            const double ahead = value(p.start + pane.CalcXIdx(x - int(r.left) + width));
            if (ahead != DBL_MAX && DateOf(ahead) != DateOf(previousColumn)) {
                previousLabel = ahead;
                continue;
            }
        }
        if (!text.isEmpty() && (first || forced || TruncateToInt32(width * spacing + overlap) <= x)) {
            // A region narrower than the first label ends the walk; DrawCalcLastLabel still runs.
            if (first && p.region.right <= p.region.left + width)
                break;
            if (p.region.right - width < overlap && !forced) {
                if (!last)
                    gridAndTick(x);
            } else {
                const bool dayChange = previousColumn != DBL_MAX && !sameDate;
                // A label drawn in the font it was measured in: a partial redraw leaves it out
                // where its ink misses the part.
                bool measured = !m_bVertical;
                if (p.emphasis && changes && dayChange) {
                    if (normal != 700) {
                        // The width was measured in the normal weight and no longer fits the 600
                        // font, so the label must not be left out on the strength of it.
                        LabelFont(600);
                        measured = false;
                    }
                    dayLine(x, DateOf(dt));
                } else if (p.grid) {
                    ScalePen(int(m_nGridStyle), int(m_nGridWeight), m_clrGrid);
                    PartLine(x, p.region.top + 1, x, p.region.bottom, int(m_nGridWeight));
                }
                ScalePen(PS_SOLID, 1, m_clrText);
                if (!first)
                    PartLine(x <= r.left ? x + 1 : x, r.top + 1, x <= r.left ? x + 1 : x, r.top + 6, 1);
                DrawLabel(p, r, x, text, width, first, measured);
                ++drawn;
                overlap = x + width;
                // The next column's text is measured in the selected font, so the normal weight
                // has to be back before then.
                LabelFont(normal);
                previousLabel = dt;
                lastDrawn = last;
            }
        } else if (p.emphasis || p.grid) {
            // A column without room for its label still marks an hour change with grid and tick,
            // or a day change with a day line.
            const int next = position(i, slot + 1);
            if (sameDate && GetHour(dt) != GetHour(previousColumn))
                gridAndTick(next);
            else if (!sameDate && previousColumn != DBL_MAX && p.emphasis)
                dayLine(next, DateOf(dt));
        }
        // Bands alternate with the count of labels: an even count above zero moves bandLeft here,
        // an odd count or none fills from bandLeft to this column. The last column fills up to the
        // region's right edge.
        if (p.bands) {
            if (drawn % 2 == 1 || drawn == 0) {
                Objects().NullPen();
                Rectangle(m_pDC, bandLeft, p.region.top, (last ? p.region.right - 2 : x) + 2, p.region.bottom);
            } else {
                bandLeft = x;
            }
        }
        previousColumn = dt;
    }

    DrawCalcLastLabel(p, r, routine, lastDrawn, overlap, width);
    KeepDateScaleRecord();
}

// Labels the view's last bar at the right edge when the walk did not and GetYLayerExist gives 0, 2
// or 3.
void CXLayer::DrawCalcLastLabel(const Prepared& p, CRect r, Routine routine, bool lastDrawn, int overlap, int width)
{
    const AxisPane& pane = *m_pPane;
    const int exist = pane.GetYLayerExist();
    if (lastDrawn || !(exist == 0 || exist == 2 || exist == 3))
        return;
    const double dt = pane.GetPacketValue(7, 0, routine == Tick ? p.end + 1 : p.end);
    if (dt == DBL_MAX)
        return;
    const QString text = GetLastScaleString(dt, p.end == 0, 1, 1);
    if (text.isEmpty())
        return;
    if (!m_bVertical)
        width = GetTextWidth(m_pDC, text);
    const int x = r.right - width - 3;
    // Drawn if it starts right of the last label: with r.right at 500 and a width of 80 it starts
    // at 417, so overlap must be below that.
    if (x > overlap)
        DrawLabel(p, r, x, text, width, false, !m_bVertical);
}
