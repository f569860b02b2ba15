#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;

namespace chart_dialogs {

// A key press its receiver ignores goes on to the receiver's parents, and the dialog's look
// at input before its controls meets it at each of them. This tells the first meeting from
// the ones that follow, so that a key acted on and then passed on acts once.
class KeyPressOnce {
public:
    bool First(QWidget* receiver, const QEvent* event);

private:
    const QEvent* m_event = nullptr;
    quint64 m_timestamp = 0;
    QPointer<QWidget> m_receiver;
};

// The keys of a dialog that ends only through its buttons: Enter and Escape do nothing; the
// Delete key runs the action once and is then handled as usual, but typed into a text box
// it is the box's alone.
void KeepDialogKeys(QWidget* dialog, std::function<void()> onDelete);
void ReleaseDialogKeys(QWidget* dialog);

} // namespace chart_dialogs
