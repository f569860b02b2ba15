/*
 * Runs a report list whose cells show text, an image, a check box, a choice list, a colour or a
 * line thickness, and lets the user change them in place. The base list holds the texts; a vector
 * of cell records per row, keyed by the row's tree item, holds the rest, and nearly everything
 * reaches it through Cell(). A mouse press toggles, edits or opens a drop list, and the drop list
 * and colour popup answer with messages that WindowProc turns into a commit or cancel, mostly
 * through short timers. Between press and answer, m_nComboItem, m_nComboSubItem and m_bHeaderList
 * say where the result goes. Records must be changed before UpdateSubItem, because that repaints
 * at once.
 */
#include "ChartWidgets/XListCtrl.h"

#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/SubEdit.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XComboList.h"
#include "ChartWidgets/XHeaderCtrl.h"
#include "ChartWidgets/XListMessages.h"
#include "XListPainting.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/Window.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTreeWidgetItem>
#include <QHelpEvent>

namespace {

constexpr COLORREF kGridColour = RGB(200, 200, 200);
// All bits set, a value RGB() cannot produce because it leaves the high byte zero, so it can stand
// for "use the window colour" in the colour form of SetItemText.
constexpr COLORREF kDefaultColour = COLORREF(-1);
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;

// One re-entry guard for every list: the redraw inside an unpress must not unpress again.
bool g_bUnpressing = false;

} // namespace

CXListCtrl::CXListCtrl(QWidget* parent) : CReportListCtrl(parent), m_pHeaderCtrl(new CXHeaderCtrl(this))
{
    setHeader(m_pHeaderCtrl);
    // The tree view makes its header clickable only for sorting; these headers take clicks.
    m_pHeaderCtrl->setSectionsClickable(true);
    m_bHeaderIsSubclassed = TRUE;
    connect(m_pHeaderCtrl, &QHeaderView::sectionClicked, this, [this](int column) { OnColumnClick(column); });
    SetOwnerDraw(true);
    // Must run before the first row goes in: InsertItem copies these cached colours into the new
    // records.
    SysColorChange();
}

CXListCtrl::~CXListCtrl()
{
    DestroyDropList();
}

void CXListCtrl::SysColorChange()
{
    m_cr3DShadow = GetSysColor(COLOR_3DSHADOW);
    m_crBtnFace = GetSysColor(COLOR_BTNFACE);
    m_crGrayText = GetSysColor(COLOR_GRAYTEXT);
    m_crWindow = GetSysColor(COLOR_WINDOW);
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
}

// Records.

void CXListCtrl::NewRecords(int row, COLORREF text, COLORREF background)
{
    // At least one record is made even while the list has no columns, because record 0 is written
    // below without a test and also carries the data of the whole row: its enabled flag and item
    // data.
    std::vector<XLISTCTRLDATA> records(std::max(GetColumns(), 1));
    for (XLISTCTRLDATA& cell : records) {
        cell.crText = m_crWindowText;
        cell.crBackground = m_crWindow;
    }
    // The caller's colours go to column 0; the other columns start with the window colours.
    records[0].crText = text;
    records[0].crBackground = background;
    // The key is the item pointer and not the row number, so inserting or deleting other rows does
    // not move records to the wrong row.
    m_records[Row(row)] = std::move(records);
}

// Gives null both for a row number without an item and for a row without records, so callers need
// one test. The pointer leads into m_records and dies when the row is deleted.
std::vector<XLISTCTRLDATA>* CXListCtrl::RowRecords(int row)
{
    const auto found = m_records.find(Row(row));
    return found == m_records.end() || !Row(row) ? nullptr : &found->second;
}

const std::vector<XLISTCTRLDATA>* CXListCtrl::Records(int row) const
{
    const auto found = m_records.find(Row(row));
    return found == m_records.end() || !Row(row) ? nullptr : &found->second;
}

// A cell of the row's own records: a column added after the row was inserted has none.
XLISTCTRLDATA* CXListCtrl::Cell(int row, int column)
{
    std::vector<XLISTCTRLDATA>* records = RowRecords(row);
    // Both limits matter. A row inserted at 3 columns has no record for a fourth one added later
    // (3 < 4 but 3 >= size 3), and a row inserted at 0 columns has one record that stays out of
    // reach while GetColumns() is 0.
    if (!records || column < 0 || column >= GetColumns() || column >= int(records->size()))
        return nullptr;
    return &(*records)[column];
}

const XLISTCTRLDATA* CXListCtrl::Cell(int row, int column) const
{
    // Casting const away is sound here because the other overload just looks the record up and
    // changes nothing.
    return const_cast<CXListCtrl*>(this)->Cell(row, column);
}

int CXListCtrl::InsertItem(int row, const QString& text)
{
    return InsertItem(row, text, m_crWindowText, m_crWindow);
}

int CXListCtrl::InsertItem(int row, const QString& text, COLORREF textColour, COLORREF background)
{
    const int index = CReportListCtrl::InsertItem(row, text);
    // The base goes first, since the records are keyed by the item it creates. The index it
    // returns is used instead of the requested row, and a negative one leaves no records behind.
    if (index >= 0)
        NewRecords(index, textColour, background);
    return index;
}

BOOL CXListCtrl::DeleteItem(int row)
{
    QTreeWidgetItem* item = Row(row);
    if (!item)
        return FALSE;
    // Erased while the item still exists. A key left behind could match a later item allocated at
    // the same address and give it the old row's records.
    m_records.erase(item);
    return CReportListCtrl::DeleteItem(row);
}

BOOL CXListCtrl::DeleteAllItems()
{
    m_records.clear();
    return CReportListCtrl::DeleteAllItems();
}

int CXListCtrl::GetColumns() const
{
    return GetColumnCount();
}

BOOL CXListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (!Cell(row, column))
        return FALSE;
    const BOOL set = CReportListCtrl::SetItemText(row, column, text);
    // Setting an empty text on a choice cell therefore does not leave it empty: the initial choice
    // is put in its place.
    FillEmptyDropText(row, column);
    return set;
}

