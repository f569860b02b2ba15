// What every picker pane shares: the window made from the pane's template with its one
// control laid out by the margins the template gave it, the keys that end in the pane, and
// the drag of an item (the pane holds the mouse; no blocking drag loop) that adds only when it
// ends on the objects page's tree.
#include "ChartDialogs/ConfigSubObjPane.h"

#include "objects/TextDragImage.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ObjectPickerIds.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/DlgCtrlId.h"
#include "platform/PreTranslateChain.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

namespace {

// The control's edges and margins in its pane, recorded once per pane class (template).
struct PaneLayout {
    int left = 0;
    int top = 0;
    // Right and bottom are gaps to the pane's far edges, not coordinates, so they stay fixed while
    // the pane grows.
    int right = 0;
    int bottom = 0;
};

// Keyed by template id, so panes made from the same template share one entry.
QHash<UINT, PaneLayout>& PaneLayouts()
{
    static QHash<UINT, PaneLayout> layouts;
    return layouts;
}

// The drag cursor: 32 x 32 with its hot spot at the top-left corner, an arrow carrying an item.
const QCursor& DragCursor()
{
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QPolygon arrow{{0, 0}, {0, 16}, {4, 12}, {7, 19}, {10, 18}, {7, 11}, {12, 11}};
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawPolygon(arrow);
        painter.drawRect(12, 18, 14, 9);
        painter.end();
        return QCursor(picture, 0, 0);
    }();
    return cursor;
}

} // namespace

CConfigSubObjPane::CConfigSubObjPane(UINT templateId, DragLock lock) : CDialog(templateId, nullptr), m_lock(lock) {}

CConfigSubObjPane::~CConfigSubObjPane()
{
    // A desktop drag picture has no parent widget that would delete it, so the pane must.
    DeleteDragImage();
}

BOOL CConfigSubObjPane::CreatePane(QWidget* parent)
{
    // The guard has to stay in scope until Create has returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(GetTemplateId(), parent);
}

BOOL CConfigSubObjPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pControl = BindControl();
    // The first call records the margins while the control still has its template geometry; the
    // second applies them. Swapped, the control would be laid out by margins not yet recorded.
    ResizeControls(TRUE);
    ResizeControls(FALSE);
    CPreTranslateChain::Register(this, [](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // True claims the key for the pane; Key_Enter is the one on the keypad.
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    });
    return TRUE;
}

void CConfigSubObjPane::OnDestroy()
{
    // A pane destroyed in mid-drag must give the mouse back; nothing is added then.
    if (m_bDragging)
        releaseMouse();
    m_bDragging = 0;
    m_nDragCursor = 0;
    DeleteDragImage();
}

void CConfigSubObjPane::ResizeControls(BOOL init)
{
    if (!m_pControl)
        return;
    PaneLayout& layout = PaneLayouts()[GetTemplateId()];
    if (init) {
        const QRect control = m_pControl->geometry();
        // In a pane 200 wide, a control at x 5 with width 180 records a right margin of 15. When
        // the pane becomes 300 wide, the control gets 300 - 15 - 5 = 280.
        layout = {control.x(), control.y(), width() - (control.x() + control.width()),
                  height() - (control.y() + control.height())};
    } else {
        // In a pane smaller than its margins the size stops at zero instead of going negative.
        m_pControl->setGeometry(layout.left, layout.top, qMax(0, width() - layout.right - layout.left),
                                qMax(0, height() - layout.bottom - layout.top));
    }
    update();
}

void CConfigSubObjPane::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    // Resizes can arrive before BindControl has supplied the control.
    if (m_pControl)
        ResizeControls(FALSE);
}

void CConfigSubObjPane::AddChartObject(int kind, int code, const QString& name, int x, int y, int user) const
{
    if (m_addChartObject)
        m_addChartObject(kind, code, name, x, y, user);
}

