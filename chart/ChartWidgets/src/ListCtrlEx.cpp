/*
 * Runs a list of named variables whose cells are edited in place, with a text box or a drop-down
 * list. A click or double click, depending on the click mode, leads to one method that finds the
 * cell, selects or adds the row and chooses the editor from the row's type text or from per-row
 * column tables. The editors answer with an end-of-edit notification to the list's window
 * procedure, which writes the new text into the cell. Scrolling takes the focus first, which
 * closes an open editor. Rows are painted here too, with their own stripes and highlight modes.
 */
#include "ChartWidgets/ListCtrlEx.h"

#include "ChartWidgets/ListCtrlExSubCombo.h"
#include "ChartWidgets/ListCtrlExSubEdit.h"
#include "ChartWidgets/ListNotify.h"

#include "FormulaCalc/NameLists.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/MessageBox.h"
#include "platform/WinMessages.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace {

// These two are positions in VariableTypeNames, compared with the result of indexOf, so the order
// of that list and these values must change together.
constexpr int kVariableTypeMA = 2;
constexpr int kVariableTypePrice = 3;
// The entries chosen in a list when the cell's text is not among the known names.
constexpr int kDefaultMA = 2;
constexpr int kDefaultPrice = 0;
// Row positions counted below row 0 when a click misses the rows.
constexpr int kRowPositionsBelow = 10;
constexpr int kMinEditWidth = 5;
constexpr int kMinListWidth = 10;
constexpr int kListDropRows = 15;

// The owner's choices up to the first empty one.
QStringList ChoicesOf(const QStringList& texts)
{
    QStringList choices;
    for (const QString& text : texts) {
        // Choices A, B, empty, C give only A and B.
        if (text.isEmpty())
            break;
        choices << text;
    }
    return choices;
}

} // namespace

const QStringList& CListCtrlEx::MovingAverageNames()
{
    return formula::MovingAverageKindNames();
}

const QStringList& CListCtrlEx::VariableTypeNames(bool sixTypes)
{
    static const QStringList four = {QStringLiteral("정수형"), QStringLiteral("실수형"), QStringLiteral("이평"),
                                     QStringLiteral("가격")};
    // The longer list extends the shorter one, so the first four types keep their positions in
    // both.
    static const QStringList six = four + QStringList{QStringLiteral("정수증감"), QStringLiteral("실수증감")};
    return sixTypes ? six : four;
}

const QStringList& CListCtrlEx::PriceNames()
{
    static const QStringList names = {QStringLiteral("종가"), QStringLiteral("시가"),       QStringLiteral("고가"),
                                      QStringLiteral("저가"), QStringLiteral("(고+저)/2"), QStringLiteral("(고+저+종)/3")};
    return names;
}

CListCtrlEx::CListCtrlEx(const QString& namePrefix, QWidget* parent) : CReportListCtrl(parent), m_strName(namePrefix)
{
    InitCellMA_PRCCombo();
    SetOwnerDraw(true);
}

CListCtrlEx::~CListCtrlEx() = default;

void CListCtrlEx::InitCellMA_PRCCombo()
{
    // A value of -1 marks a row without a list column, which HasCellList tests for.
    std::fill(std::begin(m_nMAColumn), std::end(m_nMAColumn), -1);
    std::fill(std::begin(m_nPriceColumn), std::end(m_nPriceColumn), -1);
}

// Records which column of a row opens a list: kind 1 for the moving averages, kind 0 for the
// prices, and other kinds change nothing. Only the rows below kCellTableRows have a place in the
// tables.
void CListCtrlEx::SetCellMA_PRCCombo(int row, int column, int kind)
{
    if (row >= kCellTableRows) {
        AfxMessageBox(QStringLiteral("변수 설정창 Index가 20을 넘을수 없습니다"), MB_OK);
        return;
    }
    if (row < 0)
        return; // the tables hold rows 0-19 only
    // A negative column means the last one at the time of this call; the stored number does not
    // follow columns added later.
    if (column < 0)
        column = GetColumnCount() - 1;
    if (kind == 1)
        m_nMAColumn[row] = column;
    else if (kind == 0)
        m_nPriceColumn[row] = column;
}

int CListCtrlEx::SetHighlightType(int type)
{
    const int previous = m_nHighlight;
    // A type above HIGHLIGHT_ROW is ignored, and the caller gets the current type back either way.
    if (type > HIGHLIGHT_ROW)
        return previous;
    m_nHighlight = type;
    viewport()->update();
    return previous;
}

