/*
 * Passes the account combo's paint, mouse and focus events to CAcctCtrl, which draws the selection
 * field and decides what a click does. Opening runs through showPopup, where the control refreshes
 * the rows before Qt shows them, and a picked row goes back through the activated signal to
 * OnSelendok. The control is not owned here and has to outlive this window.
 */
#include "AcctComboWnd.h"

#include "TradeControls/AcctCtrl.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Rows of the list are as high as the control's selection field.
class CAcctRowDelegate : public QStyledItemDelegate {
public:
    CAcctRowDelegate(CAcctCtrl* ctrl, QObject* parent) : QStyledItemDelegate(parent), m_pCtrl(ctrl) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_pCtrl->ItemHeightZoomed());
    }

private:
    CAcctCtrl* m_pCtrl;
};

} // namespace

CAcctComboWnd::CAcctComboWnd(CAcctCtrl* ctrl, QWidget* parent) : QComboBox(parent), m_pCtrl(ctrl)
{
    // Without tracking, Qt reports moves only while a button is held, and the control would get no
    // hover positions.
    setMouseTracking(true);
    setEditable(false);
    setItemDelegate(new CAcctRowDelegate(ctrl, this));
    ListWindow()->installEventFilter(this);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int row) { m_pCtrl->OnSelendok(row); });
}

QWidget* CAcctComboWnd::ListWindow() const
{
    return view()->parentWidget();
}

bool CAcctComboWnd::IsDropped() const
{
    return m_bDropped;
}

void CAcctComboWnd::showPopup()
{
    // The history is read afresh each time the list opens.
    m_pCtrl->OnDropDown();
    m_bDropped = true;
    // Qt sizes the popup from the rows present now, so OnDropDown has to come first.
    QComboBox::showPopup();
}

void CAcctComboWnd::hidePopup()
{
    m_bDropped = false;
    QComboBox::hidePopup();
}

void CAcctComboWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->OnPaint(&painter);
}

void CAcctComboWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_pCtrl->OnMouseMove(event->position().toPoint());
}

void CAcctComboWnd::mousePressEvent(QMouseEvent* event)
{
    // A click does not open the list by itself: the buttons decide.
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnLButtonDown(event->position().toPoint());
}

void CAcctComboWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnLButtonUp(event->position().toPoint());
}

void CAcctComboWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so a quick second click on a button still
    // counts.
    mousePressEvent(event);
}

void CAcctComboWnd::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QComboBox::leaveEvent(event);
}

void CAcctComboWnd::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    m_pCtrl->OnSetFocus();
}

void CAcctComboWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down && !IsDropped()) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CAcctComboWnd::wheelEvent(QWheelEvent* event)
{
    // The wheel never changes the account.
    event->accept();
}

bool CAcctComboWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The list paints itself first, then its frame goes on top.
    if (watched == ListWindow() && event->type() == QEvent::Paint) {
        QWidget* list = ListWindow();
        // With the filter still installed, the resent paint would come back here and recurse
        // without end.
        list->removeEventFilter(this);
        QCoreApplication::sendEvent(list, event);
        list->installEventFilter(this);
        QPainter painter(list);
        CStdComboCtrl::ComboBoxListProc(list, &painter);
        // The list has already painted; passing the event on would paint it again over the frame.
        return true;
    }
    // Covers a hide that does not come through hidePopup, so that IsDropped does not stay true.
    if (watched == ListWindow() && event->type() == QEvent::Hide)
        m_bDropped = false;
    return QComboBox::eventFilter(watched, event);
}