BOOL CXListCtrl::SetItemText(int row, int column, const QString* text, COLORREF textColour, COLORREF background)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    // A null text means that just the colours change; an empty string is a real text and is
    // written.
    if (text) {
        CReportListCtrl::SetItemText(row, column, *text);
        FillEmptyDropText(row, column);
    }
    cell->crText = textColour == kDefaultColour ? m_crWindowText : textColour;
    cell->crBackground = background == kDefaultColour ? m_crWindow : background;
    UpdateSubItem(row, column);
    return TRUE;
}

BOOL CXListCtrl::SetItemColor(int row, int column, COLORREF colour)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    // Stored as given, without the default mapping of SetItemText. In a colour cell this same
    // field is the chosen colour.
    cell->crBackground = colour;
    UpdateSubItem(row, column);
    return TRUE;
}

COLORREF CXListCtrl::GetComboColor(int row, int column) const
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    return cell ? cell->crBackground : 0;
}

BOOL CXListCtrl::SetItemLine(int row, int column, int thickness)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    // One field serves two kinds: the line thickness in a thickness cell, the index of the initial
    // choice in a choice cell. Nothing is repainted here, so the caller follows with
    // UpdateSubItem, as CommitDropList does.
    cell->nInitialComboSel = thickness;
    return TRUE;
}

int CXListCtrl::GetComboLineThick(int row, int column) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumns())
        return 0;
    // A row in range but without records answers 1, while a position out of range, or a column
    // added after the row, answers 0.
    if (!Records(row))
        return 1;
    const XLISTCTRLDATA* cell = Cell(row, column);
    return cell ? cell->nInitialComboSel : 0;
}

BOOL CXListCtrl::SetComboBox(int row, int column, int kind, const QStringList* choices, int listRows, int initialSel,
                             COLORREF colour)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    // The choice list is required for every kind, even kText. Its pointer is stored and not its
    // content, so the list must live as long as cells refer to it.
    if (!cell || !choices)
        return FALSE;
    // An index outside the list falls back to the first choice: with 5 choices, 7 becomes 0. This
    // holds for thickness cells too, whose initial value is limited by the size of the list passed
    // in.
    if (initialSel < 0 || initialSel >= choices->size())
        initialSel = 0;
    cell->nKind = kind;
    // Going back to kText changes the kind alone; the choices, list height and selection of the
    // earlier kind stay in the record.
    if (kind != kText) {
        cell->psa = choices;
        cell->nComboListHeight = listRows;
        cell->nInitialComboSel = initialSel;
        if (kind == kColour)
            cell->crBackground = colour;
        // Needed for an empty list: initialSel is 0 then, 0 < 0 fails, and the cell keeps its text
        // instead of reading past the end.
        if (initialSel < choices->size())
            CReportListCtrl::SetItemText(row, column, choices->at(initialSel));
    }
    UpdateSubItem(row, column);
    return TRUE;
}

int CXListCtrl::GetComboBox(int row, int column, int kind) const
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return -1;
    // The kind is the caller's question and is not compared with the kind of the cell.
    switch (kind) {
    case kTextList: {
        if (!cell->psa)
            return -1;
        const QString text = GetItemText(row, column);
        // The answer is an index into the full choice list. The drop list leaves out empty
        // choices, so its positions can differ: for "a", "", "b" the text "b" gives 2 here but
        // stands at position 1 in the drop list.
        for (int i = 0; i < cell->psa->size(); ++i)
            if (!cell->psa->at(i).isEmpty() && cell->psa->at(i) == text)
                return i;
        return -1;
    }
    case kThickness:
        return cell->nInitialComboSel;
    default:
        return -1;
    }
}

QString CXListCtrl::GetComboText(int row, int column) const
{
    return Cell(row, column) ? GetItemText(row, column) : QString();
}

BOOL CXListCtrl::SetCheckbox(int row, int column, int state)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    cell->nCheckedState = state;
    UpdateSubItem(row, column);
    // A header state of 0 or less is left alone. Otherwise the header follows the column: with 3
    // rows and 2 checked it shows unchecked, and checking the third gives 3 == 3 and a checked
    // header.
    if (GetHeaderCheckedState(column) > 0) {
        const bool all = CountCheckedItems(column) == GetItemCount();
        SetHeaderCheckedState(column, all ? kHeaderChecked : kHeaderUnchecked);
    }
    return TRUE;
}

int CXListCtrl::GetCheckbox(int row, int column) const
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    // A missing record answers -1, the same value that marks a cell without a check box.
    return cell ? cell->nCheckedState : -1;
}

int CXListCtrl::CountCheckedItems(int column) const
{
    if (column < 0 || column >= GetColumns())
        return 0;
    int count = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        const XLISTCTRLDATA* cell = Cell(row, column);
        // State 1 alone counts as checked. Rows without a record or without a check box add 0, so
        // one such row keeps the count below GetItemCount().
        count += cell && cell->nCheckedState == 1;
    }
    return count;
}

BOOL CXListCtrl::SetHeaderCheckedState(int column, int state)
{
    if (column < 0 || column >= GetColumns())
        return FALSE;
    // The header has no separate check state: the image number of its item is the state, and
    // GetHeaderCheckedState reads it back.
    m_pHeaderCtrl->SetItemImage(column, state);
    return TRUE;
}

int CXListCtrl::GetHeaderCheckedState(int column) const
{
    return column >= 0 && column < GetColumns() ? m_pHeaderCtrl->GetItemImage(column) : -1;
}

void CXListCtrl::SetImageCheck()
{
    m_pHeaderCtrl->SetCheckImages(true);
}

BOOL CXListCtrl::SetEnabled(int row, BOOL enabled)
{
    XLISTCTRLDATA* cell = Cell(row, 0);
    if (!cell)
        return FALSE;
    // The flag of the whole row lives in its column 0 record, so the full viewport is repainted
    // and not a single cell.
    cell->bEnabled = enabled;
    viewport()->repaint();
    return TRUE;
}

BOOL CXListCtrl::GetEnabled(int row) const
{
    const XLISTCTRLDATA* cell = Cell(row, 0);
    return cell ? cell->bEnabled : FALSE;
}

BOOL CXListCtrl::SetBold(int row, int column, BOOL bold)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    cell->bBold = bold;
    UpdateSubItem(row, column);
    return TRUE;
}

