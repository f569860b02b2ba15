// The main frame's look at the terminal's input before the windows get it: the short keys
// (function keys for the virtual screens, Ctrl with a letter for the user's screens but
// Ctrl+C, V and X in a text field, F12, Tab), the screen history on the empty screen area, the account bar's hide corner, the
// step-out countdown and the developer test forms; and the terminal's own input as the
// idle counter sees it.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"
#include "ShellLog.h"

#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuItemData.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/InputMessages.h"
#include "platform/PreTranslateChain.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>

namespace {

// Virtual keys of the short keys that the window system names by their key caps.
constexpr UINT kKeysVkF10 = VK_F1 + 9;
constexpr UINT kKeysVkF12 = VK_F1 + 11;
constexpr UINT kKeysVkOem1 = 0xBA;      // ;
constexpr UINT kKeysVkOemComma = 0xBC;  // ,
constexpr UINT kKeysVkOemPeriod = 0xBE; // .
constexpr UINT kKeysVkOem2 = 0xBF;      // /
constexpr UINT kKeysVkOem3 = 0xC0;      // `
constexpr UINT kKeysVkOem4 = 0xDB;      // [
constexpr UINT kKeysVkOem6 = 0xDD;      // ]
constexpr UINT kKeysVkOem7 = 0xDE;      // '

// The right Shift key: its key code under X11 and Wayland, and its X key symbol.
constexpr quint32 kRightShiftScanCode = 62;
constexpr quint32 kRightShiftKeySym = 0xFFE2;

// The corner of the account bar that hides it, from its top right.
constexpr int kAccountBarCorner = 20;

UINT keyOf(const QKeyEvent* key)
{
    if (const UINT vk = VirtualKeyOf(key->key()))
        return vk;
    // The punctuation keys by their key caps, shifted or not.
    switch (key->key()) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return kKeysVkOem1;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return kKeysVkOemComma;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return kKeysVkOemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return kKeysVkOem2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return kKeysVkOem3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return kKeysVkOem4;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return kKeysVkOem6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return kKeysVkOem7;
    default:
        return 0;
    }
}

// The text of a punctuation short key, or a null character.
QChar punctuationOf(UINT vk)
{
    switch (vk) {
    case kKeysVkOem1:
        return QLatin1Char(';');
    case kKeysVkOemComma:
        return QLatin1Char(',');
    case kKeysVkOemPeriod:
        return QLatin1Char('.');
    case kKeysVkOem2:
        return QLatin1Char('/');
    case kKeysVkOem4:
        return QLatin1Char('[');
    case kKeysVkOem6:
        return QLatin1Char(']');
    case kKeysVkOem7:
        return QLatin1Char('\'');
    default:
        return QChar();
    }
}

bool isLetter(UINT vk)
{
    return vk >= 'A' && vk <= 'Z';
}

bool isFunctionKey(UINT vk)
{
    return vk >= VK_F1 && vk <= kKeysVkF10;
}

bool isRightShift(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Shift
        && (key->nativeScanCode() == kRightShiftScanCode || key->nativeVirtualKey() == kRightShiftKeySym);
}

// F10, and a key with Alt but without Ctrl, are system keys.
UINT keyMessageOf(UINT vk, Qt::KeyboardModifiers modifiers)
{
    const bool alt = modifiers & Qt::AltModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    return vk == kKeysVkF10 || (alt && !ctrl) ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

// What the frame does with a key.
enum class ShortKey { None, FunctionKey, Swallow, SearchForm, NextPage, PrevPage, CtrlShortKey, LockKey, TestForm };

// Ctrl+C, Ctrl+V and Ctrl+X in a field that takes text: the field's copy, paste and cut,
// not the user's short keys for those letters.
bool isEditKey(UINT vk, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != Qt::ControlModifier)
        return false;
    if (vk != 'C' && vk != 'V' && vk != 'X')
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return vk == 'C' || !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return vk == 'C' || !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return vk == 'C' || !plain->isReadOnly();
    return false;
}