void CConfigSubObjPane::StartDrag(const QString& text, const QPoint& hotSpot, const QPoint& global)
{
    CreateTextDragImage(text);
    m_ptHotSpot = hotSpot;
    // The press happened in the child control; the grab brings the following moves and the release
    // to the pane itself, wherever the pointer goes.
    grabMouse(DragCursor());
    MoveDragImage(global);
    m_pDragImage->show();
    m_pDragImage->raise();
    m_bDragging = 1;
    m_nDragCursor = object_picker::IDCUR_PICKER_DRAG;
}

void CConfigSubObjPane::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_pDragImage)
        MoveDragImage(event->globalPosition().toPoint());
    CDialog::mouseMoveEvent(event);
}

void CConfigSubObjPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bDragging && m_pDragImage && event->button() == Qt::LeftButton) {
        m_pDragImage->hide();
        DeleteDragImage();
        // The grab and the drag state end before OnDropItem, so whatever the add sets off runs
        // with the mouse free. ClearDragItem comes last because the drop still needs the item.
        releaseMouse();
        m_bDragging = 0;
        m_nDragCursor = 0;
        const QPoint global = event->globalPosition().toPoint();
        if (HasDragItem() && IsDropTarget(global))
            OnDropItem(global);
        ClearDragItem();
    }
    CDialog::mouseReleaseEvent(event);
}

// Accepts a tree outside this pane that carries the drop tree's control id; a release over the
// pane's own tree adds nothing.
bool CConfigSubObjPane::IsDropTarget(const QPoint& global) const
{
    QWidget* under = QApplication::widgetAt(global);
    if (!under || under == this)
        return false;
    // The pointer is over a tree's item area (its viewport) or the tree's frame.
    auto* tree = dynamic_cast<QTreeWidget*>(under);
    if (!tree) {
        tree = dynamic_cast<QTreeWidget*>(under->parentWidget());
        // Other children of a tree, such as its header, do not count as its item area.
        if (tree && tree->viewport() != under)
            tree = nullptr;
    }
    // Report lists are trees underneath, but no tree controls.
    return tree && !isAncestorOf(tree) && !dynamic_cast<CReportListCtrl*>(tree)
           && GetDlgCtrlID(tree) == int(object_picker::IDC_DROP_TREE);
}

void CConfigSubObjPane::CreateTextDragImage(const QString& text)
{
    // At most one picture exists at a time, so an earlier one goes first.
    DeleteDragImage();
    m_dragBitmap = chart_dialogs::TextDragImage(font(), text);
    QWidget* owner = m_pOwnerPage ? m_pOwnerPage.data() : window();
    if (m_lock == DragLock::Desktop) {
        // A top-level window can follow the pointer beyond the owner's window; it takes neither
        // input nor activation. The child label in the other branch is clipped to its owner.
        m_pDragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        m_pDragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    } else {
        m_pDragImage = new QLabel(owner);
    }
    m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragImage->setPixmap(m_dragBitmap);
    m_pDragImage->resize(m_dragBitmap.size());
}

void CConfigSubObjPane::MoveDragImage(const QPoint& global)
{
    if (!m_pDragImage)
        return;
    // A top-level picture moves in screen coordinates, a child in its parent's. With the pointer
    // at (500, 300), the parent's origin at (400, 200) and a hot spot of (10, 5), the child goes
    // to (90, 95).
    if (m_lock == DragLock::Desktop || !m_pDragImage->parentWidget())
        m_pDragImage->move(global - m_ptHotSpot);
    else
        m_pDragImage->move(m_pDragImage->parentWidget()->mapFromGlobal(global) - m_ptHotSpot);
}

QLabel* CConfigSubObjPane::GetDragImage() const
{
    return m_pDragImage;
}

void CConfigSubObjPane::DeleteDragImage()
{
    // Deleting null does nothing, so this may run with no drag in progress.
    delete m_pDragImage.data();
    m_pDragImage = nullptr;
    m_dragBitmap = QPixmap();
}
