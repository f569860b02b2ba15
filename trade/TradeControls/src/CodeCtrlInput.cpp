// The code combo's keys, focus, typing and list choice.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeKeyRules.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/FormMessages.h"
#include "platform/Window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

QString deleteListText()
{
    return CMemoryImpl::I18N(QStringLiteral("core_CodeCtrl_Delete_List"));
}

} // namespace

void CCodeCtrl::OnSetFocus()
{
    if (!m_bEnable || !m_pEdit)
        return;
    m_pEdit->setFocus(Qt::OtherFocusReason);
    m_pEdit->selectAll();
    if (m_pFormCtrl) {
        if (IFormCtrl* top = m_pFormCtrl->GetTopMostParent(nullptr))
            top->SetFocusCtrl(WindowFromObject(m_pEdit));
    }
}

void CCodeCtrl::OnEditChange()
{
    if (!m_pWindow)
        return;
    const QString text = EditText();
    WriteTextField(text);
    if (text.isEmpty()) {
        SetCodeNameLabel(QString());
        ClosePopup(false);
    } else if (!m_bSetByProgram) {
        ShowSearchPopup(text);
    }
}

void CCodeCtrl::OnSelendok(const QString& text)
{
    if (text.isEmpty())
        return;
    if (text == deleteListText()) {
        ClearCodeHistory();
        if (m_pWindow)
            m_pWindow->setFocus();
        return;
    }
    m_bSetByProgram = 1;
    SetCode(text);
}

bool CCodeCtrl::PreTranslateKey(QKeyEvent* event)
{
    if (!m_pWindow)
        return false;
    const int key = event->key();
    // The edit's own rules come first: Escape tells the form, a hidden or disabled combo
    // takes no keys.
    if (key == Qt::Key_Escape && m_pFormCtrl) {
        SendMessage(m_pFormCtrl->GetFormHwnd(), WM_FORM_ESCAPE, 0, 0);
        return true;
    }
    if (!m_bEnable || !m_pWindow->isVisible())
        return true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pWindow->hidePopup();
        SetCode(EditText().trimmed());
        Fire("OnEnter", "");
        return true;
    case Qt::Key_Escape:
        if (m_pFormCtrl)
            if (QWidget* form = WidgetOf(m_pFormCtrl->GetFormHwnd()))
                form->setFocus();
        return true;
    case Qt::Key_Down:
        if (m_bSpinMode)
            return true;
        if (m_hPopupWnd && m_pPopupDlg) {
            const QString grid = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QStringLiteral("GridName"));
            if (IFormCtrl* popupForm = m_pPopupDlg->GetFormCtrl())
                if (CCtrlBase* control = popupForm->FindControl(grid))
                    if (QWidget* window = control->GetCtrlWindow())
                        window->setFocus();
            return true;
        }
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !m_pEdit || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int start = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition();
    const int end = m_pEdit->hasSelectedText() ? m_pEdit->selectionEnd() : m_pEdit->cursorPosition();
    const CCodeCharRule rule = CodeCharRule(EditText(), start, end, typed.front());
    if (rule.swallow)
        return true;
    if (rule.ch == typed.front())
        return false;
    m_pEdit->insert(QString(rule.ch));
    return true;
}
