// The date scale's record: what its last drawing over the same inputs drew, drawn again
// within a partial redraw's part.
#include "AxisPane.h"
#include "XLayerPrepared.h"
#include "XLayerRecord.h"

#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// The strips one axis is drawn in at most (the pane's block columns); a record beyond them
// replaces the kept ones.
constexpr size_t kMostRecords = 16;

} // namespace

// Keeps drawings of the date scale and draws them again without the walk over the bars. A drawing
// routine builds a key from its inputs with DateScaleKey and offers it to ReplayDateScale; on
// false it calls BeginDateScaleRecord, draws, and ends with KeepDateScaleRecord. The records live
// in m_dateScaleRecords, the one being made in m_pRecording. A replay also puts back the labels,
// the short-range flag and the last label's parts, so the axis is left as the full walk leaves it.
std::vector<double> CXLayer::DateScaleKey(const CRect& r, Routine routine, const Prepared& p) const
{
    const AxisPane& pane = *m_pPane;
    // The strip's rectangle must stay in the first four places, because KeepDateScaleRecord finds
    // a strip's earlier record by them alone. Any setting that changes what is drawn has to be in
    // the key, or a replay would show the old look.
    std::vector<double> key{double(r.left),
                            double(r.top),
                            double(r.right),
                            double(r.bottom),
                            double(routine),
                            double(p.region.left),
                            double(p.region.top),
                            double(p.region.right),
                            double(p.region.bottom),
                            double(p.start),
                            double(p.end),
                            p.w,
                            double(p.equal),
                            double(p.x0),
                            double(p.textTop),
                            double(p.emphasis),
                            double(p.grid),
                            double(p.n),
                            double(p.sample),
                            double(p.weight),
                            double(m_rcLayer.left),
                            double(m_rcLayer.top),
                            double(m_rcLayer.right),
                            double(m_rcLayer.bottom),
                            double(pane.GetPacketPeriodType()),
                            pane.GetPacketFreqValue(),
                            double(pane.GetChartFrameType()),
                            double(pane.IsAnalysisChart()),
                            double(pane.GetFastModeViewSize()),
                            double(pane.GetPacketViewSize()),
                            double(pane.GetPacketTotSize()),
                            double(pane.GetYLayerExist()),
                            double(pane.IsShowWeekDate()),
                            double(pane.IsVolumeCandle()),
                            double(pane.GetDateChangeSize()),
                            double(pane.CalcXPos(1)),
                            double(pane.CalcXPos(std::max(0, p.end - p.start))),
                            double(qHash(m_strFontName)),
                            double(m_nFontSize),
                            double(m_nFontWeight),
                            double(m_bFontItalic),
                            double(m_clrGrid),
                            double(m_clrCate),
                            double(m_clrText),
                            double(m_clrBack),
                            double(m_nGridStyle),
                            double(m_nGridWeight),
                            double(m_bCateShow),
                            double(m_bGridShow),
                            double(m_bWeekShow),
                            double(m_nIntraFormat),
                            double(m_nDailyFormat),
                            double(m_bCentred),
                            double(m_nMaxLength)};
    // The dates at the view's ends: a tick on the newest bar changes its bar alone, and on
    // a tick chart the bar's time.
    for (int i = p.start; i <= std::min(p.end, p.start + 1); ++i)
        key.push_back(pane.GetPacketValue(p.memoryType, 0, i));
    // Begins at start + 2 so that a short view gives no bar twice: for bars 10 to 14 the first
    // loop adds 10 and 11, this one 12 to 14; for 10 to 50 it adds 44 to 50. An empty view adds
    // none.
    for (int i = std::max(p.start + 2, p.end - 6); i <= p.end; ++i)
        key.push_back(pane.GetPacketValue(p.memoryType, 0, i));
    return key;
}

