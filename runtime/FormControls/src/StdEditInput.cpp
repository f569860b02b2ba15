// The edit control's answers to the user: text changes, keys, focus and mouse.
#include "FormControls/StdEditCtrl.h"

#include "AnsiLimit.h"
#include "EditWindow.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QKeyEvent>
#include <QWidget>

using namespace formcontrols;

// Takes over what the user typed, cuts it to the byte limit and then tells the field and the
// scripts. In the designer only the stored text follows.
void CStdEditCtrl::OnEnChange()
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return;
    m_strText = edit->Text();
    if (!IsRunMode())
        return;
    // In a code page with two-byte letters, six of them are 12 bytes and exceed a limit of 10,
    // though the window counts only 6 characters.
    if (m_nMaxLen > 0 && AnsiByteLength(m_strText) > m_nMaxLen) {
        // The window counts characters; the limit counts bytes.
        m_strText = CutToAnsiBytes(m_strText, m_nMaxLen);
        edit->SetText(m_strText);
        edit->SetCaret(m_nMaxLen);
    }
    // The field is set before OnChange fires, so a handler reading it finds the new text.
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    Fire("OnChange", "s", {m_strText});
    // Tells ReportChange that there is something to publish on Enter or when the focus leaves.
    m_bChanged = 1;
    FireMaxLenIfFull();
}

void CStdEditCtrl::OnEnMaxText()
{
    Fire("OnMaxLen", "");
}

QString CStdEditCtrl::CaseOf(const QString& typed) const
{
    switch (m_nCase) {
    case 1:
        return typed.toUpper();
    case 2:
        return typed.toLower();
    default:
        return typed;
    }
}

// Answers true for a key that is dealt with here and false for one the window should handle, such
// as Enter in a multi-line edit.
bool CStdEditCtrl::OnKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_bMultiLine) {
        Fire("OnEnter", "");
        // Publishing comes before the move to the next control: it clears m_bChanged, so the loss
        // of focus does not publish the same text again.
        ReportChange(true);
        if (m_bWhenEnterMoveToNext && m_pFormCtrl)
            m_pFormCtrl->GoNextTab();
        return true;
    }
    // The keypad's "*" and "/" append to the end, wherever the caret is.
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad && !m_bPassword && (key == Qt::Key_Asterisk || key == Qt::Key_Slash)) {
        // setText updates window and field, but OnChange does not fire for these two keys.
        setText(m_strText + (key == Qt::Key_Asterisk ? QLatin1Char('*') : QLatin1Char('/')));
        if (IEditWindow* edit = EditWindow())
            edit->SetCaret(int(edit->Text().size()));
        return true;
    }
    return false;
}

void CStdEditCtrl::OnEnSetFocus()
{
    IEditWindow* edit = EditWindow();
    if (!edit || !edit->Widget()->isEnabled() || m_bReadOnly)
        return;
    if (!edit->Text().isEmpty())
        edit->SelectAll();
    // ReportChange later compares with this text to see whether anything really changed.
    m_strFocusText = m_strText;
    if (IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr)
        top->SetFocusCtrl(m_hWnd);
    Fire("OnSetFocus", "");
}

void CStdEditCtrl::OnEnKillFocus()
{
    Fire("OnKillFocus", "");
    ReportChange(false);
}

// The answer says whether the window should handle the click as well.
bool CStdEditCtrl::OnLButtonDown(bool hasFocus)
{
    // In the designer the edit ignores the mouse.
    if (!IsRunMode())
        return false;
    bool handOn = true;
    QWidget* window = GetEditWindow();
    if (window && !hasFocus && window->isEnabled() && !m_bReadOnly) {
        // Only the focus: the click would undo the selection the focus made.
        if (!window->hasFocus())
            window->setFocus(Qt::MouseFocusReason);
        handOn = false;
    }
    Fire("OnClick", "");
    return handOn;
}

bool CStdEditCtrl::OnLButtonDblClk()
{
    if (!IsRunMode())
        return false;
    IEditWindow* edit = EditWindow();
    if (edit && edit->Widget()->isEnabled() && !m_bReadOnly && !edit->Text().isEmpty()) {
        // The whole text is selected, and false keeps the window's own double-click from narrowing
        // that to a word.
        edit->SelectAll();
        return false;
    }
    return true;
}

bool CStdEditCtrl::OnLButtonUp()
{
    return IsRunMode();
}

bool CStdEditCtrl::OnMouseMove()
{
    if (!IsRunMode())
        return false;
    // Only the first move over the edit asks for a repaint; OnMouseLeave clears the flag again.
    if (!m_bHover) {
        m_bHover = 1;
        if (QWidget* window = GetEditWindow())
            window->update();
    }
    return true;
}

void CStdEditCtrl::OnMouseLeave()
{
    if (!m_bHover)
        return;
    m_bHover = 0;
    if (QWidget* window = GetEditWindow())
        window->update();
}
