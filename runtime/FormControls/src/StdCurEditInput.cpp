// The currency edit's answers to the user: typed characters, caret keys, paste, focus
// and double clicks, taken from the window before it acts on them.
#include "FormControls/StdCurEditCtrl.h"

#include "CurEditText.h"
#include "EditWindow.h"
#include "RuntimeInterfaces/IField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

using namespace formcontrols;

namespace {

// OnKeyPress hands this to OnChar in place of the key, so that erasing runs through the same
// cleaning, length check and commit as typing.
constexpr QChar kBackspace = QChar(8);

// The selection of a line edit as (start, end); both the caret without one.
std::pair<int, int> SelectionOf(const QLineEdit* line)
{
    if (!line->hasSelectedText())
        return {line->cursorPosition(), line->cursorPosition()};
    return {line->selectionStart(), line->selectionEnd()};
}

// Selects [start, end) with the caret at `end`, as the window's own selection does.
void SelectRange(QLineEdit* line, int start, int end)
{
    line->setSelection(start, end - start);
}

bool IsAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept the digits of other scripts, which must not enter the
    // number.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

void CStdCurEditCtrl::PassToWindow(QEvent* event)
{
    QWidget* window = GetEditWindow();
    if (!window)
        return;
    // sendEvent delivers before it returns, so the flag covers this one delivery. The hook sees it
    // and lets the event through to the window.
    m_bPassing = true;
    QCoreApplication::sendEvent(window, event);
    m_bPassing = false;
}

bool CStdCurEditCtrl::WindowEvent(QEvent* event)
{
    // True means the event is used up and the window must not see it; false lets the window act as
    // usual.
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // The handler has already passed the event on through PassToWindow. Returning false here
        // would deliver it to the window twice.
        OnFocusIn(event);
        return true;
    case QEvent::FocusOut:
        OnFocusOut(event);
        return true;
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && IsRunMode() && OnDoubleClick();
    default:
        return false;
    }
}

bool CStdCurEditCtrl::OnKeyPress(QKeyEvent* event)
{
    // A read-only control leaves its keys to the window, so the handlers below may assume an
    // editable QLineEdit.
    if (m_bReadOnly || !LineWindow())
        return false;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Enter, the keypad's "*" and "/" and moving between controls are the plain edit's.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if ((modifiers & Qt::KeypadModifier) && (key == Qt::Key_Asterisk || key == Qt::Key_Slash))
        return false;
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        // Copy and select-all are harmless; paste and cut go through the filter; the
        // window's undo would bring back texts the control never kept.
        if (key == Qt::Key_C || key == Qt::Key_A || key == Qt::Key_Insert)
            return false;
        if (key == Qt::Key_V)
            Paste();
        else if (key == Qt::Key_X)
            Cut();
        // Other Ctrl and Meta combinations end here without effect, such as Ctrl+Z and Ctrl+Left.
        return true;
    }
    if (modifiers & Qt::AltModifier) {
        // Not typed, but still heard by the windows above (menu mnemonics).
        event->ignore();
        return true;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        OnMoveKey(key, shift);
        return true;
    case Qt::Key_Delete:
        OnDeleteKey();
        return true;
    case Qt::Key_Insert:
        // Swallowing Insert also stops Shift+Insert, which would have the line edit paste without
        // the cleaning done in Paste.
        return true;
    case Qt::Key_Backspace:
        OnChar(kBackspace);
        return true;
    default:
        break;
    }
    const QString typed = event->text();
    // Keys that carry no printable text, such as function keys, go back to the window.
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // One event may carry several characters. Each is handled on its own, and each call reads the
    // line as the one before left it.
    for (const QChar c : typed)
        OnChar(c);
    return true;
}

