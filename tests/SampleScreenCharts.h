#pragma once

// What a chart pane of a sample screen shows, read through its own drawing: one draw of
// the pane recorded (every text with its box, the clip it was drawn in and the step of the
// block's drawing pass that drew it), the floating last-value labels drawn on the window,
// and the blocks' rectangles, axes and ranges; and the faults a trader would see in it.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "PaintRecorder.h"

class CBasicBlock;
class CDrawBlock;
class QWidget;

struct ChartText {
    QString text;
    QRect box;        // where it is drawn, in the pane's picture
    QRect clip;       // the clip it was drawn in; empty when it was not clipped
    int block = -1;   // the block whose rectangle holds the text's centre; -1 for none
    QString step;     // the step of that block's drawing pass that drew it ("DrawYLayer")
    bool floating = false; // a last-value label window drawn over the picture
    // A value-axis label: the range its axis was given at the draw.
    bool ranged = false;
    double rangeMax = 0, rangeMin = 0;
};

struct ChartBlockView {
    QRect rect;              // the block with its axes
    QRect leftAxis, rightAxis; // empty when the block has none
};

struct ChartDrawing {
    QRect picture;
    QList<ChartText> texts;
    QList<ChartBlockView> blocks;
    // The boxes of the filled bars and bodies each block drew (volume bars, candles).
    QList<QList<QRect>> bars;
    // The pictures drawn over the pane (the blocks' buttons).
    QList<QRect> pictures;
};

// One draw of the pane read back; the pane's picture is left as it was.
ChartDrawing ReadChartDrawing(CBasicBlock& pane);

// The chart panes a window holds: those of its chart windows.
QList<CBasicBlock*> ChartPanesIn(QWidget* window);

// What one step of a block's drawing pass (by its trace name, "DrawSignalOscBar" say) puts on
// the pane's picture in one full draw: the records from where that step begins to where the
// block's next step begins, or to the end of the draw. Empty when the step did not run.
QList<PaintRecord> RecordBlockStep(CBasicBlock& pane, CDrawBlock& block, const QString& step);

// What is wrong with a chart as a trader sees it: texts that look like resource keys,
// texts over one another, texts cut by their clip or by the border of the region they
// stand in, value-axis labels outside the range of the axis, and a block's high or low
// label, titles or same-time volume line drawn over its bars, and a title's closing bracket
// parted from the change it closes.
QStringList ChartFaults(const ChartDrawing& drawing);
