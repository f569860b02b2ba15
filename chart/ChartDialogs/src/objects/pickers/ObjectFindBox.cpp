// The objects page's find box: the search over the libraries of the page's folders, the
// result list shown while the text is not blank, and the click, Enter and arrow keys.
#include "ChartDialogs/ObjectFindBox.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include <QLineEdit>

using namespace object_pickers;

namespace {

constexpr int kKindRole = Qt::UserRole + 16;
const QString kUserFolderTitle = QStringLiteral("사용자분석");

// The row picture of a kind (the list shows text only; the pictures go with the rows).
int ImageOfKind(int kind)
{
    switch (kind) {
    case kIndicatorKind: return 0;
    case kSignalKind: return 1;
    case kRegionKind: return 2;
    case kPatternKind: return 3;
    case kStrategyKind: return 4;
    // Fills have no picture of their own and get -1.
    default: return -1;
    }
}

// A shipped indicator filed under a group the indicator pane does not make for the chart.
bool NamesMissingIndicatorGroup(const QString& scale, const PickerChart& chart)
{
    // One such number anywhere in the text is enough: "4,2" counts on every chart although 4 has a
    // group, and "1" counts only on FX charts. The conditions mirror IndicatorGroups and have to
    // change together with it.
    const QList<int> pieces = CItemLibrary::ScaleGroups(scale);
    const bool fx = IsFXChart(chart.fxOrderChart);
    return pieces.contains(2) || (pieces.contains(3) && (fx || IsGlobalScreen(chart.trNumber)))
           || (pieces.contains(1) && fx);
}

struct FolderOfCode {
    int code;
    const char* title;
};
// The titles must be spelled exactly as in CObjectPickers, because SelectFindItemInPane passes
// them to LoadFolderPane, which finds the pane by title. The market folder has no code and so no
// entry.
constexpr FolderOfCode kFolderTitles[] = {
    {1, "기술적지표"}, {2, "기술적신호"}, {3, "기술적구간"}, {4, "시스템트레이딩"}, {10, "사용자분석"}};

// The folder code that shows shipped items of a kind.
int CodeOfKind(int kind)
{
    switch (kind) {
    case kIndicatorKind: return 1;
    case kSignalKind:
    case kPatternKind: return 2;
    case kRegionKind:
    case kFillKind: return 3;
    case kStrategyKind: return 4;
    default: return -1;
    }
}

} // namespace

CObjectFindBox::CObjectFindBox(QLineEdit* edit, COddColorListCtrl* list, QObject* parent)
    : QObject(parent), m_pEdit(edit), m_pList(list)
{
    // With this object as the context, Qt drops the connection when the find box is destroyed, so
    // a longer-lived edit cannot call into it.
    if (m_pEdit)
        QObject::connect(m_pEdit, &QLineEdit::textChanged, this, [this] { OnChangeFindEdit(); });
    if (m_pList) {
        m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pList->SetShowSelAlways(true);
        m_pList->hide();
        QObject::connect(m_pList, &QTreeWidget::itemClicked, this, [this] { SelectFindItemInPane(); });
    }
}

CObjectFindBox::~CObjectFindBox() = default;

void CObjectFindBox::SetOutlookBar(COutlookTLCtrl* bar)
{
    m_pOutlook = bar;
}

void CObjectFindBox::OnChangeFindEdit()
{
    if (!m_pEdit || !m_pList)
        return;
    m_strFindText = m_pEdit->text();
    m_pList->DeleteAllItems();
    // The rows are gone: no row is the cursor's, also when the text is blank.
    m_nFindCursor = -1;
    // Only for this test are the spaces taken out. The search uses the text as typed, so " ma"
    // finds names that contain the space as well.
    if (QString(m_strFindText).remove(QLatin1Char(' ')).isEmpty()) {
        // The list is shown or hidden only when its state changes, so the page is not asked for a
        // new layout at every keystroke.
        if (m_bFindListShown)
            ShowList(false);
        return;
    }
    FindObjectItemList(m_strFindText);
    if (!m_bFindListShown)
        ShowList(true);
    if (m_pList->GetItemCount() > 0) {
        // The first hit is selected at once, so Enter adds it without an arrow key being pressed
        // first.
        m_nFindCursor = 0;
        SelectRow(0);
    }
}

