/*
 * Gives the task pages their common behaviour: layout by margins, click and drag handling, and the
 * routing of a chosen object to a chart. A derived page creates its list or tree and hands it to
 * SetMainControl, which connects its signals and filters its viewport's events. The event filter
 * turns a press and a long enough move into BeginDrag, further moves into MoveDrag and the release
 * into EndDrag, which calls the page's drop handler. AddToChart then chooses between the chart
 * control and a single window. The task_page functions build trees whose item data carries the
 * numbers that pages pass on.
 */
#include "TaskPage.h"

#include "ChartManager.h"
#include "ChartWnd.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

ITaskPageControl::~ITaskPageControl() = default;

CTaskPage::CTaskPage(QWidget* parent) : QWidget(parent)
{
    // Only key presses of the Input pass are examined; everything else is declined with false.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        return PreTranslateKey(static_cast<QKeyEvent*>(event));
    });
}

CTaskPage::~CTaskPage()
{
    // The registered callback captures this page, so it must be gone before the page is.
    CPreTranslateChain::Unregister(this);
}

int CTaskPage::TRNumber() const
{
    // The leading decimal digits, as the screens' numbers are compared ("0501" is 501).
    int value = 0;
    for (const QChar c : m_strTRNumber.trimmed()) {
        // The limit is tested before the multiplication: from at most 100000000 the next step
        // gives at most 1000000009, which fits an int. "12A3" stops at 12, and an empty text or
        // one that starts with a letter gives 0.
        if (!c.isDigit() || value > 100000000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool CTaskPage::PreTranslateKey(QKeyEvent* event)
{
    // Neither key closes or defaults the page; the chart's short keys stay with the host.
    const int key = event->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QRect CTaskPage::MapDialogRect(const QRect& units) const
{
    // The dialog base units of the font: its average character width and its height.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The text has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it. A width of 364 gives 14, then 15 / 2 = 7.
    const int baseX = std::max(1, (width / 26 + 1) / 2);
    const int baseY = std::max(1, metrics.height());
    // Horizontal units are quarters of the base width, vertical ones eighths of the height, both
    // rounded down. With bases 7 and 16, 155 by 87 units become 271 by 174 pixels.
    return QRect(units.x() * baseX / 4, units.y() * baseY / 8, units.width() * baseX / 4, units.height() * baseY / 8);
}

void CTaskPage::SetMainControl(QAbstractItemView* control, const QSize& pageUnits, const QRect& controlUnits)
{
    m_pMainControl = control;
    control->setParent(this);
    resize(MapDialogRect(QRect(QPoint(), pageUnits)).size());
    control->setGeometry(MapDialogRect(controlUnits));
    // Recording must come before applying: the first page of a class stores the margins of the
    // geometry just set, and later pages are laid out by the stored ones.
    ResizeControls(true);
    ResizeControls(false);
    // The view's own drag is switched off because the event filter below runs the page's drag
    // instead.
    control->setDragEnabled(false);
    // An item view receives its mouse events on the viewport, so the filter is installed there and
    // not on the control.
    control->viewport()->installEventFilter(this);
    QObject::connect(control, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_bDragging)
            return;
        if (auto* tree = qobject_cast<QTreeWidget*>(m_pMainControl)) {
            QTreeWidgetItem* item = tree->itemFromIndex(index);
            // A click on a folder has no parent item and adds nothing. The double click below does
            // pass folders on.
            if (item && item->parent())
                OnClickItem(item);
        } else if (index.isValid()) {
            OnClickRow(index.row());
        }
    });
    QObject::connect(control, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (auto* tree = qobject_cast<QTreeWidget*>(m_pMainControl)) {
            if (QTreeWidgetItem* item = tree->itemFromIndex(index))
                OnDblClickItem(item);
        } else if (index.isValid()) {
            OnDblClickRow(index.row());
        }
    });
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& pos) {
            if (QTreeWidgetItem* item = tree->itemAt(pos); item && item->parent())
                OnRClickItem(item, tree->viewport()->mapToGlobal(pos));
        });
    }
}

