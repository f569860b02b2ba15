/*
 * Ties a QComboBox to a CStdComboCtrl, which draws the field, the rows and the list's frame and
 * decides how the list drops. Row painting and measuring go through a delegate, the frame through
 * an event filter on the list's container, and other events through the overrides. Two flags
 * change the path: m_bWheeling silences choices made by the wheel, and m_bEmptyDropped marks a
 * list that was opened by hand and must be closed the same way.
 */
#include "ComboWindow.h"

#include "FormControls/StdComboCtrl.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace formcontrols {

namespace {

// Rows of the list are drawn and measured by the control.
class CComboRowDelegate : public QStyledItemDelegate {
public:
    CComboRowDelegate(CStdComboCtrl* ctrl, QObject* parent) : QStyledItemDelegate(parent), m_pCtrl(ctrl) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CComboDrawItem item;
        item.dc = painter;
        item.ctrlId = m_pCtrl->GetControlId();
        item.itemID = index.row();
        // A row under the mouse counts as selected, so hover and selection look the same to the
        // control.
        item.itemState = (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
                             ? CStdComboCtrl::ODS_SELECTED
                             : 0;
        item.rcItem = CRect(option.rect);
        // Keeps pens, fonts or clipping set by the control from reaching the next row.
        painter->save();
        m_pCtrl->DrawItem(&item);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CComboMeasureItem item;
        item.itemID = index.row();
        m_pCtrl->MeasureItem(&item);
        // Only the height comes from the control; the width is the one the view offers.
        return QSize(option.rect.width(), int(item.itemHeight));
    }

private:
    CStdComboCtrl* m_pCtrl;
};

} // namespace

CComboWindow::CComboWindow(CStdComboCtrl* ctrl, QWidget* parent, bool editable) : QComboBox(parent), m_pCtrl(ctrl)
{
    setMouseTracking(true);
    setEditable(editable);
    // Keeps Enter in the edit from adding the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new CComboRowDelegate(ctrl, this));
    view()->setMouseTracking(true);
    ListWindow()->installEventFilter(this);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!m_bWheeling)
            m_pCtrl->OnSelendok();
    });
    // lineEdit() is null unless setEditable(true) came first, so a combo without an edit skips
    // this block.
    if (QLineEdit* edit = lineEdit()) {
        edit->setFrame(false);
        connect(edit, &QLineEdit::textEdited, this, [this] { m_pCtrl->OnChange(); });
        m_editHandle.Create(edit, this, QString(), QStringLiteral("Edit"));
    }
}

LRESULT CComboWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_editHandle.Get(), message, wParam, lParam);
}

QWidget* CComboWindow::ListWindow() const
{
    return view()->parentWidget();
}

bool CComboWindow::IsDropped() const
{
    return ListWindow()->isVisible();
}

void CComboWindow::PlaceEdit(const QRect& rect)
{
    // Remembered so that resizeEvent can put the edit back after the base class has moved it.
    m_rcEdit = rect;
    if (QLineEdit* edit = lineEdit(); edit && edit->geometry() != rect)
        edit->setGeometry(rect);
}

void CComboWindow::showPopup()
{
    // The control is asked first and may refuse: with zero or fewer rows the list stays closed.
    const int rows = m_pCtrl->OnDropDown();
    if (rows <= 0)
        return;
    setMaxVisibleItems(rows);
    QWidget* list = ListWindow();
    if (count() > 0) {
        QComboBox::showPopup();
    } else {
        // QComboBox::showPopup does nothing for an empty combo, so the container is placed by
        // hand, directly below the window.
        list->move(mapToGlobal(QPoint(0, height())));
        list->show();
        m_bEmptyDropped = true;
    }
    // Must follow the opening, because QComboBox::showPopup sets a size of its own.
    list->resize(width(), m_pCtrl->m_nDroppedHeight);
}

void CComboWindow::hidePopup()
{
    if (m_bEmptyDropped) {
        // An empty list was shown without the base class, so it is hidden without it too.
        m_bEmptyDropped = false;
        ListWindow()->hide();
    } else {
        QComboBox::hidePopup();
    }
    m_pCtrl->OnCbnCloseup();
}

void CComboWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->OnPaint(&painter);
}

void CComboWindow::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    // The combo box lays its edit out on resizing; the control's place wins.
    if (!m_rcEdit.isNull())
        PlaceEdit(m_rcEdit);
}

void CComboWindow::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    m_pCtrl->OnCbnSetfocus();
}

void CComboWindow::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    m_pCtrl->OnKillfocus();
}

void CComboWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pCtrl->OnMouseMove();
    QComboBox::mouseMoveEvent(event);
}

void CComboWindow::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QComboBox::leaveEvent(event);
}

void CComboWindow::wheelEvent(QWheelEvent* event)
{
    // The base class emits activated during this call, and the flag makes the constructor's
    // handler ignore it.
    m_bWheeling = true;
    QComboBox::wheelEvent(event);
    m_bWheeling = false;
}

bool CComboWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list paints itself first, then its frame goes on top.
    if (watched == ListWindow() && event->type() == QEvent::Paint) {
        QWidget* list = ListWindow();
        // Without taking the filter off, the event sent below would come back here and recurse
        // without end.
        list->removeEventFilter(this);
        QCoreApplication::sendEvent(list, event);
        list->installEventFilter(this);
        // The list's paint event is still being handled, so a painter may open on it.
        QPainter painter(list);
        CStdComboCtrl::ComboBoxListProc(list, &painter);
        // The list has already handled the event; true stops a second delivery, which would paint
        // over the frame.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace formcontrols