void CObjectFindBox::ShowList(bool shown)
{
    m_pList->setVisible(shown);
    m_bFindListShown = shown ? 1 : 0;
    if (m_layoutRequest)
        m_layoutRequest();
}

void CObjectFindBox::FindObjectItemList(const QString& text)
{
    if (!m_pList)
        return;
    // Both sides are put in lower case and the text may stand anywhere in the name.
    const QString wanted = text.toLower();
    const PickerChart chart{m_strChtTRNumber, m_nFXOrderChart};
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    const auto matches = [&wanted](const QString& name) { return name.toLower().contains(wanted); };
    // Shipped items pass the chart's rules first; the user's own items, handled by the next
    // lambda, are matched by name alone.
    const auto shipped = [&](int kind) {
        QStringList found;
        for (const ItemLibraryEntry& entry : library.ReadSystem(kind)) {
            if (kind == kIndicatorKind && NamesMissingIndicatorGroup(entry.scale, chart))
                continue;
            if (!IsHiddenInFind(kind, entry.name, chart) && matches(entry.name))
                found.append(entry.name);
        }
        for (const QString& name : std::as_const(found))
            SetListItem(name, kind);
    };
    const auto own = [&](int kind) {
        QStringList found;
        for (const ItemLibraryEntry& entry : library.ReadUser(kind)) {
            if (matches(entry.name))
                found.append(entry.name);
        }
        for (const QString& name : std::as_const(found))
            SetListItem(name, kind);
    };
    // Only the libraries of folders the page shows are searched. On a trade alert page the codes
    // are 1 and 10, which leaves just the indicators.
    for (const int code : std::as_const(m_arrFolderCode)) {
        switch (code) {
        case 1:
            // These names come from a fixed list and not from the item files, so neither the group
            // test nor IsHiddenInFind is applied to them.
            for (const QString& name : CItemLibrary::CompareIndicatorNames()) {
                if (matches(name))
                    SetListItem(name, kIndicatorKind);
            }
            shipped(kIndicatorKind);
            own(kIndicatorKind);
            break;
        case 2:
            for (const int kind : {kSignalKind, kPatternKind}) {
                shipped(kind);
                own(kind);
            }
            break;
        case 3:
            for (const int kind : {kRegionKind, kFillKind}) {
                shipped(kind);
                own(kind);
            }
            break;
        case 4:
            shipped(kStrategyKind);
            own(kStrategyKind);
            break;
        default:
            // The user's items are found with their kinds' libraries.
            break;
        }
    }
}

void CObjectFindBox::SetListItem(const QString& text, int kind)
{
    // Keeps the list sorted, ignoring case, by searching upwards from the end: with rows A and C,
    // B goes in at row 1. An equal name goes below those already there, so a shipped item stands
    // above the user's item of the same name.
    int row = m_pList->GetItemCount();
    while (row > 0 && m_pList->GetItemText(row - 1, 0).compare(text, Qt::CaseInsensitive) > 0)
        --row;
    m_pList->InsertItem(row, text);
    m_pList->SetRowImage(row, ImageOfKind(kind));
    // The kind has to travel with the row, since the same name can occur in several libraries.
    // GetRowKind reads it back.
    m_pList->Row(row)->setData(0, kKindRole, kind);
}

int CObjectFindBox::GetRowKind(int row) const
{
    const QTreeWidgetItem* item = m_pList ? m_pList->Row(row) : nullptr;
    // A row that does not exist gives -1, which CodeOfKind also answers with -1.
    return item ? item->data(0, kKindRole).toInt() : -1;
}

int CObjectFindBox::SelectedRow() const
{
    if (!m_pList)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->RowOf(selected.first());
}

void CObjectFindBox::SelectRow(int row)
{
    // The old selection is cleared first so that the new row is the only one selected.
    m_pList->clearSelection();
    m_pList->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_pList->EnsureVisible(row, FALSE);
    m_pList->viewport()->update();
}