// Returns false before anything is drawn when no record has an equal key, so the caller can go
// straight on to the full drawing.
bool CXLayer::ReplayDateScale(const std::vector<double>& key)
{
    const auto found = std::find_if(m_dateScaleRecords.begin(), m_dateScaleRecords.end(),
                                    [&](const DateScaleRecord& record) { return record.key == key; });
    if (found == m_dateScaleRecords.end())
        return false;
    const DateScaleRecord& record = *found;
    // Pens and fonts are chosen when something that meets the part draws with them, and the
    // last of each at the end, where the walk leaves them.
    const DateScaleRecord::Op* pen = nullptr;
    int font = -1;
    // Clears the pending pen once it is selected, so a run of lines in one pen selects it once,
    // and a pen whose lines all miss the part costs nothing unless it is the last.
    const auto choosePen = [&] {
        if (pen)
            Objects().Pen(pen->a, pen->b, COLORREF(unsigned(pen->c)));
        pen = nullptr;
    };
    const auto chooseFont = [&] {
        if (font >= 0)
            LabelFont(font);
        font = -1;
    };
    for (const DateScaleRecord::Op& op : record.ops) {
        switch (op.kind) {
        case DateScaleRecord::Pen: pen = &op; break;
        case DateScaleRecord::Font: font = op.a; break;
        // The ends may come in either order, hence min and max. A vertical line of width 1 at x
        // 100 from 20 to 80 has a reach of 4 and is tested as 96 to 104 by 16 to 84.
        case DateScaleRecord::PartLine: {
            const int reach = DateScaleLineReach(op.e);
            if (OutsidePaintPart(m_pDC, std::min(op.a, op.c) - reach, std::min(op.b, op.d) - reach,
                                 std::max(op.a, op.c) + reach, std::max(op.b, op.d) + reach))
                break;
            choosePen();
            Line(m_pDC, op.a, op.b, op.c, op.d);
            break;
        }
        case DateScaleRecord::Line:
            choosePen();
            Line(m_pDC, op.a, op.b, op.c, op.d);
            break;
        // The right side of the test comes from the text's width in op.e, not from the box's right
        // edge. The font size is part of the key, so the reach is that of the recorded drawing;
        // size 12 gives 28 pixels.
        case DateScaleRecord::LabelOfKnownWidth: {
            const int reach = DateScaleLabelReach(m_nFontSize);
            if (OutsidePaintPart(m_pDC, op.a - reach, op.b - reach, op.a + op.e + reach, op.d + reach))
                break;
            chooseFont();
            CRect box(op.a, op.b, op.c, op.d);
            DrawTextW(m_pDC, op.text, box, DT_SINGLELINE | DT_VCENTER);
            break;
        }
        // No text width was recorded for this kind, so its extent cannot be tested and it is drawn
        // whatever the part is.
        case DateScaleRecord::Label: {
            chooseFont();
            CRect box(op.a, op.b, op.c, op.d);
            DrawTextW(m_pDC, op.text, box, DT_SINGLELINE | DT_VCENTER);
            break;
        }
        }
    }
    choosePen();
    chooseFont();
    // FormatText compares with m_nLast when it gets no reference, so a replay that left these out
    // would change the texts made afterwards.
    m_drawnLabels = record.drawnLabels;
    m_bShortRange = record.shortRange;
    std::copy(std::begin(record.last), std::end(record.last), std::begin(m_nLast));
    return true;
}

// A recording that was begun but not kept is dropped here, as the new one takes its place.
void CXLayer::BeginDateScaleRecord(std::vector<double> key)
{
    m_pRecording = std::make_unique<DateScaleRecord>();
    m_pRecording->key = std::move(key);
}

// Does nothing without a recording, so a routine may call it at its end even when it chose not to
// record.
void CXLayer::KeepDateScaleRecord()
{
    if (!m_pRecording)
        return;
    DateScaleRecord& record = *m_pRecording;
    record.drawnLabels = m_drawnLabels;
    record.shortRange = m_bShortRange;
    std::copy(std::begin(m_nLast), std::end(m_nLast), std::begin(record.last));
    // The strip's record replaces the one kept of the same strip.
    const auto same = std::find_if(m_dateScaleRecords.begin(), m_dateScaleRecords.end(),
                                   [&](const DateScaleRecord& kept) {
                                       // Compares the rectangle and nothing else: new dates,
                                       // settings or another routine over the same strip replace
                                       // its record instead of adding one.
                                       return std::equal(kept.key.begin(), kept.key.begin() + 4, record.key.begin());
                                   });
    if (same != m_dateScaleRecords.end())
        *same = std::move(record);
    else {
        // Drops all records at once: with 16 strips kept, a 17th empties the list and stands alone
        // in it, and the others are recorded again when they are next drawn in full.
        if (m_dateScaleRecords.size() >= kMostRecords)
            m_dateScaleRecords.clear();
        m_dateScaleRecords.push_back(std::move(record));
    }
    m_pRecording.reset();
}
