/*
 * Turns one recorded draw of a chart pane into rectangles and texts, and looks for drawing faults
 * among them. ReadChartDrawing hooks the trace callbacks of the blocks and value axes, records the
 * draw and matches each paint record with the step running at that moment. ChartFaults then works
 * on the resulting ChartDrawing alone, without touching the pane. The two are tied by step names
 * such as "DrawLabels" and "DrawBlockTitle", which must equal the text before the bracket in a
 * trace line. RecordBlockStep uses the same callback to cut out the records of a single step; both
 * functions replace a block's callback and leave it empty.
 */
#include "SampleScreenCharts.h"

#include "PaneRecording.h"

#include "ChartHost/ChartFrame.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartWidgets/MouseWnd.h"
#include "axes/YLayer.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// A step has no recorded end: it lasts until the record at which the next entry starts.
struct StepStart {
    qsizetype record; // the first record the step drew
    int block;
    QString step;
    QString arguments;
};

// A missing or zero-width axis gives a null rectangle, which changes nothing when united with a
// block's rectangle and reads as "no axis" in ChartFaults.
QRect AxisRect(const CYLayer* axis)
{
    return axis && axis->m_rcLayer.Width() > 0 ? axis->m_rcLayer.ToQRect() : QRect();
}

// The floating last-value labels of an axis, where they are drawn now; their rows are
// joined with "@".
void AddFloatingLabels(const CYLayer* axis, int block, QList<ChartText>& texts)
{
    if (!axis)
        return;
    for (const CMouseWnd* window : axis->m_pLabelWnds) {
        // A label window with an empty drawn rectangle or no text has nothing on the picture to
        // check.
        if (!window || window->GetDrawnRect().IsRectEmpty() || window->GetLabelText().isEmpty())
            continue;
        ChartText text;
        text.text = window->GetLabelText();
        text.box = window->GetDrawnRect().ToQRect();
        text.block = block;
        // These texts come from the label windows and not from paint records, so the step name is
        // set by hand. The floating flag below lets them lie over pictures in ChartFaults.
        text.step = QStringLiteral("ShowLastValueLabel");
        text.floating = true;
        texts << text;
    }
}

} // namespace

QList<CBasicBlock*> ChartPanesIn(QWidget* window)
{
    QList<CBasicBlock*> panes;
    if (!window)
        return panes;
    // The search is recursive, so chart frames nested at any depth are found.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        auto* chart = dynamic_cast<ChartFrameWindow*>(child);
        if (!chart || !child->isVisible() || child->size().isEmpty())
            continue;
        // Frames that share a pane yield it once.
        if (CBasicBlock* pane = chart->GetBasicBlock(); pane && !panes.contains(pane))
            panes << pane;
    }
    return panes;
}