BOOL CXListCtrl::GetBold(int row, int column) const
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    return cell ? cell->bBold : FALSE;
}

BOOL CXListCtrl::SetItemImage(int row, int column, int image)
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumns())
        return FALSE;
    // A position in range but without a record stores nothing and still answers TRUE. The number
    // is an index into GetSmallImages(); DrawImage ignores one outside that list.
    if (XLISTCTRLDATA* cell = Cell(row, column)) {
        cell->nImage = image;
        UpdateSubItem(row, column);
    }
    return TRUE;
}

BOOL CXListCtrl::SetItemData(int row, DWORD_PTR data)
{
    XLISTCTRLDATA* cell = Cell(row, 0);
    if (!cell)
        return FALSE;
    cell->dwItemData = data;
    return TRUE;
}

DWORD_PTR CXListCtrl::GetItemData(int row) const
{
    const XLISTCTRLDATA* cell = Cell(row, 0);
    return cell ? cell->dwItemData : 0;
}

BOOL CXListCtrl::SetItemToolTipText(int row, int column, const QString& text)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return FALSE;
    cell->strToolTip = text;
    return TRUE;
}

QString CXListCtrl::GetItemToolTipText(int row, int column) const
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    return cell ? cell->strToolTip : QString();
}

void CXListCtrl::DeleteAllToolTips()
{
    for (auto& [item, records] : m_records)
        for (XLISTCTRLDATA& cell : records)
            cell.strToolTip.clear();
}

BOOL CXListCtrl::SetCurSel(int row)
{
    return SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CXListCtrl::GetCurSel() const
{
    // With several rows selected, the topmost one is the answer.
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetItemState(row, LVIS_SELECTED))
            return row;
    return -1;
}

BOOL CXListCtrl::GetSubItemRect(int row, int column, int, CRect& rect) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumns())
        return FALSE;
    rect = CReportListCtrl::GetSubItemRect(row, column);
    // Ends column 0 where column 1 begins, so that painting and hit tests for the first cell stay
    // out of its neighbours whatever width the base reports for it.
    if (column == 0 && GetColumns() >= 2)
        rect.right = CReportListCtrl::GetSubItemRect(row, 1).left;
    return TRUE;
}

// Uses repaint() and not update(), so the cell is drawn before this returns. Callers must have
// finished changing the record, and code that paints can run in the middle of the calling method.
void CXListCtrl::UpdateSubItem(int row, int column)
{
    CRect rect;
    if (GetSubItemRect(row, column, LVIR_BOUNDS, rect))
        viewport()->repaint(rect.ToQRect());
}

DWORD CXListCtrl::SetExtendedStyleX(DWORD style)
{
    const DWORD previous = m_dwExtendedStyleX;
    m_dwExtendedStyleX = style;
    return previous;
}

// For some messages lParam is the address of a QString local to the sender (CommitDropList,
// EndEdit), so a receiver must copy the text before it returns.
LRESULT CXListCtrl::NotifyList(UINT message, int row, int column, LPARAM lParam)
{
    return NotifyParent(message, XListCell(row, column), lParam);
}

// Drawing.

void CXListCtrl::GetDrawColors(int row, int, COLORREF& text, COLORREF& background) const
{
    // The colours are in-out: the caller fills them first and they stay as they are when column 0
    // has state 0 or no record. The state of column 0 decides for the whole row, which is why a
    // click on a check box repaints every column.
    const XLISTCTRLDATA* first = Cell(row, 0);
    if (first && first->nCheckedState != 0) {
        text = m_crWindowTextBold;
        background = m_crWindowBold;
    }
}

void CXListCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const int row = item->itemID;
    for (int column = 0; column < GetColumns(); ++column) {
        CRect rect;
        if (!GetSubItemRect(row, column, LVIR_BOUNDS, rect))
            continue;
        const XLISTCTRLDATA* cell = Cell(row, column);
        const int kind = cell ? cell->nKind : kText;
        // Clip, pen, brush and font are set cell by cell; the save and restore keep them from
        // leaking into the next cell.
        dc->save();
        dc->setClipRect(rect.ToQRect());
        // The kind is tested before the check state, so a cell with a drop-down button is drawn as
        // such even if it also carries a check state.
        if (kind == kTextList) {
            DrawComboBox(dc, row, column, rect);
        } else if (kind == kColour) {
            DrawComboColor(dc, row, column, rect);
        } else if (kind == kThickness) {
            DrawComboLineThick(dc, row, column, rect);
        } else if (cell && cell->nCheckedState != -1) {
            DrawCheckbox(dc, row, column, rect);
        } else {
            CRect rest = rect;
            // DrawImage must come first because it fills the whole cell. It returns the width it
            // used, and the text gets the rest: a 16 pixel image in a cell starting at 100 moves
            // the text area to 116.
            rest.left += DrawImage(dc, row, column, rect);
            DrawTextCell(dc, row, column, rest);
        }
        dc->restore();
    }
}

void CXListCtrl::DrawGridLines(QPainter* dc, const CRect& rect)
{
    // Draws just the right and bottom edges, since the neighbours to the left and above supply the
    // others. A cell from 0 to 100 and 0 to 20 gets lines at x = 99 and y = 19.
    dc->setPen(MakePen(PS_SOLID, 1, kGridColour));
    LineSegment(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
    LineSegment(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
}

void CXListCtrl::DrawTextCell(QPainter* dc, int row, int column, const CRect& rect)
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    COLORREF text = cell ? cell->crText : m_crWindowText;
    COLORREF background = cell ? cell->crBackground : m_crWindow;
    // Set before GetDrawColors, which may still replace the grey with the row's own text colour.
    if (cell && !GetEnabled(row))
        text = m_crGrayText;
    GetDrawColors(row, column, text, background);
    FillSolidRect(dc, rect, RGB(255, 255, 255));
    const QString value = GetItemText(row, column);
    if (!value.isEmpty()) {
        QFont font = dc->font();
        if (cell && cell->bBold)
            font.setWeight(QFont::Bold);
        dc->save();
        dc->setFont(font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, text);
        CRect area = rect;
        DrawText(dc, value, &area, DT_SINGLELINE | DT_VCENTER | DrawTextAlignment(GetColumnFormat(column)));
        dc->restore();
    }
    DrawGridLines(dc, rect);
}

int CXListCtrl::DrawImage(QPainter* dc, int row, int column, const CRect& rect)
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    COLORREF text = cell ? cell->crText : m_crWindowText;
    COLORREF background = cell ? cell->crBackground : m_crWindow;
    GetDrawColors(row, column, text, background);
    FillSolidRect(dc, rect, background);
    // Returning 0 leaves the full cell width to the text. The background has been filled by then,
    // so a cell without an image is still cleared.
    if (!cell || cell->nImage < 0 || cell->nImage >= GetSmallImages().size())
        return 0;
    const QPixmap& image = GetSmallImages()[cell->nImage];
    // Centred vertically: in a cell from 20 to 40 a 16 pixel high image starts at 30 - 8 = 22.
    dc->drawPixmap(rect.left, (rect.top + rect.bottom) / 2 - image.height() / 2, image);
    return image.width();
}

