/*
 * Shows Windows-style message boxes through QMessageBox and answers with the Windows button ids. A
 * request goes first to the installed hook, then to the default answer where nobody could see a
 * box, and otherwise to a modal box on the application's thread. Creating a box stores the id on
 * its buttons as a dynamic property, and reading the answer takes it back from there. The hook is
 * shared between threads and guarded by a mutex.
 */
#include "platform/MessageBox.h"

#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcMessageBox, "kavra.platform.messagebox")

namespace {

std::mutex g_hookMutex;
MessageBoxHook g_hook;

const char* const kAnswerProperty = "kavraMessageBoxAnswer";

// The answers of a box type's buttons in the Windows order.
std::vector<int> buttonAnswers(UINT type)
{
    // The mask drops icon and default-button bits, so MB_YESNO | MB_ICONQUESTION still gives Yes
    // and No. An unlisted type falls back to OK, so the list is never empty and front() is valid
    // for callers.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

// What closing the box without a button answers: Cancel where there is one, OK for a
// box with only OK; 0 where Windows offers no way out but the buttons.
int escapeAnswer(UINT type)
{
    const std::vector<int> answers = buttonAnswers(type);
    for (int answer : answers) {
        if (answer == IDCANCEL)
            return IDCANCEL;
    }
    // MB_YESNO and MB_ABORTRETRYIGNORE end here with 0, which is no button's id.
    return answers.size() == 1 ? answers.front() : 0;
}

QAbstractButton* addButton(QMessageBox* box, int answer)
{
    static const std::pair<int, QMessageBox::StandardButton> standard[] = {
        {IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
        {IDRETRY, QMessageBox::Retry},   {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
        {IDNO, QMessageBox::No},
    };
    QAbstractButton* button = nullptr;
    for (const auto& [id, kind] : standard) {
        if (id == answer)
            button = box->addButton(kind);
    }
    // These two have no QMessageBox standard button. Both get AcceptRole, so only the stored id
    // tells them apart.
    if (answer == IDTRYAGAIN)
        button = box->addButton(QMessageBox::tr("&Try Again"), QMessageBox::AcceptRole);
    else if (answer == IDCONTINUE)
        button = box->addButton(QMessageBox::tr("&Continue"), QMessageBox::AcceptRole);
    if (button)
        button->setProperty(kAnswerProperty, answer);
    return button;
}

QMessageBox::Icon iconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Somebody can answer a box only in a widget application on a real display.
bool canShow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int showModal(QWidget* parent, const QString& text, const QString& caption, UINT type)
{
    // exec() runs an event loop in which the parent, and the box with it, can be destroyed. The
    // QPointer then turns null, and the answer comes from the type alone: MB_YESNO | MB_DEFBUTTON2
    // has no escape answer and gives IDNO.
    QPointer<QMessageBox> box = CreateMessageBox(parent, text, caption, type);
    box->exec();
    if (!box)
        return escapeAnswer(type) ? escapeAnswer(type) : MessageBoxDefaultAnswer(type);
    // Read before the delete, because the buttons holding the id belong to the box.
    const int answer = MessageBoxAnswer(box);
    delete box;
    return answer;
}

} // namespace

int MessageBoxDefaultAnswer(UINT type)
{
    const std::vector<int> answers = buttonAnswers(type);
    // The default-button bits count in steps of 0x100: MB_DEFBUTTON2 gives index 1, IDCANCEL for
    // MB_OKCANCEL. An index past the last button selects the first.
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < answers.size() ? answers[index] : answers.front();
}

QMessageBox* CreateMessageBox(QWidget* parent, const QString& text, const QString& caption, UINT type)
{
    auto* box = new QMessageBox(parent);
    // Only a null caption becomes "Error"; an empty, non-null one stays empty.
    box->setWindowTitle(caption.isNull() ? QMessageBox::tr("Error") : caption);
    box->setText(text);
    box->setIcon(iconOf(type));
    const std::vector<int> answers = buttonAnswers(type);
    const int defaultAnswer = MessageBoxDefaultAnswer(type);
    const int escape = escapeAnswer(type);
    for (int answer : answers) {
        QAbstractButton* button = addButton(box, answer);
        if (answer == defaultAnswer)
            box->setDefaultButton(qobject_cast<QPushButton*>(button));
        if (answer == escape)
            box->setEscapeButton(button);
    }
    if (type & (MB_TOPMOST | MB_SYSTEMMODAL))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

int MessageBoxAnswer(const QMessageBox* box)
{
    if (!box)
        return 0;
    // Without a clicked button that carries an id, the escape button's id counts, then the default
    // button's.
    if (const QAbstractButton* clicked = box->clickedButton()) {
        const QVariant answer = clicked->property(kAnswerProperty);
        if (answer.isValid())
            return answer.toInt();
    }
    if (const QAbstractButton* escape = box->escapeButton())
        return escape->property(kAnswerProperty).toInt();
    if (const QAbstractButton* defaultButton = box->defaultButton())
        return defaultButton->property(kAnswerProperty).toInt();
    return 0;
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    std::lock_guard lock(g_hookMutex);
    // After the swap the parameter holds the previous hook, which the caller can keep and
    // reinstall later.
    std::swap(g_hook, hook);
    return hook;
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, UINT type)
{
    MessageBoxHook hook;
    {
        // The hook is copied and then called without the lock, so it may itself call MessageBox or
        // SetMessageBoxHook without deadlocking.
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        return hook(parent, text, caption, type);
    if (!canShow()) {
        const int answer = MessageBoxDefaultAnswer(type);
        qCWarning(lcMessageBox).noquote() << "message box not shown (no display), answered" << answer << ":"
                                          << caption << "-" << text;
        return answer;
    }
    QCoreApplication* app = QCoreApplication::instance();
    // Widgets belong to the application's thread. The blocking call keeps the captured references
    // alive until the box is answered, but would deadlock if made from that same thread, hence the
    // check.
    if (QThread::currentThread() != app->thread()) {
        int answer = MessageBoxDefaultAnswer(type);
        QMetaObject::invokeMethod(
            app, [&] { answer = showModal(parent, text, caption, type); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    return showModal(parent, text, caption, type);
}

int MessageBox(HWND owner, const QString& text, const QString& caption, UINT type)
{
    // A null owner, or one that is not a widget, gives a box without a parent.
    QWidget* parent = owner ? qobject_cast<QWidget*>(WindowOwner(owner)) : nullptr;
    return MessageBox(parent, text, caption, type);
}

int AfxMessageBox(const QString& text, UINT type)
{
    return MessageBox(static_cast<QWidget*>(nullptr), text, QCoreApplication::applicationName(), type);
}