void CTaskPage::ResizeControls(bool bRecord)
{
    if (!m_pMainControl)
        return;
    TaskPageMargins& margins = ClassMargins();
    const QRect client = rect();
    if (bRecord) {
        // Only the first page of a class records; the others keep its margins.
        if (!margins.recorded) {
            const QRect control = m_pMainControl->geometry();
            // The right and bottom margins are what the control leaves free. A control of 271 by
            // 172 at the origin of a 271 by 174 page records 0 and 2, so a page of 300 by 400
            // later gives it 300 by 398.
            margins = {true, control.left(), control.top(), client.width() - (control.left() + control.width()),
                       client.height() - (control.top() + control.height())};
        }
    } else if (margins.recorded) {
        // The lower bound of 0 keeps a page smaller than its margins from giving a negative size.
        m_pMainControl->setGeometry(margins.left, margins.top,
                                    std::max(0, client.width() - margins.right - margins.left),
                                    std::max(0, client.height() - margins.bottom - margins.top));
    }
    update();
}

void CTaskPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pMainControl)
        ResizeControls(false);
}

QPixmap CTaskPage::MakeDragImage(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // At least one pixel each way keeps the pixmap valid for an empty text, which gives a width of
    // 5. The extra 4 leave a border of 2 on each side.
    const QSize extent(std::max(1, metrics.horizontalAdvance(text)), std::max(1, metrics.height()));
    QPixmap image(extent.width() + 4, extent.height() + 4);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(2, 2, extent.width(), extent.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
    return image;
}

QString CTaskPage::RowDragText(int row) const
{
    if (!m_pMainControl || !m_pMainControl->model())
        return {};
    // A row outside the model gives an invalid index and so an empty text.
    return m_pMainControl->model()->index(row, 0).data().toString();
}

bool CTaskPage::BeginDrag(const QPoint& viewportPos)
{
    if (!m_bDragEnable || !m_pMainControl)
        return false;
    const QModelIndex index = m_pMainControl->indexAt(viewportPos);
    QString text;
    if (auto* tree = qobject_cast<QTreeWidget*>(m_pMainControl)) {
        QTreeWidgetItem* item = tree->itemFromIndex(index);
        // Folders and categories never leave the page.
        if (!item || !item->parent())
            return false;
        // Either the item or the row is set for a drag, never both; EndDrag tells trees from lists
        // by this.
        m_pDragItem = item;
        text = item->text(0);
        tree->setCurrentItem(item);
    } else {
        // A list drag needs a selection as well as a row under the press.
        if (!index.isValid() || !m_pMainControl->selectionModel() ||
            !m_pMainControl->selectionModel()->hasSelection())
            return false;
        m_nDragRow = index.row();
        text = RowDragText(m_nDragRow);
    }
    m_dragImage = MakeDragImage(text, m_pMainControl->font());
    const QRect itemRect = m_pMainControl->visualRect(index);
    // The offset of the press within the item is kept, so the label hangs from the pointer as the
    // item did.
    m_hotSpot = viewportPos - itemRect.topLeft();
    m_pDragLabel = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_pDragLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragLabel->setPixmap(m_dragImage);
    m_pDragLabel->resize(m_dragImage.size());
    m_bDragging = true;
    // The label is placed before it is shown, so it does not appear elsewhere first.
    MoveDrag(m_pMainControl->viewport()->mapToGlobal(viewportPos));
    m_pDragLabel->show();
    return true;
}

void CTaskPage::MoveDrag(const QPoint& globalPos)
{
    if (m_pDragLabel)
        m_pDragLabel->move(globalPos - m_hotSpot);
}

void CTaskPage::EndDrag(const QPoint& globalPos)
{
    // ClearDrag resets both members, so they are copied first. It has to run before the widget
    // lookup, because the drag label lies at the pointer and could be found instead of the chart.
    QTreeWidgetItem* item = m_pDragItem;
    const int row = m_nDragRow;
    ClearDrag();
    QWidget* under = QApplication::widgetAt(globalPos);
    // Letting go over the page itself cancels the drag.
    if (under && (under == this || isAncestorOf(under)))
        return;
    ChartFrameWindow* target = ChartWindowAt(globalPos);
    if (!target)
        return;
    if (item)
        OnDropItem(item, target);
    else if (row >= 0)
        OnDropRow(row, target);
}

void CTaskPage::ClearDrag()
{
    m_pDragLabel.reset();
    m_dragImage = QPixmap();
    m_bDragging = false;
    m_bPressed = false;
    m_pDragItem = nullptr;
    m_nDragRow = -1;
}

bool CTaskPage::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pMainControl || watched != m_pMainControl->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The press is only noted and still reaches the view, so selection and ordinary clicks
            // keep working.
            m_bPressed = true;
            m_pressPos = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        if (m_bDragging) {
            MoveDrag(mouse->globalPosition().toPoint());
            // Moves during a drag are consumed, so the view does not change its selection under
            // the pointer.
            return true;
        }
        if (m_bPressed && (mouse->buttons() & Qt::LeftButton) &&
            (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the attempt, so a refused drag, such as one from a folder, is not
            // tried again until the next press.
            m_bPressed = false;
            // The press position is used, not the current one, so the entry that was pressed is
            // dragged even if the pointer has moved to its neighbour. With a start distance of 10,
            // a move of 6 across and 4 down is enough.
            if (BeginDrag(m_pressPos))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_bPressed = false;
        if (m_bDragging && mouse->button() == Qt::LeftButton) {
            // EndDrag resets m_bDragging, so the click handler's own check no longer holds after
            // it. Consuming the release keeps the view from reporting a click as well.
            EndDrag(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CTaskPage::AddToChart(ITaskPageControl* ctrl, ChartFrameWindow* wnd, ENObjectKindType kind, int number,
                           const QString& name, int user, bool askWindowSync)
{
    // A control with frame sync on takes the object whatever the window, even when the window is
    // null.
    if (ctrl && ctrl->IsFrameSyncEvent() == 1) {
        ctrl->AddFMChartObj(kind, number, name, user);
        return;
    }
    if (!wnd)
        return;
    // When asked to, the window's own frame is checked too: if that is in sync, the object goes
    // through the control, otherwise to this window alone. Without a control it goes to the
    // window.
    if (askWindowSync && ctrl && IsWindowFrameSync(wnd) == 1)
        ctrl->AddFMChartObj(kind, number, name, user);
    else
        wnd->AddFMChartObject(kind, number, name, user);
}

int CTaskPage::IsWindowFrameSync(ChartFrameWindow* wnd)
{
    auto* chart = dynamic_cast<CChartWnd*>(wnd);
    CChartManager* frame = chart ? chart->GetParentMger() : nullptr;
    // A window that is not a CChartWnd, or has no manager, counts as not in sync.
    return frame ? frame->IsFrameSync() : 0;
}

ChartFrameWindow* CTaskPage::ChartWindowAt(const QPoint& globalPos)
{
    for (QWidget* widget = QApplication::widgetAt(globalPos); widget; widget = widget->parentWidget()) {
        // The cast is tried before the window test below, so a chart that is itself a top-level
        // window is found too.
        if (auto* wnd = dynamic_cast<ChartFrameWindow*>(widget))
            return wnd;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

namespace task_page {

QTreeWidget* MakeTree(QWidget* page)
{
    auto* tree = new QTreeWidget(page);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    return tree;
}

QTreeWidgetItem* AddFolder(QTreeWidget* tree, const QString& text, int data)
{
    // The constructor appends the item to the tree, which then owns it, so callers keep a plain
    // pointer and must not use it after a clear.
    auto* item = new QTreeWidgetItem(tree, QStringList{text});
    item->setData(0, Qt::UserRole, data);
    return item;
}

QTreeWidgetItem* AddEntry(QTreeWidgetItem* folder, const QString& text, int data)
{
    auto* item = new QTreeWidgetItem(folder, QStringList{text});
    item->setData(0, Qt::UserRole, data);
    return item;
}

int ItemData(const QTreeWidgetItem* item)
{
    // A null item and an item without data both read as 0.
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void SortChildren(QTreeWidgetItem* folder)
{
    if (!folder)
        return;
    // The children are detached, ordered and put back. The items themselves stay the same, so
    // pointers to them remain valid.
    QList<QTreeWidgetItem*> children = folder->takeChildren();
    std::stable_sort(children.begin(), children.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    folder->addChildren(children);
}

// test seam
QTreeWidgetItem* FindFolder(const QTreeWidget* tree, const QString& text)
{
    // The null test sits in the loop condition, so a null tree falls through to the null result.
    // The first folder with the exact text wins.
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

} // namespace task_page
