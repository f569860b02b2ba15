#include "StdMaskEditWindow.h"

#include "FormControls/StdMaskEditCtrl.h"

#include <QPainter>

namespace formcontrols {

namespace {

// The control paints the background and the frame; the line edit only its text.
const char kMaskLineStyle[] = "QLineEdit { border: none; background: transparent; }";

} // namespace

CMaskEditCtrlWindow::CMaskEditCtrlWindow(CStdMaskEditCtrl* ctrl, QWidget* parent) : CMaskedEdit(parent), m_pCtrl(ctrl)
{
    setFrame(false);
    setStyleSheet(QString::fromLatin1(kMaskLineStyle));
}

bool CMaskEditCtrlWindow::PreKeyDown(QKeyEvent* event)
{
    return m_pCtrl->OnKeyDown(event);
}

void CMaskEditCtrlWindow::OnDataChanged()
{
    m_pCtrl->OnEnChange();
}

void CMaskEditCtrlWindow::focusInEvent(QFocusEvent* event)
{
    CMaskedEdit::focusInEvent(event);
    m_pCtrl->OnSetFocus();
}

void CMaskEditCtrlWindow::focusOutEvent(QFocusEvent* event)
{
    CMaskedEdit::focusOutEvent(event);
    m_pCtrl->OnKillFocus();
}

void CMaskEditCtrlWindow::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        m_pCtrl->PaintBackground(&painter, CRect(rect()));
    }
    CMaskedEdit::paintEvent(event);
    QPainter painter(this);
    m_pCtrl->PaintFrame(&painter, CRect(rect()));
}

} // namespace formcontrols
