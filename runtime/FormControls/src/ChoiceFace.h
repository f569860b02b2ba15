#pragma once

#include "platform/WinGeometry.h"

#include <QImage>
#include <QString>

class CBitmapRes;
class CCtrlBase;
class CPrintInfo;
class QPainter;

// The face shared by the check box and the radio button: a mark picture (one cell of a
// strip of five) at the left edge, centred vertically, and the text beside it.
namespace formcontrols {

// Cells of the mark strip.
enum ChoiceCell : int {
    kCellUnchecked = 0,
    kCellHover = 1,
    kCellChecked = 2,
    kCellCheckedDisabled = 3,
    kCellUncheckedDisabled = 4,
};
constexpr int kChoiceCellCount = 5;
// The side of one cell of the built-in strips.
constexpr int kChoiceCellSize = 14;

enum class ChoiceMark { Box, Round };

// The strip drawn when the theme has no picture: five cells of 14 pixels, magenta around
// the mark.
QImage BuiltInMarkStrip(ChoiceMark mark);

// On screen: the cell as a square of `cellSize` zoomed by the form, the text moved right by
// (cellSize + 4) x the display scale zoomed by the form, one line centred vertically or
// several at each backslash-n, and the focus mark around the text when `focused`.
void PaintChoiceFace(QPainter* dc, CCtrlBase& ctrl, const CRect& client, const CBitmapRes& image, int cellSize,
                     int cell, const QString& text, int align, bool focused);

// The place of the control's print rectangle on the page being printed, with the font
// scaled for the report selected; false when the control is hidden or prints on another
// page (it prints on the page of its bottom unless printAll).
bool ChoicePrintTarget(CCtrlBase& ctrl, QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int printAll,
                       CRect& target);

// In a report: the same with the print scale in place of the zoom and the display scale.
void PrintChoiceFace(QPainter* dc, const CRect& target, const CBitmapRes& image, int cellSize, int cell,
                     const QString& text, int align, double scale);

} // namespace formcontrols
