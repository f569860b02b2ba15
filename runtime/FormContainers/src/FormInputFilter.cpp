// The form's input as window messages: every form window takes part in the terminal's
// pre-translation chain. A key press becomes WM_KEYDOWN (WM_SYSKEYDOWN with Alt) and,
// unless a participant took that, WM_CHAR with its character, as a message loop would
// hand them on; a button press, release or double-click becomes its mouse message. The
// forms and containers around the widget see each message innermost first, before the
// screen frame and the main frame around them; the first that consumes it eats the event.
#include "FormInputFilter.h"

#include "FormWnd.h"

#include "FormContainers/StdFormContainer.h"
#include "platform/InputMessages.h"
#include "platform/PreTranslateChain.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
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

// The form window's part of the walk: the windowed containers from the receiver up to the
// form window, innermost first, then the form. Containers at or below an inner form
// window were that form's part.
bool PreTranslate(CFormWnd* formWindow, QWidget* receiver, MSG& message, Qt::KeyboardModifiers modifiers)
{
    QList<QPointer<QWidget>> containers;
    for (QWidget* w = receiver; w && w != formWindow; w = w->parentWidget()) {
        if (CPreTranslateChain::IsRegistered(w))
            containers.clear();
        else if (dynamic_cast<CCtrlContainerBase*>(w))
            containers.append(w);
        if (w->isWindow())
            return false;
    }
    const QPointer<CFormWnd> alive(formWindow);
    for (const QPointer<QWidget>& window : std::as_const(containers)) {
        // A container may go while the script of an inner one runs.
        if (!window || !alive)
            return false;
        if (dynamic_cast<CCtrlContainerBase*>(window.data())->PreTranslateMessage(&message))
            return true;
    }
    if (!alive)
        return false;
    CStdFormContainer* form = formWindow->Form();
    return form && form->PreTranslateInput(&message, modifiers);
}

// A form window in the pre-translation chain: converts a key press into WM_KEYDOWN
// (WM_SYSKEYDOWN with Alt), and in the character pass into WM_CHAR, and a button press,
// release or double-click into its mouse message. The form window's own focus changes
// reach the form.
class CFormInputFilter : public QObject {
public:
    explicit CFormInputFilter(CFormWnd* formWindow) : QObject(formWindow), m_formWindow(formWindow)
    {
        formWindow->installEventFilter(this);
        CPreTranslateChain::Register(formWindow,
                                     [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
                                         return PreTranslateEvent(receiver, event, pass);
                                     });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_formWindow && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            if (CStdFormContainer* form = m_formWindow->Form())
                event->type() == QEvent::FocusIn ? form->OnSetFocus() : form->OnKillFocus();
        }
        return false;
    }

private:
    bool PreTranslateEvent(QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass)
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return OnKeyPress(receiver, static_cast<QKeyEvent*>(event), pass);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            if (pass != CPreTranslateChain::Pass::Input)
                return false;
            MSG message;
            if (!PreTranslatedMessageOf(receiver->window(), receiver, event, m_seen, message))
                return false;
            message.hwnd = HandleAbove(receiver);
            return PreTranslate(m_formWindow, receiver, message, static_cast<QInputEvent*>(event)->modifiers());
        }
        default:
            return false;
        }
    }

    bool OnKeyPress(QWidget* receiver, QKeyEvent* event, CPreTranslateChain::Pass pass)
    {
        // Qt hands an unused key on to the parent widgets: only its first receiver counts.
        QWidget* top = receiver->window();
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && (focus == top || top->isAncestorOf(focus)) ? focus : top;
        if (receiver != first)
            return false;
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool system = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
        MSG message;
        message.hwnd = HandleAbove(receiver);
        if (pass == CPreTranslateChain::Pass::Input) {
            const UINT virtualKey = VirtualKeyOfPress(event);
            if (!virtualKey)
                return false;
            message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
            message.wParam = virtualKey;
            return PreTranslate(m_formWindow, receiver, message, modifiers);
        }
        // A system key makes no character.
        const QString text = event->text();
        if ((system && VirtualKeyOfPress(event)) || text.isEmpty())
            return false;
        message.message = WM_CHAR;
        message.wParam = text.at(0).unicode();
        return PreTranslate(m_formWindow, receiver, message, modifiers);
    }

    CFormWnd* m_formWindow;
    CInputSeen m_seen;
};

} // namespace

void WatchFormInput(QWidget* formWindow)
{
    auto* window = dynamic_cast<CFormWnd*>(formWindow);
    if (!window || !qApp || CPreTranslateChain::IsRegistered(window))
        return;
    new CFormInputFilter(window);
}

} // namespace formcontainers
