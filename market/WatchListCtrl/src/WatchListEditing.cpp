// The list: SetItems, the editing commands with their confirmations, drag and drop, the
// code search and the texts naming codes.
#include "WatchListCtrl/WatchListCtrl.h"

#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchDataLink.h"
#include "CommonKit/ContextMenu.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

namespace {

// Translated at the first call and kept from then on, so a later change of language does not reach
// it.
const QString& BlankText()
{
    static const QString blank = I18NScreen(QStringLiteral("BLANK"));
    return blank;
}

QString Format(const QString& pattern, const QString& first, const QString& second = QString())
{
    QString text = pattern;
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, first);
    // The search resumes behind the inserted text, so a "%s" inside the first argument is not
    // mistaken for the second place. In "Do you want to change [%s] to [%s]?" with "ABC", the
    // first place is at 23 and the search goes on from 26. A pattern with a single place ignores
    // the second argument.
    const qsizetype next = text.indexOf(QLatin1String("%s"), at >= 0 ? at + first.size() : 0);
    if (next >= 0)
        text.replace(next, 2, second);
    return text;
}

} // namespace

// There is one item for each code, however often the code is listed, and m_items owns it. The
// lookup creates a null entry for a new code, which is filled through the reference. Blank rows
// share the item of the empty code.
CItem* CWatchListCtrl::AddItem(const QString& code)
{
    CItem*& item = m_items[code];
    if (!item)
        item = new CItem(code);
    return item;
}

void CWatchListCtrl::ClearList()
{
    // Registrations end before the items they feed are deleted.
    if (m_pLink)
        m_pLink->DoUnRegisterAll();
    qDeleteAll(m_items);
    m_items.clear();
    m_codes.clear();
}

// Works on the positions left by the last Distribute, so it has to run before they are rebuilt. A
// code shown at two places keeps its item and its registration for the other row. A blank has no
// registration to end.
void CWatchListCtrl::DropItemIfSingle(const QString& code)
{
    CItem* item = m_items.value(code);
    if (!item || item->positions.size() != 1)
        return;
    m_items.remove(code);
    delete item;
    if (!code.isEmpty())
        UnregisterCode(code, !CItem::IsFuturesCode(code));
}

// Replaces the whole list. Items are deleted and made anew, so pointers to old ones must not be
// kept across this call.
void CWatchListCtrl::SetItems(int count, const QString& items)
{
    for (int i = 0; i < m_nGridCount; ++i)
        m_pages[size_t(i)]->GetGrid()->EnableUpdate(FALSE);
    ClearList();
    const QStringList pieces = items.split(QLatin1Char('|'));
    for (int i = 0; i < count; ++i) {
        // Missing pieces come back empty and become blank rows: "A|B" with a count of 3 gives A, B
        // and a blank.
        const QString code = pieces.value(i);
        m_codes.append(code);
        AddItem(code);
    }
    Distribute();
    for (int i = 0; i < m_nGridCount; ++i)
        m_pages[size_t(i)]->GetGrid()->EnableUpdate(TRUE);
    // Reached when count is 0 or less. There is nothing to request, but the grids must still be
    // redrawn as empty.
    if (m_items.isEmpty()) {
        RefreshAll();
        return;
    }
    RequestQuotes();
    RefreshAll();
}