ShortKey shortKeyOf(UINT message, UINT vk, Qt::KeyboardModifiers modifiers, bool rightShift)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (message == WM_SYSKEYDOWN) {
        // This is how F10 arrives.
        return !alt && !shift && isFunctionKey(vk) ? ShortKey::FunctionKey : ShortKey::None;
    }
    if (message != WM_KEYDOWN)
        return ShortKey::None;
    if (vk == kKeysVkF12)
        return ShortKey::SearchForm;
    if (vk == VK_TAB)
        return shift ? ShortKey::PrevPage : ShortKey::NextPage;
    if (isFunctionKey(vk))
        return !ctrl && !shift ? ShortKey::FunctionKey : ShortKey::Swallow;
    if (!ctrl || isEditKey(vk, modifiers))
        return ShortKey::None;
    if (!shift && (isLetter(vk) || !punctuationOf(vk).isNull()))
        return ShortKey::CtrlShortKey;
    if (vk == kKeysVkOem3)
        return ShortKey::LockKey;
    if (rightShift && (vk == 'M' || vk == 'S' || vk == 'T'))
        return ShortKey::TestForm;
    return ShortKey::None;
}

bool isActivityMessage(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return true;
    default:
        return false;
    }
}

bool isMouseMessage(UINT message)
{
    return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL;
}

QString screenConfig(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QString::fromLatin1(key), QString());
}

} // namespace

// The frame's part in the terminal's input. It is the outermost participant of the
// pre-translation chain in its window: key and mouse input of the frame and of the
// windows inside it reaches the frame's pre-translation after the forms and the screen
// frames around the receiver have left it. And it observes all input of the terminal,
// also what a participant consumes: any key or mouse input counts as activity for the
// application's idle counter, and every move of the mouse over the frame for the
// step-out countdown. Input to other programs is not seen: the desktops of Linux hand a
// program only its own input.
class CFrameInputFilter : public QObject {
public:
    explicit CFrameInputFilter(CMainFrame* frame) : QObject(frame), m_frame(frame)
    {
        // The application's activation reaches the frame as WM_ACTIVATEAPP.
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [frame](Qt::ApplicationState state) {
            SendMessage(frame->GetSafeHwnd(), CMainFrame::kActivateAppMessage, state == Qt::ApplicationActive, 0);
        });
        CPreTranslateChain::Observe(this, [this](QObject* watched, QEvent* event) { Observe(watched, event); });
        CPreTranslateChain::Register(frame, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
            return pass == CPreTranslateChain::Pass::Input && PreTranslate(receiver, event);
        });
    }
    ~CFrameInputFilter() override { CPreTranslateChain::Unregister(m_frame); }

