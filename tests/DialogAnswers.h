#pragma once

// Answers to the modal dialogs a test's click opens: the click waits in the dialog's loop,
// so the answer is set up before it and runs once the dialog shows.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// The dialog's button of that caption (mnemonic marks ignored), or null.
inline QAbstractButton* DialogButtonOf(QDialog* dialog, const QString& caption)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == caption)
            return button;
    }
    return nullptr;
}

// Runs `answer` on the next modal dialog of that title once it shows; `answer` ends it.
inline void AnswerNextDialog(const QString& title, const std::function<void(QDialog*)>& answer)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != title)
            return;
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}