// Carries out the stored command on m_codes, and only there: rows follow when Distribute runs. An
// index outside the list leaves everything unchanged, since the list may have changed after the
// command was stored.
void CWatchListCtrl::ApplyPendingCommand()
{
    const int size = int(m_codes.size());
    const int index = m_pending.index;
    switch (m_pending.id) {
    case CmdInsert:
        // An index equal to the size is allowed and appends.
        if (index < 0 || index > size)
            break;
        // A code that is already listed shares its item and its data, so no further request is
        // sent.
        if (!m_items.contains(m_pending.code)) {
            AddItem(m_pending.code);
            RequestQuote(m_pending.code);
        }
        m_codes.insert(index, m_pending.code);
        break;
    case CmdChange: {
        // Replacing a code by itself would drop its item and request it again for nothing.
        if (m_pending.current == m_pending.code || !m_items.contains(m_pending.current))
            break;
        DropItemIfSingle(m_pending.current);
        if (!m_items.contains(m_pending.code)) {
            AddItem(m_pending.code);
            RequestQuote(m_pending.code);
        }
        if (index >= 0 && index < size)
            m_codes[index] = m_pending.code;
        break;
    }
    case CmdDelete: {
        if (index < 0 || index >= size)
            break;
        const QString code = m_codes.takeAt(index);
        // The item of the empty code is kept, as other blank rows may use it.
        if (!code.isEmpty())
            DropItemIfSingle(code);
        break;
    }
    case CmdInsertBlank:
        if (index < 0 || index > size)
            break;
        m_codes.insert(index, QString());
        AddItem(QString());
        break;
    case CmdMove: {
        if (index < 0 || index >= size)
            break;
        // The destination is a place between rows, so it may equal the size, meaning behind the
        // last one.
        const int destination = qBound(0, m_pending.destination, size);
        const QString code = m_codes.at(index);
        // The destination is counted with the source still in the list. Moving up, the removal
        // lies behind it and can come first. Moving down, the insertion must come first or the
        // place would shift by one: A B C D with index 0 and destination 3 becomes A B C A D, then
        // B C A D.
        if (index >= destination) {
            m_codes.removeAt(index);
            m_codes.insert(destination, code);
        } else {
            m_codes.insert(destination, code);
            m_codes.removeAt(index);
        }
        break;
    }
    default:
        break;
    }
}

// Rebuilds the rows from m_codes. Each item gets the list of places where it is shown, several
// when its code is listed more than once.
void CWatchListCtrl::Distribute()
{
    // MoveRow keeps m_bMoving set while its event runs, so a handler that calls ItemChanged gets
    // here without the pages being emptied.
    if (!m_bMoving)
        for (CInterestPage* page : m_pages)
            page->EmptyAll();
    for (CItem* item : std::as_const(m_items))
        item->positions.clear();
    for (int i = 0; i < m_codes.size(); ++i) {
        const int page = i / m_nRowCount;
        // Codes beyond the last grid stay in m_codes but get no position.
        if (page >= m_nGridCount)
            break;
        if (CItem* item = m_items.value(m_codes[i]))
            item->positions.append(page + 256 * (i % m_nRowCount));
    }
}

// The title is translated here, but the text has to arrive translated, because its patterns are
// filled in beforehand.
int CWatchListCtrl::Confirm(const QString& text, const QString& title, UINT type)
{
    return MessageBox(static_cast<QWidget*>(this), text, Tr(title), type);
}

// Notes the page and row under the pointer for OnListCommand, which runs once an entry is chosen.
// A point outside the visible grids leaves m_pMenuPage null and adds no entries.
void CWatchListCtrl::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    m_pMenuPage = nullptr;
    const QPoint global(point.x, point.y);
    for (int i = 0; i < m_nGridCount; ++i) {
        CInterestGrid* grid = m_pages[size_t(i)]->GetGrid();
        if (grid->isVisible() && grid->rect().contains(grid->mapFromGlobal(global))) {
            m_pMenuPage = m_pages[size_t(i)];
            break;
        }
    }
    m_ptMenu = point;
    if (!m_pMenuPage || !menu)
        return;
    CInterestPage* page = m_pMenuPage;
    CInterestGrid* grid = page->GetGrid();
    const QPoint local = grid->GetDataWindow()->mapFromGlobal(global);
    int col = -1;
    long row = -1;
    page->m_nMenuRow = -1;
    const auto add = [&](const char* text, int id) {
        menu->AddRMenu(text ? Tr(QString::fromLatin1(text)) : QString(), id, CContextMenu::KindRun, this,
                       &CWatchListCtrl::OnListCommand, 0);
    };
    if (grid->GetCellFromPoint(local.x(), local.y(), &col, &row) == UG_SUCCESS && row >= 0) {
        add(nullptr, -1);
        // In this menu CmdMove stands for viewing the stock, and OnListCommand answers it with
        // OnViewItem. An actual move comes from MoveRow.
        add("View Current Price Stock", CmdMove);
        add("Insert Stock", CmdInsert);
        add("Change Stock", CmdChange);
        add("Delete Stock", CmdDelete);
        add("Insert Blank", CmdInsertBlank);
        add(nullptr, -1);
        bool allEmpty = true;
        for (int r = 0; r < page->GetRowCount() && allEmpty; ++r)
            allEmpty = page->IsRowEmpty(r);
        // The first row of a page without any stock counts as no row, so m_nMenuRow stays -1.
        if (!(allEmpty && row == 0))
            page->m_nMenuRow = int(row);
    }
    add("Setting Screen", CmdSettingScreen);
    add("Setting Favorite Stocks", CmdSettingFavorites);
    add("Setting Menubar", CmdSettingMenubar);
    add("Setting Shortcut Key", CmdSettingShortcut);
    add(nullptr, -1);
    grid->OnContextMenu(menu, point);
}

