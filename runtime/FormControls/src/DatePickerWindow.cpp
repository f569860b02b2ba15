#include "DatePickerWindow.h"

#include "FormControls/StdDateTimeCtrl.h"
#include "platform/GdiColor.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

namespace {

const char kBuddyLineStyle[] = "QLineEdit { border: none; background: transparent; }";

} // namespace

// ---- the box

CDateTimePickerWindow::CDateTimePickerWindow(CStdDateTimeCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CDateTimePickerWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->Paint(&painter, rect());
}

void CDateTimePickerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pCtrl->PlaceEdit();
}

void CDateTimePickerWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() &&
        m_pCtrl->m_rcButton.PtInRect(CPoint(event->position().toPoint())))
        m_pCtrl->OnDropDown();
}

void CDateTimePickerWindow::mouseMoveEvent(QMouseEvent*)
{
    m_pCtrl->OnMouseMove();
}

void CDateTimePickerWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_pCtrl->OnMouseMove();
}

void CDateTimePickerWindow::leaveEvent(QEvent*)
{
    m_pCtrl->OnMouseLeave();
}

void CDateTimePickerWindow::focusInEvent(QFocusEvent*)
{
    // The typing goes to the masked edit.
    if (CMaskedEdit* edit = m_pCtrl->GetEditWindow(); edit && edit->isEnabled()) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CDateTimePickerWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_pCtrl->OnPickerKeyDown(VK_RETURN);
    else if (keypad && key == Qt::Key_Plus)
        m_pCtrl->OnPickerKeyDown(kVkAdd);
    else if (keypad && key == Qt::Key_Minus)
        m_pCtrl->OnPickerKeyDown(kVkSubtract);
    else
        QWidget::keyPressEvent(event);
}

// ---- the masked edit

CDateTimeCtrlBuddyEdit::CDateTimeCtrlBuddyEdit(CStdDateTimeCtrl* ctrl, QWidget* parent)
    : CMaskedEdit(parent), m_pCtrl(ctrl)
{
    setFrame(false);
    setStyleSheet(QString::fromLatin1(kBuddyLineStyle));
    SetMask(QStringLiteral("####-##-##"));
}

void CDateTimeCtrlBuddyEdit::SetColors(COLORREF back, COLORREF text)
{
    m_clrBack = back;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ColorFromRef(text));
    setPalette(palette);
    update();
}

bool CDateTimeCtrlBuddyEdit::PreKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // F4 and Alt+Down open the calendar, as in other date pickers of the desktop.
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        m_pCtrl->OnDropDown();
        return true;
    }
    UINT vk = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        vk = VK_RETURN;
    else if (keypad && key == Qt::Key_Plus)
        vk = kVkAdd;
    else if (keypad && key == Qt::Key_Minus)
        vk = kVkSubtract;
    if (!vk)
        return false;
    const HWND picker = m_pCtrl->m_hWnd;
    QString shown = text();
    shown.remove(QLatin1Char('-'));
    SendMessage(picker, WM_SETTEXT, 0, LPARAM(shown.utf16()));
    SendMessage(picker, WM_KEYDOWN, vk, 0);
    return true;
}

void CDateTimeCtrlBuddyEdit::OnDataChanged()
{
    m_pCtrl->OnEditChange();
}

void CDateTimeCtrlBuddyEdit::focusInEvent(QFocusEvent* event)
{
    CMaskedEdit::focusInEvent(event);
    m_pCtrl->OnEditSetFocus();
}

void CDateTimeCtrlBuddyEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), ColorFromRef(m_clrBack));
    }
    CMaskedEdit::paintEvent(event);
}

// ---- the calendar

CDatePickerCalendar::CDatePickerCalendar(CStdDateTimeCtrl* ctrl, QWidget* anchor)
    : QCalendarWidget(anchor), m_pCtrl(ctrl)
{
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    setGridVisible(true);
    QObject::connect(this, &QCalendarWidget::clicked, this, [this](QDate date) {
        m_pCtrl->OnDateTimeChange(date);
        close();
    });
    QObject::connect(this, &QCalendarWidget::activated, this, [this](QDate date) {
        m_pCtrl->OnDateTimeChange(date);
        close();
    });
}

void CDatePickerCalendar::hideEvent(QHideEvent* event)
{
    QCalendarWidget::hideEvent(event);
    if (!m_bClosed) {
        m_bClosed = true;
        m_pCtrl->OnCloseUp();
    }
}

} // namespace formcontrols
