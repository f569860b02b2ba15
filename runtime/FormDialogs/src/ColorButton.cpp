#include "ColorButton.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

CColorButton::CColorButton(bool radio, QWidget* parent) : QCheckBox(parent), m_radio(radio)
{
    if (m_Font.FromID(0))
        setFont(m_Font.GetFont());
    m_clrBack.FromID(0);
    m_clrText.FromID(1);
    // Radio buttons of one parent exclude each other.
    setAutoExclusive(radio);
}

int CColorButton::TextAreaLeft() const
{
    // The mark's width and an edge.
    return style()->pixelMetric(m_radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                                this)
           + 2;
}

QRect CColorButton::FocusRect() const
{
    const int left = TextAreaLeft();
    return QRect(QPoint(left, 2), QPoint(width() - 3, height() - 3));
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    const int markWidth = TextAreaLeft() - 2;
    const int markHeight = style()->pixelMetric(
        m_radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, this);
    option.rect = QRect(0, (height() - markHeight) / 2, markWidth, markHeight);
    painter.fillRect(QRect(0, 0, TextAreaLeft(), height()), palette().window());
    painter.drawPrimitive(m_radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, option);

    const int left = TextAreaLeft();
    painter.fillRect(QRect(left, 0, width() - left, height()), m_clrBack.GetQColor());
    if (hasFocus()) {
        // A dotted rectangle, as the system draws focus, over the text area only.
        painter.setPen(QPen(m_clrText.GetQColor(), 1, Qt::DotLine));
        painter.drawRect(FocusRect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(m_clrText.GetQColor());
    painter.drawText(QRect(left + 2, 0, width() - left - 2, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());
}

bool CColorButton::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void CColorButton::nextCheckState()
{
    // A radio button is only ever switched on by a click.
    if (m_radio)
        setChecked(true);
    else
        QCheckBox::nextCheckState();
}