// Turns a kind into the position of its folder on the bar and gives the folder's title, or returns
// -1 with an empty title when the page does not show that folder.
int CObjectFindBox::GetFolderIndexOfKind(int kind, int user, QString& title) const
{
    title.clear();
    int code = -1;
    // The user's items are all in the one user folder, whatever their kind.
    if (user == 1) {
        code = 10;
    } else {
        const int wanted = CodeOfKind(kind);
        code = m_arrFolderCode.contains(wanted) ? wanted : -1;
    }
    const int position = int(m_arrFolderCode.indexOf(code));
    if (code < 0 || position < 0)
        return -1;
    for (const FolderOfCode& folder : kFolderTitles) {
        if (folder.code == code)
            title = QString::fromUtf8(folder.title);
    }
    // In design mode the bar holds the market folder, which has no code, after the regions'.
    const int regions = int(m_arrFolderCode.indexOf(3));
    // With the codes 1, 2, 3, 10 the user folder is at position 3 here but at 4 on the bar, as the
    // market folder stands between. Positions up to the regions' own are the same in both.
    if (m_bDesignMode == 1 && m_bTradeAlert == 0 && regions >= 0 && position > regions)
        return position + 1;
    return position;
}

void CObjectFindBox::SelectFindItemInPane()
{
    const int row = SelectedRow();
    if (!m_bFindSelectInPane || row < 0)
        return;
    const QString name = m_pList->GetItemText(row, 0);
    const int kind = GetRowKind(row);
    // Strategies are not looked up in a pane; a row without a known kind is left alone too.
    if (CodeOfKind(kind) < 0 || kind == kStrategyKind)
        return;
    int user = 0;
    // The row tells only the kind. Whether the item is the user's own is asked of the library, and
    // the answer decides the folder.
    CItemLibrary(m_strPathChtSys, m_strPathChtUser).GetObjLibraryInfo(name, kind, user);
    QString title;
    const int folder = GetFolderIndexOfKind(kind, user, title);
    if (folder == -1)
        return;
    if (m_pOutlook)
        m_pOutlook->SetCurFolder(folder, false);
    if (!m_pPickers)
        return;
    // The pane is loaded before the item is selected, because SelectPaneItem searches only what
    // the tree already holds. The same order is kept for the shipped items below.
    if (user == 1) {
        m_pPickers->LoadFolderPane(folder, kUserFolderTitle);
        m_pPickers->SelectUserPaneItem(name);
        return;
    }
    m_pPickers->LoadFolderPane(folder, title);
    // The branches follow the pairs of CodeOfKind, so what is left for the last one is regions and
    // fills.
    if (kind == kIndicatorKind)
        m_pPickers->SelectIndicaPaneItem(name);
    else if (kind == kSignalKind || kind == kPatternKind)
        m_pPickers->SelectAnalyPaneItem(name);
    else
        m_pPickers->SelectRegionPaneItem(name);
}

void CObjectFindBox::AddFindListObjects()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString name = m_pList->GetItemText(row, 0);
    const int kind = GetRowKind(row);
    int code = -1;
    int user = 0;
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    // Only indicators and fills are looked up for a class code; the other kinds are added with -1.
    if (kind == kIndicatorKind || kind == kFillKind) {
        code = kind == kIndicatorKind ? library.FindIndicaClassCode(name, user) : library.FindFillClassCode(name, user);
        // No item file: nothing to add.
        if (code < 0)
            return;
    }
    if (m_addChartObject)
        m_addChartObject(kind, code, name, -1, -1, user);
}

// Returns true when the key is used up. Enter is, even with the list hidden or empty; the arrow
// keys are not, although they move the selection.
bool CObjectFindBox::PreTranslateKey(int key)
{
    const int rows = m_pList ? m_pList->GetItemCount() : 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_bFindListShown && rows >= 1) {
            // The item is shown in its pane first and then added. Both steps take the selected
            // row, not the cursor.
            if (m_bFindSelectInPane)
                SelectFindItemInPane();
            AddFindListObjects();
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_bFindListShown && rows >= 2) {
            // The cursor stops at the ends and does not wrap: with 3 rows and the cursor at 2,
            // Down gives 3, which is bounded back to 2.
            m_nFindCursor = qBound(0, m_nFindCursor + (key == Qt::Key_Down ? 1 : -1), rows - 1);
            SelectRow(m_nFindCursor);
        }
        return false;
    default:
        return false;
    }
}
