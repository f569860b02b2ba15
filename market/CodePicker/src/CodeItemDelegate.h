#pragma once

#include <QStyledItemDelegate>

class CStockCodeComboImpl;

// Draws the rows of the picker's drop-down as the owner does: the code 2 pixels from the
// left, the name 100 pixels further, one line each, at the picker's item height.
class CCodeItemDelegate : public QStyledItemDelegate {
public:
    explicit CCodeItemDelegate(CStockCodeComboImpl* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CStockCodeComboImpl* m_pCombo;
};