private:
    void Observe(QObject* watched, QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride)
            return;
        NoteInput();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            TrackShift(static_cast<QKeyEvent*>(event));
        // Every move of the mouse over the frame reaches its window, also where no widget
        // tracks the mouse.
        if (type == QEvent::MouseMove && watched == m_frame->windowHandle())
            m_frame->NoteInputPosition(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }

    bool PreTranslate(QWidget* receiver, QEvent* event)
    {
        if (receiver->window() != m_frame)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Keys the frame takes are no shortcut of any widget.
            auto* key = static_cast<QKeyEvent*>(event);
            const UINT vk = keyOf(key);
            if (shortKeyOf(keyMessageOf(vk, key->modifiers()), vk, key->modifiers(), m_frame->m_bRightShift)
                != ShortKey::None)
                event->accept();
            return false;
        }
        MSG message;
        if (!ToMessage(receiver, event, message))
            return false;
        if (!m_frame->PreTranslateInput(receiver, &message))
            return false;
        event->accept();
        return true;
    }

    void NoteInput()
    {
        if (g_pApplication)
            g_pApplication->SetUserValue(0);
    }

    void TrackShift(const QKeyEvent* key)
    {
        if (isRightShift(key))
            m_frame->m_bRightShift = key->type() == QEvent::KeyPress;
        else if (!(key->modifiers() & Qt::ShiftModifier))
            m_frame->m_bRightShift = false;
    }

    bool ToMessage(QWidget* receiver, QEvent* event, MSG& message)
    {
        message.hwnd = WindowFromObject(receiver);
        message.time = 0;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Qt hands an unused key on to the parent widgets; only its first receiver counts.
            QWidget* focus = QApplication::focusWidget();
            QWidget* first = focus && focus->window() == m_frame ? focus : m_frame;
            if (receiver != first)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            message.wParam = keyOf(key);
            message.lParam = 0;
            message.pt = POINT{QCursor::pos().x(), QCursor::pos().y()};
            message.message =
                event->type() == QEvent::KeyRelease ? WM_KEYUP : keyMessageOf(UINT(message.wParam), modifiers);
            m_frame->m_inputModifiers = modifiers;
            return message.wParam != 0;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            message.message = WM_MOUSEMOVE;
            message.wParam = 0;
            const QPoint local = move->position().toPoint();
            message.lParam = MAKELPARAM(WORD(short(local.x())), WORD(short(local.y())));
            message.pt = POINT{int(move->globalPosition().x()), int(move->globalPosition().y())};
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            auto* input = static_cast<QSinglePointEvent*>(event);
            return FirstSight(receiver, input) && MouseMessageOf(input, message);
        }
        default:
            return false;
        }
    }

    // Qt hands a button event that a widget leaves on to its parents as a copy with the
    // same time and place; only the widget under the mouse counts.
    bool FirstSight(QWidget* receiver, const QSinglePointEvent* event)
    {
        const bool handedOn = m_lastReceiver && receiver->isAncestorOf(m_lastReceiver) && event->type() == m_lastType
            && event->timestamp() == m_lastTimestamp && event->globalPosition() == m_lastPosition;
        m_lastReceiver = receiver;
        m_lastType = event->type();
        m_lastTimestamp = event->timestamp();
        m_lastPosition = event->globalPosition();
        return !handedOn;
    }

    CMainFrame* m_frame;
    QPointer<QWidget> m_lastReceiver;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastPosition;
};

// ---- raw input

void CMainFrame::RegisterRawInput()
{
    if (m_pInputFilter)
        return;
    if (!qApp) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "RegisterRawInputDevices Error %d", 0);
        return;
    }
    m_pInputFilter = new CFrameInputFilter(this);
}

void CMainFrame::UnregisterRawInput()
{
    delete m_pInputFilter;
    m_pInputFilter = nullptr;
}

// ---- pre-translation

void CMainFrame::NoteInputPosition(const QPoint& position)
{
    if (m_nLockMode)
        return;
    if (position != m_ptLastCursor)
        StartStepOutTimer(1);
    m_ptLastCursor = position;
}

BOOL CMainFrame::PreTranslateMessage(MSG* message)
{
    return PreTranslateInput(qobject_cast<QWidget*>(WindowOwner(message->hwnd)), message);
}

BOOL CMainFrame::PreTranslateInput(QWidget* target, MSG* message)
{
    if (isActivityMessage(message->message)) {
        NoteInputPosition(isMouseMessage(message->message) ? QPoint(message->pt.x, message->pt.y) : QCursor::pos());
        const QPoint point(message->pt.x, message->pt.y);
        if (message->message == WM_LBUTTONDOWN && IsAccountBarCorner(target, point)) {
            OnToggleAccountBar();
            return TRUE;
        }
        if (message->message == WM_RBUTTONUP && !QWidget::mouseGrabber() && target
            && (target == m_wndMDIClient || target == m_wndMDIClient->viewport())) {
            ShowScreenHistoryMenu(point);
            return TRUE;
        }
    }
    switch (PreTranslateShortKey(message)) {
    case KeyOutcome::Consumed:
        return TRUE;
    case KeyOutcome::PassOn:
        return FALSE;
    case KeyOutcome::Continue:
        break;
    }
    if (m_pTopMenu && m_pTopMenu->PreTranslateMsg(message))
        return TRUE;
    // What the window system does with the rest is its own.
    return FALSE;
}