void CXListCtrl::DrawCheckbox(QPainter* dc, int row, int column, const CRect& rect)
{
    // Used without a null test because DrawItem comes here only for a cell that has a record.
    const XLISTCTRLDATA* cell = Cell(row, column);
    COLORREF text = cell->crText;
    COLORREF background = cell->crBackground;
    GetDrawColors(row, column, text, background);
    FillSolidRect(dc, rect, RGB(255, 255, 255));
    DrawGridLines(dc, rect);

    const int h = rect.Height();
    const QString label = GetItemText(row, column);
    CRect box;
    // The box is centred without a label and sits 9 pixels in with one. For a cell at 100, 60 wide
    // and 21 high, without a label: left is 99 + 30 - 10 = 119 and right 139; after the shift and
    // the deflation the box runs from 122 to 138.
    box.left = label.isEmpty() ? rect.left - 1 + rect.Width() / 2 - (h - 1) / 2 : rect.left + 9;
    box.top = rect.top;
    box.right = box.left + h - 1;
    box.bottom = box.top + h - 1;
    box.OffsetRect(1, 0);
    box.DeflateRect(2, 2);
    FillSolidRect(dc, box, m_crWindow);
    CRect edge = box;
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);

    if (cell->nCheckedState == 1) {
        dc->setPen(MakePen(PS_SOLID, 1, GetEnabled(row) ? RGB(0, 0, 0) : m_crGrayText));
        // The tick is 12 short vertical strokes drawn from right to left. The first seven steps go
        // down, from box.top + 1 to box.top + 8, and the rest go up to box.top + 4, giving a long
        // right arm and a short left one. The offsets are fixed and do not grow with the cell.
        int x = box.left + 14;
        int y = box.top + 1;
        for (int i = 0; i < 12; ++i) {
            LineSegment(dc, x, y, x, y + 3);
            --x;
            y += i < 7 ? 1 : -1;
        }
    }
    if (!label.isEmpty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, text);
        // Clears the box: in a cell at 100 and 21 high, the labelled box ends at 128 and the text
        // starts at 133.
        CRect area(rect.left + h + 12, rect.top, rect.right, rect.bottom);
        DrawText(dc, label, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
}

// Changes the cell rectangle for its button and draws the button at the cell's right end.
void CXListCtrl::DrawButton(QPainter* dc, int row, int column, CRect& rect)
{
    // Measured before the rectangle is changed, because the button is a square of the original
    // height. A cell of 100 to 160 by 0 to 21 becomes 101 to 158 by 0 to 22, with the button at
    // 137 to 158 by 1 to 22.
    const int height = rect.Height();
    rect.left += 1;
    rect.right -= 2;
    rect.bottom += 1;
    const XLISTCTRLDATA* cell = Cell(row, column);
    CRect button(rect.right - height, rect.top + 1, rect.right, rect.top + 1 + height);
    const bool pressed = cell && cell->bPressed;
    CRect inside = button;
    int ax;
    int ay;
    if (!pressed) {
        CRect edge = button;
        DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
        inside.DeflateRect(2, 2);
        FillSolidRect(dc, inside, m_crBtnFace);
        ax = inside.left + 5;
        ay = inside.top + 6;
    } else {
        // Painting the pressed button is what records its place; the press timer later compares
        // the cursor with this rectangle.
        m_rectComboButton = button;
        dc->setPen(MakePen(PS_SOLID, 1, m_cr3DShadow));
        dc->setBrush(Qt::NoBrush);
        dc->drawRect(QRect(button.left, button.top, button.Width() - 1, button.Height() - 1));
        inside.DeflateRect(1, 1);
        FillSolidRect(dc, inside, m_crBtnFace);
        // With the smaller deflation of 1 this puts the arrow at button.left + 8, against + 7 when
        // raised, and likewise one pixel lower, so the arrow moves with the press.
        ax = inside.left + 7;
        ay = inside.top + 8;
    }
    dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    // Three lines of 5, 3 and 1 pixels, each one further right and down, form the arrow pointing
    // down.
    for (int i = 0, length = 5; length > 0; ++i, length -= 2)
        LineSegment(dc, ax + i, ay + i, ax + i + length, ay + i);
}

void CXListCtrl::DrawComboBox(QPainter* dc, int row, int column, CRect rect)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    COLORREF text = cell->crText;
    COLORREF background = cell->crBackground;
    GetDrawColors(row, column, text, background);
    FillSolidRect(dc, rect, background);
    DrawGridLines(dc, rect);
    // Taken before DrawButton alters rect. The text area below uses both: with the altered rect of
    // 101 to 158 and a height of 21 it ends at 136, just left of the button at 137.
    const int height = rect.Height();
    DrawButton(dc, row, column, rect);
    // The cell's text is set where it changes (FillEmptyDropText); the picture only shows it.
    QString value = GetItemText(row, column);
    // Covers an empty cell whose text was written through the base. The choice is shown but not
    // stored, since painting must not change the list's data.
    if (value.isEmpty() && cell->psa && cell->nInitialComboSel >= 0 && cell->nInitialComboSel < cell->psa->size())
        value = cell->psa->at(cell->nInitialComboSel);
    if (!value.isEmpty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetEnabled(row) ? m_crWindowText : m_crGrayText);
        CRect area(rect.left + 2, rect.top - 1, rect.right - height - 1, rect.bottom);
        DrawText(dc, value, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
}

