/*
 * Holds a whole number that clicks and the arrow keys step, and mirrors it in the buddy edit. Both
 * input handlers go through Step, which takes the current value from GetPos, adds the delta and
 * hands the sum to SetPos, where it is clamped and shown.
 */
#include "compact/SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    // Swapped bounds are put in order because std::clamp in SetPos needs lower <= upper. The held
    // position is not clamped again until the next SetPos.
    m_nLower = std::min(lower, upper);
    m_nUpper = std::max(lower, upper);
}

void CSpinButtonCtrl::SetPos(int pos)
{
    m_nPos = std::clamp(pos, m_nLower, m_nUpper);
    if (m_pBuddy)
        m_pBuddy->setText(QString::number(m_nPos));
}

int CSpinButtonCtrl::GetPos() const
{
    if (m_pBuddy) {
        bool ok = false;
        const int typed = m_pBuddy->text().trimmed().toInt(&ok);
        // Typed text is returned unclamped: with a range of 0 to 10, a typed 50 comes back as 50,
        // and Step(1) then stores 10.
        if (ok)
            return typed;
    }
    return m_nPos;
}

void CSpinButtonCtrl::Step(int delta)
{
    if (!isEnabled())
        return;
    if (m_onDelta)
        m_onDelta(delta);
    SetPos(GetPos() + delta);
}

void CSpinButtonCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    Step(event->position().y() < height() / 2.0 ? 1 : -1);
}

void CSpinButtonCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Step(1);
    else if (event->key() == Qt::Key_Down)
        Step(-1);
    else
        QWidget::keyPressEvent(event);
}

void CSpinButtonCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 21 splits into 10 and 11.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = halves[i];
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        style()->drawPrimitive(arrows[i], &option, &painter, this);
    }
}
