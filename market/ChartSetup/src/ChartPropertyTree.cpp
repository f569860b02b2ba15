/*
 * Edits and deletes chart properties in place, working on a tree of three kinds of item: object
 * items carrying a CPropertyObject, property items below them whose text is the property name, and
 * value items below those. ValueNode turns a value item back into its property, and the edit paths
 * depend on it. Return starts BeginEdit, which picks one of three editors by the kind of the
 * property. The colour picker and the sides dialog deliver their result through ApplyValue, the
 * text editor through EndEdit. Delete runs DeleteCaretItem, where the chart gives up an object
 * before its item leaves the tree.
 */
#include "ChartPropertyTree.h"

#include "RectBoolSetDlg.h"

#include "ChartBox/ShChart.h"
#include "ChartSetup/ComboBoxColor.h"
#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/WinMessages.h"

#include <QKeyEvent>

namespace {

// Position of the object among its owner's children of the same name: the index the chart
// keeps for requests, scroll bars and scaling bars.
int IndexAmong(const CPropertyObject* owner, const CPropertyObject* object)
{
    // Counts the same-named children that come before the object. With children REQUEST,
    // SCROLLBAREX, REQUEST the second REQUEST gets 1, because the scroll bar between them is not
    // counted. An object that is not a child of the owner gives -1.
    int index = 0;
    for (int i = 0; i < owner->GetPropertyCnt(); ++i) {
        const CPropertyObject* child = owner->GetPropertyAt(i)->GetObject();
        if (child == object)
            return index;
        if (child && child->GetName() == object->GetName())
            ++index;
    }
    return -1;
}

// Reads RECT back from the property as numbers and hands it to SetRect of the sheet or subframe.
// Other objects are left alone, and so is the position when the property yields no rectangle.
void TakeRectFromProperty(CPropertyObject* object)
{
    RECT rect;
    if (!object->GetPropRect(QStringLiteral("RECT"), rect))
        return;
    if (CSheet* sheet = object->AsSheet())
        sheet->SetRect(rect);
    else if (CSubFrame* frame = object->AsSubFrame())
        frame->SetRect(rect);
}

} // namespace

CChartPropertyTree::CChartPropertyTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // itemChanged also fires for texts and flags set by code, so only the item recorded in
    // m_pEditItem counts as a finished text edit.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (item == m_pEditItem)
            EndEdit(item);
    });
    // The editor closed without a commit (Escape): nothing is written.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        // The member is emptied before setFlags, because that call emits itemChanged and would
        // otherwise run EndEdit. After a commit that changed the text, EndEdit has already emptied
        // it and nothing is left to do here. A commit with unchanged text emits no itemChanged, so
        // the editable flag is then taken back here.
        QTreeWidgetItem* item = m_pEditItem;
        m_pEditItem = nullptr;
        if (item)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    });
}

CChartPropertyTree::~CChartPropertyTree() = default;

CPropertyNode* CChartPropertyTree::ValueNode(QTreeWidgetItem* item, CPropertyObject** object) const
{
    // A value item is a leaf without an object of its own. For a sheet's rectangle the path is the
    // SHEET item, its RECT item, then the value: the parent's text is the property name and the
    // grandparent holds the owner.
    if (!item || CPropertyObject::ItemObject(item) || item->childCount() > 0)
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    QTreeWidgetItem* grand = parent ? parent->parent() : nullptr;
    CPropertyObject* owner = CPropertyObject::ItemObject(grand);
    if (!grand || parent->text(0).isEmpty() || !owner)
        return nullptr;
    CPropertyNode* node = owner->FindProperty(parent->text(0));
    // Properties that stand for whole objects have no text value to edit. The out-argument is
    // written only when a node is returned.
    if (!node || node->IsObject())
        return nullptr;
    if (object)
        *object = owner;
    return node;
}

