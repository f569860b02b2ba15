/*
 * Keeps a line edit in step with a mask object. With a mask, m_mask holds the text: keys, paste,
 * cut and input method commits change it first, and Show then copies the result into the line
 * edit. Without a mask the line edit does the editing and its text is copied back into m_mask.
 * Either way OnDataChanged follows a user edit, and Notify tells the notify window when the last
 * place is filled or the focus leaves.
 */
#include "FormControls/MaskedEdit.h"

#include "TypingLimit.h"

#include "platform/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// Keys that only move the caret or the selection, or leave the edit: the line edit
// handles them as it would without a mask.
bool isMovingKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
        return true;
    default:
        return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll);
    }
}

} // namespace

CMaskedEdit::CMaskedEdit(QWidget* parent) : QLineEdit(parent)
{
    // A dropped text would be inserted by the line edit itself, past the mask.
    setAcceptDrops(false);
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Only a free text is edited by the line edit itself.
        if (!m_mask.HasMask() && !m_bInserting) {
            m_mask.SetFreeText(text);
            // A text longer than the limit, set by the program, may only get shorter.
            formcontrols::SetTypingLimit(this, m_nLimit);
            OnDataChanged();
        }
    });
}

CMaskedEdit::~CMaskedEdit() = default;

void CMaskedEdit::SetMask(const QString& mask)
{
    // Text survives only a change from no mask to no mask; taking a mask away leaves the edit
    // empty.
    const QString free = m_mask.HasMask() ? QString() : text();
    m_mask.SetMask(mask);
    if (!m_mask.HasMask())
        m_mask.SetFreeText(free);
    // Applied again because whether a mask is set decides if the limit counts.
    SetLimitText(m_nLimit);
    Show(m_mask.NextInputPos(0));
}

void CMaskedEdit::SetInputData(const QString& text)
{
    m_mask.SetInputData(text);
    Show(m_mask.HasMask() ? m_mask.NextInputPos(0) : int(m_mask.WindowText().size()));
}

void CMaskedEdit::SetNotifyWindow(HWND notify, HWND self)
{
    m_hNotify = notify;
    m_hSelf = self;
}

void CMaskedEdit::SetLimitText(int count)
{
    m_nLimit = count;
    // A masked text is as long as its mask, whatever the limit says.
    formcontrols::SetTypingLimit(this, m_mask.HasMask() ? 0 : count);
}

QString CMaskedEdit::CaseOf(const QString& text) const
{
    return m_nCase == 1 ? text.toUpper() : m_nCase == 2 ? text.toLower() : text;
}

void CMaskedEdit::Show(int caret)
{
    const QString shown = m_mask.WindowText();
    if (text() != shown)
        formcontrols::SetWholeText(this, shown, m_mask.HasMask() ? 0 : m_nLimit);
    // The caret is clamped because callers pass positions that may lie outside the new text.
    setCursorPosition(std::clamp(caret, 0, int(shown.size())));
}

void CMaskedEdit::Notify(int reason)
{
    if (!m_hNotify)
        return;
    // The record lives on the stack and SendMessage returns only after it is handled, so the
    // receiver must not keep the pointer.
    MASKEDITNOTIFY record;
    record.hwndFrom = m_hSelf;
    record.nReason = reason;
    SendMessage(m_hNotify, MEN_VALIDATE, 0, LPARAM(&record));
}

// Clears the selected places in m_mask only and returns where typing goes on. The line edit still
// shows the old text until the caller calls Show.
int CMaskedEdit::ClearSelection()
{
    if (!hasSelectedText())
        return cursorPosition();
    const int start = selectionStart();
    m_mask.ClearRange(start, start + int(selectedText().size()));
    return start;
}