// The order matters: hook the callbacks, draw, unhook, read the rectangles the draw left behind,
// and only then assign the records to steps and blocks.
ChartDrawing ReadChartDrawing(CBasicBlock& pane)
{
    ChartDrawing drawing;
    const bool special = pane.IsAnalysisChart() == 1;
    const int count = pane.GetBlockCount();
    QList<StepStart> steps;
    // Null until RecordPaneDraw hands over its device; the listeners hold it by reference and
    // count a step reported before that from record 0.
    const RecordingPaintDevice* device = nullptr;
    // Each block reports the steps of its drawing pass while the draw is recorded.
    const auto listen = [&](int index) -> std::function<void(const QString&)> {
        // The index is copied because the listener outlives this call; everything else is a
        // reference to a local of ReadChartDrawing.
        return [&, index](const QString& line) {
            // "DrawLabels(120,80)" gives the step "DrawLabels" and the arguments "120,80". Without
            // a bracket the position is -1, and left(-1) returns the whole line as the step.
            const qsizetype open = line.indexOf(u'('), close = line.lastIndexOf(u')');
            steps << StepStart{device ? device->records.size() : 0, index, line.left(open),
                               open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : QString()};
        };
    };
    // The blocks and their value axes.
    const auto each = [&](const std::function<void(int, std::function<void(const QString&)>&)>& use) {
        for (int i = 0; i < count; ++i) {
            if (special) {
                if (CCalcBlock* block = pane.GetCalcBlock(i)) {
                    // An axis reports under the index of its block, so its steps count as steps of
                    // that block.
                    use(i, block->m_fnDrawTrace);
                    for (CYLayer* axis : {block->m_pLeftYLayer, block->m_pRightYLayer})
                        if (axis)
                            use(i, axis->m_fnDrawTrace);
                }
            } else if (CDrawBlock* block = pane.GetDrawBlock(i)) {
                use(i, block->m_fnDrawTrace);
                for (CYLayer* axis : {block->m_pLeftYLayer, block->m_pRightYLayer})
                    if (axis)
                        use(i, axis->m_fnDrawTrace);
            }
        }
    };
    each([&](int i, std::function<void(const QString&)>& trace) { trace = listen(i); });
    // As the chart window's full draw does: the marks of the last values are left out only
    // by the first fast draw of a real-time record.
    const int fast = pane.IsFirstRealFastDraw();
    pane.SetFirstRealFastDraw(0);
    const QList<PaintRecord> records = RecordPaneDraw(pane, [&](const RecordingPaintDevice& d) { device = &d; });
    // Put back so that the recording leaves the pane's flag as it was.
    pane.SetFirstRealFastDraw(fast);
    // The listeners refer to locals of this function, so a later draw of the pane must not find
    // them still attached.
    each([](int, std::function<void(const QString&)>& trace) { trace = nullptr; });
    for (int i = 0; i < count; ++i) {
        ChartBlockView view;
        const CYLayer* left = nullptr;
        const CYLayer* right = nullptr;
        if (special) {
            CCalcBlock* block = pane.GetCalcBlock(i);
            if (!block)
                continue;
            view.rect = block->m_rcBlock.ToQRect();
            left = block->m_pLeftYLayer;
            right = block->m_pRightYLayer;
        } else {
            CDrawBlock* block = pane.GetDrawBlock(i);
            if (!block)
                continue;
            view.rect = block->m_rcBlock.ToQRect();
            left = block->m_pLeftYLayer;
            right = block->m_pRightYLayer;
        }
        // Button rectangles join the pictures, so a text lying under a button is reported like one
        // under an image.
        if (!special)
            if (CDrawBlock* block = pane.GetDrawBlock(i))
                for (const CRect* button : {&block->m_rcButton0, &block->m_rcButton1, &block->m_rcButton2, &block->m_rcButton3})
                    if (!button->IsRectEmpty())
                        drawing.pictures << button->ToQRect();
        view.leftAxis = AxisRect(left);
        view.rightAxis = AxisRect(right);
        // The block grows by its axes so that axis labels fall inside it, both for the search by
        // centre below and for the check against running out of the block.
        view.rect |= view.leftAxis;
        view.rect |= view.rightAxis;
        drawing.blocks << view;
        AddFloatingLabels(right, i, drawing.texts);
    }
    // Without a bitmap the picture stays empty, and ChartFaults skips the check against its edges.
    if (const CGlobalMemDC* memDC = pane.GetMemDC(); memDC && memDC->GetMemDCHBitmap())
        drawing.picture = memDC->GetMemDCHBitmap()->rect();

    drawing.bars.resize(drawing.blocks.size());
    qsizetype nextStep = 0;
    QString step, arguments;
    int stepBlock = -1;
    for (qsizetype r = 0; r < records.size(); ++r) {
        // The last step that starts at or before record r owns it. With starts 0, 0 and 5, record
        // 0 passes over the first step, which drew nothing, records 0 to 4 go to the second and
        // record 5 to the third. Records before the first start keep an empty step and block -1.
        while (nextStep < steps.size() && steps.at(nextStep).record <= r) {
            step = steps.at(nextStep).step;
            arguments = steps.at(nextStep).arguments;
            stepBlock = steps.at(nextStep).block;
            ++nextStep;
        }
        const PaintRecord& record = records.at(r);
        // The bars: bodies, wicks and volume bars.
        const bool bars = step == u"DrawCandleChart" || step == u"DrawVolumeBarChart" || step == u"DrawCompareCandle";
        if (bars && stepBlock >= 0 && stepBlock < drawing.bars.size()) {
            // A shape without a brush is only an outline and does not count as a bar; lines do,
            // since wicks are drawn with them.
            if ((record.kind == PaintRecord::Rect || record.kind == PaintRecord::Polygon) && record.brush.style() != Qt::NoBrush)
                drawing.bars[stepBlock] << (record.kind == PaintRecord::Rect ? record.rect : record.points.boundingRect());
            else if (record.kind == PaintRecord::Line || record.kind == PaintRecord::Polyline)
                drawing.bars[stepBlock] << record.points.boundingRect().adjusted(0, 0, 1, 1);
        }
        if (record.kind == PaintRecord::Image)
            drawing.pictures << record.rect;
        if (record.kind != PaintRecord::Text || record.text.trimmed().isEmpty())
            continue;
        ChartText text;
        text.text = record.text;
        text.box = record.rect;
        // An empty clip tells ChartFaults that there is no clip to check against.
        text.clip = record.clipped ? record.clip.boundingRect() : QRect();
        text.step = step;
        // The centre decides the block; if rectangles overlap, the last block that holds it wins.
        for (int b = 0; b < drawing.blocks.size(); ++b)
            if (drawing.blocks.at(b).rect.contains(record.rect.center()))
                text.block = b;
        // A text standing in another block than the one being drawn loses its step name, so the
        // checks tied to a step pass over it.
        if (text.block != stepBlock) {
            text.step.clear();
        } else if (step == u"DrawLabels") {
            // The arguments "120,80" give a maximum of 120 and a minimum of 80. If either fails to
            // parse, the text stays unranged and the axis range check ignores it.
            bool maxOk = false, minOk = false;
            text.rangeMax = arguments.section(u',', 0, 0).toDouble(&maxOk);
            text.rangeMin = arguments.section(u',', 1, 1).toDouble(&minOk);
            text.ranged = maxOk && minOk;
        }
        drawing.texts << text;
    }
    return drawing;
}