void CXListCtrl::DrawComboColor(QPainter* dc, int row, int column, CRect rect)
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    FillSolidRect(dc, rect, m_crWindow);
    const int height = rect.Height();
    const CRect original = rect;
    rect.left += 1;
    rect.right -= 2;
    rect.bottom += 1;
    // CLR_DEFAULT means that no colour is chosen, so the cell keeps the window colour and shows
    // just the button.
    if (cell && cell->crBackground != CLR_DEFAULT)
        FillSolidRect(dc, CRect(rect.left, rect.top + 1, rect.right - height, rect.bottom), cell->crBackground);
    // DrawButton insets its rectangle itself; handing it the one already changed here would inset
    // the button twice.
    CRect again = original;
    DrawButton(dc, row, column, again);
}

void CXListCtrl::DrawComboLineThick(QPainter* dc, int row, int column, CRect rect)
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    FillSolidRect(dc, rect, m_crWindow);
    CRect changed = rect;
    changed.left += 1;
    changed.right -= 2;
    changed.bottom += 1;
    const int w = changed.Height() - 2;
    const int x = changed.right - 1 - w;
    FillSolidRect(dc, CRect(changed.left, changed.top + 1, changed.right - w, changed.bottom - 1), RGB(255, 255, 255));
    dc->setPen(MakePen(PS_SOLID, 1, m_cr3DShadow));
    // Three sides only, with the left one open. In a cell of 100 to 160 by 0 to 21, x is 158 - 1 -
    // 20 = 137, the left edge of the button that is drawn over it at the end.
    const POINT frame[4] = {{changed.left, changed.top + 1}, {x, changed.top + 1}, {x, changed.bottom - 2}, {changed.left, changed.bottom - 2}};
    Polyline(dc, frame, 4);
    DrawThicknessLines(dc, changed.left + 5, x - 4, changed.top, changed.bottom, cell ? cell->nInitialComboSel : 0,
                       RGB(0, 0, 0));
    DrawButton(dc, row, column, rect);
}

void CXListCtrl::paintEvent(QPaintEvent* event)
{
    CReportListCtrl::paintEvent(event);
    if (GetItemCount() > 0)
        return;
    QPainter dc(viewport());
    CRect rect(0, 10, viewport()->width(), viewport()->height());
    FillSolidRect(&dc, rect, m_crWindow);
    dc.setFont(QFont(FontFamilyForFace(QStringLiteral("Arial"))));
    SetBkMode(&dc, TRANSPARENT);
    SetTextColor(&dc, m_crWindowText);
    DrawText(&dc, QStringLiteral("There are no items to show in this view."), &rect,
             DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
}

// Drop lists.

CXComboList* CXListCtrl::CreateDropList(const CRect& screenRect)
{
    // Takes screen coordinates. The caller keeps the pointer in m_pListBox and ends the list
    // through DestroyDropList.
    auto* list = new CXComboList(GetSafeHwnd(), this);
    list->setGeometry(screenRect.ToQRect());
    list->show();
    return list;
}

// Applies the same insets as DrawButton, so the drop list lines up with the cell as it is painted.
CRect CXListCtrl::DropCellRect(int row, int column) const
{
    CRect rect;
    GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    rect.left += 1;
    rect.right -= 2;
    rect.bottom += 1;
    return rect;
}

void CXListCtrl::FillEmptyDropText(int row, int column)
{
    const XLISTCTRLDATA* cell = Cell(row, column);
    // Writes through the base on purpose: the class's own SetItemText calls this method again, and
    // with an empty choice that would never end.
    if (cell && cell->nKind == kTextList && cell->psa && cell->nInitialComboSel >= 0
        && cell->nInitialComboSel < cell->psa->size() && GetItemText(row, column).isEmpty())
        CReportListCtrl::SetItemText(row, column, cell->psa->at(cell->nInitialComboSel));
}

void CXListCtrl::OpenDropList(int row, int column, const CRect& changed)
{
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell)
        return;
    m_nComboItem = row;
    m_nComboSubItem = column;
    CRect rect(changed.left, 0, changed.right - 1, 0);
    // The list height is rows times a row height taken from the cell. With a changed height of 22
    // and 5 rows, a choice list is 18 * 5 = 90 pixels high and a thickness list 20 * 5 = 100,
    // starting one pixel higher.
    if (cell->nKind == kTextList) {
        rect.top = changed.bottom;
        rect.bottom = rect.top + (changed.Height() - 4) * cell->nComboListHeight;
    } else {
        rect.top = changed.bottom - 1;
        rect.bottom = rect.top + (changed.Height() - 2) * cell->nComboListHeight;
    }
    const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
    rect.OffsetRect(origin.x(), origin.y());
    m_pListBox = CreateDropList(rect);
    m_strInitialString.clear();
    if (cell->nKind == kTextList) {
        QFont listFont = font();
        listFont.setFamily(FontFamilyForFace(QStringLiteral("굴림체")));
        listFont.setPixelSize(12);
        m_pListBox->SetListFont(listFont);
        if (cell->psa)
            for (const QString& choice : *cell->psa)
                if (!choice.isEmpty())
                    m_pListBox->AddEntry(choice);
        const QString text = GetItemText(row, column);
        // An empty cell takes the first entry as soon as the list opens. A text that is not among
        // the entries keeps its place in the cell while the first entry is selected.
        if (text.isEmpty()) {
            QString first;
            m_pListBox->GetEntryText(0, first);
            CReportListCtrl::SetItemText(row, column, first);
            m_pListBox->SetSelection(0);
        } else {
            const int found = m_pListBox->FindEntry(0, text);
            m_pListBox->SetSelection(found < 0 ? 0 : found);
        }
        // This is the text CancelDropList writes back after the arrow keys have changed the cell.
        m_pListBox->GetEntryText(m_pListBox->GetSelection(), m_strInitialString);
    } else {
        // Mode 2 is also how CommitDropList recognises a thickness list. There the selected
        // position itself is the thickness, so the stored value can be used as the selection.
        m_pListBox->SetDrawMode(2);
        m_pListBox->SetThicknessRows(cell->nComboListHeight);
        m_pListBox->SetSelection(cell->nInitialComboSel);
    }
    m_pListBox->Activate();
}

