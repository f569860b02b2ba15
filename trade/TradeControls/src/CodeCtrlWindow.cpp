// The code combo's window and edit: painting, mouse and keys go to the control.
#include "CodeCtrlWindow.h"

#include "TradeControls/CodeCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tradecontrols {

CCodeComboWindow::CCodeComboWindow(CCodeCtrl* ctrl, QWidget* parent)
    : QComboBox(parent)
    , m_pCtrl(ctrl)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMaxVisibleItems(10);
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int row) { m_pCtrl->OnSelendok(itemText(row)); });
}

void CCodeComboWindow::showPopup()
{
    m_pCtrl->FillHistoryList();
    QComboBox::showPopup();
}

void CCodeComboWindow::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    m_pCtrl->OnPaint(&dc);
}

void CCodeComboWindow::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    m_pCtrl->Layout();
}

void CCodeComboWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnMousePress(event->position().toPoint());
    event->accept();
}

void CCodeComboWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnMouseRelease(event->position().toPoint());
    event->accept();
}

void CCodeComboWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pCtrl->OnMouseMove(event->position().toPoint());
    QComboBox::mouseMoveEvent(event);
}

void CCodeComboWindow::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QComboBox::leaveEvent(event);
}

void CCodeComboWindow::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    m_pCtrl->OnSetFocus();
}

void CCodeComboWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void CCodeComboWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_pCtrl->PreTranslateKey(event))
        QComboBox::keyPressEvent(event);
}

CCodeEditCtrl::CCodeEditCtrl(CCodeCtrl* ctrl, QWidget* parent)
    : QLineEdit(parent)
    , m_pCtrl(ctrl)
{
    setObjectName(QStringLiteral("CodeEdit"));
    setFrame(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, [this] { m_pCtrl->OnEditChange(); });
}

void CCodeEditCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!m_pCtrl->PreTranslateKey(event))
        QLineEdit::keyPressEvent(event);
}

void CCodeEditCtrl::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace tradecontrols