namespace {

// Position and size for a fault message, as in "12,40 30x14".
QString Where(const QRect& box)
{
    return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

QString Named(const ChartText& text)
{
    // The row separator "@" is shown as "|". Both values go into one arg call, so a percent sign
    // in the text, such as "%2", is not taken for a placeholder.
    return QStringLiteral("\"%1\" at %2").arg(QString(text.text).replace(u'@', u'|'), Where(text.box));
}

// Two boxes that share more than a sliver: texts drawn in them cover each other's letters.
bool Overlap(const QRect& a, const QRect& b)
{
    // Both directions must share at least 3 pixels: boxes that overlap by 2 columns over their
    // full height still pass.
    const QRect both = a.intersected(b);
    return both.width() >= 3 && both.height() >= 3;
}

// Inside, give or take the pixel or two a text's line height adds below its letters.
bool Holds(const QRect& outer, const QRect& inner)
{
    // For an outer box of rows 0 to 49, a text reaching row 51 is inside and one reaching row 52
    // is not.
    return outer.adjusted(-2, -2, 2, 2).contains(inner);
}

// The number a value label shows ("43,000", "1.5", "-20"); nothing for other texts.
std::optional<double> LabelValue(const QString& text)
{
    // The whole text must be a number: "43,000" becomes 43000, while "12%" gives nothing. The
    // commas are dropped without checking their grouping.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9][0-9,]*(\\.[0-9]+)?$"));
    QString plain = text.trimmed();
    if (!number.match(plain).hasMatch())
        return std::nullopt;
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// An empty list means that no check found anything. The checks run independently, so one text can
// appear in several faults.
QStringList ChartFaults(const ChartDrawing& drawing)
{
    QStringList faults;
    const QList<ChartText>& texts = drawing.texts;
    // Looks anywhere in the text for letters or digits joined by an underscore, such as "AB_12";
    // an underscore at the very end does not match.
    static const QRegularExpression key(QStringLiteral("[A-Za-z0-9]+_[A-Za-z0-9_.%]*[A-Za-z0-9%.]"));
    for (const ChartText& text : texts)
        if (key.match(text.text).hasMatch())
            faults << QStringLiteral("resource key %1").arg(Named(text));

    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const ChartText& a = texts.at(i);
            const ChartText& b = texts.at(j);
            // Only an exact repeat is excused; the same text shifted by one pixel is reported as
            // an overlap.
            if (a.text == b.text && a.box == b.box)
                continue; // drawn twice in one place
            if (Overlap(a.box, b.box))
                faults << QStringLiteral("%1 and %2 overlap").arg(Named(a), Named(b));
        }

    for (const ChartText& text : texts)
        for (const QRect& picture : drawing.pictures)
            if (!text.floating && Overlap(picture, text.box)) {
                faults << QStringLiteral("%1 under the picture at %2").arg(Named(text), Where(picture));
                // One fault per text is enough, however many pictures cover it.
                break;
            }

    for (const ChartText& text : texts) {
        if (!drawing.picture.isEmpty() && !Holds(drawing.picture, text.box))
            faults << QStringLiteral("%1 runs out of the picture").arg(Named(text));
        else if (!text.clip.isEmpty() && !Holds(text.clip, text.box))
            faults << QStringLiteral("%1 cut by its clip %2").arg(Named(text), Where(text.clip));
        // A text in no known block has only the picture and clip checks.
        if (text.block < 0 || text.block >= drawing.blocks.size())
            continue;
        const ChartBlockView& block = drawing.blocks.at(text.block);
        if (!Holds(block.rect, text.box))
            faults << QStringLiteral("%1 runs out of its block %2").arg(Named(text), Where(block.rect));
        // A text stands in the block's chart area or in one of its axes, not across.
        QRect area = block.rect;
        // The chart area is what the axes leave over: with a block of columns 0 to 299, a left
        // axis on 0 to 49 and a right one on 250 to 299, it spans 50 to 249.
        if (!block.leftAxis.isEmpty())
            area.setLeft(qMax(area.left(), block.leftAxis.right() + 1));
        if (!block.rightAxis.isEmpty())
            area.setRight(qMin(area.right(), block.rightAxis.left() - 1));
        // Counts how many of the three regions the text shares at least 3 by 3 pixels with;
        // touching a neighbour by a pixel or two is allowed.
        int regions = 0;
        for (const QRect& region : {area, block.leftAxis, block.rightAxis})
            regions += !region.isEmpty() && Overlap(region, text.box) ? 1 : 0;
        if (regions > 1)
            faults << QStringLiteral("%1 runs across the border of the value axis").arg(Named(text));
    }

    // Value-axis labels lie within the range the axis was given, give or take one step
    // (the run may draw one label past the bottom).
    for (const ChartText& text : texts) {
        const std::optional<double> value = text.ranged ? LabelValue(text.text) : std::nullopt;
        if (!value)
            continue;
        // Starts as the full range, which a lone label keeps as its tolerance, and shrinks to the
        // smallest gap to another label of the same range. Equal values are skipped, or the step
        // would fall to 0. For a range of 80 to 120 labelled every 10, values from 70 to 130 pass
        // and 65 is a fault.
        double step = text.rangeMax - text.rangeMin;
        for (const ChartText& other : texts)
            if (&other != &text && other.ranged && other.rangeMax == text.rangeMax && other.rangeMin == text.rangeMin)
                if (const std::optional<double> next = LabelValue(other.text); next && *next != *value)
                    step = qMin(step, std::fabs(*next - *value));
        if (*value < text.rangeMin - step || *value > text.rangeMax + step)
            faults << QStringLiteral("axis label %1 outside the axis's range %2 to %3")
                          .arg(Named(text))
                          .arg(text.rangeMin, 0, 'g', 10)
                          .arg(text.rangeMax, 0, 'g', 10);
    }

    // The bracket that closes a title's change stands on the change's line, not at the start
    // of a line of its own.
    for (const ChartText& text : texts) {
        if (text.step != u"DrawBlockTitle" || !text.text.startsWith(u')'))
            continue;
        // A title text of the same block with the same top edge and further to the left counts as
        // the line the bracket closes.
        const bool afterAnother = std::any_of(texts.begin(), texts.end(), [&](const ChartText& other) {
            return &other != &text && other.step == u"DrawBlockTitle" && other.block == text.block
                   && other.box.top() == text.box.top() && other.box.left() < text.box.left();
        });
        if (!afterAnother)
            faults << QStringLiteral("%1 opens a title line apart from the change it closes").arg(Named(text));
    }

    // The highest and lowest marks, the titles and the same-time volume line stand beside
    // or above the bars, not on them.
    static const QStringList besideTheBars = {QStringLiteral("DrawMaxMinValue"), QStringLiteral("DrawMaxMinData"),
                                              QStringLiteral("DrawBlockTitle"), QStringLiteral("DrawSameTimeVolumeRate")};
    for (const ChartText& text : texts) {
        if (!besideTheBars.contains(text.step) || text.block < 0 || text.block >= drawing.bars.size())
            continue;
        // Only the shared height needs 3 pixels, unlike in Overlap, because a wick may be a single
        // pixel wide and must still count.
        for (const QRect& bar : drawing.bars.at(text.block))
            if (const QRect both = bar.intersected(text.box); !both.isEmpty() && both.height() >= 3) {
                faults << QStringLiteral("%1 drawn over the bar at %2").arg(Named(text), Where(bar));
                break;
            }
    }
    return faults;
}

// Draws the whole pane and returns the records from the step's first report up to this block's
// next report of any step. Only the block's own callback is hooked, so whatever else is drawn in
// between is included. The result is empty if the step is never reported.
QList<PaintRecord> RecordBlockStep(CBasicBlock& pane, CDrawBlock& block, const QString& step)
{
    // -1 stands for "not seen yet", since 0 is a valid record position.
    qsizetype from = -1, to = -1;
    const RecordingPaintDevice* device = nullptr;
    // The first matching line sets the start and the line after it sets the end; once both are
    // set, a repeat of the step changes nothing.
    block.m_fnDrawTrace = [&](const QString& line) {
        const qsizetype at = device ? device->records.size() : 0;
        if (from >= 0 && to < 0)
            to = at;
        else if (from < 0 && line.left(line.indexOf(u'(')) == step)
            from = at;
    };
    const QList<PaintRecord> records = RecordPaneDraw(pane, [&](const RecordingPaintDevice& d) { device = &d; });
    block.m_fnDrawTrace = nullptr;
    if (from < 0)
        return {};
    // A start of 12 and an end of 20 give the eight records 12 to 19; without a later report the
    // step runs to the end of the recording.
    return records.mid(from, (to < 0 ? records.size() : to) - from);
}
