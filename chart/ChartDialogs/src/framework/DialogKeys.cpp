#include "framework/DialogKeys.h"

#include "platform/PreTranslateChain.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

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

void KeepDialogKeys(QWidget* dialog, std::function<void()> onDelete)
{
    // The chain copies the handler for each event: the key's state is shared.
    const auto deleteKey = std::make_shared<KeyPressOnce>();
    CPreTranslateChain::Register(dialog, [deleteKey, onDelete = std::move(onDelete)](
                                             QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        if (key == Qt::Key_Delete && onDelete && !qobject_cast<QLineEdit*>(receiver) && deleteKey->First(receiver, event))
            onDelete();
        return false;
    });
}

void ReleaseDialogKeys(QWidget* dialog)
{
    CPreTranslateChain::Unregister(dialog);
}

} // namespace chart_dialogs