bool CMainFrame::IsAccountBarCorner(QWidget* target, const QPoint& point) const
{
    if (!m_pAcntToolBar || !target || (target != m_pAcntToolBar && !m_pAcntToolBar->isAncestorOf(target)))
        return false;
    const QPoint topLeft = m_pAcntToolBar->mapToGlobal(QPoint(0, 0));
    const int top = topLeft.y();
    const int right = topLeft.x() + m_pAcntToolBar->width();
    return point.y() >= top && point.y() <= top + kAccountBarCorner && point.x() >= right - kAccountBarCorner
        && point.x() <= right;
}

CMainFrame::KeyOutcome CMainFrame::PreTranslateShortKey(MSG* message)
{
    const UINT vk = UINT(message->wParam);
    switch (shortKeyOf(message->message, vk, m_inputModifiers, m_bRightShift)) {
    case ShortKey::None:
        return KeyOutcome::Continue;
    case ShortKey::FunctionKey:
        OnFunctionKey(vk);
        break;
    case ShortKey::Swallow:
        break;
    case ShortKey::SearchForm:
        PostMessage(m_hWnd, WM_SHELL_OPEN_SEARCH);
        break;
    case ShortKey::NextPage:
        if (m_pScreenBar)
            m_pScreenBar->SetNextPage(m_nCurVScreen);
        break;
    case ShortKey::PrevPage:
        if (m_pScreenBar)
            m_pScreenBar->SetPrevPage(m_nCurVScreen);
        break;
    case ShortKey::CtrlShortKey:
        OnCtrlShortKey(vk);
        break;
    case ShortKey::LockKey:
        if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"), QStringLiteral("DUVLock"))
                .startsWith(QLatin1Char('1')))
            showMinimized();
        break;
    case ShortKey::TestForm:
        // A form that opens lets the key go on.
        return OpenDeveloperTestForm(vk) ? KeyOutcome::PassOn : KeyOutcome::Consumed;
    }
    return KeyOutcome::Consumed;
}

void CMainFrame::OnFunctionKey(UINT virtualKey)
{
    const int index = int(virtualKey) - int(VK_F1);
    if (index < 0 || index >= screenConfig("VSNumDisp").toInt())
        return;
    // As choosing the virtual screen from the menu or the band.
    OnVirtualScreenCommand(ID_VSCREEN_FIRST + UINT(index));
}

void CMainFrame::OnCtrlShortKey(UINT virtualKey)
{
    const QChar punctuation = punctuationOf(virtualKey);
    const QString key = punctuation.isNull() ? QString(QChar(char16_t(virtualKey))).toUpper() : QString(punctuation);
    CHotKeyStore* table = g_pApplication ? g_pApplication->GetMenu3() : nullptr;
    IMenuItemData* entry = table ? table->Find(key) : nullptr;
    if (entry)
        g_pApplication->OpenScreen(m_hWnd, entry->GetScreenNo(), QString(), 0);
}

bool CMainFrame::OpenDeveloperTestForm(UINT virtualKey)
{
    struct TestForm {
        UINT key;
        const char* file;
        QString title;
    };
    static const TestForm kForms[] = {
        {'M', "Test\\SQLiteTest.xml", QStringLiteral("SQL 조회")},
        {'S', "Test\\MemoryValueTest.xml", QStringLiteral("Value 조회")},
        {'T', "Test\\TRTest.xml", QStringLiteral("TR Test")},
    };
    for (const TestForm& form : kForms) {
        if (form.key != virtualKey)
            continue;
        IComDialog* dialog = OpenFormInDialog(QString::fromLatin1(form.file), form.title);
        if (!dialog)
            return false;
        dialog->ShowCaptionSystemButton(1);
        dialog->DoModelessDlg(this, nullptr, nullptr, 1, 0);
        return true;
    }
    return false;
}
