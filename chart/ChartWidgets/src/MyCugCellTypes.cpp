/*
 * Draws four kinds of grid cell: one with arrows, marks and a sort sign, one with its own back
 * colour, one with a thin strength strip and one with a progress bar. Each OnDraw works from back
 * to front: DrawCellBackground fills the cell and yields the text colour, then come the cell's own
 * shapes, the text and the border. What to draw is read from the cell at every call, as properties
 * or as its text, and nothing is kept between calls.
 */
#include "ChartWidgets/MyCugCellTypes.h"

#include "platform/GdiColor.h"

#include <QPainter>
#include <QPolygon>

namespace {

QColor PropertyColour(const CUGCell* cell, int key, COLORREF fallback)
{
    // The value is a COLORREF, laid out as 0x00BBGGRR, so the fallback 0x0000FF used below means
    // red, not blue.
    return ColorFromRef(COLORREF(cell->GetProperty(key, fallback)));
}

} // namespace

// ---- multi-mark

QString UGCTMulti::GetName() const
{
    return QStringLiteral("MultiMark");
}

void UGCTMulti::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    // Width already taken by signs on the left. Each sign adds its own share, and DrawText gets
    // the total so that the text starts after them.
    int offset = 0;
    const int middle = rect.center().y();
    dc->setPen(Qt::NoPen);
    if (cell->GetProperty(MULTICT_ARROWTYPE, -1) == MULTICT_ARROW_SELECTED) {
        dc->setBrush(text);
        dc->drawPolygon(QPolygon({QPoint(rect.left() + 3, middle - 4), QPoint(rect.left() + 7, middle),
                                  QPoint(rect.left() + 3, middle + 4)}));
        offset += 9;
    }
    // The same property as above, so a cell shows either the selection arrow or a rise/fall arrow.
    // The offset is therefore 0, 9 or 11 at this point.
    const long long arrow = cell->GetProperty(MULTICT_ARROWTYPE, -1);
    if (arrow == MULTICT_ARROW_RISE || arrow == MULTICT_ARROW_FALL) {
        dc->setBrush(text);
        const int x = rect.left() + 3;
        if (arrow == MULTICT_ARROW_RISE)
            dc->drawPolygon(QPolygon({QPoint(x, middle + 3), QPoint(x + 8, middle + 3), QPoint(x + 4, middle - 3)}));
        else
            dc->drawPolygon(QPolygon({QPoint(x, middle - 3), QPoint(x + 8, middle - 3), QPoint(x + 4, middle + 3)}));
        offset += 11;
    }
    const long long mark = cell->GetProperty(MULTICT_MARKTYPE, -1);
    if (mark >= MULTICT_MARK_FIRST && mark <= MULTICT_MARK_THIRD) {
        dc->setBrush(PropertyColour(cell, MULTICT_MARKCOLOR, 0x0000FF));
        // After a rise arrow the offset is 11, so the box starts at left + 13, clear of the arrow
        // that ends at left + 11.
        const QRect box(rect.left() + 2 + offset, middle - 3, 7, 7);
        if (mark == MULTICT_MARK_FIRST)
            dc->drawRect(box);
        else if (mark == MULTICT_MARK_SECOND)
            dc->drawEllipse(box);
        else
            dc->drawPolygon(QPolygon({QPoint(box.center().x(), box.top()), QPoint(box.right(), box.center().y()),
                                      QPoint(box.center().x(), box.bottom()), QPoint(box.left(), box.center().y())}));
        offset += 10;
    }
    QRect textRect = rect;
    // Sort signs share the property with the marks but sit at the right edge. With right = 99 the
    // sign spans 90 to 96 and the text has to end at 88.
    if (mark == MULTICT_SORT_DESCENDING || mark == MULTICT_SORT_ASCENDING) {
        const int x = rect.right() - 9;
        dc->setBrush(text);
        if (mark == MULTICT_SORT_DESCENDING)
            dc->drawPolygon(QPolygon({QPoint(x, middle - 2), QPoint(x + 6, middle - 2), QPoint(x + 3, middle + 2)}));
        else
            dc->drawPolygon(QPolygon({QPoint(x, middle + 2), QPoint(x + 6, middle + 2), QPoint(x + 3, middle - 2)}));
        textRect.setRight(x - 2);
    }
    // Without this reset the alarm rectangle below would be filled and would cover the text.
    dc->setBrush(Qt::NoBrush);
    DrawText(dc, textRect, offset, cell, text);
    if (cell->GetProperty(MULTICT_ALARMSTATE, 0)) {
        dc->setPen(PropertyColour(cell, MULTICT_COMPARECOLOR, 0x0000FF));
        // An outline reaches one pixel past the rectangle's width and height, hence -2 on the far
        // sides: the frame stays one pixel inside the cell on each side.
        dc->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    DrawBorder(dc, rect, cell);
}

// ---- chart

QString UGCTChart::GetName() const
{
    return QStringLiteral("Chart");
}

void UGCTChart::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int)
{
    QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    // A selected cell skips its own colour, which would otherwise hide the selection fill.
    if (!selected && cell->HasProperty(CHARTCT_BACKCOLOR))
        DrawBackground(dc, rect, PropertyColour(cell, CHARTCT_BACKCOLOR, 0xFFFFFF));
    DrawText(dc, rect, 0, cell, text);
    DrawBorder(dc, rect, cell);
}

// ---- strength

QString UGCTStrength::GetName() const
{
    return QStringLiteral("Strength");
}

void UGCTStrength::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    bool ok = false;
    const double strength = QString(cell->GetText()).remove(QLatin1Char(',')).toDouble(&ok);
    if (ok) {
        // Full width stands for 200. In a cell 104 wide, 150 gives 0.75 * 100 = 75 pixels;
        // negative values give 0 and values above 200 stay at full width.
        const int width = int(qBound(0.0, strength / 200.0, 1.0) * (rect.width() - 4));
        dc->fillRect(QRect(rect.left() + 2, rect.bottom() - 3, width, 2),
                     strength >= 100 ? QColor(220, 0, 0) : QColor(0, 0, 220));
    }
    DrawText(dc, rect, 0, cell, text);
    DrawBorder(dc, rect, cell);
}

// ---- progress

QString CUGAdvProgressType::GetName() const
{
    return QStringLiteral("AdvProgress");
}

void CUGAdvProgressType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected,
                                int)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    bool ok = false;
    const double percent = QString(cell->GetText()).remove(QLatin1Char('%')).remove(QLatin1Char(',')).toDouble(&ok);
    if (ok) {
        // The bar is drawn before the text, which stays readable on top. In a cell 105 wide the
        // bar has 100 pixels, so "45%" fills 45; values outside 0 to 100 are clamped.
        const QRect bar = rect.adjusted(2, 3, -3, -4);
        dc->fillRect(QRect(bar.topLeft(), QSize(int(bar.width() * qBound(0.0, percent / 100.0, 1.0)), bar.height())),
                     ColorFromRef(m_bar));
    }
    DrawText(dc, rect, 0, cell, text);
    DrawBorder(dc, rect, cell);
}