void CXListCtrl::DestroyDropList()
{
    if (!m_pListBox)
        return;
    CXComboList* list = m_pListBox;
    // Cleared before the list is hidden, so that code reached from hide() finds no list.
    // deleteLater() keeps the object alive until control is back in the event loop, in case the
    // call comes from the list's own event.
    m_pListBox = nullptr;
    list->hide();
    list->deleteLater();
}

void CXListCtrl::CancelDropList()
{
    if (!m_pListBox)
        return;
    // The press timer would keep activating the list, so it stops first. The list itself stays
    // open until kCloseTimer fires, and m_pListBox is not null until then.
    KillTimer(GetSafeHwnd(), kPressTimer);
    SetTimer(GetSafeHwnd(), kCloseTimer, 50);
    if (Cell(m_nComboItem, m_nComboSubItem)) {
        CReportListCtrl::SetItemText(m_nComboItem, m_nComboSubItem, m_strInitialString);
        UpdateSubItem(m_nComboItem, m_nComboSubItem);
    }
}

void CXListCtrl::CommitDropList()
{
    if (!m_pListBox)
        return;
    const XLISTCTRLDATA* cell = Cell(m_nComboItem, m_nComboSubItem);
    if (m_pListBox->GetDrawMode() == 2) {
        const int choice = m_pListBox->GetSelection();
        // A list opened from the header applies to rows 0 to count - 1; one opened from a cell has
        // first and last equal and makes a single pass, or none if the cell's record is gone.
        const int first = m_bHeaderList ? 0 : m_nComboItem;
        const int last = m_bHeaderList ? GetItemCount() - 1 : m_nComboItem;
        for (int row = first; row <= last && (m_bHeaderList || cell); ++row) {
            // Rows without a record in this column are passed over and send no notification.
            if (!SetItemLine(row, m_nComboSubItem, choice))
                continue;
            UpdateSubItem(row, m_nComboSubItem);
            NotifyList(XListMessages().comboSelection, row, m_nComboSubItem, LPARAM(choice));
        }
    } else if (m_pListBox->GetSelection() != -1) {
        QString text;
        m_pListBox->GetEntryText(m_pListBox->GetSelection(), text);
        m_strInitialString = text;
        // The header list sets the text of the whole column without sending comboSelection; a
        // single cell sends it once, with the address of the local text.
        if (m_bHeaderList) {
            for (int row = 0; row < GetItemCount(); ++row)
                if (SetItemText(row, m_nComboSubItem, text))
                    UpdateSubItem(row, m_nComboSubItem);
        } else if (cell) {
            SetItemText(m_nComboItem, m_nComboSubItem, text);
            UpdateSubItem(m_nComboItem, m_nComboSubItem);
            NotifyList(XListMessages().comboSelection, m_nComboItem, m_nComboSubItem, LPARAM(&text));
        }
    }
    // Comes last because the selection is read from the list above, and m_bHeaderList is still
    // needed by both branches.
    DestroyDropList();
    m_bHeaderList = FALSE;
}

void CXListCtrl::UnpressComboButton()
{
    if (g_bUnpressing)
        return;
    g_bUnpressing = true;
    if (m_bComboIsClicked) {
        // Looked up anew, since the row may have been deleted while the button was down. bPressed
        // is cleared before the repaint so that the button is drawn raised.
        if (XLISTCTRLDATA* cell = Cell(m_nComboItem, m_nComboSubItem)) {
            cell->bPressed = FALSE;
            UpdateSubItem(m_nComboItem, m_nComboSubItem);
        }
    }
    m_bComboIsClicked = FALSE;
    g_bUnpressing = false;
}

// Mouse.

bool CXListCtrl::CellAt(const QPoint& point, int& row, int& column) const
{
    // The outputs double as loop counters, so they hold meaningless values when the result is
    // false: a miss leaves row at GetItemCount().
    for (row = 0; row < GetItemCount(); ++row) {
        if (!GetItemRect(row, LVIR_BOUNDS).PtInRect(CPoint(point.x(), point.y())))
            continue;
        for (column = 0; column < GetColumns(); ++column) {
            CRect rect;
            if (GetSubItemRect(row, column, LVIR_BOUNDS, rect) && rect.PtInRect(CPoint(point.x(), point.y())))
                return true;
        }
        return false;
    }
    return false;
}

void CXListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    int row = -1;
    int column = -1;
    if (event->button() != Qt::LeftButton) {
        CReportListCtrl::mousePressEvent(event);
        return;
    }
    if (!CellAt(point, row, column)) {
        if (m_pListBox)
            CancelDropList();
        CReportListCtrl::mousePressEvent(event);
        return;
    }
    XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell || !GetEnabled(row))
        return; // not even the selection changes
    // The check state is tested before the kind, and -1 means no check box. The click flips 0 to 1
    // and anything else to 0.
    if (cell->nCheckedState >= 0) {
        const int state = cell->nCheckedState == 0 ? 1 : 0;
        cell->nCheckedState = state;
        for (int c = 0; c < GetColumns(); ++c)
            UpdateSubItem(row, c);
        NotifyList(XListMessages().checkboxClicked, row, column, LPARAM(state));
        // Runs after the notification, so the header is computed from whatever the receiver may
        // have changed in the column.
        if (GetHeaderCheckedState(column) != kNoHeaderControl)
            SetHeaderCheckedState(column, CountCheckedItems(column) == GetItemCount() ? kHeaderChecked : kHeaderUnchecked);
        CReportListCtrl::mousePressEvent(event);
        return;
    }
    if (cell->nKind == kText) {
        // With a list open, a click on a text cell closes the list and starts no edit; the next
        // click does.
        if (m_pListBox) {
            CancelDropList();
            CReportListCtrl::mousePressEvent(event);
            return;
        }
        // The base handles the press before the editor exists. Losing the focus ends an edit, so
        // whatever the base does with the focus must be over by then.
        CReportListCtrl::mousePressEvent(event);
        StartEdit(row, column);
        return;
    }
    DestroyDropList();
    CRect rect;
    GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    if (point.x() < rect.left || point.x() >= rect.right) {
        CReportListCtrl::mousePressEvent(event);
        return;
    }
    m_nComboItem = row;
    m_nComboSubItem = column;
    cell->bPressed = TRUE;
    m_bComboIsClicked = TRUE;
    // This repaint has to sit between setting bPressed and starting the timer: it records
    // m_rectComboButton, which the timer reads.
    UpdateSubItem(row, column);
    // The drop list of kinds 1 and 3 opens with the press, under the pressed cell (its
    // painting only draws the pressed button).
    if (cell->nKind == kTextList || cell->nKind == kThickness) {
        if (!m_pListBox)
            OpenDropList(row, column, DropCellRect(row, column));
        // While the button is down the timer raises it once the cursor leaves it; after that it
        // keeps the open list active.
        SetTimer(GetSafeHwnd(), kPressTimer, 100);
    }
    CReportListCtrl::mousePressEvent(event);
}

void CXListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    CReportListCtrl::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Done before the double-click test, so that a left release raises the button even when the
    // rest is skipped.
    UnpressComboButton();
    // The release of a double click is no click: the second press changed nothing either.
    if (m_bDoubleClicked) {
        m_bDoubleClicked = FALSE;
        return;
    }
    ButtonUp(event->position().toPoint());
}

// Qt sends press, release, double click, release. The flag set here makes the second release skip
// ButtonUp, so a colour popup is not opened twice. The event is not passed to the base.
void CXListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The cells answer the first press only: a check box toggles once.
    m_bDoubleClicked = event->button() == Qt::LeftButton;
}

void CXListCtrl::ButtonUp(const QPoint& point)
{
    int row = -1;
    int column = -1;
    if (!CellAt(point, row, column))
        return;
    const XLISTCTRLDATA* cell = Cell(row, column);
    if (!cell || !GetEnabled(row))
        return;
    if (cell->nKind == kText) {
        if (m_pListBox)
            CancelDropList();
        return;
    }
    CRect rect;
    GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    if (point.x() < rect.left || point.x() >= rect.right)
        return;
    // Set before the popup opens: the picker's messages carry the colour but no cell, and
    // WindowProc applies them to this position.
    m_nComboItem = row;
    m_nComboSubItem = column;
    if (cell->nKind == kColour) {
        const QPoint corner = viewport()->mapToGlobal(QPoint(rect.left, rect.bottom));
        // No pointer is kept. The result arrives in WindowProc as a WM_COLOURPICKER message sent
        // to the window handle given here.
        new CColourPopup(CPoint(corner), cell->crBackground, GetSafeHwnd(), m_strDefaultText, m_strCustomText);
    }
    UpdateSubItem(row, column);
}

void CXListCtrl::OnColumnClick(int column)
{
    const int state = GetHeaderCheckedState(column);
    if (state == kHeaderUnchecked || state == kHeaderChecked) {
        const int next = state == kHeaderUnchecked ? kHeaderChecked : kHeaderUnchecked;
        SetHeaderCheckedState(column, next);
        m_pHeaderCtrl->viewport()->repaint();
        for (int row = 0; row < GetItemCount(); ++row) {
            XLISTCTRLDATA* cell = Cell(row, column);
            // The code relies on header states being one above cell states: header 2 minus 1 is
            // cell state 1, checked. Cells without a check box or already in the new state are
            // skipped, so notifications go out for real changes only.
            if (!cell || cell->nCheckedState == -1 || cell->nCheckedState == next - 1)
                continue;
            cell->nCheckedState = next - 1;
            NotifyList(XListMessages().checkboxClicked, row, column, LPARAM(next - 1));
        }
        viewport()->update();
        return;
    }
    if (state != kHeaderArrow || GetItemCount() == 0 || m_pListBox)
        return;
    // Row 0 stands for the whole column: its kind, choices and list height shape the drop list, so
    // an empty list has nothing to open.
    const XLISTCTRLDATA* cell = Cell(0, column);
    if (!cell || (cell->nKind != kTextList && cell->nKind != kThickness))
        return;
    CRect rect;
    GetSubItemRect(0, column, LVIR_BOUNDS, rect);
    const int height = rect.Height();
    rect.top = 0; // just below the header
    rect.top -= 1;
    rect.right -= 1;
    // With a row height of 21 and 5 list rows the list runs from -1 to -1 + 19 * 5 = 94, in
    // viewport coordinates until the offset below.
    rect.bottom = rect.top + (height - 2) * cell->nComboListHeight;
    const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
    rect.OffsetRect(origin.x(), origin.y());
    m_pListBox = CreateDropList(rect);
    m_nComboItem = 0;
    m_nComboSubItem = column;
    // Makes the commit reach every row. Until then the cell position is row 0, so a cancel or an
    // arrow key touches the first row.
    m_bHeaderList = TRUE;
    m_strInitialString.clear();
    if (cell->nKind == kThickness) {
        m_pListBox->SetDrawMode(2);
        m_pListBox->SetThicknessRows(cell->nComboListHeight);
        m_pListBox->SetSelection(cell->nInitialComboSel);
    } else {
        if (cell->psa)
            for (const QString& choice : *cell->psa)
                if (!choice.isEmpty())
                    m_pListBox->AddEntry(choice);
        m_pListBox->SetSelection(0);
        m_pListBox->GetEntryText(0, m_strInitialString);
    }
    m_pListBox->Activate();
    // No cell button is down here, so the timer goes straight to keeping the list active.
    SetTimer(GetSafeHwnd(), kPressTimer, 100);
}

// In-place editing.

QLineEdit* CXListCtrl::GetEditor() const
{
    return m_pEdit;
}