void CStdCurEditCtrl::OnChar(QChar c)
{
    QLineEdit* line = LineWindow();
    if (!line)
        return;
    // The window's text and selection are turned into clean text with matching positions, the edit
    // is made there, and CommitTyped lays the result out again. With the caret at the end of
    // "1,234", typing 5 works on "1234" at position 4 and commits "12345" with the caret at 5.
    const auto [selStart, selEnd] = SelectionOf(line);
    const CurEditClean clean = NormaliseCurEditText(line->text(), selStart, selEnd);
    QString text = clean.text;
    int s = clean.start;
    const int e = clean.end;
    const bool selected = s != e;
    // Without a selection s equals e and this removes nothing. The start s stays valid either way.
    auto removeSelection = [&] {
        text.remove(s, e - s);
    };

    if (IsAsciiDigit(c)) {
        // With Decimal 2 and "12.34", a digit typed at the end is refused, since two decimals are
        // there already. Typed before the point it is accepted, and so is one that replaces a
        // selection.
        const bool pastPoint = clean.point >= 0 && s > clean.point;
        if (pastPoint && m_nDecimal > 0 && clean.decimals >= m_nDecimal && !selected)
            return;
        removeSelection();
        // With MaxLen 1 a new digit takes the place of the old one instead of running into the
        // limit.
        if (m_nMaxLen == 1 && !text.isEmpty())
            text = QString(c);
        else
            text.insert(s, c);
        ++s;
    } else if (c == QLatin1Char('+')) {
        // A plus is not inserted; it takes away a leading minus. "-12" with the caret at 3 becomes
        // "12" with the caret at 2.
        if (text.startsWith(QLatin1Char('-'))) {
            text.remove(0, 1);
            s = std::max(0, s - 1);
        }
    } else if (c == QLatin1Char('-')) {
        // The minus goes to the front wherever the caret is: "12" with the caret at 1 becomes
        // "-12" with the caret at 2. A second minus adds nothing.
        removeSelection();
        if (!text.startsWith(QLatin1Char('-'))) {
            text.prepend(QLatin1Char('-'));
            ++s;
        }
    } else if (c == QLatin1Char('.')) {
        if (m_nDecimal == 0)
            return;
        // There is at most one point. Typing it with the caret right before the existing one steps
        // over it: in "12.5" the caret goes from 2 to 3.
        if (clean.point < 0) {
            text.insert(s, c);
            ++s;
        } else if (s == clean.point) {
            ++s;
        }
    } else if (c == QLatin1Char('\'')) {
        if (clean.quote > 0)
            return;
        removeSelection();
        text.insert(s, c);
        ++s;
    } else if (c == kBackspace) {
        if (text.isEmpty())
            return;
        if (!selected) {
            // At the start there is nothing to erase, and leaving here means that no change is
            // reported.
            if (s == 0)
                return;
            text.remove(s - 1, 1);
            --s;
        } else {
            removeSelection();
        }
    }
    // Any other character is dropped; the text is still cleaned and reported again.

    if (m_nMaxLen > 0 && text.size() > m_nMaxLen) {
        // A text over the limit is dropped: store, window and field stay as they were. With MaxLen
        // 4 the fourth digit is committed and raises OnMaxLen, while a fifth just raises it again.
        Fire("OnMaxLen", "");
        return;
    }
    // Committing comes before OnMaxLen, so a handler of that event finds the new text in place.
    CommitTyped(text, s);
    if (m_nMaxLen > 0 && text.size() == m_nMaxLen)
        Fire("OnMaxLen", "");
}

void CStdCurEditCtrl::OnMoveKey(int key, bool shift)
{
    QLineEdit* line = LineWindow();
    // Positions here count the text as shown, separators included, unlike the clean positions in
    // OnChar.
    const QString shown = line->text();
    const int size = int(shown.size());
    const auto [start, end] = SelectionOf(line);
    const auto isSeparator = [&](int position) {
        // The end of the text is a valid caret position without a character, so the range test
        // must come before at().
        return position < size && shown.at(position) == QLatin1Char(',');
    };
    switch (key) {
    case Qt::Key_End:
        if (shift)
            SelectRange(line, start, size);
        else
            line->setCursorPosition(size);
        return;
    case Qt::Key_Home:
        if (shift)
            SelectRange(line, 0, end);
        else
            line->setCursorPosition(0);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up: {
        // The caret never rests just before a separator.
        int position = std::max(0, start - 1);
        // In "1,234" with the caret before the 2, one step left lands before the separator, so the
        // loop moves on to the front of the 1.
        while (position > 0 && isSeparator(position))
            --position;
        // The start moves and the end stays. The caret sits at the end, so the next Shift+Left has
        // to work from the start again to widen the selection further.
        if (shift)
            SelectRange(line, position, end);
        else
            line->setCursorPosition(position);
        return;
    }
    default: {
        // Right and Down arrive here. From before the separator's left neighbour in "1,234",
        // position 0, the step gives 1 and the loop then skips the separator to 2.
        int position = std::min(size, (shift ? end : start) + 1);
        while (position < size && isSeparator(position))
            ++position;
        if (shift)
            SelectRange(line, start, position);
        else
            line->setCursorPosition(position);
        return;
    }
    }
}