// Fills m_pending, asks the user and fires an event, but leaves m_codes alone. The list changes
// only when the script calls ItemChanged, so m_pending has to be complete before the event goes
// out.
void CWatchListCtrl::OnListCommand(int id, const QString&, const CPoint&)
{
    if (id >= CmdSettingScreen && id <= CmdSettingShortcut) {
        static const char* const screens[][2] = {{"1008", "Screen Settings"},
                                                 {"5000", "Favorites Setting"},
                                                 {"1010", "Memu Bar"},
                                                 {"1007", "ShortKey"}};
        // The table is indexed by the distance from CmdSettingScreen, so its rows must stay in the
        // order of the command ids.
        const auto& screen = screens[id - CmdSettingScreen];
        const QString args = QString::fromLatin1(screen[0]) + QLatin1Char(',') + Tr(QString::fromLatin1(screen[1]));
        if (m_pApplication)
            m_pApplication->OpenScreen(m_hWnd, QStringLiteral("0001"), args, 0);
        return;
    }
    if (id < CmdInsert || id > CmdMove || !m_pMenuPage)
        return;
    m_pending.id = id;
    m_pending.code.clear();
    if (m_pMenuPage->m_nMenuRow == -1) {
        m_pending.index = -1;
        return;
    }
    // Page 1, row 4 with 20 rows per page gives 24.
    int index = m_pMenuPage->GetIndex() * m_nRowCount + m_pMenuPage->m_nMenuRow;
    const int size = int(m_codes.size());
    const bool inside = index < size;
    m_pending.index = index;
    if (inside)
        m_pending.current = m_codes.at(index);
    const QString blank = BlankText();
    switch (id) {
    case CmdInsert: {
        const QString code = SearchCode(m_ptMenu);
        if (code.isEmpty())
            return;
        m_pending.code = code;
        QString text;
        // Tested before the end of the list, so an empty list also asks about the front.
        if (index == 0) {
            text = Format(Tr(QStringLiteral("Do you want to insert [%s] at front?")), DisplayText(code, QString()));
        } else if (!inside) {
            // A row below the last code means the end: with 5 codes, index 8 becomes 5.
            index = size;
            m_pending.index = index;
            text = Format(Tr(QStringLiteral("Do you want to insert [%s] at end?")), DisplayText(code, QString()));
        } else {
            if (m_codes.contains(code)) {
                AfxMessageBox(Tr(QStringLiteral("InterestGroup_code_already_exists_in_the_interest_group")));
                return;
            }
            m_pending.current = m_codes.at(index - 1);
            const QString current = DisplayText(m_pending.current, blank);
            const QString added = DisplayText(code, QString());
            const QString pattern = Tr(QStringLiteral("Do you want to insert [%s] to [%s]?"));
            // The Korean sentence names the added stock first, so the two arguments change places.
            text = m_bKorean ? Format(pattern, added, current) : Format(pattern, current, added);
        }
        // The event names the row before the new one, so -1 stands for the front, while m_pending
        // keeps the place of insertion itself.
        if (Confirm(text, QStringLiteral("Stock Insert"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            FireListEvent(QStringLiteral("OnInsertItem"), {index - 1, code});
        break;
    }
    case CmdChange: {
        // Only an existing row can be changed. One below the list is refused before the search
        // dialog opens.
        if (!inside)
            return;
        const QString code = SearchCode(m_ptMenu);
        if (code.isEmpty())
            return;
        m_pending.code = code;
        const QString text = m_pending.current.isEmpty()
            ? Format(Tr(QStringLiteral("Do you want to change BLANK to [%s]?")), DisplayText(code, QString()))
            : Format(Tr(QStringLiteral("Do you want to change [%s] to [%s]?")), DisplayText(m_pending.current, blank),
                     DisplayText(code, QString()));
        if (Confirm(text, QStringLiteral("Stock Change"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            FireListEvent(QStringLiteral("OnChangeItem"), {index, code});
        break;
    }
    case CmdDelete: {
        if (!inside)
            return;
        const QString text = m_pending.current.isEmpty()
            ? Tr(QStringLiteral("Do you want to delete BLANK?"))
            : Format(Tr(QStringLiteral("Do you want to delete [%s]?")), DisplayText(m_pending.current, blank));
        // An OK and Cancel box answers IDOK, not IDYES, so the comparison has to follow the
        // buttons asked for.
        if (Confirm(text, QStringLiteral("Stock Delete"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            FireListEvent(QStringLiteral("OnDeleteItem"), {index});
        break;
    }
    case CmdInsertBlank: {
        // As for a stock, a row below the list means appending, and the question then names the
        // last code.
        if (!inside) {
            index = size;
            m_pending.index = index;
        }
        QString text;
        if (index == 0) {
            text = Tr(QStringLiteral("Do you want to insert BLANK at front?"));
        } else {
            const QString before = m_codes.value(index - 1);
            text = Format(Tr(QStringLiteral("Do you want to insert BLANK to [%s]?")),
                          before.isEmpty() ? blank : before);
        }
        if (Confirm(text, QStringLiteral("Blank Insert"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            FireListEvent(QStringLiteral("OnInsertBlank"), {index - 1});
        break;
    }
    case CmdMove:
        if (inside)
            FireListEvent(QStringLiteral("OnViewItem"), {index});
        break;
    default:
        break;
    }
}

// Runs the code dialog and returns the chosen code. The result is empty when there is no
// application, no dialog file or no dialog, or when the dialog ends with 2, and callers take empty
// as nothing chosen.
QString CWatchListCtrl::SearchCode(const CPoint& point)
{
    const QString configured =
        CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig::CodeWndType"));
    // Any setting other than "Tree" is read as "Grid".
    const QString type = configured == QLatin1String("Tree") ? QStringLiteral("Tree") : QStringLiteral("Grid");
    const QString path = CMemoryImpl::GetFormSystemDir() + QLatin1Char('/')
        + CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), type);
    if (!m_pApplication || !QFileInfo(path).isFile())
        return {};
    QWidget* parent = m_pFormCtrl ? WidgetOf(m_pFormCtrl->GetFormHwnd()) : nullptr;
    IComDialog* dialog = m_pApplication->CreateFormDialogForFile(path, parent ? parent : this);
    if (!dialog)
        return {};
    dialog->SetValueLong(QStringLiteral("CodeDlg"), 1);
    dialog->SetValueLong(QStringLiteral("Left"), point.x);
    dialog->SetValueLong(QStringLiteral("Top"), point.y);
    dialog->SetValueString(QStringLiteral("Title"), Tr(QStringLiteral("Code Search")));
    dialog->SetValueString(QStringLiteral("Args"), QStringLiteral("2"));
    QString code;
    if (dialog->DoModalDlg(nullptr) != 2)
        dialog->GetValueString(QStringLiteral("ReturnValue"), code);
    // The value is read before this, because the dialog must not be used afterwards.
    m_pApplication->DestroyDialogByType(QStringLiteral("Runtime.FormDialog.1"), dialog, 0);
    return code;
}

// Gives the name to show in a question. An empty code gives the fallback without a query. The
// tests for an empty result run in order, so that first() is never called on an empty list.
QString CWatchListCtrl::DisplayText(const QString& code, const QString& fallback)
{
    if (code.isEmpty())
        return fallback;
    MASTER_RESULT rows;
    QString error;
    // The code is bound, never pasted into the statement. A code the table does not name
    // is shown as it is, so that a question always says which code it is about.
    if (!m_pApplication
        || !m_pApplication->ExecSqlBound(QStringLiteral("SELECT NameEng FROM RaziZadiro WHERE StockCode = ?"), {code},
                                         &error, &rows)
        || rows.isEmpty() || rows.first().isEmpty() || rows.first().first().isEmpty())
        return code;
    return rows.first().first();
}

// Only the page is kept. The dragged row is read from its m_nDragRow when the drop comes.
void CWatchListCtrl::OnDragStart(CInterestPage* page, int, int)
{
    m_bDragging = true;
    m_pDragPage = page;
}

void CWatchListCtrl::OnDropRow(CInterestPage* page, int col, int row)
{
    if (!m_bDragging || !m_pDragPage)
        return;
    // A negative column means the row was not dropped on a cell, which is taken as a wish to
    // delete it.
    if (col < 0) {
        DeleteByDrag(m_pDragPage, m_pDragPage->m_nDragRow);
        return;
    }
    if (page == m_pDragPage && row == m_pDragPage->m_nDragRow)
        return;
    MoveRow(m_pDragPage, m_pDragPage->m_nDragRow, page, row);
}

void CWatchListCtrl::MoveRow(CInterestPage* fromPage, int fromRow, CInterestPage* toPage, int toRow)
{
    const int source = m_nRowCount * fromPage->GetIndex() + fromRow;
    // A drop below the rows aims at the last one, or at row 0 if the page holds a single empty
    // row.
    if (toRow < 0) {
        const int rows = toPage->GetRowCount();
        toRow = rows == 1 && toPage->IsRowEmpty(0) ? 0 : rows - 1;
    }
    int destination = m_nRowCount * toPage->GetIndex() + toRow;
    const int size = int(m_codes.size());
    // Both ends must be existing codes, so a row cannot be moved into the empty space behind the
    // list.
    if (source == destination || source < 0 || source >= size || destination < 0 || destination >= size)
        return;
    const QString blank = BlankText();
    const QString from = m_codes.at(source);
    const QString to = DisplayText(m_codes.at(destination), blank);
    QString text;
    if (source < destination) {
        text = from.isEmpty() ? Format(Tr(QStringLiteral("Do you want to move BLANK to [%s]?")), to)
                              : Format(Tr(QStringLiteral("Do you want to move [%s] to [%s]?")),
                                       DisplayText(from, blank), to);
        // Moving down places the row behind the target, counted with the source still present.
        // From 2 to 5 the destination is 6, and after the source is removed the row ends at 5.
        // Moving up needs no correction, as the row goes in front of the target.
        ++destination;
    } else {
        text = from.isEmpty() ? Format(Tr(QStringLiteral("Do you want to move BLANK forward to [%s]?")), to)
                              : Format(Tr(QStringLiteral("Do you want to move [%s] forward to [%s]?")),
                                       DisplayText(from, blank), to);
    }
    if (Confirm(text, QStringLiteral("Stock Move"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Starts from an empty command so that no code of an earlier one remains.
    m_pending = PendingCommand();
    m_pending.id = CmdMove;
    m_pending.index = source;
    m_pending.destination = destination;
    // Set only for the length of the event call, where Distribute reads it.
    m_bMoving = true;
    FireListEvent(QStringLiteral("OnMoveItem"), {source, destination});
    m_bMoving = false;
}

void CWatchListCtrl::DeleteByDrag(CInterestPage* page, int row)
{
    const int index = m_nRowCount * page->GetIndex() + row;
    // A row below the last code has nothing to delete, and no question is asked.
    if (row < 0 || index < 0 || index >= m_codes.size())
        return;
    const QString code = m_codes.at(index);
    const QString text = code.isEmpty()
        ? Tr(QStringLiteral("Do you want to delete BLANK?"))
        : Format(Tr(QStringLiteral("Do you want to delete [%s]?")), DisplayText(code, BlankText()));
    if (Confirm(text, QStringLiteral("Stock Delete"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Stored only after the user agrees, so a refusal leaves the earlier command as it was.
    m_pending = PendingCommand();
    m_pending.id = CmdDelete;
    m_pending.index = index;
    m_pending.current = code;
    FireListEvent(QStringLiteral("OnDeleteItem"), {index});
}

void CWatchListCtrl::OnDragEnd(bool droppedNowhere)
{
    // The deletion needs the page and its drag row, so the drag state is cleared only afterwards.
    if (droppedNowhere && m_pDragPage)
        DeleteByDrag(m_pDragPage, m_pDragPage->m_nDragRow);
    m_bDragging = false;
    m_pDragPage = nullptr;
}