// The argument is the row to insert after, and the name uses the same number: with the prefix P, a
// value of 4 inserts at index 5 under the name P5.
int CListCtrlEx::InsertItemEx(int row)
{
    const int index = InsertItem(row + 1, m_strName + QString::number(row + 1));
    SizeValueColumn();
    return index;
}

void CListCtrlEx::Resize(int width, int height)
{
    setGeometry(0, 0, width, height);
    update();
    // Comes after setGeometry because the column's width is taken from the viewport's.
    SizeValueColumn();
}

// Column 2 as wide as its heading, or to the list's right edge when it is the last column.
void CListCtrlEx::SizeValueColumn()
{
    constexpr int column = 2;
    if (column >= GetColumnCount())
        return;
    int width = header()->sectionSizeHint(column);
    // A last column that starts at 120 in a viewport of 300 becomes 180 wide, unless its heading
    // needs more.
    if (column == GetColumnCount() - 1)
        width = std::max(width, viewport()->width() - columnViewportPosition(column));
    SetColumnWidth(column, width);
}

int CListCtrlEx::TypeColumn() const
{
    // A negative setting stands for the last column, worked out at each call so that it follows
    // added columns.
    return m_nTypeColumn < 0 ? GetColumnCount() - 1 : m_nTypeColumn;
}

// The result need not be an existing row. With three rows of 20 pixels starting at 0, a click at y
// 70 gives position 3, one past the last row, which lets DoEditColumn add a row there. A point
// that misses every position gives kRowPositionsBelow + 1. The column stays 0 unless a real row
// was hit.
int CListCtrlEx::HitTestEx(const QPoint& point, int* column) const
{
    if (column)
        *column = 0;
    for (int row = GetTopIndex(); row < GetItemCount(); ++row) {
        if (GetItemRect(row, LVIR_BOUNDS).PtInRect(CPoint(point.x(), point.y())))
            return HitTestCell(point, column);
        // Rows beyond the visible page cannot hold the point, so a long list is not searched to
        // its end.
        if (row > GetTopIndex() + GetCountPerPage())
            break;
    }
    // Below the rows: the position in row heights from row 0.
    CRect probe = GetItemRect(0, LVIR_BOUNDS);
    for (int position = 0; position <= kRowPositionsBelow; ++position) {
        if (probe.PtInRect(CPoint(point.x(), point.y())))
            return position;
        probe.OffsetRect(0, probe.Height());
    }
    return kRowPositionsBelow + 1;
}

bool CListCtrlEx::HasCellList(int row) const
{
    // The range tests come first because the tables must not be read outside their rows.
    return row >= 0 && row < kCellTableRows && (m_nMAColumn[row] >= 0 || m_nPriceColumn[row] >= 0);
}

int CListCtrlEx::RowForEditing(int row) const
{
    // In the first-rows state a row outside 0 to kRowPositionsBelow is edited as row 0; in other
    // states the row passes unchanged.
    return m_nListStatus == LISTSTATUS_FIRST_ROWS && (row < 0 || row > kRowPositionsBelow) ? 0 : row;
}