void CXListCtrl::StartEdit(int row, int column)
{
    // Stores a running edit first, while m_nEditItem and m_nEditSubItem still name its cell.
    EndEdit(true);
    CRect rect;
    if (!GetSubItemRect(row, column, LVIR_BOUNDS, rect))
        return;
    m_nEditItem = row;
    m_nEditSubItem = column;
    // Column 0 is edited over its label alone, and it takes free text; the other columns accept
    // digits only.
    if (column == 0)
        rect = GetItemRect(row, LVIR_LABEL);
    m_pEdit = new CSubEdit(viewport());
    m_pEdit->SetDigitsOnly(column != 0);
    m_pEdit->setText(GetItemText(row, column));
    m_pEdit->resize(rect.Width(), rect.Height());
    m_pEdit->SetPlace(rect.left, rect.top, rect.Width());
    // The filter is how an edit ends: eventFilter catches Return, Enter, Escape and the loss of
    // focus.
    m_pEdit->installEventFilter(this);
    m_pEdit->show();
    m_pEdit->setFocus(Qt::OtherFocusReason);
    m_pEdit->selectAll();
}

void CXListCtrl::EndEdit(bool accepted)
{
    if (!m_pEdit)
        return;
    CSubEdit* edit = m_pEdit;
    // Cleared, with the filter removed, before hide(). Hiding takes the focus away, and the
    // FocusOut would otherwise come back here and store the text a second time.
    m_pEdit = nullptr;
    edit->removeEventFilter(this);
    const QString text = edit->text();
    edit->hide();
    edit->deleteLater();
    // Copied to locals and reset before anything is sent, so that a receiver of endLabelEdit may
    // start another edit without disturbing this one.
    const int row = m_nEditItem;
    const int column = m_nEditSubItem;
    m_nEditItem = 0;
    m_nEditSubItem = 0;
    // Column 0 is written straight to the base and sends no endLabelEdit.
    if (column == 0) {
        if (accepted)
            CReportListCtrl::SetItemText(row, 0, text);
        return;
    }
    if (accepted)
        SetItemText(row, column, text);
    // A cancelled edit is reported too, with 0 in place of the text's address.
    NotifyList(XListMessages().endLabelEdit, row, column, accepted ? LPARAM(&text) : 0);
}

bool CXListCtrl::viewportEvent(QEvent* event)
{
    // A cell's tool tip shows over its label: the cell under the pointer, when it has text.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        int row = -1;
        int column = -1;
        // The event position is in viewport coordinates, as CellAt expects. A miss gives an empty
        // tip, which hides a tip still showing from another cell; longer texts are cut to 79
        // characters.
        const QString tip = CellAt(help->pos(), row, column) ? GetItemToolTipText(row, column) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip.left(79), viewport());
        return true;
    }
    return CReportListCtrl::viewportEvent(event);
}

bool CXListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pEdit && watched == m_pEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                // Escape drops the text, the two enter keys store it. The key is swallowed
                // afterwards because the editor is already hidden and waiting for deletion.
                EndEdit(key != Qt::Key_Escape);
                setFocus(Qt::OtherFocusReason);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            EndEdit(true);
            // Lets the editor finish its own focus handling; deleteLater() in EndEdit keeps it
            // alive for that.
            return false;
        }
    }
    return CReportListCtrl::eventFilter(watched, event);
}

LRESULT CXListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CXListMessages& x = XListMessages();
    const HWND self = GetSafeHwnd();
    // These message numbers are read at run time and cannot be case labels, hence the separate
    // tests before the switch.
    if (message == x.comboReturn || message == x.comboLButtonUp) {
        KillTimer(self, kPressTimer);
        // The commit waits for a timer, so the list is not taken down while it is still sending
        // this message. A second message before it fires restarts the same timer and leads to one
        // commit.
        SetTimer(self, kCommitTimer, 50);
        return 0;
    }
    if (message == x.comboEscape) {
        CancelDropList();
        return 0;
    }
    if (message == x.comboKeydown) {
        SetTimer(self, kKeyTimer, 50);
        return 0;
    }
    switch (message) {
    case WM_COLOURPICKER_SELENDOK:
        // Sent before the colour is stored: a receiver finds the new colour in lParam and still
        // reads the old one from GetComboColor.
        NotifyList(x.colorChange, m_nComboItem, m_nComboSubItem, LPARAM(COLORREF(wParam)));
        SetItemColor(m_nComboItem, m_nComboSubItem, COLORREF(wParam));
        m_nComboItem = 0;
        m_nComboSubItem = 0;
        return 1;
    case WM_COLOURPICKER_SELENDCANCEL:
        m_nComboItem = 0;
        m_nComboSubItem = 0;
        return 1;
    case WM_COLOURPICKER_SELCHANGE:
        return 1;
    case WM_SYSCOLORCHANGE:
        SysColorChange();
        m_pHeaderCtrl->OnSysColorChange();
        return 0;
    case WM_TIMER:
        switch (wParam) {
        case kPressTimer:
            // Three cases: button down, raise it once the cursor has left it; button up with a
            // list open, keep the list active; neither, the timer has nothing left to do and stops
            // itself.
            if (m_bComboIsClicked) {
                if (!m_rectComboButton.PtInRect(CPoint(viewport()->mapFromGlobal(QCursor::pos()))))
                    UnpressComboButton();
            } else if (m_pListBox) {
                m_pListBox->Activate();
            } else {
                KillTimer(self, kPressTimer);
            }
            return 0;
        case kCloseTimer:
            KillTimer(self, kCloseTimer);
            DestroyDropList();
            // Reset here and not in CancelDropList, because a cancelled list stays open until this
            // timer fires.
            m_bHeaderList = FALSE;
            return 0;
        case kCommitTimer:
            // These timers repeat until killed, so killing first makes them fire once.
            KillTimer(self, kCommitTimer);
            CommitDropList();
            return 0;
        case kKeyTimer:
            KillTimer(self, kKeyTimer);
            // Shows the entry reached by the keyboard in the cell while the list is still open. No
            // notification goes out; that waits for the commit, and Escape restores
            // m_strInitialString.
            if (m_pListBox && m_pListBox->GetSelection() != -1 && Cell(m_nComboItem, m_nComboSubItem)) {
                QString text;
                m_pListBox->GetEntryText(m_pListBox->GetSelection(), text);
                SetItemText(m_nComboItem, m_nComboSubItem, text);
                UpdateSubItem(m_nComboItem, m_nComboSubItem);
            }
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CReportListCtrl::WindowProc(message, wParam, lParam);
}
