// The quick menu panel's picture: strips, the group header and the current group's rows.
#include "ScreenShell/QuickMenuBar.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The bottom strip is a strip of four images; the first is shown.
constexpr int kQuickBottomCells = 4;
// The strip under the rows is the background made darker by this much.
constexpr COLORREF kQuickBottomShade = 0x1B1B1B;

// A downward triangle filling the lower part of the rectangle's right side.
void drawDropTriangle(QPainter* painter, const QRect& box)
{
    // Half the shorter side, but at least 3 pixels. A box of 20 by 12 gives a triangle 6 wide and
    // 3 high, 7 from the left and 4 from the top.
    const int size = qMax(3, qMin(box.width(), box.height()) / 2);
    const int left = box.left() + (box.width() - size) / 2;
    const int top = box.top() + (box.height() - size / 2) / 2;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPolygon(QPolygon({QPoint(left, top), QPoint(left + size, top), QPoint(left + size / 2, top + size / 2)}));
    painter->restore();
}

} // namespace

// The y where the header row's block begins: below the title, the scaled grip of 16 and the band
// image. paintEvent counts all rows from here.
int CQuickMenuBar::RowsTop() const
{
    const int bandTop = Scaled(16) + m_bmpTitle.GetHeight();
    return bandTop + Scaled(m_bmpBand.GetHeight());
}

void CQuickMenuBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double f = CMemoryImpl::m_fdpi;
    const int w = width();
    const COLORREF back = m_crBack;
    FillSolidRect(&painter, 0, 0, w, height(), back);
    m_bmpTitle.Draw(&painter, QPoint(0, 0));

    // The dotted grip under the title strip.
    const QColor dots = ColorFromRef(m_crLine);
    const int dotsY = Scaled(6) + m_bmpTitle.GetHeight();
    painter.setPen(dots);
    // Two dotted lines, every second pixel. At a scale of 1, x runs from 6 to 58.
    for (int x = 6; x < Scaled(64) - 5; x += 2) {
        painter.drawPoint(x, dotsY);
        painter.drawPoint(x, dotsY + 2);
    }
    m_bmpBand.Draw(&painter, QPoint(0, Scaled(16) + m_bmpTitle.GetHeight()));

    const int rowsTop = RowsTop();
    const int rowHeight = EntryHeight();
    // A row is hot when it contains the middle of the hot zone, so the zone and the painted row
    // need not match to the pixel. Without a hot zone the point (-1, -1) lies in no row.
    const QPoint hotCentre = m_rcHot.isNull() ? QPoint(-1, -1) : m_rcHot.center();
    painter.setFont(m_font.GetFont());
    const auto rowColours = [&](const QRect& row, COLORREF* fill, COLORREF* text) {
        const bool hot = row.contains(hotCentre);
        *fill = hot ? COLORREF(m_crHotBack) : back;
        *text = hot ? COLORREF(m_crHotText) : COLORREF(m_crText);
    };

    const QRect header(0, rowsTop + 1, w, rowHeight - 1);
    FillSolidRect(&painter, header.x(), header.y(), header.width(), header.height(), m_crHotBack);
    COLORREF fill = back;
    COLORREF text = m_crText;
    rowColours(header, &fill, &text);
    FillSolidRect(&painter, header.x(), header.y(), header.width(), header.height(), fill);
    // Holds the y just below the last row drawn. Each further row starts one pixel lower, and the
    // bottom strip follows from it, also when there is no group.
    int last = rowsTop + rowHeight;
    if (const _tag_QMenuGrp_cfg* group = GetGroup(m_nCurGroup)) {
        SetTextColor(&painter, text);
        RECT name{Scaled(4), rowsTop + 1 + Scaled(9), w, rowsTop + rowHeight};
        DrawText(&painter, group->strName, &name, DT_LEFT | DT_TOP);
        // A RECT's right and bottom lie outside it, while QRect's two-point constructor includes
        // its second corner, hence the minus one.
        QRect box = QRect(QPoint(name.left, name.top), QPoint(name.right - 1, name.bottom - 1));
        // Moves the box to about the last fifth of the header. At a scale of 1 and a width of 64,
        // the left side is 60 / 5 * 4 = 48.
        box.setLeft(int((w - Scaled(4)) * f / 5) * 4);
        box.setBottom(box.bottom() - int(box.height() / 3 * f));
        drawDropTriangle(&painter, box);

        for (const auto& entry : group->arrMenu) {
            // With a row height of 30 the rows start 31 pixels apart, leaving a line of the
            // panel's background between them.
            const QRect row(0, last + 1, w, rowHeight);
            rowColours(row, &fill, &text);
            FillSolidRect(&painter, row.x(), row.y(), row.width(), row.height(), fill);
            SetTextColor(&painter, text);
            RECT label{12, row.y() + (rowHeight - 12) / 2, w, row.y() + rowHeight};
            DrawText(&painter, entry->strLabel, &label, DT_VCENTER);
            last = row.y() + rowHeight;
        }
    }

    const int stripTop = last + 1;
    // The shade is subtracted from the whole colour word at once. Each colour part of the
    // background has to be at least 0x1B, or the subtraction borrows from the part next to it.
    FillSolidRect(&painter, 0, stripTop, w, height() - stripTop, COLORREF(back - kQuickBottomShade));
    // One of the four cells, centred in the panel: an image 160 wide at a scale of 1 has cells of
    // 40, drawn at x 12.
    const int cellWidth = int(m_bmpBottom.GetWidth() * f / kQuickBottomCells);
    m_bmpBottom.Draw(&painter, 0, QPoint((Scaled(64) - cellWidth) / 2, stripTop), 0, 0, kQuickBottomCells);
}