int CChartPropertyTree::BeginEdit()
{
    QTreeWidgetItem* item = currentItem();
    CPropertyNode* node = ValueNode(item);
    if (!node)
        return 0;
    if (node->GetKind() == kPropColor) {
        ShowColorPicker(item, node->GetValue());
        return 1;
    }
    if (node->GetKind() == kPropSides) {
        // An empty text means the dialog was cancelled, so the old value stays; the result is 1
        // all the same, since an editor did open.
        const QString text = EditSides(item->text(0));
        if (!text.isEmpty())
            ApplyValue(text);
        return 1;
    }
    // Made editable for this edit only (the flag change itself is no edit).
    m_pEditItem = nullptr;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // Recorded before editItem, so that the commit of this editor is recognised by the itemChanged
    // handler.
    m_pEditItem = item;
    editItem(item, 0);
    return 1;
}

QString CChartPropertyTree::EditSides(const QString& text)
{
    CRectBoolSetDlg dialog;
    dialog.SetText(text);
    return dialog.exec() == QDialog::Accepted ? dialog.GetText() : QString();
}

int CChartPropertyTree::ApplyValue(const QString& value)
{
    QTreeWidgetItem* item = currentItem();
    CPropertyObject* object = nullptr;
    CPropertyNode* node = ValueNode(item, &object);
    if (!node)
        return 0;
    // The value goes to whatever item is current at the time of the call, so the caret must still
    // be on the item the editor was opened for.
    item->setText(0, value);
    object->ModifyProperty(node->GetName(), value);
    if (m_pChart)
        m_pChart->Invalidate();
    return 1;
}

void CChartPropertyTree::EndEdit(QTreeWidgetItem* item)
{
    // Emptied first: the setFlags call below emits itemChanged again, and with the member still
    // set EndEdit would call itself.
    m_pEditItem = nullptr;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    CPropertyObject* object = nullptr;
    CPropertyNode* node = ValueNode(item, &object);
    if (!node)
        return;
    const QString name = node->GetName();
    const QString text = item->text(0);
    // Storing the property is followed by SetRect here, so that a sheet or subframe takes over its
    // new position; the chart itself only has the property stored.
    if (name == u"RECT" && object->GetName() != u"SHCHART") {
        object->SetPropW(name, text);
        TakeRectFromProperty(object);
    } else {
        object->SetPropW(name, text);
    }
    if (name == u"DEFDATA") {
        // The sheet that owns the object reloads its default bars.
        QTreeWidgetItem* objectItem = item->parent()->parent();
        // DEFDATA edited on a sheet reloads that sheet. On another object the parent item's object
        // is tried, and nothing is reloaded when that is no sheet.
        CPropertyObject* owner = object->AsSheet() ? object : CPropertyObject::ItemObject(objectItem->parent());
        if (CSheet* sheet = owner ? owner->AsSheet() : nullptr)
            sheet->LoadDefData();
    }
    if (m_pChart)
        m_pChart->Invalidate();
}

void CChartPropertyTree::ShowColorPicker(QTreeWidgetItem* item, const QString& value)
{
    const QRect text = visualItemRect(item);
    // One picker is created on first use and then reused. Its parent is the viewport, so the
    // rectangle from visualItemRect can be used as its position without conversion.
    if (!m_pPicker) {
        m_pPicker = new CComboBoxColor(viewport());
        m_pPicker->setObjectName(QStringLiteral("ColorPicker"));
        m_pPicker->setFont(font());
        m_pPicker->view()->setMinimumWidth(180);
        m_pPicker->installEventFilter(this);
        SetDlgCtrlID(m_pPicker, kPickerId);
    }
    // The height follows the row but is at least 20 pixels: a 16 pixel row gives 20, a 24 pixel
    // row gives 24.
    m_pPicker->setGeometry(text.left(), text.top(), 170, std::max(text.height(), 20));
    m_pPicker->SetSelectedColor(value);
    m_pPicker->show();
    m_pPicker->setFocus();
    m_bPickerOpen = true;
    m_pPicker->showPopup();
}