// Goes from the general to the particular: state, cell, row selection, plain text, type list,
// value list, and text again as the fallback. Each stage that opens an editor returns, so one
// click opens at most one.
void CListCtrlEx::DoEditColumn(const QPoint& point)
{
    if (m_nListStatus == LISTSTATUS_READ_ONLY)
        return;
    int column = 0;
    const int row = HitTestEx(point, &column);
    if (row < 0 || (m_nListStatus == LISTSTATUS_FIXED_NAMES && column == 0))
        return;

    // A click below the rows adds an empty one and carries on to the editor in the same click,
    // unlike a click on a row without the focus, which only selects it.
    if (m_bAddRow && row >= GetItemCount()) {
        InsertItem(GetItemCount(), QString());
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else if (!GetItemState(row, LVIS_FOCUSED)) {
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return; // the next click edits
    }

    // Without label editing, or for a fixed set of rows where this one has no list column, the
    // plain text box is the only choice.
    if (!m_bEditLabels || (!m_bAddRow && !HasCellList(row))) {
        EditSubItem(RowForEditing(row), column);
        return;
    }

    // The type is -1 when rows cannot be added or the text names no type. The column tables then
    // decide which list, if any, the value cell gets.
    const int type = m_bAddRow ? int(VariableTypeNames(m_bSixTypes).indexOf(GetItemText(row, TypeColumn()))) : -1;
    if (m_bAddRow && column == TypeColumn() && !m_bValueInColumn1 && m_nListStatus != LISTSTATUS_FIXED_NAMES) {
        // An unknown type starts on the first entry, since -1 is no position in the list.
        ShowInPlaceList(row, column, VariableTypeNames(m_bSixTypes), std::max(type, 0));
        return;
    }

    const int valueColumn = m_bValueInColumn1 ? 1 : 2;
    // Guards the table reads below, as a list that can grow may have more rows than the tables.
    const bool inTable = row < kCellTableRows;
    if (column == valueColumn) {
        const QString text = GetItemText(row, column);
        if (type == kVariableTypeMA || (type == -1 && inTable && m_nMAColumn[row] >= 0)) {
            const int selection = int(MovingAverageNames().indexOf(text));
            // The position is found in MovingAverageNames but applied to the choices in
            // m_saMAType, so both must list the names in the same order. The price list below
            // works alike with PriceNames.
            ShowInPlaceList(row, column, ChoicesOf(m_saMAType), selection < 0 ? kDefaultMA : selection);
            return;
        }
        if (type == kVariableTypePrice || (type == -1 && inTable && m_nPriceColumn[row] >= 0)) {
            const int selection = int(PriceNames().indexOf(text));
            ShowInPlaceList(row, column, ChoicesOf(m_saPriceType), selection < 0 ? kDefaultPrice : selection);
            return;
        }
    }

    // A value left from a list the row no longer has starts again from a number.
    const QString text = GetItemText(row, column);
    if (type != kVariableTypeMA && type != kVariableTypePrice
        && (MovingAverageNames().contains(text) || PriceNames().contains(text)))
        SetItemText(row, column, QStringLiteral("10"));
    EditSubItem(RowForEditing(row), column);
}

// Returns null when the cell holds a fixed name, cannot be scrolled into view or is narrower than
// kMinEditWidth, so callers must allow for no editor.
CListCtrlEx_SubEdit* CListCtrlEx::EditSubItem(int row, int column)
{
    if (m_nListStatus == LISTSTATUS_FIXED_NAMES && column == 0)
        return nullptr;
    int width = 0;
    QPoint start;
    if (!ScrollCellIntoView(row, column, start, width) || width < kMinEditWidth)
        return nullptr;
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    // The box is cut at the viewport's edge: a cell at x 100 that is 80 wide, in a viewport of
    // 150, gets a box from 104 with a width of 46.
    const int right = std::min(viewport()->width(), start.x() + width + 1);
    auto* edit = new CListCtrlEx_SubEdit(this, row, column, GetItemText(row, column));
    edit->setGeometry(start.x() + 4, bounds.top + 1, right - start.x() - 4, bounds.Height() - 1);
    edit->setAlignment(Qt::Alignment(TextFlagsFromDrawText(DrawTextAlignment(GetColumnFormat(column)) | DT_VCENTER)));
    edit->show();
    edit->setFocus(Qt::OtherFocusReason);
    // With everything selected, the first key typed replaces the old value.
    edit->selectAll();
    return edit;
}

// Returns null under the same scrolling condition as EditSubItem, but asks for a width of at least
// kMinListWidth. The selection is an index into the texts passed in.
CListCtrlEx_SubCombo* CListCtrlEx::ShowInPlaceList(int row, int column, const QStringList& texts, int selection)
{
    int width = 0;
    QPoint start;
    if (!ScrollCellIntoView(row, column, start, width) || width < kMinListWidth)
        return nullptr;
    const int right = std::min(viewport()->width(), start.x() + width + 1);
    auto* list = new CListCtrlEx_SubCombo(this, row, column, texts, selection);
    list->setGeometry(start.x() + 4, start.y(), right - start.x() - 4, GetRowHeight());
    list->show();
    list->setFocus(Qt::OtherFocusReason);
    // Opened last, because Qt places the popup by the combo box's position on screen, which must
    // be settled by then.
    list->showPopup();
    return list;
}

LRESULT CListCtrlEx::OnEndLabelEdit(const NMLVDISPINFO* info)
{
    // A null text stands for a cancelled edit and leaves the cell as it was. The cchTextMax field
    // is read as the text's length here, so a sender has to fill it in that sense.
    if (info && info->item.pszText)
        SetItemText(info->item.iItem, info->item.iSubItem,
                    QString::fromUtf16(info->item.pszText, info->item.cchTextMax));
    viewport()->update();
    return 0;
}

LRESULT CListCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The end of an in-place edit, as the parent would reflect it.
    if (message == WM_NOTIFY && lParam) {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        // Only notifications that name this list as the source and carry the id of one of its two
        // editors are taken; the rest go to the base class.
        if (info->hdr.hwndFrom == GetSafeHwnd() && info->hdr.code == LVN_ENDLABELEDITW
            && (info->hdr.idFrom == kEditBoxId || info->hdr.idFrom == kDropListId))
            return OnEndLabelEdit(info);
    }
    return CReportListCtrl::WindowProc(message, wParam, lParam);
}