void CStdCurEditCtrl::OnDeleteKey()
{
    QLineEdit* line = LineWindow();
    const auto [selStart, selEnd] = SelectionOf(line);
    const CurEditClean clean = NormaliseCurEditText(line->text(), selStart, selEnd);
    if (clean.text.isEmpty())
        return;
    QString text = clean.text;
    // A selection goes as a whole; otherwise the character after the caret does. At the end of the
    // text nothing is removed, yet the text is committed again.
    if (clean.start != clean.end)
        text.remove(clean.start, clean.end - clean.start);
    else if (clean.start < text.size())
        text.remove(clean.start, 1);
    CommitTyped(text, clean.start);
}

void CStdCurEditCtrl::Paste()
{
    IEditWindow* edit = EditWindow();
    if (!edit || m_bReadOnly)
        return;
    // The window pastes and reports the raw text first, as a user edit.
    edit->Paste();
    // The whole window text is read back and cleaned, because the pasted part may have joined what
    // stood around it.
    m_strText = NormaliseCurEditText(edit->Text(), 0, 0).text;
    if (m_bNullToZero && m_strText.isEmpty())
        m_strText = ZeroValue();
    ShowFormatted(int(m_strText.size()));
    edit->SelectAll();
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
}

void CStdCurEditCtrl::Cut()
{
    QLineEdit* line = LineWindow();
    if (!line || !line->hasSelectedText())
        return;
    // The copy must come before the deletion, which ends the selection. The clipboard receives the
    // text as shown, with its separators.
    line->copy();
    OnDeleteKey();
}

LRESULT CStdCurEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PASTE:
        Paste();
        return 0;
    case WM_CUT:
        // Paste tests the read-only state itself, but Cut does not: its other caller, OnKeyPress,
        // has already turned read-only controls away.
        if (!m_bReadOnly)
            Cut();
        return 0;
    default:
        return CStdEditCtrl::WindowProc(message, wParam, lParam);
    }
}

// ---- focus and double clicks

void CStdCurEditCtrl::SelectFraction()
{
    QLineEdit* line = LineWindow();
    const QString shown = line->text();
    // "12.50" gets "50" selected. Without a point the quote marks the fraction, and with neither
    // the whole text is selected. Callers make sure that there is a line.
    int mark = int(shown.indexOf(QLatin1Char('.')));
    if (mark < 0)
        mark = int(shown.indexOf(QLatin1Char('\'')));
    if (mark < 0)
        line->selectAll();
    else
        SelectRange(line, mark + 1, int(shown.size()));
}

void CStdCurEditCtrl::OnFocusIn(QEvent* event)
{
    // The window takes the focus first, because a line edit may select its text on focus and would
    // undo the selection made below.
    PassToWindow(event);
    QLineEdit* line = LineWindow();
    if (line && line->isEnabled() && !m_bReadOnly && !line->text().isEmpty())
        SelectFraction();
}

void CStdCurEditCtrl::OnFocusOut(QEvent* event)
{
    // The plain edit's report of a change on focus loss does not run here.
    const int changed = m_bChanged;
    // The mark is down just while the window handles the event and is then restored, so the change
    // is not forgotten.
    m_bChanged = 0;
    PassToWindow(event);
    m_bChanged = changed;

    IField* field = TextField();
    // A single "0" is a value the user entered, so it is kept even though NullToZero is off.
    // Longer runs of zeros are treated below.
    if (!m_bNullToZero && m_strText == QLatin1String("0")) {
        if (field)
            field->SetAtValid(0, m_strText);
        return;
    }
    // all_of is true for an empty range, hence the separate test for empty text. "000" counts as
    // zeros, but "0.00" does not because of its point.
    const bool zeros =
        !m_strText.isEmpty() && std::all_of(m_strText.begin(), m_strText.end(), [](QChar c) { return c == u'0'; });
    if (!zeros)
        return;
    // "000" shrinks to "0" with NullToZero on and to an empty text with it off.
    m_strText = m_bNullToZero ? QStringLiteral("0") : QString();
    ShowFormatted(int(m_strText.size()));
    if (field)
        field->SetAtValid(0, m_strText);
}

bool CStdCurEditCtrl::OnDoubleClick()
{
    QLineEdit* line = LineWindow();
    if (!line || !line->isEnabled() || m_bReadOnly || line->text().isEmpty())
        return false;
    // The first double click selects everything; the next one finds it all selected and narrows to
    // the fraction, "50" in "12.50".
    if (line->selectedText() == line->text())
        SelectFraction();
    else
        line->selectAll();
    // The event is kept from the line edit, whose own word selection would replace this one.
    return true;
}