void CChartPropertyTree::ClosePicker()
{
    if (!m_bPickerOpen)
        return;
    // Cleared before hide(), which takes the focus away and brings the event filter back here; the
    // second call then returns at once and the colour is applied a single time.
    m_bPickerOpen = false;
    const QString color = m_pPicker->GetSelectedColor();
    m_pPicker->hide();
    ApplyValue(color);
    viewport()->update();
}

bool CChartPropertyTree::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPicker) {
        // Losing the focus applies the colour just as Return does, except while the picker's own
        // list is showing, since the user is then still choosing.
        if (event->type() == QEvent::FocusOut && !m_pPicker->view()->isVisible()) {
            ClosePicker();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ClosePicker();
                setFocus();
                // The key is consumed, so the Return that closes the picker is not handled again
                // elsewhere.
                return true;
            }
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void CChartPropertyTree::keyPressEvent(QKeyEvent* event)
{
    // While the text editor is open, Return and Delete belong to the edit and must not start
    // another one or delete the item.
    if (state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            BeginEdit();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            DeleteCaretItem();
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void CChartPropertyTree::DeleteCaretItem()
{
    // Emptying a value happens without a question; only the removal of an object asks first.
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    CPropertyObject* object = CPropertyObject::ItemObject(item);
    if (!object) {
        // A property or value item: the value is emptied, the item stays.
        item->setText(0, QString());
        QTreeWidgetItem* parent = item->parent();
        QTreeWidgetItem* grand = parent ? parent->parent() : nullptr;
        if (CPropertyObject* owner = CPropertyObject::ItemObject(grand))
            owner->SetPropW(parent->text(0), QString());
        if (m_pChart)
            m_pChart->Invalidate();
        return;
    }
    const QString name = object->GetName();
    if (MessageBox(this, name + QStringLiteral("will be deleted"), QStringLiteral("Chart Property"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CPropertyObject* owner = CPropertyObject::ItemObject(item->parent());
    bool deleted = false;
    // The name decides who removes the object: the chart a sheet, the sheet its subframes, graphs,
    // requests and scroll bars, the layout its scaling bars. For other names deleted stays false
    // and the tree is left as it is.
    if (name == u"SHEET") {
        deleted = m_pChart && object->AsSheet() && m_pChart->DeleteSheet(object->AsSheet());
    } else if (name == u"SUBFRAME") {
        CSubFrame* frame = object->AsSubFrame();
        CSheet* sheet = frame ? frame->GetSheet() : nullptr;
        if (!sheet || !sheet->ProcessCloseFrame(frame)) {
            MessageBox(this, QStringLiteral("can not delete SUBFRAME."), QStringLiteral("Chart Property"), MB_OK);
            return;
        }
        deleted = true;
    } else if (name == u"GRAPH") {
        CGraphBase* graph = object->AsGraph();
        CSheet* sheet = graph && graph->GetFrame() ? graph->GetFrame()->GetSheet() : nullptr;
        deleted = sheet && sheet->ProcessDeleteGraph(graph);
    } else if (name == u"REQUEST" || name == u"SCROLLBAREX") {
        CSheet* sheet = owner ? owner->AsSheet() : nullptr;
        // The sheet deletes by position among children of the same kind, not by the row in the
        // tree.
        const int index = sheet ? IndexAmong(sheet, object) : -1;
        deleted = sheet && (name == u"REQUEST" ? sheet->DeleteRequest(index) : sheet->DeleteScrollBar(index));
    } else if (name == u"SCALINGBAR") {
        CLayoutMgr* layout = owner ? owner->AsLayoutMgr() : nullptr;
        deleted = layout && layout->DeleteBar(IndexAmong(layout, object));
    }
    if (!deleted)
        return;
    // Reached only after the chart side has agreed, so tree and chart stay in step. Deleting the
    // item takes its child items along; object is not used from here on.
    delete item;
    if (m_pChart) {
        RECT rect;
        m_pChart->GetRect(&rect);
        if (HWND hwnd = m_pChart->GetHwnd())
            SendMessage(hwnd, WM_SIZE, WPARAM(rect.right - rect.left), LPARAM(rect.bottom - rect.top));
        m_pChart->Invalidate();
    }
}