void CMaskedEdit::TypeText(const QString& typed)
{
    const QString chars = CaseOf(typed);
    if (!m_mask.HasMask()) {
        // insert() emits textEdited, and the flag makes the constructor's handler skip it, so the
        // change is reported once, below.
        m_bInserting = true;
        insert(chars);
        m_bInserting = false;
        m_mask.SetFreeText(text());
        OnDataChanged();
        return;
    }
    const QString before = m_mask.WindowText();
    int caret = ClearSelection();
    bool filledLast = false;
    for (const QChar c : chars) {
        // Taken before typing, because Type returns the caret after the character and no longer
        // tells which place was filled.
        const int pos = m_mask.NextInputPos(caret);
        // For "123-4567" on a mask with a literal "-" after three places, the digits 1 to 3 are
        // stored, the refused "-" leaves the caret where it is, and 4 goes into the next input
        // place.
        const int next = m_mask.Type(caret, c);
        // A literal of the mask in pasted text ("123-4567") is passed over; anything
        // else refused ends the typing.
        if (next < 0 && m_mask.IsLiteralOfMask(c))
            continue;
        if (next < 0)
            break;
        filledLast = pos == m_mask.LastInputPos();
        caret = next;
    }
    Show(caret);
    // Retyping the same character changes nothing and raises no data change, yet in the last place
    // it still sends the full notice below.
    if (m_mask.WindowText() != before)
        OnDataChanged();
    if (filledLast)
        Notify(MASKEDIT_REASON_FULL);
}

void CMaskedEdit::PasteClipboard()
{
    if (!m_mask.HasMask()) {
        paste();
        return;
    }
    const QString clip = QApplication::clipboard()->text();
    // An empty text would still make TypeText clear the selection, so it is stopped here.
    if (!clip.isEmpty())
        TypeText(clip);
}

void CMaskedEdit::CutSelection()
{
    if (!m_mask.HasMask()) {
        cut();
        return;
    }
    if (!hasSelectedText())
        return;
    // Must run before Show, which replaces the text and with it the selection to be copied.
    copy();
    const int caret = ClearSelection();
    Show(caret);
    OnDataChanged();
}

// Takes no key, so keyPressEvent carries on with its own handling.
bool CMaskedEdit::PreKeyDown(QKeyEvent*)
{
    return false;
}

void CMaskedEdit::keyPressEvent(QKeyEvent* event)
{
    if (PreKeyDown(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        CutSelection();
        return;
    }
    if (!m_mask.HasMask()) {
        const QString typed = CaseOf(event->text());
        // The event is rebuilt only when the case changes its text: with m_nCase 1, "a" is passed
        // on as "A", while "5" goes through untouched.
        if (typed == event->text()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent converted(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(),
                            ushort(event->count()));
        QLineEdit::keyPressEvent(&converted);
        return;
    }
    if (isMovingKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString before = m_mask.WindowText();
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        int caret = cursorPosition();
        // A selection is cleared the same way by both keys. Otherwise Backspace takes its new
        // caret from the mask, while Delete clears the next input place, stepping over literals,
        // and leaves the caret where it is.
        if (hasSelectedText())
            caret = ClearSelection();
        else if (event->key() == Qt::Key_Backspace)
            caret = m_mask.Backspace(caret);
        else
            m_mask.ClearRange(m_mask.NextInputPos(caret), m_mask.NextInputPos(caret) + 1);
        Show(caret);
        if (m_mask.WindowText() != before)
            OnDataChanged();
        return;
    }
    const QString typed = event->text();
    // With Ctrl or Alt held a key is a command and not text, so it is left to the parent.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TypeText(typed);
        return;
    }
    // Nothing else edits a masked text.
    event->ignore();
}

void CMaskedEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_mask.HasMask()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only committed text reaches the mask; text still being composed is not shown.
    if (!event->commitString().isEmpty())
        TypeText(event->commitString());
    event->accept();
}

void CMaskedEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Notify(MASKEDIT_REASON_KILLFOCUS);
}

void CMaskedEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The line edit's own menu would edit past the mask.
    if (m_mask.HasMask()) {
        event->ignore();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}