// Finds the editor in use by looking through the viewport's children, so no pointer is kept that
// could dangle after an editor deletes itself. Returns null when none is open.
QWidget* CListCtrlEx::OpenEditor() const
{
    for (QObject* child : viewport()->children()) {
        // An editor that ended is hidden until it is deleted.
        if (!child->isWidgetType() || static_cast<QWidget*>(child)->isHidden())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(child); edit && dynamic_cast<CListCtrlEx_SubEdit*>(edit))
            return edit;
        if (auto* combo = qobject_cast<QComboBox*>(child); combo && dynamic_cast<CListCtrlEx_SubCombo*>(combo))
            return combo;
    }
    return nullptr;
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    if (m_nClickMode != 1) {
        CReportListCtrl::mousePressEvent(event);
        return;
    }
    // The base class goes first, so that any change of selection it makes is done before
    // DoEditColumn asks whether the row has the focus.
    CReportListCtrl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        DoEditColumn(event->position().toPoint());
}

void CListCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_nClickMode == 0 && event->button() == Qt::LeftButton)
        DoEditColumn(event->position().toPoint());
    CReportListCtrl::mouseDoubleClickEvent(event);
}

void CListCtrlEx::scrollContentsBy(int dx, int dy)
{
    // Taking the focus ends an open editor before its cell moves away.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    CReportListCtrl::scrollContentsBy(dx, dy);
}

void CListCtrlEx::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const int row = item->itemID;
    const bool highlighted = IsRowHighlighted(row);
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    const CRect icon = GetItemRect(row, LVIR_ICON);
    const CRect focus = HighlightRect(dc, row, m_nHighlight);
    // The width of a space in the current font is the unit for the margins below, so they grow
    // with the font.
    const int space = GetTextExtent(dc, QStringLiteral(" ")).cx;

    const COLORREF background = highlighted ? GetSysColor(COLOR_HIGHLIGHT)
                                : row % 2 == 0 ? RGB(245, 245, 245)
                                               : GetSysColor(COLOR_WINDOW);
    FillSolidRect(dc, CRect(bounds.left, bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                  background);
    const COLORREF text = highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);

    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS;
    dc->save();
    // The label is drawn with DT_NOCLIP and could run into the next column; this clip holds it and
    // the picture inside column 0. The restore lifts the clip again for the other columns.
    dc->setClipRect(QRect(bounds.left, bounds.top, GetColumnWidth(0), bounds.Height()));
    DrawRowImage(dc, row, QPoint(icon.left, icon.top), highlighted);
    CRect label = GetItemRect(row, LVIR_LABEL);
    // With a space 4 pixels wide the label starts 4 pixels in and ends 8 pixels before its right
    // edge.
    label.left += space;
    label.right -= 2 * space;
    DrawText(dc, GetItemText(row, 0), &label, format);
    dc->restore();

    // In this mode only column 0 keeps the highlight. The rest of the row is painted over in the
    // window colours, which has to happen before the loop writes the other cells' texts.
    if (m_nHighlight == HIGHLIGHT_NORMAL && highlighted) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        FillSolidRect(dc, CRect(bounds.left + GetColumnWidth(0), bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                      GetSysColor(COLOR_WINDOW));
    }
    for (int column = 1; column < GetColumnCount(); ++column) {
        const QString cell = GetItemText(row, column);
        if (cell.isEmpty())
            continue;
        CRect span = GetSubItemRect(row, column);
        // Two spaces are left free on both sides: at 4 pixels a space, a column of 100 leaves 84
        // for the text.
        span.DeflateRect(2 * space, 0);
        DrawText(dc, cell, &span, format | DrawTextAlignment(GetColumnFormat(column)));
    }
    // Drawn last, so that no fill covers the focus frame.
    if ((item->itemState & ODS_FOCUS) && HasFocusWithin())
        DrawFocusRect(dc, focus);
}
