// The date-time edit's answers to the keyboard: overtyping digits, erasing, stepping a
// field, pasting.
#include "FormControls/StdDateTimeEdit.h"

#include "DateTimeFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

using namespace formcontrols;

namespace {

// The window's own key handling would insert and delete characters; the edit lays every
// change out itself and lets only caret movement and Enter through.
class CDateTimeKeyFilter : public QObject {
public:
    CDateTimeKeyFilter(CStdDateTimeEdit* edit, QObject* window) : QObject(window), m_pEdit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return m_pEdit->OnDateTimeKey(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    CStdDateTimeEdit* m_pEdit;
};

bool IsDateTimeCaretKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

void CStdDateTimeEdit::InstallKeyFilter()
{
    if (QLineEdit* line = Line())
        line->installEventFilter(new CDateTimeKeyFilter(this, line));
}

LRESULT CStdDateTimeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE) {
        PasteDigits(QGuiApplication::clipboard()->text());
        return 0;
    }
    return CStdEditCtrl::WindowProc(message, wParam, lParam);
}

bool CStdDateTimeEdit::OnDateTimeKey(QKeyEvent* event)
{
    const int key = event->key();
    if (event->matches(QKeySequence::Paste)) {
        PasteDigits(QGuiApplication::clipboard()->text());
        return true;
    }
    // Enter and the keypad's "*" and "/" are the plain edit's.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return false;
    if ((event->modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Asterisk || key == Qt::Key_Slash))
        return false;
    switch (key) {
    case Qt::Key_Backspace:
        EraseBeforeCaret();
        MoveCaret(SelectionStart() - 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (SelectionStart() >= m_strFormat.size())
            return false;
        StepField(key == Qt::Key_PageUp ? 1 : -1);
        return true;
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (IsDateTimeCaretKey(key))
        return false;
    // Undo, cut and the like would change the text behind the edit's back.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    const QChar c = typed.at(0);
    const int p = SelectionStart();
    if (c == QLatin1Char('&'))
        MoveCaret(p - 1);
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && p < m_strFormat.size()
             && IsDateTimeLetter(m_strFormat.at(p)))
        TypeDigit(c);
    else
        MoveCaret(NextDateTimeLetter(m_strFormat, p + 1));
    return true;
}

void CStdDateTimeEdit::TypeDigit(QChar digit)
{
    QLineEdit* line = Line();
    const int p = SelectionStart();
    QString shown = line->text();
    if (p < shown.size()) {
        shown[p] = digit;
    } else {
        shown.append(digit);
        // The separator that follows comes with the digit, so the caret can pass it.
        if (p + 1 < m_strFormat.size() && !IsDateTimeLetter(m_strFormat.at(p + 1)))
            shown.append(m_strFormat.at(p + 1));
    }
    line->setText(shown);
    m_strText = DateTimeDigits(shown);
    ReportEdit();
    MoveCaret(NextDateTimeLetter(m_strFormat, p + 1));
}

void CStdDateTimeEdit::EraseBeforeCaret()
{
    QLineEdit* line = Line();
    int q = SelectionStart() - 1;
    if (q >= 0 && q < m_strFormat.size() && !IsDateTimeLetter(m_strFormat.at(q)))
        --q;
    QString shown = line->text();
    if (q < 0 || q >= shown.size())
        return;
    shown[q] = QLatin1Char('0');
    line->setText(shown);
    m_strText = DateTimeDigits(shown);
    // The key's character then moves the caret back before the zero.
    MoveCaret(q + 1);
    ReportEdit();
}

void CStdDateTimeEdit::StepField(int step)
{
    const std::optional<QChar> field = DateTimeFieldAt(m_strFormat, SelectionStart());
    if (!field)
        return;
    std::optional<DateTimeParts> value = ParseDateTimeText(Line()->text(), m_strFormat, false, QDate::currentDate());
    if (!value)
        return;
    // Each part alone: the 31st does not step into the next month.
    *value->PartOf(*field) += step;
    if (value->IsValid())
        ShowText(ShowDateTimeText(value, m_strFormat), true);
}

void CStdDateTimeEdit::PasteDigits(const QString& text)
{
    QLineEdit* line = Line();
    if (!line || text.isEmpty())
        return;
    QString shown = line->text();
    const int start = SelectionStart();
    shown.replace(start, line->hasSelectedText() ? line->selectedText().size() : 0, text);
    const qsizetype letters = std::count_if(m_strFormat.cbegin(), m_strFormat.cend(), IsDateTimeLetter);
    ShowLenient(DateTimeDigits(shown).left(letters), m_strFormat, true);
}
