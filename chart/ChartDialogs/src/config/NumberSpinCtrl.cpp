/*
 * Steps the number in a text field by arrow buttons or the Up and Down keys. Both ways lead to
 * Step, which reads the field's text afresh, adds the step, clamps it to the range and writes it
 * back. The field's text is the only store of the number, so typed and stepped values cannot drift
 * apart.
 */
#include "config/NumberSpinCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace chart_dialogs {

// Text after the digits is ignored: " -12px" gives -12, and "px" gives 0.
int LeadingWholeNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Accumulated in 64 bits and stopped at the int limits, so a long run of digits
    // cannot overflow.
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // The limit is one above INT_MAX so that "-2147483648" still reaches INT_MIN exactly;
        // larger values are clamped below.
        if (value > qint64(INT_MAX) + 1)
            break;
    }
    if (negative)
        value = -value;
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

} // namespace chart_dialogs

CNumberSpinCtrl::CNumberSpinCtrl(QWidget* parent) : QWidget(parent)
{
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus in the field.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

CNumberSpinCtrl::~CNumberSpinCtrl() = default;

void CNumberSpinCtrl::SetBuddy(QLineEdit* buddy)
{
    // The field is not owned. If it is destroyed before this control, call SetBuddy(nullptr)
    // first.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void CNumberSpinCtrl::SetRange32(int low, int high)
{
    // Limits may come in either order. The field's text stays as it is until the next step.
    m_low = std::min(low, high);
    m_high = std::max(low, high);
}

void CNumberSpinCtrl::Step(int delta)
{
    if (!m_buddy || !isEnabled() || !m_buddy->isEnabled())
        return;
    // The sum is 64-bit, so a step up from INT_MAX cannot overflow. With range 0 to 100, a typed
    // 250 stepped down becomes 249 and is written as 100.
    const qint64 next = qint64(chart_dialogs::LeadingWholeNumber(m_buddy->text())) + delta;
    m_buddy->setText(QString::number(std::clamp<qint64>(next, m_low, m_high)));
}

bool CNumberSpinCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even when Step changes nothing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CNumberSpinCtrl::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: height 13 splits into 6 and 7.
    m_down->setGeometry(0, half, width(), height() - half);
}
