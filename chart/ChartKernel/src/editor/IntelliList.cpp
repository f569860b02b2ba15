/*
 * Shows a sorted pop-up of completion names over an editor without taking the keyboard from it.
 * The editor moves the selection through the Select methods, FindPrefix and HandleKey, and
 * itemSelectionChanged copies the selected text to m_chosenItem. The pop-up ends through OnOK,
 * which calls onAccept, or through OnCancel or the timer, which call onHidden; a plain Hide calls
 * neither. Show clears m_chosenItem, so a row highlighted before it is shown counts as offered,
 * not as chosen.
 */
#include "ChartKernel/IntelliList.h"

#include "platform/WinStyles.h"

#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Items sort by text without regard to case.
class NameItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

constexpr Qt::WindowFlags kPopupFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

} // namespace

CIntelliList::CIntelliList(QWidget* editor)
    : QWidget(editor, kPopupFlags), m_pEditor(editor), m_pList(new QListWidget(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setSortingEnabled(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_pList);
    resize(200, 100);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The chosen item stays; the editor ends completion.
        hide();
        if (onHidden)
            onHidden();
    });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_pList->selectedItems();
        // An empty selection leaves m_chosenItem as it was.
        if (!selected.isEmpty())
            m_chosenItem = selected.first()->text();
    });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The clicked item is made current first because OnOK takes the text from the selected
        // row.
        m_pList->setCurrentItem(item);
        OnOK();
    });
}

void CIntelliList::AddItem(const QString& text, int)
{
    m_pList->insertItem(0, new NameItem(text));
    m_pList->sortItems();
}

void CIntelliList::DeleteAllItems()
{
    m_pList->clear();
}

int CIntelliList::GetItemCount() const
{
    return m_pList->count();
}

QString CIntelliList::GetItemText(int index) const
{
    // QListWidget::item gives null for an index out of range, so -1 for no selection yields an
    // empty text.
    const QListWidgetItem* item = m_pList->item(index);
    return item ? item->text() : QString();
}

int CIntelliList::GetSelectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->row(selected.first());
}

QString CIntelliList::GetSelectedText() const
{
    return GetItemText(GetSelectedIndex());
}

int CIntelliList::GetTopIndex() const
{
    // Probes a point just inside the top left corner of the list; an empty list gives 0.
    const QListWidgetItem* top = m_pList->itemAt(2, 2);
    return top ? m_pList->row(top) : 0;
}

void CIntelliList::Show()
{
    m_chosenItem.clear();
    show();
    m_pEditor->setFocus();
    m_timer.start(m_nTimeout);
}

void CIntelliList::Hide()
{
    hide();
    m_timer.stop();
}

void CIntelliList::RestartTimer()
{
    m_timer.start(m_nTimeout);
}

// An index outside the list is ignored, which callers rely on: SelectLast passes -1 for an empty
// list.
void CIntelliList::select(int index, bool focus)
{
    QListWidgetItem* item = m_pList->item(index);
    if (!item)
        return;
    if (focus)
        m_pList->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    else
        item->setSelected(true), m_pList->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    m_pList->scrollToItem(item);
}

void CIntelliList::SelectFirst() { select(0, false); }
void CIntelliList::SelectLast() { select(GetItemCount() - 1, false); }

void CIntelliList::SelectNext()
{
    // No selection counts as row -1, so the first step down lands on row 0.
    const int s = GetSelectedIndex();
    if (s < GetItemCount() - 1)
        select(s + 1, false);
}

void CIntelliList::SelectPrev()
{
    const int s = GetSelectedIndex();
    if (s > 0)
        select(s - 1, false);
}

void CIntelliList::SelectPageDown()
{
    const int s = GetSelectedIndex();
    // Moves ten rows and stops at the last: of 15 rows, 3 leads to 13 and 8 to 14.
    select(s + 10 < GetItemCount() ? s + 10 : GetItemCount() - 1, false);
}

void CIntelliList::SelectPageUp()
{
    const int s = GetSelectedIndex();
    select(s >= 10 ? s - 10 : 0, false);
}

namespace {

// The list is sorted, so the first match from the top is also the first in order. No match, an
// empty prefix and an empty list all give 0.
int prefixTarget(const QListWidget* list, const QString& prefix)
{
    const QString lowered = prefix.toLower();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().toLower().startsWith(lowered))
            return i;
    }
    return 0;
}

} // namespace

void CIntelliList::SelectPrefix(const QString& prefix)
{
    select(prefixTarget(m_pList, prefix), false);
    // Selecting fills m_chosenItem through the signal, so it is cleared afterwards: the row stays
    // highlighted, but a character that ends the word inserts nothing.
    m_chosenItem.clear();
}

void CIntelliList::FindPrefix(const QString& prefix)
{
    m_prefix = prefix;
    const int target = prefixTarget(m_pList, prefix);
    select(target, true);
    // The target at the top of the visible page.
    if (QListWidgetItem* item = m_pList->item(target))
        m_pList->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void CIntelliList::SetPosition(int x, int y)
{
    const QPoint screen = m_pEditor->mapToGlobal(QPoint(x, y));
    m_ptScreen = CPoint(screen.x(), screen.y());
    setGeometry(screen.x(), screen.y(), 200, 100);
    update();
}

void CIntelliList::HandleKey(unsigned key)
{
    switch (key) {
    case VK_RETURN: OnOK(); break;
    case VK_ESCAPE: OnCancel(); break;
    case VK_END: SelectLast(); break;
    case VK_HOME: SelectFirst(); break;
    case VK_UP: SelectPrev(); break;
    case VK_DOWN: SelectNext(); break;
    default: break;
    }
}

void CIntelliList::OnOK()
{
    Hide();
    // Without a selection the topmost visible row is taken. The text is stored before onAccept
    // because the editor reads m_chosenItem there; an empty list leaves it empty and the editor
    // inserts nothing.
    const int index = GetSelectedIndex() >= 0 ? GetSelectedIndex() : GetTopIndex();
    m_chosenItem = GetItemText(index);
    if (onAccept)
        onAccept();
}

void CIntelliList::OnCancel()
{
    m_chosenItem.clear();
    Hide();
    if (onHidden)
        onHidden();
}
