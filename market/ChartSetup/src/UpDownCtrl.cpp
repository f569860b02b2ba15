/*
 * Builds two auto-repeating arrow buttons and turns each click into a signed delta for the host's
 * handler, sized by the time read from m_held.
 */
#include "UpDownCtrl.h"

#include <QToolButton>
#include <QVBoxLayout>

CUpDownCtrl::CUpDownCtrl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pUp = new QToolButton(this);
    m_pDown = new QToolButton(this);
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_pUp, m_pDown}) {
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        connect(button, &QToolButton::pressed, this, &CUpDownCtrl::OnPressed);
    }
    // Auto-repeat raises clicked for the first press and for every repeat.
    connect(m_pUp, &QToolButton::clicked, this, [this] { OnRepeat(true); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { OnRepeat(false); });
}

CUpDownCtrl::~CUpDownCtrl() = default;

void CUpDownCtrl::OnPressed()
{
    m_held.start();
}

void CUpDownCtrl::OnRepeat(bool up)
{
    // A timer that was never started counts as 0 ms, which gives a step of 1.
    Step(up, m_held.isValid() ? m_held.elapsed() : 0);
}

void CUpDownCtrl::Step(bool up, qint64 heldMs)
{
    // At 999 ms the step is 1 and at 1000 ms it is 20, so the upper arrow then sends -20.
    const int step = heldMs >= kAccelAfterMs ? kAccelStep : 1;
    if (m_handler)
        m_handler(up ? -step : step);
}
