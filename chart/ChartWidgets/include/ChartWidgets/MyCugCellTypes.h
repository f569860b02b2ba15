#pragma once

#include "GridKit/UGCellType.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

// The cell types the chart's grid (MyCug) registers beside the grid kit's own. Their
// settings are properties of the cell (CUGCell::SetProperty with the keys below), so that
// they move with the rows when the grid is sorted.

// Keys of the cell properties.
enum : int {
    MULTICT_MARKTYPE = 1,     // -1 or not set: none; 101-103 the three marks; 301/302 sort marks
    MULTICT_ARROWTYPE = 2,    // -1 or not set: none; 205 the selected-row marker
    MULTICT_ALARMSTATE = 3,   // non-zero: the cell is framed in the compare colour
    MULTICT_MARKCOLOR = 4,    // COLORREF of the marks
    MULTICT_COMPARECOLOR = 5, // COLORREF of the alarm frame
    MULTICT_TOOLTIPSTATE = 6, // kept for the owners
    CHARTCT_BACKCOLOR = 7,    // COLORREF of the chart cell's background
};

// Values of the mark and arrow properties.
enum : int {
    MULTICT_MARK_FIRST = 101,
    MULTICT_MARK_SECOND = 102,
    MULTICT_MARK_THIRD = 103,
    MULTICT_ARROW_RISE = 201,  // a filled triangle pointing up, in the text colour
    MULTICT_ARROW_FALL = 202,  // pointing down
    MULTICT_ARROW_SELECTED = 205,
    MULTICT_SORT_DESCENDING = 301,
    MULTICT_SORT_ASCENDING = 302,
};

// A cell with marks: one of three marks at its left in the mark colour, the selected-row
// arrow or a rising or falling sign, a sort triangle at its right (pointing down for descending, up for ascending) and
// an alarm frame in the compare colour, around its text.
class KAVRA_EXPORT UGCTMulti : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
};

// A cell drawn on its own chart background colour (CHARTCT_BACKCOLOR) where it has one.
class KAVRA_EXPORT UGCTChart : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
};

// A strength figure ("123.45"): the number with a bar under it whose length is the number
// over 200 (a strength of 100 fills half the cell), red above 100 and blue below.
class KAVRA_EXPORT UGCTStrength : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
};

// A progress bar of the cell's number (0-100 per cent) in the bar colour, with the text
// over it.
class KAVRA_EXPORT CUGAdvProgressType : public CUGCellType {
public:
    explicit CUGAdvProgressType(COLORREF bar = 0xC08040) : m_bar(bar) {}
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;

private:
    COLORREF m_bar;
};
