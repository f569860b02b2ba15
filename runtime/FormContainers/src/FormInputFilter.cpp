// The form's input as window messages: one event filter for every widget inside a form
// window. A key press becomes WM_KEYDOWN (WM_SYSKEYDOWN with Alt) and, unless a form took
// that, WM_CHAR with its character, as a Windows message loop would hand them on; a
// button press, release or double-click becomes its mouse message. The forms and
// containers around the widget see each message innermost first; the first that consumes
// it eats the event.
#include "FormInputFilter.h"

#include "FormWnd.h"

#include "FormContainers/StdFormContainer.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace formcontainers {

namespace {

constexpr UINT kVkNumpad0 = 0x60;
constexpr UINT kVkAdd = 0x6B;
constexpr UINT kVkSubtract = 0x6D;
constexpr UINT kVkDecimal = 0x6E;

// The keys Windows names by the key rather than the character (a US keyboard's
// punctuation and shifted digits), as Qt reports them by the character.
struct KeyRow {
    int key;
    UINT virtualKey;
};
constexpr KeyRow kCharacterKeys[] = {
    {Qt::Key_Exclam, '1'},        {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},        {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},     {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},    {Qt::Key_Semicolon, 0xBA},   {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},        {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},         {Qt::Key_Minus, 0xBD},       {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},       {Qt::Key_Greater, 0xBE},     {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},     {Qt::Key_QuoteLeft, 0xC0},   {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_BraceLeft, 0xDB},   {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},          {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},   {Qt::Key_QuoteDbl, 0xDE},
};

// The virtual key of a key press; 0 for a key without one.
UINT VirtualKeyOfPress(const QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return kVkNumpad0 + UINT(key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk:
            return kVkMultiply;
        case Qt::Key_Slash:
            return kVkDivide;
        case Qt::Key_Plus:
            return kVkAdd;
        case Qt::Key_Minus:
            return kVkSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return kVkDecimal;
        default:
            break;
        }
    }
    if (const UINT known = VirtualKeyOf(key))
        return known;
    for (const KeyRow& row : kCharacterKeys) {
        if (row.key == key)
            return row.virtualKey;
    }
    return 0;
}

// The nearest window with a handle at or above the widget.
HWND HandleAbove(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (const HWND handle = WindowFromObject(w))
            return handle;
        if (w->isWindow())
            break;
    }
    return 0;
}

// Hands the message to the forms and containers around the widget, innermost first, as
// a message walks up the windows; true when one consumed it.
bool PreTranslate(QWidget* receiver, MSG& message, Qt::KeyboardModifiers modifiers)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        windows.append(w);
        if (w->isWindow())
            break;
    }
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        // A form may go while the script of an inner one runs.
        if (!window)
            return false;
        if (auto* formWindow = dynamic_cast<CFormWnd*>(window.data())) {
            CStdFormContainer* form = formWindow->Form();
            if (form && form->PreTranslateInput(&message, modifiers))
                return true;
        } else if (auto* container = dynamic_cast<CCtrlContainerBase*>(window.data())) {
            if (container->PreTranslateMessage(&message))
                return true;
        }
    }
    return false;
}

class CFormInputFilter : public QObject {
public:
    void Watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        const QList<QWidget*> inner = widget->findChildren<QWidget*>();
        for (QWidget* child : inner)
            child->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                Watch(static_cast<QWidget*>(child));
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The form window's own focus, not that of the controls in it.
            if (auto* formWindow = dynamic_cast<CFormWnd*>(watched)) {
                if (CStdFormContainer* form = formWindow->Form())
                    event->type() == QEvent::FocusIn ? form->OnSetFocus() : form->OnKillFocus();
            }
            return false;
        case QEvent::KeyPress:
            return OnKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* receiver = static_cast<QWidget*>(watched);
            MSG message;
            if (!PreTranslatedMessageOf(receiver->window(), receiver, event, m_seen, message))
                return false;
            message.hwnd = HandleAbove(receiver);
            return PreTranslate(receiver, message, static_cast<QInputEvent*>(event)->modifiers());
        }
        default:
            return false;
        }
    }

private:
    bool OnKeyPress(QWidget* receiver, QKeyEvent* event)
    {
        // Qt hands an unused key on to the parent widgets: only its first receiver counts.
        QWidget* top = receiver->window();
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && (focus == top || top->isAncestorOf(focus)) ? focus : top;
        if (receiver != first)
            return false;
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const QPointer<QWidget> alive(receiver);
        MSG message;
        message.hwnd = HandleAbove(receiver);
        if (const UINT virtualKey = VirtualKeyOfPress(event)) {
            const bool system = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
            message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
            message.wParam = virtualKey;
            if (PreTranslate(receiver, message, modifiers))
                return true;
            // A system key makes no character.
            if (system || !alive)
                return false;
        }
        const QString text = event->text();
        if (text.isEmpty())
            return false;
        message.message = WM_CHAR;
        message.wParam = text.at(0).unicode();
        return PreTranslate(receiver, message, modifiers);
    }

    CInputSeen m_seen;
};

} // namespace

void WatchFormInput(QWidget* formWindow)
{
    static QPointer<CFormInputFilter> filter;
    if (!formWindow || !qApp)
        return;
    if (!filter) {
        filter = new CFormInputFilter;
        filter->setParent(qApp);
    }
    filter->Watch(formWindow);
}

} // namespace formcontainers
