#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

// Closes every modal dialog as it opens (as cancelled) and keeps, in order, the name the
// test gives each one's kind.
class ModalCloser {
public:
    using Kind = std::function<QString(QDialog*)>;
    explicit ModalCloser(Kind kind) : m_kind(std::move(kind))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened.append(m_kind(dialog));
            dialog->reject();
        });
        m_poll.start();
    }
    QStringList opened;

private:
    Kind m_kind;
    QTimer m_poll;
};
