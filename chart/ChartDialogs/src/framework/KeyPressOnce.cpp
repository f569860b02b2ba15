#include "framework/KeyPressOnce.h"

#include <QKeyEvent>

namespace chart_dialogs {

bool KeyPressOnce::First(QWidget* receiver, const QEvent* event)
{
    const quint64 timestamp = static_cast<const QInputEvent*>(event)->timestamp();
    const bool passedOn = event == m_event && timestamp == m_timestamp && m_receiver && receiver
                          && receiver->isAncestorOf(m_receiver);
    m_event = event;
    m_timestamp = timestamp;
    m_receiver = receiver;
    return !passedOn;
}

} // namespace chart_dialogs
