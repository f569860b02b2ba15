#include "InPlaceEditors.h"

#include <QKeyEvent>

CListEditCtrl::CListEditCtrl(QWidget* parent, int row, int column, const QString& initial)
    : QLineEdit(parent), m_nRow(row), m_nColumn(column), m_strInitial(initial)
{
    setFrame(true);
}

void CListEditCtrl::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->text().isEmpty() || !parentWidget())
        return;
    // Grow with the text, never past the right edge of the grid's client area.
    const int wanted = fontMetrics().horizontalAdvance(text()) + 5 + (width() - contentsRect().width());
    const int room = parentWidget()->width() - x();
    if (wanted > width())
        resize(qMin(wanted, room), height());
}

CComboInListView::CComboInListView(QWidget* parent, int row, int column, const QStringList& choices)
    : QComboBox(parent), m_nRow(row), m_nColumn(column), m_choices(choices)
{
    addItems(m_choices);
    setMaxVisibleItems(11);
}
