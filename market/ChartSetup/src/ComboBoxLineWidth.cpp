/*
 * Lists the pen widths, with a sample line in the left half of each entry and its text in the
 * right half; the item data is used directly as the pen width.
 */
#include "ComboBoxLineWidth.h"

#include "platform/GdiColor.h"

#include <QPainter>

namespace {

constexpr int kWidths = 5;

} // namespace

CComboBoxLineWidth::CComboBoxLineWidth(QWidget* parent) : CPickerComboBase(parent)
{
    Initialize();
}

CComboBoxLineWidth::~CComboBoxLineWidth() = default;

void CComboBoxLineWidth::AddEntries()
{
    for (int width = 0; width < kWidths; ++width)
        addItem(QStringLiteral("%1 pt").arg(width), width);
}

void CComboBoxLineWidth::DrawContent(QPainter& painter, const Item& item, const QColor& text) const
{
    const QRect& r = item.rect;
    const int half = r.width() / 2;
    painter.setPen(item.enabled ? text : ColorFromRef(GetSysColor(kDisabledColour)));
    const QRect textRect(r.left() + 2 + half, r.top() + 2, r.width() - half - 2, r.height() - 2);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, itemText(item.index));
    // Width 0 is Qt's cosmetic pen: one pixel, as a zero-width GDI pen.
    const int width = itemData(item.index).toInt();
    // The flat cap stops the line at its end point, so a thick sample does not run on towards the
    // text.
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    const int top = r.top() + 2;
    const int bottom = r.top() + r.height() - 2;
    // With r.top() 0 and height 20, width 0 gives y = 10 and width 4 gives y = 8.
    const int y = (bottom - width + top) / 2;
    painter.drawLine(r.left() + 2, y, r.left() + half, y);
}
