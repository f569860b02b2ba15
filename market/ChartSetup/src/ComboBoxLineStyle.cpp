/*
 * Lists the pen styles with the style number as item data, and draws each entry as a sample line
 * by looking that number up in kStyles.
 */
#include "ComboBoxLineStyle.h"

#include <QPainter>

namespace {

// The pen styles in their numbers' order: solid, dash, dot, dash-dot, dash-dot-dot.
constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

} // namespace

CComboBoxLineStyle::CComboBoxLineStyle(QWidget* parent) : CPickerComboBase(parent)
{
    Initialize();
}

CComboBoxLineStyle::~CComboBoxLineStyle() = default;

void CComboBoxLineStyle::AddEntries()
{
    for (int style = 0; style < int(std::size(kStyles)); ++style)
        addItem(QStringLiteral("%1 type").arg(style), style);
}

void CComboBoxLineStyle::DrawContent(QPainter& painter, const Item& item, const QColor&) const
{
    const int style = itemData(item.index).toInt();
    // Item data outside the table falls back to a solid line, which keeps the array access in
    // range.
    QPen pen(Qt::black, 1, style >= 0 && style < int(std::size(kStyles)) ? kStyles[style] : Qt::SolidLine);
    painter.setPen(pen);
    const QRect& r = item.rect;
    const int y = (r.top() + r.top() + r.height()) / 2;
    painter.drawLine(r.left() + 2, y, r.left() + r.width() - 2, y);
}
