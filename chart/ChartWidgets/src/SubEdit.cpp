/*
 * A line edit that remembers the place given to SetPlace and goes back to it when something moves
 * it.
 */
#include "ChartWidgets/SubEdit.h"

#include <QMoveEvent>
#include <QRegularExpressionValidator>

CSubEdit::CSubEdit(QWidget* parent) : QLineEdit(parent) {}

CSubEdit::~CSubEdit() = default;

void CSubEdit::SetPlace(int x, int y, int width)
{
    m_x = x;
    m_y = y;
    m_cx = width;
    setGeometry(x, y, width, height());
}

void CSubEdit::SetDigitsOnly(bool on)
{
    setValidator(on ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this) : nullptr);
}

// Whatever place a layout asks for, the edit stays over its cell.
void CSubEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    // The move event this call may raise finds the position already right and stops. A negative
    // m_x switches the pinning off.
    if (m_x >= 0 && (x() != m_x || y() != m_y || width() != m_cx))
        setGeometry(m_x, m_y, m_cx, height());
}
