/*
 * Paints the drop-down rows straight from the picker's code and name lists. The model supplies
 * just the index into those lists, kept under Qt::UserRole, while colours, font and row height are
 * asked of the picker at each call, so a changed property needs no update here.
 */
#include "CodeItemDelegate.h"

#include "CodePicker/StockCodeComboImpl.h"
#include "platform/GdiColor.h"

#include <QPainter>

// The picker is also the QObject parent and so deletes the delegate with itself.
CCodeItemDelegate::CCodeItemDelegate(CStockCodeComboImpl* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

void CCodeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QColor back;
    QColor text;
    if (!m_pCombo->isEnabled()) {
        back = ColorFromRef(GetSysColor(COLOR_BTNFACE));
        text = ColorFromRef(GetSysColor(COLOR_WINDOWTEXT));
    } else if (option.state & QStyle::State_Selected) {
        back = ColorFromRef(GetSysColor(COLOR_HIGHLIGHT));
        // Inverts the highlight colour for contrast; the mask clears the top byte, which holds no
        // colour: 0x00D77800 becomes 0x002887FF.
        text = ColorFromRef(~GetSysColor(COLOR_HIGHLIGHT) & 0x00FFFFFF);
    } else {
        back = ColorFromRef(m_pCombo->m_BackColor);
        text = ColorFromRef(m_pCombo->m_ForeColor);
    }
    painter->save();
    painter->fillRect(option.rect, back);
    painter->setPen(text);
    painter->setFont(m_pCombo->font());
    const int row = index.data(Qt::UserRole).toInt();
    QRect place = option.rect.adjusted(2, 0, 0, 0);
    // value() gives an empty string for an index outside the list, so such a row is painted blank.
    painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_pCombo->Codes().value(row));
    place.setLeft(place.left() + 100);
    painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_pCombo->Names().value(row));
    painter->restore();
}

QSize CCodeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The extra 100 pixels make room for the name column, which the base class does not know of.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + 100, m_pCombo->ItemHeightZoomed());
}
