#include "TradeControls/AcctEditCtrl.h"

#include "AcctNumberRules.h"
#include "TradeControls/AcctCtrl.h"

#include "RuntimeInterfaces/FormMessages.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/PreTranslateChain.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

CAcctEditCtrl::CAcctEditCtrl(CAcctCtrl* combo, QWidget* parent) : CMaskedEdit(parent), m_pCombo(combo)
{
    m_handle.Create(this, this, {}, QStringLiteral("Edit"));
    setReadOnly(true);
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslate(event);
    });
}

CAcctEditCtrl::~CAcctEditCtrl()
{
    CPreTranslateChain::Unregister(this);
}

void CAcctEditCtrl::SetEditable(bool editable)
{
    m_bEditable = editable;
    setReadOnly(!editable);
}

LRESULT CAcctEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_handle, message, wParam, lParam);
}

void CAcctEditCtrl::ShowNumber(const QString& number)
{
    SetInputData(number);
    // A text laid in tells the combo as typing does.
    OnDataChanged();
}

void CAcctEditCtrl::SelectRange(int start, int end)
{
    setSelection(start, end - start);
}

void CAcctEditCtrl::CopyWithoutDashes()
{
    QString number = FullText();
    number.remove(QLatin1Char('-'));
    QApplication::clipboard()->setText(number);
}

void CAcctEditCtrl::CutNumber()
{
    if (!m_bEditable)
        return;
    CopyWithoutDashes();
    SetInputData(QString());
    OnDataChanged();
}

bool CAcctEditCtrl::PreKeyDown(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyWithoutDashes();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        CutNumber();
        return true;
    }
    // Read-only: nothing the keys do may change the number.
    if (!m_bEditable && !event->text().isEmpty() && event->text().at(0).isPrint())
        return true;
    return false;
}

bool CAcctEditCtrl::PreTranslate(QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_pFormCtrl)
            SendMessage(m_pFormCtrl->GetFormHwnd(), WM_FORM_ESCAPE, 0, 0);
        return true;
    }
    return false;
}

void CAcctEditCtrl::OnDataChanged()
{
    m_pCombo->OnFieldChange();
}

void CAcctEditCtrl::SelectGroupAt(const QPoint& point)
{
    const acctrules::Group group = acctrules::GroupAt(FullText(), cursorPositionAt(point));
    SelectRange(group.start, group.end);
}

void CAcctEditCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bEditable || event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    SelectGroupAt(event->position().toPoint());
}

void CAcctEditCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bEditable || event->button() != Qt::LeftButton)
        return;
    SelectGroupAt(event->position().toPoint());
}

void CAcctEditCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging would select across the groups.
    event->accept();
}

void CAcctEditCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CAcctEditCtrl::focusInEvent(QFocusEvent* event)
{
    CMaskedEdit::focusInEvent(event);
    if (!m_pFormCtrl)
        return;
    if (IFormCtrl* top = m_pFormCtrl->GetTopMostParent(nullptr))
        top->SetFocusCtrl(m_handle);
}

void CAcctEditCtrl::focusOutEvent(QFocusEvent* event)
{
    CMaskedEdit::focusOutEvent(event);
    if (HWND combo = m_pCombo->m_hWnd)
        SendMessage(combo, kKillFocusMsg, 0, 0);
}
